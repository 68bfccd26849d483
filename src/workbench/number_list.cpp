#include "workbench/number_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/number_culture.h"
#include "platform/text.h"

namespace workbench {
namespace {

// The digits before the decimal point, exponent or end are one to three
// digits not led by a zero, then groups of a comma and exactly three digits;
// no comma follows them. `text` is trimmed and holds a comma.
bool commas_group_thousands(std::string_view text) {
    std::size_t at = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::size_t lead = platform::digit_run(text, at);
    if (lead == 0 || lead > 3 || text[at] == '0') return false;
    at += lead;
    while (at < text.size() && text[at] == ',') {
        if (platform::digit_run(text, at + 1) != 3) return false;
        at += 4;
    }
    return text.find(',', at) == std::string_view::npos;
}

// A piece that starts as a plain decimal number (a digit or a point, after
// at most a minus) may be read by from_chars straight from the text.
bool starts_plain_number(const char* at, const char* end) {
    if (at < end && *at == '-') ++at;
    return at < end && ((*at >= '0' && *at <= '9') || *at == '.');
}

// Most pieces are plain numbers that from_chars reads whole, which the token
// rule reads the same; such a piece holds no comma to check.
std::optional<double> read_piece(std::string_view piece) {
    const char* const end = piece.data() + piece.size();
    if (starts_plain_number(piece.data(), end)) {
        double value = 0;
        const auto [stop, error] = std::from_chars(piece.data(), end, value);
        if (error == std::errc{} && stop == end) return value;
    }
    return read_list_number(piece);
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

std::optional<double> read_list_number(std::string_view piece) {
    const std::string_view text = platform::trim(piece);
    if (text.find(',') != std::string_view::npos && !commas_group_thousands(text))
        return std::nullopt;
    return platform::NumberCulture::invariant().parse(text);
}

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
// The spaces of a text, sixteen bytes at a time: a lane of the comparison is
// all ones (255) where the text holds a space, so taking it away adds one.
// A lane holds at most 255 before the lanes are added up.
std::size_t count_spaces(std::string_view text) {
    using Lanes = std::uint8_t __attribute__((vector_size(16)));
    constexpr std::size_t kWidth = sizeof(Lanes);
    constexpr std::size_t kBlock = 255 * kWidth;
    constexpr Lanes kSpaces = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                               ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::size_t count = 0, at = 0;
    while (text.size() - at >= kWidth) {
        const std::size_t stop = at + std::min(kBlock, (text.size() - at) / kWidth * kWidth);
        Lanes counts{};
        for (; at < stop; at += kWidth) {
            Lanes chunk;
            std::memcpy(&chunk, text.data() + at, kWidth);
            counts -= reinterpret_cast<Lanes>(chunk == kSpaces);
        }
        for (std::size_t lane = 0; lane < kWidth; ++lane) count += counts[lane];
    }
    for (; at < text.size(); ++at) count += text[at] == ' ';
    return count;
}

// A scan gives back what it has read every few megabytes, so that a mapped
// values file is never in memory whole beside its numbers.
constexpr std::size_t kGiveBackEvery = std::size_t{8} << 20;

std::size_t count_spaces_giving_back(std::string_view text, const GiveBack& give_back) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += kGiveBackEvery) {
        const std::string_view part = text.substr(at, kGiveBackEvery);
        count += count_spaces(part);
        give_back(part);
    }
    return count;
}

// The values are reserved for one per piece, so that a list of millions
// is never moved while it grows. A piece that from_chars reads whole up to
// the next space (or the end) is read where it stands: the token rule reads
// it the same (it has no blanks, no sign but a leading minus, no comma, and
// cannot be an inf or nan spelling), and the cut and the trims are skipped.
// A piece with a comma never reads so (from_chars stops at the comma).
// Every other piece goes through the token rule.
NumberList scan_number_list(std::string_view text, std::size_t kept_unread,
                            const GiveBack& give_back) {
    NumberList list;
    std::string_view end_trimmed = platform::trim_end(text);
    std::string_view both_trimmed = platform::trim_start(end_trimmed);
    std::string_view leading = end_trimmed.substr(0, end_trimmed.size() - both_trimmed.size());
    list.missing = static_cast<std::size_t>(std::count(leading.begin(), leading.end(), ' '));
    list.values.reserve(count_spaces_giving_back(both_trimmed, give_back) + 1);
    const auto take = [&list, kept_unread](std::string_view piece) {
        const std::optional<double> read = read_piece(piece);
        if (is_value(read)) {
            list.values.push_back(*read);
            return;
        }
        ++list.missing;
        const std::string_view written = platform::trim(piece);
        if (read || written.empty()) return;
        list.unread_comma = list.unread_comma || written.find(',') != std::string_view::npos;
        if (++list.unread <= kept_unread) list.first_unread.emplace_back(written);
    };
    const char* at = both_trimmed.data();
    const char* const end = at + both_trimmed.size();
    const char* given = at;
    const auto give_back_read = [&](bool all) {
        if (all || static_cast<std::size_t>(at - given) >= kGiveBackEvery) {
            give_back(std::string_view(given, static_cast<std::size_t>((all ? end : at) - given)));
            given = at;
        }
    };
    for (;;) {
        give_back_read(false);
        if (starts_plain_number(at, end)) {
            double value = 0;
            const auto [stop, error] = std::from_chars(at, end, value);
            if (error == std::errc{} && (stop == end || *stop == ' ')) {
                if (value != kMissingValue) {
                    list.values.push_back(value);
                } else {
                    ++list.missing;
                }
                if (stop == end) break;
                at = stop + 1;
                continue;
            }
        }
        const void* blank = std::memchr(at, ' ', static_cast<std::size_t>(end - at));
        const char* stop = blank ? static_cast<const char*>(blank) : end;
        take(std::string_view(at, static_cast<std::size_t>(stop - at)));
        if (!blank) break;
        at = stop + 1;
    }
    give_back_read(true);
    return list;
}

// A value is 8 bytes; the list that grows by doubling holds up to three
// times that while it moves, and a run sorts a copy (measured: a list of
// "1 " peaks at 16 bytes a value).
std::uintmax_t number_list_memory_need(const platform::SharedText& text) {
    constexpr std::uintmax_t kBytesPerValue = 24;
    constexpr std::size_t kStretch = std::size_t{1} << 20;
    std::string_view rest = text.view();
    std::uintmax_t pieces = 1;
    while (!rest.empty()) {
        const std::string_view stretch = rest.substr(0, kStretch);
        pieces += std::uintmax_t(std::count(stretch.begin(), stretch.end(), ' '));
        text.give_back(stretch);
        rest.remove_prefix(stretch.size());
    }
    return pieces * kBytesPerValue;
}

NumberList scan_number_list(std::string_view text, std::size_t kept_unread) {
    return scan_number_list(text, kept_unread, [](std::string_view) {});
}

}  // namespace workbench
