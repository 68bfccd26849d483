#include "platform/stats/descriptive.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/shifted_sum.h"

namespace stats {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

Moments central_moments(std::span<const double> values) {
    Moments m;
    m.n = values.size();
    if (values.empty()) {
        m.mean = m.m2 = m.m3 = m.fourth_spread = m.squared_deviations = kNaN;
        return m;
    }
    const double shift = first_finite(values);
    const auto n = static_cast<double>(values.size());
    AccurateSum sum;
    for (double x : values) sum.add(x - shift);
    const double shifted_mean = sum.value() / n;
    m.mean = shift + shifted_mean;

    AccurateSum squares, cubes;
    for (double x : values) {
        double d = (x - shift) - shifted_mean;
        squares.add(d * d);
        cubes.add(d * d * d);
    }
    m.squared_deviations = squares.value();
    m.m2 = m.squared_deviations / n;
    m.m3 = cubes.value() / n;

    AccurateSum spread;
    for (double x : values) {
        double d = (x - shift) - shifted_mean;
        double excess = d * d - m.m2;
        spread.add(excess * excess);
    }
    m.fourth_spread = spread.value() / n;
    return m;
}

double standard_deviation(const Moments& m) {
    return std::sqrt(m.m2);
}

double variance(const Moments& m) {
    return m.m2;
}

double corrected_standard_deviation(const Moments& m) {
    if (m.n < 2) return kNaN;
    return std::sqrt(m.squared_deviations / static_cast<double>(m.n - 1));
}

double skewness(const Moments& m) {
    return m.m3 / std::pow(m.m2, 1.5);
}

std::optional<EstimatedValue> population_mean_estimate(const Moments& m) {
    if (m.n < 2) return std::nullopt;
    double n = static_cast<double>(m.n);
    return EstimatedValue{m.mean, corrected_standard_deviation(m) / std::sqrt(n)};
}

std::optional<EstimatedValue> population_standard_deviation_estimate(const Moments& m) {
    if (m.n < 3) return std::nullopt;
    double n1 = static_cast<double>(m.n - 1);
    double s = corrected_standard_deviation(m);
    double estimate = s * (1.0 + m.fourth_spread / (8.0 * n1 * m.m2 * m.m2));
    double uncertainty = 0.5 * std::sqrt(m.fourth_spread / n1) / estimate;
    return EstimatedValue{estimate, uncertainty};
}

std::optional<EstimatedValue> population_variance_estimate(const Moments& m) {
    if (m.n < 3) return std::nullopt;
    double n1 = static_cast<double>(m.n - 1);
    return EstimatedValue{m.squared_deviations / n1, std::sqrt(m.fourth_spread / n1)};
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
    return below + fraction * (above - below);
}

std::optional<ValueInterval> interquartile_interval_of_sorted(std::span<const double> sorted) {
    if (sorted.size() < 2) return std::nullopt;
    return ValueInterval{quantile_of_sorted(sorted, 0.25), quantile_of_sorted(sorted, 0.75)};
}

}  // namespace stats
