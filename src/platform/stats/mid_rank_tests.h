#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/stats/test_outcome.h"

namespace stats {

// The textbook forms of the rank tests for data with ties: tied values share
// the mean of their ranks, and the normal or chi-square approximation takes
// the tie correction of its variance; no continuity correction. They stand
// beside the workbench's own rank tests, which rank ties in turn. Where
// every value is tied the corrected variance is zero and p is NaN: the data
// say nothing about a difference or a relation.

// Ranks 1 to n in ascending total order (NaN lowest); each run of equal
// values takes the mean of the ranks it covers.
std::vector<double> mid_ranks(std::span<const double> values);

// How many values stand in a run of two or more equal values (total order).
std::size_t tied_value_count(std::span<const double> values);
// Of the differences a_k - b_k over the common length: how many are zero,
// and how many of the others share their absolute value with another
// (total order).
struct DifferenceTies {
    std::size_t zeros = 0;
    std::size_t tied = 0;
};
DifferenceTies difference_ties(std::span<const double> a, std::span<const double> b);
// How many values stand in a run of two or more, of values already in total
// order: one pass.
std::size_t tied_value_count_of_sorted(std::span<const double> sorted);
// The same, of several sets in total order taken together: one merging
// pass.
std::size_t pooled_tied_value_count(std::span<const std::span<const double>> sorted_sets);

// U = the rank sum of a over the mid-ranks of both samples less
// n1(n1 + 1)/2, against the normal distribution with variance
// n1·n2/12 · ((N + 1) - Σ(t³ - t)/(N(N - 1))). Refuses a sample below two
// values.
std::optional<TestOutcome> mann_whitney_mid_rank(std::span<const double> a,
                                                 std::span<const double> b);
// The same from both samples in total order, in one merging pass.
std::optional<TestOutcome> mann_whitney_mid_rank_of_sorted(std::span<const double> a,
                                                           std::span<const double> b);

// Zero differences a_k - b_k are dropped; W = the mid-rank sum of the
// positive ones by absolute value, against the normal distribution with
// variance n(n + 1)(2n + 1)/24 - Σ(t³ - t)/48 over the n differences left.
// Refuses unequal lengths and fewer than two pairs.
std::optional<TestOutcome> wilcoxon_mid_rank(std::span<const double> a, std::span<const double> b);

// H over the mid-ranks of all values together, divided by
// 1 - Σ(t³ - t)/(N³ - N); chi-square with k - 1 degrees of freedom,
// right-tailed. Refuses fewer than two groups.
std::optional<TestOutcome> kruskal_wallis_mid_rank(std::span<const std::vector<double>> groups);
// The same from every group in total order, in one merging pass.
std::optional<TestOutcome> kruskal_wallis_mid_rank_of_sorted(
    std::span<const std::span<const double>> groups);

// ρ = the Pearson correlation of the mid-ranks, p from Student's t with
// n - 2 degrees of freedom. Refuses unequal lengths and fewer than three
// pairs.
std::optional<TestOutcome> spearman_mid_rank(std::span<const double> x, std::span<const double> y);
// The same, the ranks looked up in x and y in total order.
std::optional<TestOutcome> spearman_mid_rank(std::span<const double> x, std::span<const double> y,
                                             std::span<const double> sorted_x,
                                             std::span<const double> sorted_y);

// τ-b = S / √((T0 - Tx)(T0 - Ty)), S the strictly concordant less the
// strictly discordant pairs, Tx and Ty the pairs tied in x and in y; p from
// the normal distribution of S with its tie-corrected variance. Refuses
// unequal lengths and fewer than two pairs.
std::optional<TestOutcome> kendall_tau_b(std::span<const double> x, std::span<const double> y);
// The same, the tie sums taken from x and y in total order.
std::optional<TestOutcome> kendall_tau_b(std::span<const double> x, std::span<const double> y,
                                         std::span<const double> sorted_x,
                                         std::span<const double> sorted_y);

}  // namespace stats
