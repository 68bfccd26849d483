#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/stats/test_outcome.h"

namespace stats {

// Largest number of pairs tested against the exact null distribution.
inline constexpr std::size_t kKendallExactLimit = 20;

// Pairs of positions j < k by the signs of xₖ - xⱼ and yₖ - yⱼ in total order
// (NaN below every number): equal signs are concordant, a pair tied in both
// included; all others, a pair tied in one only included, are discordant.
struct KendallPairCounts {
    std::uint64_t concordant = 0;
    std::uint64_t discordant = 0;
    // Pairs tied in x, in y, and in both (each a part of the two above).
    std::uint64_t tied_x = 0;
    std::uint64_t tied_y = 0;
    std::uint64_t tied_both = 0;
};

// In O(n log n): a sort by (x, y) and a merge-sort count of the strict
// inversions of y, corrected by the tied pairs. Both lists must be equally
// long.
KendallPairCounts kendall_pair_counts(std::span<const double> x, std::span<const double> y);

// Kendall's τ = (C - D)/(C + D). For up to twenty pairs p is the exact
// two-tailed mid-p of D against the inversion count of a random permutation;
// beyond, τ is taken as normal with variance 2(2n + 5)/(9n(n - 1)). Refuses
// unequal lengths and fewer than two pairs.
std::optional<TestOutcome> kendall_correlation(std::span<const double> x,
                                               std::span<const double> y);

// How many permutations of n have each number of inversions, 0 to n(n-1)/2;
// exact in 64 bits for n up to kKendallExactLimit.
std::vector<std::uint64_t> inversion_counts(std::size_t n);

}  // namespace stats
