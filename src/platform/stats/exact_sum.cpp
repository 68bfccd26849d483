#include "platform/stats/exact_sum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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

// Ogita, Rump and Oishi's Sum2: the sum with its rounding errors carried
// along, off from the exact sum S by at most u·|S| + γ²·Σ|x| (u = 2^-53,
// γ ≈ n·u). Far quicker than the partials. The same pass finds the largest
// finite magnitude: its few operations hide behind the additions, and a
// second pass over the values would not.
struct CompensatedPass {
    double sum = 0, error = 0, magnitudes = 0, largest = 0;

    explicit CompensatedPass(std::span<const double> values) {
        for (double x : values) {
            const double next = sum + x;
            const double x_part = next - sum;
            error += (sum - (next - x_part)) + (x - x_part);
            sum = next;
            const double magnitude = std::fabs(x);
            magnitudes += magnitude;
            if (magnitude <= std::numeric_limits<double>::max())
                largest = std::max(largest, magnitude);
        }
    }
};

// The compensated sum, or nullopt when its bound does not keep 15 digits
// (heavy cancellation), or on an overflow, infinity or NaN.
std::optional<DoubleDouble> checked_total(const CompensatedPass& pass, std::size_t count) {
    if (!std::isfinite(pass.sum) || !std::isfinite(pass.magnitudes) || !std::isfinite(pass.error))
        return std::nullopt;
    const double gamma = static_cast<double>(count) * 0x1p-53;
    const DoubleDouble total = DoubleDouble{pass.sum, 0} + DoubleDouble{pass.error, 0};
    if (gamma * gamma * pass.magnitudes > 0x1p-53 * std::fabs(total.hi)) return std::nullopt;
    return total;
}

// One pass of the same authors' VecSum over a sequence given term by term:
// each term is added to the running sum, and the rounding error of that
// addition goes on to the next pass; the running sum itself follows last.
class VecSumPass {
  public:
    // The error to pass on, once there is a running sum to add to.
    std::optional<double> add(double term) {
        if (!started_) {
            started_ = true;
            sum_ = term;
            return std::nullopt;
        }
        const double next = term + sum_;
        const double part = next - term;
        const double error = (term - (next - part)) + (sum_ - part);
        sum_ = next;
        return error;
    }
    bool started() const { return started_; }
    double sum() const { return sum_; }

  private:
    bool started_ = false;
    double sum_ = 0;
};

// The same authors' SumK for K = 4: three VecSum passes that turn the terms
// into their rounded running sum and the rounding errors, then a plain sum
// of the errors. Off by at most about u·|S| + γ⁴·Σ|x| (γ ≈ 2n·u): only
// extreme cancellation leaves it to the partials. The passes run side by
// side, each taking the terms the one before gives in the order it gives
// them, so no copy of the terms is made; the additions are those of three
// passes over a copy, one after the other.
std::optional<DoubleDouble> cascaded_sum(std::span<const double> values) {
    std::array<VecSumPass, 3> passes;
    double magnitudes = 0, errors = 0;
    // Term into pass `from`, and what comes out on into the passes after it.
    const auto feed = [&passes, &errors](std::size_t from, double term) {
        std::optional<double> out = term;
        for (std::size_t pass = from; out && pass < passes.size(); ++pass)
            out = passes[pass].add(*out);
        if (out) errors += *out;
    };
    for (double x : values) {
        magnitudes += std::fabs(x);
        feed(0, x);
    }
    // Each pass's running sum is its last term.
    for (std::size_t pass = 0; pass + 1 < passes.size(); ++pass) {
        if (passes[pass].started()) feed(pass + 1, passes[pass].sum());
    }
    const double sum = passes.back().sum();
    if (!std::isfinite(sum) || !std::isfinite(errors) || !std::isfinite(magnitudes))
        return std::nullopt;
    const double gamma = 2.0 * static_cast<double>(values.size()) * 0x1p-53;
    const DoubleDouble total = DoubleDouble{sum, 0} + DoubleDouble{errors, 0};
    if (gamma * gamma * gamma * gamma * magnitudes > 0x1p-53 * std::fabs(total.hi))
        return std::nullopt;
    return total;
}

}  // namespace

void ExactSum::add(double term) {
    if (!std::isfinite(term)) {
        special_ = has_special_ ? special_ + term : term;
        has_special_ = true;
        return;
    }
    if (overflowed_) return;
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

namespace {

// The mean where the compensated sum is not enough: the cascaded sum, then
// the partials.
DoubleDouble mean_past_compensation(std::span<const double> values, std::size_t count) {
    const auto n = static_cast<double>(count);
    if (const std::optional<DoubleDouble> sum = cascaded_sum(values)) return *sum / n;
    ExactSum sum;
    for (double x : values) sum.add(x);
    if (!sum.overflowed() || sum.has_special()) {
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

}  // namespace

DoubleDouble exact_mean_of_terms(std::span<const double> values, std::size_t count) {
    if (count == 0) return {std::numeric_limits<double>::quiet_NaN(), 0};
    const CompensatedPass pass(values);
    if (const std::optional<DoubleDouble> sum = checked_total(pass, values.size()))
        return *sum / static_cast<double>(count);
    return mean_past_compensation(values, count);
}

MeanAndScale exact_mean_and_scale(std::span<const double> values) {
    if (values.empty()) return {{std::numeric_limits<double>::quiet_NaN(), 0}, 0};
    const CompensatedPass pass(values);
    const int exponent = exponent_for(pass.largest);
    if (const std::optional<DoubleDouble> sum = checked_total(pass, values.size()))
        return {*sum / static_cast<double>(values.size()), exponent};
    return {mean_past_compensation(values, values.size()), exponent};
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

ScaledList::ScaledList(std::span<const double> values, int exponent) : values_(values) {
    if (exponent != 0) {
        copy_ = scaled_copy(values, exponent);
        values_ = copy_;
    }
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
