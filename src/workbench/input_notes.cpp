#include "workbench/input_notes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/text.h"
#include "platform/whole_number.h"
#include "workbench/number_list.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

bool is_cell_break(char c) {
    return c == '\n' || c == '\r' || c == '\t';
}

// True when some `mark` in the text is not followed by exactly three digits,
// so it cannot be a thousands separator the writer meant.
bool has_misplaced_group_mark(std::string_view text, char mark) {
    for (std::size_t at = text.find(mark); at != std::string_view::npos;
         at = text.find(mark, at + 1)) {
        if (platform::digit_run(text, at + 1) != 3) return true;
    }
    return false;
}

std::string count_text(std::size_t count) {
    if (count == 1) return std::string(texts::kOneNumber);
    return std::to_string(count) + std::string(texts::kNumbersSuffix);
}

std::string example_number(const platform::NumberCulture& culture) {
    return culture.format_general(texts::kExampleNumber);
}

}  // namespace

std::optional<std::string> pasted_as_number_list(std::string_view text) {
    bool pasted = false;
    for (char c : text) pasted = pasted || is_cell_break(c);
    if (!pasted) return std::nullopt;
    std::string list;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !is_cell_break(text[i]) && text[i] != ' ') continue;
        std::string_view cell = platform::trim(text.substr(start, i - start));
        start = i + 1;
        if (cell.empty()) continue;
        if (!list.empty()) list += ' ';
        list += cell;
    }
    return list;
}

// The list reader's one pass tells each piece apart: a piece that reads
// counts as a number, a blank one or the missing-value mark as missing, any
// other is not read. A piece of leading blanks never reads, so the count of
// numbers is the value reader's.
std::string number_list_summary(std::string_view text) {
    if (platform::trim(text).empty()) return {};
    return number_list_summary(scan_number_list(text, texts::kTokensShown));
}

std::string number_list_summary(const NumberList& list) {
    const std::size_t missing = list.missing - list.unread;
    std::string summary = count_text(list.values.size());
    if (missing > 0) {
        summary += texts::kNoteSeparator;
        summary += std::to_string(missing) + std::string(texts::kMissingSuffix);
    }
    if (list.unread > 0) {
        summary += texts::kNoteSeparator;
        summary += texts::kNotReadStart;
        for (std::size_t i = 0; i < list.first_unread.size(); ++i) {
            if (i > 0) summary += texts::kTokenSeparator;
            summary += list.first_unread[i];
        }
        if (list.unread > list.first_unread.size()) summary += texts::kMoreTokens;
    }
    if (list.unread_comma) {
        summary += texts::kNoteSeparator;
        summary += texts::kWriteDecimalsWithAPoint;
    }
    return summary;
}

// Only the pieces around a comma are read again, so a long list without
// commas costs one search.
std::string decimal_comma_warning(std::string_view text, const platform::NumberCulture& culture) {
    if (culture.decimal_separator() != ",") return {};
    std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {};
    std::string note =
        std::string(texts::kDeviceWritesCommas) + std::string(texts::kListsUseAPoint);
    while (comma != std::string_view::npos) {
        const std::size_t blank = text.rfind(' ', comma);
        const std::size_t start = blank == std::string_view::npos ? 0 : blank + 1;
        const std::size_t stop = std::min(text.find(' ', comma), text.size());
        const std::string_view piece = platform::trim(text.substr(start, stop - start));
        if (std::optional<double> value = read_list_number(piece);
            value && *value != kMissingValue) {
            return note + std::string(texts::kNoteSeparator) + std::string(piece) +
                   std::string(texts::kReadsAs) +
                   platform::NumberCulture::invariant().format_general(*value);
        }
        comma = text.find(',', stop);
    }
    return note;
}

std::string typed_value_note(std::string_view text, TypedValue kind,
                             const platform::NumberCulture& culture) {
    std::string_view typed = platform::trim(text);
    if (kind == TypedValue::Count) {
        if (typed.empty()) return std::string(texts::kNeedsACount);
        std::optional<std::int32_t> count = platform::parse_whole_number(typed);
        if (count && *count >= 0) return {};
        return std::string(typed) + std::string(texts::kNotACount);
    }
    if (typed.empty()) return std::string(texts::kNeedsANumber) + example_number(culture);
    std::optional<double> value = culture.parse(typed);
    if (!value || (kind == TypedValue::Median && std::isnan(*value)))
        return std::string(typed) + std::string(texts::kNotANumber) + example_number(culture);
    // The mark this culture does not use for decimals reads as a group
    // separator, if at all: '1.5' in a decimal-comma culture is 15.
    const char other_mark = culture.decimal_separator() == "," ? '.' : ',';
    if (has_misplaced_group_mark(typed, other_mark)) {
        return std::string(typed) + std::string(texts::kReadsAs) + culture.format_general(*value) +
               std::string(texts::kDeviceDecimalsWith) + "'" + culture.decimal_separator() + "'";
    }
    return {};
}

}  // namespace workbench
