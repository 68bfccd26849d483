#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/stats/test_outcome.h"

namespace stats {

// Mean and central moments (divisor n) of one sample. The mean is the exact
// sum over n, kept as a double-double; the deviations are taken from both of
// its parts, so data with a large common offset and a small spread keep their
// digits. Data beyond
// 2^200 in magnitude (or all below 2^-200) have their moments kept for the
// values scaled by 2^-scale_exponent (see scale_exponent), so that no square
// or fourth power overflows or underflows; the functions below scale them
// back.
struct Moments {
    std::size_t n = 0;
    double mean = 0;
    double mean_error = 0;  // mean + mean_error is the mean to about 32 digits
    int scale_exponent = 0;
    double m2 = 0;                  // Σ(x - mean)² / n
    double m3 = 0;                  // Σ(x - mean)³ / n
    double fourth_spread = 0;       // m4 - m2², as Σ((x - mean)² - m2)² / n
    double squared_deviations = 0;  // Σ(x - mean)²
};

Moments central_moments(std::span<const double> values);
// The same figures in two steps, for reports that show no more than the
// mean and the standard deviation: mean_and_spread leaves m3 and
// fourth_spread NaN, and add_higher_moments adds them for the same values.
// Every figure is the one central_moments gives.
Moments mean_and_spread(std::span<const double> values);
void add_higher_moments(std::span<const double> values, Moments& moments);

// Divisor n; NaN for no values.
double standard_deviation(const Moments& moments);
double variance(const Moments& moments);
// Divisor n - 1; NaN below two values.
double corrected_standard_deviation(const Moments& moments);
double skewness(const Moments& moments);
// Σ(x - mean)², scaled back.
double sum_of_squared_deviations(const Moments& moments);

// nullopt marks a refusal for lack of data.
std::optional<EstimatedValue> population_mean_estimate(const Moments& moments);
std::optional<EstimatedValue> population_standard_deviation_estimate(const Moments& moments);
std::optional<EstimatedValue> population_variance_estimate(const Moments& moments);

// These take values already in total order (stats::sorted_copy).
double median_of_sorted(std::span<const double> sorted);
double maximum_of_sorted(std::span<const double> sorted);
double minimum_of_sorted(std::span<const double> sorted);
double quantile_of_sorted(std::span<const double> sorted, double probability);
std::optional<ValueInterval> interquartile_interval_of_sorted(std::span<const double> sorted);

}  // namespace stats
