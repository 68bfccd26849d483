#include "platform/stats/two_sample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/descriptive.h"
#include "platform/stats/distributions.h"
#include "platform/stats/exact_sum.h"
#include "platform/stats/mann_whitney_distribution.h"
#include "platform/stats/ordering.h"
#include "platform/stats/ranking.h"
#include "platform/stats/signed_rank_distribution.h"
#include "platform/stats/wide_sums.h"

namespace stats {
namespace {

TestOutcome continuous_two_tailed(const char* name, double statistic, const Tails& tails,
                                  double median) {
    TestOutcome outcome;
    outcome.statistic_name = name;
    outcome.statistic = statistic;
    outcome.null_distribution = NullDistributionKind::Continuous;
    outcome.tails = TailKind::TwoTailed;
    outcome.p = continuous_p(outcome.tails, tails, statistic, median);
    return outcome;
}

TestOutcome discrete_two_tailed(const char* name, std::uint64_t statistic, const DiscreteTail& tail,
                                bool below_mean) {
    TestOutcome outcome;
    outcome.statistic_name = name;
    outcome.statistic = static_cast<double>(statistic);
    outcome.null_distribution = NullDistributionKind::Discrete;
    outcome.tails = TailKind::TwoTailed;
    outcome.p = mid_p(outcome.tails, tail.below, tail.equal, tail.above, below_mean);
    return outcome;
}

// aₖ·2^-exponent - bₖ·2^-exponent for every pair, without rounding: the
// high and the low part of each, one after the other.
std::vector<double> exact_difference_parts(std::span<const double> a, std::span<const double> b,
                                           int exponent) {
    const ScaledList sa(a, exponent);
    const ScaledList sb(b, exponent);
    std::vector<double> parts(2 * a.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        const DoubleDouble d = exact_difference(sa.values()[k], sb.values()[k]);
        parts[2 * k] = d.hi;
        parts[2 * k + 1] = d.lo;
    }
    return parts;
}

// aₖ·2^-exponent - bₖ·2^-exponent for every pair, each rounded to a double.
std::vector<double> rounded_differences(std::span<const double> a, std::span<const double> b,
                                        int exponent) {
    const ScaledList sa(a, exponent);
    const ScaledList sb(b, exponent);
    std::vector<double> d(a.size());
    for (std::size_t k = 0; k < a.size(); ++k) d[k] = sa.values()[k] - sb.values()[k];
    return d;
}

// The pairs (x, y) with x >= y in the total order, both lists in that order.
std::uint64_t pairs_at_least(std::span<const double> sorted_a, std::span<const double> sorted_b) {
    std::uint64_t pairs = 0;
    std::size_t not_greater = 0;
    for (double x : sorted_a) {
        while (not_greater < sorted_b.size() && !total_less(x, sorted_b[not_greater]))
            ++not_greater;
        pairs += not_greater;
    }
    return pairs;
}

}  // namespace

// t is the same for both samples scaled by one power of two, so data near
// the edges of the double range are scaled down first (see scale_exponent).
std::optional<TestOutcome> student_t_test(std::span<const double> a, std::span<const double> b) {
    if (a.size() < 2 || b.size() < 2) return std::nullopt;
    return student_t_test(a, b, central_moments(a), central_moments(b));
}

// The moments given are those of the samples as they are; scaled samples
// need their own.
std::optional<TestOutcome> student_t_test(std::span<const double> a, std::span<const double> b,
                                          const Moments& moments_a, const Moments& moments_b) {
    if (a.size() < 2 || b.size() < 2) return std::nullopt;
    // A sample's own scale is 0 when its largest magnitude is 0 or in the
    // unscaled range; the larger of two such is too, and the usual data need
    // no second look at the values.
    const int exponent =
        moments_a.scale_exponent == 0 && moments_b.scale_exponent == 0 ? 0 : scale_exponent(a, b);
    const double n1 = static_cast<double>(a.size());
    const double n2 = static_cast<double>(b.size());
    // Both means exact, so that their difference keeps its digits when the
    // samples share a large offset.
    std::optional<Moments> scaled_a, scaled_b;
    if (exponent != 0) {
        scaled_a = central_moments(ScaledList(a, exponent).values());
        scaled_b = central_moments(ScaledList(b, exponent).values());
    }
    const Moments& ma = scaled_a ? *scaled_a : moments_a;
    const Moments& mb = scaled_b ? *scaled_b : moments_b;
    const double mean_difference =
        to_double(DoubleDouble{ma.mean, ma.mean_error} - DoubleDouble{mb.mean, mb.mean_error});
    const double squares = sum_of_squared_deviations(ma) + sum_of_squared_deviations(mb);
    const double df = n1 + n2 - 2;
    const double pooled = squares / df;
    const double t = mean_difference / std::sqrt(pooled * (1 / n1 + 1 / n2));
    return continuous_two_tailed("t", t, student_t_tails(t, df), 0.0);
}

std::optional<TestOutcome> mann_whitney_test(std::span<const double> a, std::span<const double> b) {
    if (a.size() < 2 || b.size() < 2) return std::nullopt;
    return mann_whitney_test_of_sorted(sorted_copy(a), sorted_copy(b));
}

std::optional<TestOutcome> mann_whitney_test_of_sorted(std::span<const double> sorted_a,
                                                       std::span<const double> sorted_b) {
    if (sorted_a.size() < 2 || sorted_b.size() < 2) return std::nullopt;
    const std::uint64_t u = pairs_at_least(sorted_a, sorted_b);
    const std::uint64_t n1 = sorted_a.size();
    const std::uint64_t n2 = sorted_b.size();
    // Symmetric about n1·n2/2: U below the mean is 2U < n1·n2.
    const bool below_mean = 2 * u < n1 * n2;
    if (auto tail = mann_whitney_exact_tail(n1, n2, u))
        return discrete_two_tailed("U", u, *tail, below_mean);
    const double mean = static_cast<double>(n1) * static_cast<double>(n2) / 2;
    const double sd = std::sqrt(static_cast<double>(n1) * static_cast<double>(n2) *
                                (static_cast<double>(n1) + static_cast<double>(n2) + 1) / 12);
    const double statistic = static_cast<double>(u);
    return continuous_two_tailed("U", statistic, normal_tails(statistic, mean, sd), mean);
}

// Every difference is taken exactly, as a double-double: large values with
// small differences would lose digits of each one in double. The pairs are
// scaled by a power of two near the edges of the range, which leaves t as it
// is.
std::optional<TestOutcome> paired_t_test(std::span<const double> a, std::span<const double> b) {
    if (a.size() != b.size() || a.size() < 2) return std::nullopt;
    const int exponent = scale_exponent(a, b);
    const std::vector<double> parts = exact_difference_parts(a, b, exponent);
    const double n = static_cast<double>(a.size());
    const DoubleDouble mean = exact_mean_of_terms(parts, a.size());
    // Close to the mean the high parts cancel exactly, so each deviation
    // rounds once.
    AccurateSum squares;
    for (std::size_t k = 0; k < parts.size(); k += 2) {
        const double deviation = (parts[k] - mean.hi) + (parts[k + 1] - mean.lo);
        squares.add(deviation * deviation);
    }
    const double variance = squares.value() / (n - 1);
    const double t = to_double(mean) / std::sqrt(variance / n);
    return continuous_two_tailed("t", t, student_t_tails(t, n - 1), 0.0);
}

std::optional<TestOutcome> wilcoxon_signed_rank_test(std::span<const double> a,
                                                     std::span<const double> b) {
    if (a.size() != b.size() || a.size() < 2) return std::nullopt;
    // The differences are rounded to doubles, so that differences equal in
    // decimal (2.1 - 1.1 and 1.1 - 0.1) mostly tie as they do on paper.
    // Scaling by a power of two rounds each the same way and keeps them
    // finite at the edges of the range.
    const std::uint64_t w = positive_rank_sum(rounded_differences(a, b, scale_exponent(a, b)));
    const std::uint64_t n = a.size();
    const std::uint64_t four_times_mean = n * (n + 1);
    const bool below_mean = 4 * w < four_times_mean;
    if (n <= kSignedRankExactLimit)
        return discrete_two_tailed("W", w, signed_rank_exact_tail(n, w), below_mean);
    const double nn = static_cast<double>(n);
    const double mean = nn * (nn + 1) / 4;
    const double sd = std::sqrt(nn * (nn + 1) * (2 * nn + 1) / 24);
    const double statistic = static_cast<double>(w);
    return continuous_two_tailed("W", statistic, normal_tails(statistic, mean, sd), mean);
}

}  // namespace stats
