#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/stats/test_outcome.h"

namespace stats {

struct FriedmanResult {
    std::int64_t conditions = 0;  // k
    std::int64_t subjects = 0;    // n
    // Each condition's sum of the mid-ranks its values take within their
    // subject.
    std::vector<double> rank_sums;
    // Σ(t³ - t) over the groups of tied values within each subject.
    double tie_sum = 0;
    // "chi2F" with the tie correction, right-tailed against chi-square with
    // k - 1 degrees of freedom; NaN when every subject ties all its values.
    TestOutcome chi_square;
    double kendall_w = 0;  // chi2F / (n (k - 1))
    // P(chi2F >= observed) when every subject's ranks are shuffled among
    // its conditions, each order equally likely (ties kept as they are);
    // none when that enumeration would pass the work bound.
    std::optional<double> exact_p;
};

// The bound on the work of the exact p: states of the rank sums times the
// orders of a subject's ranks, added up over the subjects: a few tenths of a
// second at most on a desktop processor, for example three conditions of
// up to about 150 subjects or four of about 25.
inline constexpr std::uint64_t kFriedmanExactWork = 10'000'000;

// Friedman's test of k related conditions: `conditions[j][i]` is subject i
// under condition j. Refuses fewer than two conditions, fewer than two
// subjects, and conditions of unequal lengths.
std::optional<FriedmanResult> friedman(std::span<const std::span<const double>> conditions,
                                       std::uint64_t exact_work = kFriedmanExactWork);

}  // namespace stats
