/*
 * Cuts a values text into cells at single blanks and writes numbers as text. A caller needs
 * count() to know when to stop, since next() gives the same Empty cell for a missing value and for
 * a used-up text.
 */
#include "workbench/exported_sets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/text.h"
#include "workbench/number_list.h"

namespace workbench {

ExportCells::ExportCells(std::string_view values) : rest_(platform::trim(values)) {
    done_ = rest_.empty();
    if (!done_) count_ = static_cast<std::size_t>(std::count(rest_.begin(), rest_.end(), ' ')) + 1;
}

ExportCell ExportCells::next() {
    if (done_) return {};
    const std::size_t blank = rest_.find(' ');
    const std::string_view piece = rest_.substr(0, blank);
    // The last piece has no blank after it, so done_ has to end the reading; rest_ is left as it
    // was.
    if (blank == std::string_view::npos)
        done_ = true;
    else
        rest_.remove_prefix(blank + 1);
    const std::optional<double> read = read_list_number(piece);
    if (!read || *read == kMissingValue) return {};
    if (!std::isfinite(*read)) return {ExportCell::Kind::Special, *read};
    return {ExportCell::Kind::Number, *read};
}

std::size_t number_text(double value, char decimal, char* out) {
    // Without a precision, to_chars picks the shortest exact form; it adds no terminating zero, so
    // callers need the length.
    const std::to_chars_result written = std::to_chars(out, out + kNumberTextRoom, value);
    const auto length = static_cast<std::size_t>(written.ptr - out);
    if (decimal != '.') std::replace(out, out + length, '.', decimal);
    return length;
}

std::string_view special_text(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace workbench
