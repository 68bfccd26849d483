#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_culture.h"

namespace workbench {

// Counts add up in 64-bit integers and are turned into doubles for the
// statistics: a data set's total stays where a double holds every whole
// number, 2^53.
inline constexpr std::int64_t kMostCountTotal = std::int64_t{1} << 53;

// A data set read as counts: every value whole, finite and not negative,
// their total at most kMostCountTotal. `problem` says why it is not.
struct CountSet {
    std::vector<std::int64_t> counts;
    std::int64_t total = 0;
    std::optional<std::string> problem;
};

// `name` is the data set's, for the problem's sentence; values print in
// `culture`.
CountSet read_counts(std::span<const double> values, std::string_view name,
                     const platform::NumberCulture& culture);

// The same, appending the counts to `counts` and their total to `total`
// (for a table read row after row into one vector); the problem when one is
// no count.
std::optional<std::string> append_counts(std::span<const double> values, std::string_view name,
                                         const platform::NumberCulture& culture,
                                         std::vector<std::int64_t>& counts, std::int64_t& total);

// Why the values of a data set are not all 0 or 1; none when they are.
std::optional<std::string> binary_problem(std::span<const double> values, std::string_view name,
                                          const platform::NumberCulture& culture);

}  // namespace workbench
