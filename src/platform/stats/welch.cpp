/*
 * Compares means of samples whose variances may differ: two samples by a t test with a confidence
 * interval, two or more groups by an F test. Both entry points refuse unusable input before any
 * arithmetic, because later steps divide by n - 1 and by a variance or a standard error. Each
 * sample is then reduced to its size, mean and variance, and the statistic and its degrees of
 * freedom come from those figures alone.
 */
#include "platform/stats/welch.h"

#include <algorithm>
#include <cmath>

#include "platform/stats/descriptive.h"
#include "platform/stats/distributions.h"

namespace stats {
namespace {

// An empty list passes, so callers check the size as well.
bool finite(std::span<const double> values) {
    return std::ranges::all_of(values, [](double x) { return std::isfinite(x); });
}

// The mean and the variance (divisor n - 1) of one sample.
struct Summary {
    double n = 0;
    double mean = 0;
    double variance = 0;
};

Summary summary_of(std::span<const double> values) {
    const Moments moments = central_moments(values);
    const double n = static_cast<double>(values.size());
    return {n, moments.mean, sum_of_squared_deviations(moments) / (n - 1)};
}

}  // namespace

std::optional<WelchTResult> welch_t_test(std::span<const double> a, std::span<const double> b,
                                         double confidence) {
    if (a.size() < 2 || b.size() < 2 || !finite(a) || !finite(b)) return std::nullopt;
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(confidence > 0 && confidence < 1)) return std::nullopt;
    const Summary first = summary_of(a);
    const Summary second = summary_of(b);
    const double share_a = first.variance / first.n;
    const double share_b = second.variance / second.n;
    const double error_squared = share_a + share_b;
    if (!(error_squared > 0)) return std::nullopt;

    WelchTResult result;
    result.standard_error = std::sqrt(error_squared);
    // Two samples of 5 with shares of 2 each give 16 / (4/4 + 4/4) = 8, the same as n1 + n2 - 2. A
    // sample without spread adds nothing, which leaves the other sample's n - 1.
    result.degrees_of_freedom =
        error_squared * error_squared /
        (share_a * share_a / (first.n - 1) + share_b * share_b / (second.n - 1));
    result.difference = first.mean - second.mean;
    const double t = result.difference / result.standard_error;
    const Tails tails = student_t_tails(t, result.degrees_of_freedom);
    result.t_test = {"t", t, NullDistributionKind::Continuous, TailKind::TwoTailed,
                     continuous_p(TailKind::TwoTailed, tails, t, 0)};
    // The level is split over both tails: 0.95 asks for the quantile with 0.025 above it.
    const double half_width =
        student_t_upper_quantile((1 - confidence) / 2, result.degrees_of_freedom) *
        result.standard_error;
    result.interval = {result.difference - half_width, result.difference + half_width};
    return result;
}

std::optional<WelchAnovaResult> welch_anova(std::span<const std::vector<double>> groups) {
    if (groups.size() < 2) return std::nullopt;
    std::vector<Summary> summaries;
    summaries.reserve(groups.size());
    for (const std::vector<double>& group : groups) {
        if (group.size() < 2 || !finite(group)) return std::nullopt;
        summaries.push_back(summary_of(group));
        if (!(summaries.back().variance > 0)) return std::nullopt;
    }
    const double k = static_cast<double>(groups.size());
    double weights = 0;
    double weighted_means = 0;
    for (const Summary& s : summaries) {
        weights += s.n / s.variance;
        weighted_means += s.n / s.variance * s.mean;
    }
    const double grand = weighted_means / weights;
    double between = 0;
    double spread = 0;
    for (const Summary& s : summaries) {
        const double weight = s.n / s.variance;
        between += weight * (s.mean - grand) * (s.mean - grand);
        const double share = 1 - weight / weights;
        spread += share * share / (s.n - 1);
    }
    // At least two groups are present, so the divisor is 3 or more.
    spread /= k * k - 1;

    WelchAnovaResult result;
    result.numerator_df = k - 1;
    result.denominator_df = 1 / (3 * spread);
    // With two groups the k - 2 term vanishes and F is the square of Welch's t.
    const double f = between / ((k - 1) * (1 + 2 * (k - 2) * spread));
    const Tails tails = fisher_f_tails(f, result.numerator_df, result.denominator_df);
    result.f_test = {"F", f, NullDistributionKind::Continuous, TailKind::RightTailed,
                     tails.at_least};
    return result;
}

}  // namespace stats
