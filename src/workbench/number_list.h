#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shared_text.h"

namespace workbench {

// 999999999999 in a number list marks a missing value.
inline constexpr double kMissingValue = 999999999999.0;

// A number list's values (as veri_hizli reads them) and its missing count
// (the length of missing_hizli's list), from one pass over the text. Of the
// missing pieces, `unread` are neither blank nor the missing-value mark; the
// first `kept_unread` of them are kept as written (trimmed), for a summary;
// `unread_comma` tells whether any of them holds a comma.
struct NumberList {
    std::vector<double> values;
    std::size_t missing = 0;
    std::size_t unread = 0;
    std::vector<std::string> first_unread;
    bool unread_comma = false;
};

// One piece of a number list, trimmed: the English form, in which a comma
// only groups thousands ("1,234", "12,345,678.5", "-1,000e3"). A comma
// anywhere else ("4,55", "1,5", "12,3456", "1,000,00", "0,123", ",5") is a
// decimal written the other way, so the piece does not read. nullopt for a
// piece that does not read.
std::optional<double> read_list_number(std::string_view piece);

std::vector<double> read_number_list(std::string_view text);
std::vector<std::string> missing_tokens(std::string_view text);
NumberList scan_number_list(std::string_view text, std::size_t kept_unread = 0);

// The most memory a number list read from this text can take while the
// values are read and run: each piece (cut at spaces) may be a value, held
// while the values grow and again in a run's sorted copy. Counted a stretch
// at a time, each given back (a mapped values file is never held whole).
std::uintmax_t number_list_memory_need(const platform::SharedText& text);

// Told, as a scan goes, each part of the text it has read and will not read
// again.
using GiveBack = std::function<void(std::string_view read)>;
// The same scan, handing every part of the text it has read to `give_back`
// (a mapped values file gives back its pages as they are parsed).
NumberList scan_number_list(std::string_view text, std::size_t kept_unread,
                            const GiveBack& give_back);

}  // namespace workbench
