#include "platform/stats/exact_sum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace stats {
namespace {

constexpr int kUnscaledLimitExponent = 200;

double largest_finite_magnitude(std::span<const double> values) {
    double largest = 0;
    for (double x : values) {
        if (std::isfinite(x)) largest = std::max(largest, std::fabs(x));
    }
    return largest;
}

int exponent_for(double largest) {
    if (largest == 0) return 0;
    if (largest < std::ldexp(1.0, kUnscaledLimitExponent) &&
        largest > std::ldexp(1.0, -kUnscaledLimitExponent))
        return 0;
    int exponent = 0;
    std::frexp(largest, &exponent);
    return exponent;
}

}  // namespace

void ExactSum::add(double term) {
    if (!std::isfinite(term)) {
        special_ = has_special_ ? special_ + term : term;
        has_special_ = true;
        return;
    }
    std::size_t kept = 0;
    for (double partial : partials_) {
        if (std::fabs(term) < std::fabs(partial)) std::swap(term, partial);
        const double hi = term + partial;
        if (!std::isfinite(hi)) {
            overflowed_ = true;
            return;
        }
        const double lo = partial - (hi - term);
        if (lo != 0) partials_[kept++] = lo;
        term = hi;
    }
    partials_.resize(kept);
    partials_.push_back(term);
}

// The partials are non-overlapping and in increasing magnitude, so summing
// them from the largest down in double-double loses nothing that matters.
DoubleDouble ExactSum::value() const {
    if (has_special_) return {special_, 0};
    DoubleDouble total;
    for (auto it = partials_.rbegin(); it != partials_.rend(); ++it)
        total = total + DoubleDouble{*it, 0};
    return total;
}

DoubleDouble exact_mean(std::span<const double> values) {
    const auto n = static_cast<double>(values.size());
    if (values.empty()) return {std::numeric_limits<double>::quiet_NaN(), 0};
    ExactSum sum;
    for (double x : values) sum.add(x);
    if (!sum.overflowed()) {
        const DoubleDouble total = sum.value();
        // An infinite or NaN sum has no low part to divide.
        if (!std::isfinite(total.hi)) return {total.hi / n, 0};
        return total / n;
    }
    // Scaled so that no partial can pass the largest double; a few bits of
    // values below about 1e-290 may go, far below any mean such data have.
    const int exponent = static_cast<int>(std::bit_width(values.size())) + 1;
    ExactSum scaled_sum;
    for (double x : values) scaled_sum.add(std::ldexp(x, -exponent));
    return scaled(scaled_sum.value() / n, -exponent);
}

int scale_exponent(std::span<const double> magnitudes) {
    return exponent_for(largest_finite_magnitude(magnitudes));
}

int scale_exponent(std::span<const double> first, std::span<const double> second) {
    return exponent_for(
        std::max(largest_finite_magnitude(first), largest_finite_magnitude(second)));
}

int scale_exponent(std::span<const std::vector<double>> lists) {
    double largest = 0;
    for (const std::vector<double>& list : lists)
        largest = std::max(largest, largest_finite_magnitude(list));
    return exponent_for(largest);
}

std::vector<double> scaled_copy(std::span<const double> values, int exponent) {
    std::vector<double> copy(values.begin(), values.end());
    if (exponent != 0) {
        for (double& x : copy) x = std::ldexp(x, -exponent);
    }
    return copy;
}

DoubleDouble scaled(DoubleDouble value, int exponent) {
    return {std::ldexp(value.hi, -exponent), std::ldexp(value.lo, -exponent)};
}

}  // namespace stats
