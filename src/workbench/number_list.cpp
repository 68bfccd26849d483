#include "workbench/number_list.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/number_culture.h"
#include "platform/text.h"

namespace workbench {
namespace {

std::optional<double> read_piece(std::string_view piece) {
    return platform::NumberCulture::invariant().parse(piece);
}

bool is_value(const std::optional<double>& read) {
    return read && *read != kMissingValue;
}

// Calls visit(piece) for every piece between U+0020 characters, without
// building a list of them: number lists run to millions of values.
template <class Visit>
void for_each_piece(std::string_view text, Visit&& visit) {
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (;;) {
        const void* blank = std::memchr(at, ' ', static_cast<std::size_t>(end - at));
        const char* stop = blank ? static_cast<const char*>(blank) : end;
        visit(std::string_view(at, static_cast<std::size_t>(stop - at)));
        if (!blank) return;
        at = stop + 1;
    }
}

}  // namespace

std::vector<double> read_number_list(std::string_view text) {
    std::vector<double> values;
    for_each_piece(platform::trim(text), [&values](std::string_view piece) {
        if (auto read = read_piece(piece); is_value(read)) values.push_back(*read);
    });
    return values;
}

std::vector<std::string> missing_tokens(std::string_view text) {
    std::vector<std::string> missing;
    for_each_piece(platform::trim_end(text), [&missing](std::string_view piece) {
        if (!is_value(read_piece(piece))) missing.emplace_back(platform::trim(piece));
    });
    return missing;
}

// The missing list cuts the text trimmed at its end only; the value list cuts
// it trimmed at both ends. They differ only in the leading white space: each
// blank there makes one more (empty) missing piece.
// The values are reserved for one per piece, so that a list of millions
// is never moved while it grows.
NumberList scan_number_list(std::string_view text, std::size_t kept_unread) {
    NumberList list;
    std::string_view end_trimmed = platform::trim_end(text);
    std::string_view both_trimmed = platform::trim_start(end_trimmed);
    std::string_view leading = end_trimmed.substr(0, end_trimmed.size() - both_trimmed.size());
    list.missing = static_cast<std::size_t>(std::count(leading.begin(), leading.end(), ' '));
    list.values.reserve(
        static_cast<std::size_t>(std::count(both_trimmed.begin(), both_trimmed.end(), ' ')) + 1);
    for_each_piece(both_trimmed, [&list, kept_unread](std::string_view piece) {
        const std::optional<double> read = read_piece(piece);
        if (is_value(read)) {
            list.values.push_back(*read);
            return;
        }
        ++list.missing;
        const std::string_view written = platform::trim(piece);
        if (read || written.empty()) return;
        if (++list.unread <= kept_unread) list.first_unread.emplace_back(written);
    });
    return list;
}

}  // namespace workbench
