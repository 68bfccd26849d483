#pragma once

#include <cmath>
#include <span>

#include "platform/stats/accurate_sum.h"

namespace stats {

// The rounding error of a - b, exactly (Knuth's two-sum): (a - b) equals the
// rounded difference plus this error.
inline double difference_error(double a, double b) {
    double difference = a - b;
    double a_part = difference - (-b);
    double b_part = difference - a_part;
    return (a - a_part) + (-b - b_part);
}

// Σ(x - shift), with the rounding error of every difference carried into the
// compensated sum as well. With the shift taken from the data (or a reference
// close to it) values with a large common offset keep their digits.
inline double shifted_sum(std::span<const double> values, double shift) {
    AccurateSum sum;
    for (double x : values) {
        sum.add(x - shift);
        double error = difference_error(x, shift);
        if (std::isfinite(error)) sum.add(error);
    }
    return sum.value();
}

// The first finite value, or 0: a shift that makes the differences of close
// doubles exact.
inline double first_finite(std::span<const double> values) {
    for (double x : values) {
        if (std::isfinite(x)) return x;
    }
    return 0.0;
}

}  // namespace stats
