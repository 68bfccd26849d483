#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/stats/discrete_tail.h"

namespace stats {

// The largest number of pairs for which the exact null distribution of the
// signed-rank sum is used; more pairs take the normal distribution.
inline constexpr std::size_t kSignedRankExactLimit = 31;

// The exact null distribution of the Wilcoxon signed-rank sum for n pairs
// (each of the 2^n sign patterns equally likely) at w: P(W < w), P(W = w),
// P(W > w). Counts are exact in 64 bits for n <= 62.
DiscreteTail signed_rank_exact_tail(std::size_t n, std::uint64_t w);

}  // namespace stats
