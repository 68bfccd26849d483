/*
 * Computes three one-sample tests: a z test of the mean, a sign test about a given centre and a
 * Kolmogorov-Smirnov test against the standard normal. Each public function turns empty input away
 * with nullopt, then fills a TestOutcome with the statistic, its kind of distribution, its tails
 * and p. Both z entries meet in one helper that takes the mean as a DoubleDouble, and the
 * Kolmogorov-Smirnov entry for unsorted data sorts a copy and hands it to the sorted one.
 */
#include "platform/stats/one_sample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/stats/binomial_half.h"
#include "platform/stats/distributions.h"
#include "platform/stats/exact_sum.h"
#include "platform/stats/kolmogorov.h"
#include "platform/stats/ordering.h"

namespace stats {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN sorts first, so the first value tells whether there is one.
double largest_distance_from_normal(std::span<const double> sorted) {
    // Without this return a NaN would vanish: std::max keeps its earlier argument when a
    // comparison with NaN is false, so D would look valid.
    if (!sorted.empty() && std::isnan(sorted.front())) return kNaN;
    const double n = static_cast<double>(sorted.size());
    double largest = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const double phi = normal_cdf(sorted[i]);
        // The empirical function jumps at each value, so both sides of the step count. With n = 4,
        // i = 1 and phi = 0.4 it rises from 0.25 to 0.5, giving 0.1 above and 0.15 below.
        const double above = static_cast<double>(i + 1) / n - phi;  // D+ term
        const double below = phi - static_cast<double>(i) / n;      // D- term
        largest = std::max({largest, above, below});
    }
    return largest;
}

// The exact mean's distance from mu0 in double-double, so that data close
// to mu0 keep their digits; near the edges of the double range all three
// are scaled by one power of two, which leaves z as it is.
TestOutcome z_test_of_mean(DoubleDouble mean, std::size_t count, double mu0, double sigma) {
    const double n = static_cast<double>(count);
    const std::array<double, 3> magnitudes = {mean.hi, mu0, sigma};
    const int exponent = scale_exponent(magnitudes);
    // The subtraction comes before the rounding to double; rounding the mean first would lose its
    // low part.
    const double distance =
        to_double(scaled(mean, exponent) - DoubleDouble{std::ldexp(mu0, -exponent), 0});
    TestOutcome outcome;
    outcome.statistic_name = "z";
    outcome.statistic = distance / (std::ldexp(sigma, -exponent) / std::sqrt(n));
    outcome.null_distribution = NullDistributionKind::Continuous;
    outcome.tails = TailKind::TwoTailed;
    outcome.p =
        continuous_p(outcome.tails, normal_tails(outcome.statistic), outcome.statistic, 0.0);
    return outcome;
}

}  // namespace

std::optional<TestOutcome> z_test(std::span<const double> values, double mu0, double sigma) {
    if (values.empty()) return std::nullopt;
    return z_test_of_mean(exact_mean(values), values.size(), mu0, sigma);
}

std::optional<TestOutcome> z_test_of_moments(const Moments& moments, double mu0, double sigma) {
    if (moments.n == 0) return std::nullopt;
    return z_test_of_mean(DoubleDouble{moments.mean, moments.mean_error}, moments.n, mu0, sigma);
}

std::optional<TestOutcome> sign_test(std::span<const double> values, double m0) {
    if (values.empty()) return std::nullopt;
    const std::uint64_t n = values.size();
    // A NaN compares false and so is not counted as above, yet it still counts in n.
    const auto above = static_cast<std::uint64_t>(
        std::count_if(values.begin(), values.end(), [m0](double x) { return x > m0; }));
    const DiscreteTail tail = binomial_half_tail(n, above);
    TestOutcome outcome;
    outcome.statistic_name = "W";
    outcome.statistic = static_cast<double>(above);
    outcome.null_distribution = NullDistributionKind::Discrete;
    outcome.tails = TailKind::TwoTailed;
    // W < n/2, kept in integers.
    outcome.p = mid_p(outcome.tails, tail.below, tail.equal, tail.above, 2 * above < n);
    return outcome;
}

std::optional<TestOutcome> kolmogorov_smirnov_normal(std::span<const double> values) {
    // The sorted temporary lives until the call returns, so the span onto it stays valid.
    return kolmogorov_smirnov_normal_of_sorted(sorted_copy(values));
}

std::optional<TestOutcome> kolmogorov_smirnov_normal_of_sorted(std::span<const double> sorted) {
    if (sorted.empty()) return std::nullopt;
    TestOutcome outcome;
    outcome.statistic_name = "D";
    outcome.statistic = largest_distance_from_normal(sorted);
    outcome.null_distribution = NullDistributionKind::Continuous;
    outcome.tails = TailKind::RightTailed;
    outcome.p = kolmogorov_at_least(sorted.size(), outcome.statistic);
    return outcome;
}

}  // namespace stats
