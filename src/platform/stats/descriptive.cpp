#include "platform/stats/descriptive.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/exact_sum.h"

namespace stats {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// x·2^-exponent - centre, the centre already scaled. For x close to the
// centre the first difference is exact, so the low part of the centre keeps
// the digits a large common offset would take; far from it each difference
// rounds as its double must.
struct Deviation {
    DoubleDouble centre;
    int exponent;
    double operator()(double x) const {
        const double scaled_x = exponent == 0 ? x : std::ldexp(x, -exponent);
        return (scaled_x - centre.hi) - centre.lo;
    }
};

double scaled_corrected_deviation(const Moments& m) {
    return std::sqrt(m.squared_deviations / static_cast<double>(m.n - 1));
}

// The count, the exact mean and the scale, from one pass over the values;
// every other figure NaN until a later pass gives it.
Moments mean_moments(std::span<const double> values) {
    Moments m;
    m.n = values.size();
    m.m2 = m.m3 = m.fourth_spread = m.squared_deviations = kNaN;
    const MeanAndScale first = exact_mean_and_scale(values);
    m.mean = to_double(first.mean);
    if (std::isfinite(m.mean)) m.mean_error = to_double(first.mean - DoubleDouble{m.mean, 0});
    // The mean lies between the smallest and the largest value, so the
    // values' scale serves it too.
    m.scale_exponent = first.scale_exponent;
    return m;
}

// mean + mean_error is the double-double mean the moments were taken about.
Deviation deviation_of(const Moments& m) {
    return {scaled(DoubleDouble{m.mean, m.mean_error}, m.scale_exponent), m.scale_exponent};
}

void set_squared_deviations(Moments& m, double sum) {
    m.squared_deviations = sum;
    m.m2 = sum / static_cast<double>(m.n);
}

}  // namespace

Moments mean_and_spread(std::span<const double> values) {
    Moments m = mean_moments(values);
    if (values.empty()) return m;
    const Deviation deviation = deviation_of(m);
    AccurateSum squares;
    for (double x : values) {
        const double d = deviation(x);
        squares.add(d * d);
    }
    set_squared_deviations(m, squares.value());
    return m;
}

// The fourth moment's pass needs m2, so the full set takes three passes: the
// mean, the squares, then the cubes with the spread of the squares. Each sum
// adds the same terms in the same order however the passes are grouped.
Moments central_moments(std::span<const double> values) {
    Moments m = mean_and_spread(values);
    add_higher_moments(values, m);
    return m;
}

void add_higher_moments(std::span<const double> values, Moments& m) {
    if (values.empty()) return;
    const Deviation deviation = deviation_of(m);
    AccurateSum cubes, spread;
    for (double x : values) {
        const double d = deviation(x);
        cubes.add(d * d * d);
        const double excess = d * d - m.m2;
        spread.add(excess * excess);
    }
    m.m3 = cubes.value() / static_cast<double>(m.n);
    m.fourth_spread = spread.value() / static_cast<double>(m.n);
}

double standard_deviation(const Moments& m) {
    return std::ldexp(std::sqrt(m.m2), m.scale_exponent);
}

double variance(const Moments& m) {
    return std::ldexp(m.m2, 2 * m.scale_exponent);
}

double sum_of_squared_deviations(const Moments& m) {
    return std::ldexp(m.squared_deviations, 2 * m.scale_exponent);
}

double corrected_standard_deviation(const Moments& m) {
    if (m.n < 2) return kNaN;
    return std::ldexp(scaled_corrected_deviation(m), m.scale_exponent);
}

// Scale-free: the same for the scaled values.
double skewness(const Moments& m) {
    return m.m3 / std::pow(m.m2, 1.5);
}

std::optional<EstimatedValue> population_mean_estimate(const Moments& m) {
    if (m.n < 2) return std::nullopt;
    double n = static_cast<double>(m.n);
    // Scaled back last: s may pass the largest double while s/√n does not.
    return EstimatedValue{
        m.mean, std::ldexp(scaled_corrected_deviation(m) / std::sqrt(n), m.scale_exponent)};
}

std::optional<EstimatedValue> population_standard_deviation_estimate(const Moments& m) {
    if (m.n < 3) return std::nullopt;
    double n1 = static_cast<double>(m.n - 1);
    double s = scaled_corrected_deviation(m);
    double estimate = s * (1.0 + m.fourth_spread / (8.0 * n1 * m.m2 * m.m2));
    double uncertainty = 0.5 * std::sqrt(m.fourth_spread / n1) / estimate;
    return EstimatedValue{std::ldexp(estimate, m.scale_exponent),
                          std::ldexp(uncertainty, m.scale_exponent)};
}

std::optional<EstimatedValue> population_variance_estimate(const Moments& m) {
    if (m.n < 3) return std::nullopt;
    double n1 = static_cast<double>(m.n - 1);
    return EstimatedValue{std::ldexp(m.squared_deviations / n1, 2 * m.scale_exponent),
                          std::ldexp(std::sqrt(m.fourth_spread / n1), 2 * m.scale_exponent)};
}

double median_of_sorted(std::span<const double> sorted) {
    if (sorted.empty()) return kNaN;
    std::size_t mid = sorted.size() / 2;
    if (sorted.size() % 2 == 1) return sorted[mid];
    return std::midpoint(sorted[mid - 1], sorted[mid]);
}

// NaN sorts first, so one check at the front tells whether any is present.
double maximum_of_sorted(std::span<const double> sorted) {
    if (sorted.empty() || std::isnan(sorted.front())) return kNaN;
    return sorted.back();
}

double minimum_of_sorted(std::span<const double> sorted) {
    if (sorted.empty()) return kNaN;
    return sorted.front();
}

double quantile_of_sorted(std::span<const double> sorted, double probability) {
    if (sorted.empty()) return kNaN;
    double h = static_cast<double>(sorted.size() - 1) * probability;
    double low = std::floor(h);
    double fraction = h - low;
    double below = sorted[static_cast<std::size_t>(low)];
    // At a whole h the quantile is that value itself; the interpolation term
    // would turn an infinite value into NaN (0 · (∞ − ∞)).
    if (fraction == 0) return below;
    double above = sorted[static_cast<std::size_t>(std::ceil(h))];
    const double gap = above - below;
    // Two finite values more than the largest double apart: the weighted sum
    // of the two cannot overflow.
    if (std::isinf(gap) && std::isfinite(below) && std::isfinite(above))
        return below * (1 - fraction) + above * fraction;
    return below + fraction * gap;
}

std::optional<ValueInterval> interquartile_interval_of_sorted(std::span<const double> sorted) {
    if (sorted.size() < 2) return std::nullopt;
    return ValueInterval{quantile_of_sorted(sorted, 0.25), quantile_of_sorted(sorted, 0.75)};
}

}  // namespace stats
