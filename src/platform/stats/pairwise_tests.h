#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace stats {

// Holm's step-down adjustment of p values for multiple comparisons, in
// their order: the i-th smallest of m is multiplied by m - i + 1, kept from
// falling below the one before it and capped at one. NaN (a pair
// without a p) stays NaN and is not among the m.
std::vector<double> holm_adjusted(std::span<const double> p);

// One pair of groups, `earlier` < `later`, in the order (0,1), (0,2), ...,
// (0,k-1), (1,2), ...
struct PairwiseComparison {
    std::size_t earlier = 0;
    std::size_t later = 0;
    double statistic = 0;  // of `later` against `earlier`
    double p = 0;          // of the one test, two-tailed
    double adjusted = 0;   // Holm-adjusted over all pairs
};

// Mann-Whitney tests of every pair of independent groups, by the normal
// approximation with mid-ranks, the tie correction and no continuity
// correction; the statistic is the later group's W = U. Refuses fewer than
// two groups, a group below two values, and values that are not finite.
std::optional<std::vector<PairwiseComparison>> pairwise_wilcoxon(
    std::span<const std::vector<double>> groups);

// Wilcoxon signed-rank tests of every pair of related groups (the k-th
// values belong together), by the normal approximation with zero
// differences dropped, mid-ranks, the tie correction and no continuity
// correction; the statistic is V, the rank sum of the positive differences
// later - earlier. A pair whose differences are all zero has p NaN.
// Refuses fewer than two groups, groups of unequal size or below two
// values, and values that are not finite.
std::optional<std::vector<PairwiseComparison>> pairwise_signed_rank(
    std::span<const std::vector<double>> groups);

// Paired t tests of every pair of related groups; the statistic is t of the
// differences later - earlier, n - 1 degrees of freedom. Refuses as above;
// a pair whose differences do not vary has p NaN.
std::optional<std::vector<PairwiseComparison>> pairwise_paired_t(
    std::span<const std::vector<double>> groups);

}  // namespace stats
