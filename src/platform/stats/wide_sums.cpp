/*
 * Adds up data in double-double arithmetic: a shift is taken off each value by exact_difference,
 * and what is left goes into a running total. paired_sums passes over the data twice, because the
 * centres must be known before a deviation from them can be formed. A centre is measured from its
 * shift, so the two belong together and neither is a mean by itself.
 */
#include "platform/stats/wide_sums.h"

#include <algorithm>
#include <cmath>

#include "platform/stats/shifted_sum.h"

namespace stats {

DoubleDouble exact_difference(double a, double b) {
    const double difference = a - b;
    // An infinite or NaN difference has no rounding error to carry.
    if (!std::isfinite(difference)) return {difference, 0};
    // Recovers what the subtraction rounded away, whichever operand is larger. For a = 1e16 and b
    // = 1 the difference rounds to 1e16, b_part comes out 0 and the low part is -1.
    const double a_part = difference + b;
    const double b_part = difference - a_part;
    return {difference, (a - a_part) + (-b - b_part)};
}

// Long division with three quotient digits.
DoubleDouble divide(DoubleDouble x, DoubleDouble y) {
    // Each quotient digit divides leading parts only; the wide remainder lets the next digit
    // correct it.
    const double q1 = x.hi / y.hi;
    DoubleDouble remainder = x - y * DoubleDouble{q1, 0};
    const double q2 = remainder.hi / y.hi;
    remainder = remainder - y * DoubleDouble{q2, 0};
    const double q3 = remainder.hi / y.hi;
    return DoubleDouble{q1, 0} + DoubleDouble{q2, 0} + DoubleDouble{q3, 0};
}

double common_shift(std::span<const std::vector<double>> lists) {
    for (const std::vector<double>& list : lists) {
        for (double x : list) {
            // An infinite or NaN shift would spoil every difference taken from it.
            if (std::isfinite(x)) return x;
        }
    }
    return 0.0;
}

DoubleDouble shifted_total(std::span<const double> values, double shift) {
    DoubleDouble total;
    for (double x : values) total = total + exact_difference(x, shift);
    return total;
}

// The centre must come from the same shift: 1000001 and 1000003 with shift 1000001 have centre 1,
// deviations -1 and 1, and total 2.
DoubleDouble squared_deviations(std::span<const double> values, double shift, DoubleDouble centre) {
    DoubleDouble total;
    for (double x : values) {
        const DoubleDouble d = exact_difference(x, shift) - centre;
        total = total + d * d;
    }
    return total;
}

PairedSums paired_sums(std::span<const double> x, std::span<const double> y) {
    PairedSums sums;
    // The tail of a longer list is left out.
    sums.n = std::min(x.size(), y.size());
    x = x.first(sums.n);
    y = y.first(sums.n);
    sums.shift_x = first_finite(x);
    sums.shift_y = first_finite(y);
    const auto n = static_cast<double>(sums.n);
    // Both totals in one loop: two independent chains of additions run side
    // by side, each adding in the same order as a loop of its own.
    DoubleDouble total_x, total_y;
    for (std::size_t k = 0; k < sums.n; ++k) {
        total_x = total_x + exact_difference(x[k], sums.shift_x);
        total_y = total_y + exact_difference(y[k], sums.shift_y);
    }
    sums.centre_x = total_x / n;
    sums.centre_y = total_y / n;
    for (std::size_t k = 0; k < sums.n; ++k) {
        const DoubleDouble dx = exact_difference(x[k], sums.shift_x) - sums.centre_x;
        const DoubleDouble dy = exact_difference(y[k], sums.shift_y) - sums.centre_y;
        sums.sxx = sums.sxx + dx * dx;
        sums.syy = sums.syy + dy * dy;
        sums.sxy = sums.sxy + dx * dy;
    }
    return sums;
}

}  // namespace stats
