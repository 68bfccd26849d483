#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

// 999999999999 in a number list marks a missing value.
inline constexpr double kMissingValue = 999999999999.0;

// A number list's values (as veri_hizli reads them) and its missing count
// (the length of missing_hizli's list), from one pass over the text.
struct NumberList {
    std::vector<double> values;
    std::size_t missing = 0;
};

std::vector<double> read_number_list(std::string_view text);
std::vector<std::string> missing_tokens(std::string_view text);
NumberList scan_number_list(std::string_view text);

}  // namespace workbench
