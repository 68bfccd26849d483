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
    // An infinity or NaN was added: value() is their IEEE sum.
    bool has_special() const { return has_special_; }

  private:
    std::vector<double> partials_;
    double special_ = 0;  // the sum of the infinite and NaN terms
    bool has_special_ = false;
    bool overflowed_ = false;
};

// Σ terms / count for every finite list whose mean is finite, to far more
// than 15 digits, also when the sum itself would overflow; NaN for a count
// of 0. The terms may be more than the count: the high and low parts of
// double-double values, say.
DoubleDouble exact_mean_of_terms(std::span<const double> terms, std::size_t count);
inline DoubleDouble exact_mean(std::span<const double> values) {
    return exact_mean_of_terms(values, values.size());
}

// The exact mean of a list and its scale_exponent, taken in one pass over
// the values wherever the compensated sum keeps the digits.
struct MeanAndScale {
    DoubleDouble mean;
    int scale_exponent = 0;
};
MeanAndScale exact_mean_and_scale(std::span<const double> values);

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

// A list scaled by 2^-exponent, copied only when the exponent is not 0 (the
// usual case needs no copy).
class ScaledList {
  public:
    ScaledList(std::span<const double> values, int exponent);
    ScaledList(const ScaledList&) = delete;
    ScaledList& operator=(const ScaledList&) = delete;
    std::span<const double> values() const { return values_; }

  private:
    std::vector<double> copy_;
    std::span<const double> values_;
};
DoubleDouble scaled(DoubleDouble value, int exponent);

}  // namespace stats
