#include "workbench/plot_axis.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace workbench {
namespace {

// A step of mantissa·10^exponent, kept as its two parts so that ticks are
// made from whole numbers and one exact power of ten.
struct Step {
    double mantissa = 1;  // 1, 2 or 5
    int exponent = 0;
};

double power_of_ten(int exponent) {
    return std::pow(10.0, static_cast<double>(std::abs(exponent)));
}

double value_of(double whole, int exponent) {
    // A division by an exact power of ten rounds once, to the double nearest
    // the decimal; a multiplication by 0.1... would round twice.
    return exponent >= 0 ? whole * power_of_ten(exponent) : whole / power_of_ten(exponent);
}

// The smallest step of 1, 2 or 5 times a power of ten that is at least
// `wanted`.
Step step_at_least(double wanted) {
    int exponent = static_cast<int>(std::floor(std::log10(wanted)));
    const double scaled = wanted / std::pow(10.0, exponent);
    Step step{1, exponent};
    if (scaled > 5 * (1 + 1e-12)) {
        step = {1, exponent + 1};
    } else if (scaled > 2 * (1 + 1e-12)) {
        step = {5, exponent};
    } else if (scaled > 1 * (1 + 1e-12)) {
        step = {2, exponent};
    }
    return step;
}

// Far more ticks than any axis asks for: a range too narrow for its
// magnitude to have distinct ticks.
constexpr double kTooManyTicks = 1000;

// A quotient a hair off a whole number is that number (0.3 / 0.1 is
// 2.9999999999999996).
double snapped(double quotient) {
    const double whole = std::round(quotient);
    return std::abs(quotient - whole) < 1e-9 ? whole : quotient;
}

std::optional<Axis> axis_with_step(double low, double high, Step step) {
    const double size = value_of(step.mantissa, step.exponent);
    // Tick k stands at k·mantissa·10^exponent.
    const double first = std::floor(snapped(low / size));
    const double last = std::ceil(snapped(high / size));
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > kTooManyTicks)
        return std::nullopt;
    Axis axis;
    const auto gaps = static_cast<int>(last - first);
    for (int i = 0; i <= gaps; ++i)
        axis.ticks.push_back(value_of((first + i) * step.mantissa, step.exponent));
    axis.step = size;
    axis.low = axis.ticks.front();
    axis.high = axis.ticks.back();
    return axis;
}

// The fewest ticks of a nice step from `wanted` up that fit in most_ticks;
// the bare ends where no step gives distinct ticks.
Axis fitted_axis(double low, double high, double wanted, std::size_t most_ticks) {
    if (std::isfinite(wanted) && wanted > 0) {
        Step step = step_at_least(wanted);
        for (int widened = 0; widened < 8; ++widened) {
            const std::optional<Axis> axis = axis_with_step(low, high, step);
            if (!axis) break;
            if (axis->ticks.size() <= most_ticks) return *axis;
            step = step_at_least(axis->step * (1 + 1e-9));
        }
    }
    return Axis{low, high, high - low, {low, high}};
}

}  // namespace

Axis nice_axis(double low, double high, std::size_t most_ticks) {
    if (!std::isfinite(low) || !std::isfinite(high)) return {};
    if (low > high) std::swap(low, high);
    if (high == low) {
        // One value: half a unit either side of it, or a tenth of it where
        // that is more.
        const double half = std::max(0.5, std::abs(low) / 10);
        low -= half;
        high += half;
    }
    most_ticks = std::max<std::size_t>(most_ticks, 2);
    return fitted_axis(low, high, (high - low) / static_cast<double>(most_ticks - 1), most_ticks);
}

Axis count_axis(double tallest, std::size_t most_ticks) {
    if (!std::isfinite(tallest) || tallest < 1) tallest = 1;
    most_ticks = std::max<std::size_t>(most_ticks, 2);
    return fitted_axis(0, tallest, std::max(1.0, tallest / static_cast<double>(most_ticks - 1)),
                       most_ticks);
}

double share_of(const Axis& axis, double value) {
    // Halved first: an axis over the whole range of doubles is wider than
    // the largest one.
    const double half_length = axis.high / 2 - axis.low / 2;
    if (!(half_length > 0)) return 0.5;
    return std::clamp((value / 2 - axis.low / 2) / half_length, 0.0, 1.0);
}

}  // namespace workbench
