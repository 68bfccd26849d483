#pragma once

#include <optional>
#include <span>

#include "platform/stats/descriptive.h"
#include "platform/stats/test_outcome.h"

namespace stats {

// Two-sample tests, the first sample against the second; all two-tailed.
// nullopt is a refusal: a sample below two values, or for the paired tests
// samples of unequal length.

// Student's t with pooled variance, n1 + n2 - 2 degrees of freedom.
std::optional<TestOutcome> student_t_test(std::span<const double> a, std::span<const double> b);
// The same, given each sample's moments (central_moments) when they are at
// hand; the result is the same to the last bit.
std::optional<TestOutcome> student_t_test(std::span<const double> a, std::span<const double> b,
                                          const Moments& moments_a, const Moments& moments_b);

// U = the number of pairs (a_i, b_j) with a_i >= b_j (ties count for the
// first sample; NaN ranks lowest). Exact null distribution with the mid-p
// rule while C(n1 + n2, n1) <= 2^96, the normal distribution otherwise.
std::optional<TestOutcome> mann_whitney_test(std::span<const double> a, std::span<const double> b);
// The same for samples already in total order (sorted_copy).
std::optional<TestOutcome> mann_whitney_test_of_sorted(std::span<const double> sorted_a,
                                                       std::span<const double> sorted_b);

// The t test of the differences a_k - b_k, n - 1 degrees of freedom.
std::optional<TestOutcome> paired_t_test(std::span<const double> a, std::span<const double> b);

// W = the sum of the ranks of the strictly positive differences a_k - b_k,
// ranked by absolute value with ties in their order in the data (not
// averaged) and zeros kept at the lowest ranks. Exact for n <= 31 (mid-p),
// normal beyond.
std::optional<TestOutcome> wilcoxon_signed_rank_test(std::span<const double> a,
                                                     std::span<const double> b);

}  // namespace stats
