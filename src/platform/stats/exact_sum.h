#pragma once

#include <span>
#include <vector>

#include "platform/stats/double_double.h"

namespace stats {

// The sum of doubles without rounding (Shewchuk's non-overlapping partials):
// however the terms cancel, the result is the exact sum rounded once to a
// double-double. A partial that overflows marks the sum, so that a caller can
// sum again scaled down. Infinities and NaN add as IEEE arithmetic says.
class ExactSum {
  public:
    void add(double term);
    DoubleDouble value() const;
    bool overflowed() const { return overflowed_; }

  private:
    std::vector<double> partials_;
    double special_ = 0;  // the sum of the infinite and NaN terms
    bool has_special_ = false;
    bool overflowed_ = false;
};

// Σx / n for every finite list whose mean is finite, to about 32 digits,
// also when the sum itself would overflow; NaN for no values.
DoubleDouble exact_mean(std::span<const double> values);

// Near the edges of the double range a difference of two values or a power
// of one overflows (or underflows) although the figure asked for is finite.
// Multiplying by a power of two is exact (short of the subnormal range), so
// such data are worked on scaled by 2^-e and the figures scaled back. This
// gives e: 0 when the largest finite magnitude lies between 2^-200 and 2^200
// (or is 0), so that fourth powers of differences stay in range; otherwise
// the exponent that brings the largest magnitude into [0.5, 1).
int scale_exponent(std::span<const double> magnitudes);
int scale_exponent(std::span<const double> first, std::span<const double> second);
int scale_exponent(std::span<const std::vector<double>> lists);

// Every value times 2^-exponent.
std::vector<double> scaled_copy(std::span<const double> values, int exponent);
DoubleDouble scaled(DoubleDouble value, int exponent);

}  // namespace stats
