#pragma once

#include <span>
#include <vector>

namespace stats {

// The first value of the first non-empty list, or 0. Subtracting a data value
// before summing keeps the digits of data with a large common offset and a
// small spread: the differences of close doubles are exact.
double common_shift(std::span<const std::vector<double>> lists);

// Σ(x - shift) / n, compensated; NaN for no values.
double shifted_mean(std::span<const double> values, double shift);

// Σ(x - shift - centre)², compensated.
double squared_deviations(std::span<const double> values, double shift, double centre);

// Pearson's sums of two equally long lists, about their means: the
// deviations are taken from shifted values, the sums compensated.
struct PairedSums {
    std::size_t n = 0;
    double mean_x = 0;
    double mean_y = 0;
    double sxx = 0;  // Σ(x - x̄)²
    double syy = 0;  // Σ(y - ȳ)²
    double sxy = 0;  // Σ(x - x̄)(y - ȳ)
    // The means as shift + centre, kept apart so deviations can be taken
    // again without the rounding of the mean's large part.
    double shift_x = 0, centre_x = 0;
    double shift_y = 0, centre_y = 0;
};

PairedSums paired_sums(std::span<const double> x, std::span<const double> y);

}  // namespace stats
