#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace stats {

// Ranks 1 to n in ascending total order (NaN first). Tied values are not
// averaged: they receive consecutive ranks in the order in which they stand
// in the data, so every ranking is reproducible.
std::vector<std::size_t> consecutive_ranks(std::span<const double> values);

// The sum of the consecutive ranks of |d| (ties in data order, never
// averaged) over the strictly positive differences d: the signed-rank
// statistic, without a list of the ranks.
std::uint64_t positive_rank_sum(std::span<const double> differences);

// An unsigned key in the same total order as total_less: equal keys for
// equivalent values (every NaN, -0 and +0), a lower key for a lower value.
std::uint64_t order_key(double value);

}  // namespace stats
