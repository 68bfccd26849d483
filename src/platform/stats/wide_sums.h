#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/stats/double_double.h"

namespace stats {

// Sums of squares and cross-products kept to about 32 digits. The data are
// shifted by a data value and every difference x - shift is taken exactly as
// a double-double, so data with a large common offset and a small spread
// keep their digits, and so do figures that cancel (an intercept near zero
// beside values near 1e12, residuals of a near-perfect fit).

// a - b exactly when it is finite; otherwise the IEEE difference.
DoubleDouble exact_difference(double a, double b);
DoubleDouble divide(DoubleDouble x, DoubleDouble y);

// The first finite value of the lists, or 0.
double common_shift(std::span<const std::vector<double>> lists);

// Σ(x - shift).
DoubleDouble shifted_total(std::span<const double> values, double shift);

// Σ((x - shift) - centre)².
DoubleDouble squared_deviations(std::span<const double> values, double shift, DoubleDouble centre);

// Pearson's sums of two equally long lists about their means. The means are
// shift + centre.
struct PairedSums {
    std::size_t n = 0;
    double shift_x = 0, shift_y = 0;
    DoubleDouble centre_x, centre_y;
    DoubleDouble sxx;  // Σ(x - x̄)²
    DoubleDouble syy;  // Σ(y - ȳ)²
    DoubleDouble sxy;  // Σ(x - x̄)(y - ȳ)

    DoubleDouble mean_x() const { return DoubleDouble{shift_x, 0} + centre_x; }
    DoubleDouble mean_y() const { return DoubleDouble{shift_y, 0} + centre_y; }
};

PairedSums paired_sums(std::span<const double> x, std::span<const double> y);

}  // namespace stats
