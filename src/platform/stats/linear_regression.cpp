#include "platform/stats/linear_regression.h"

#include <cmath>
#include <vector>

#include "platform/stats/exact_sum.h"
#include "platform/stats/f_test.h"
#include "platform/stats/wide_sums.h"

namespace stats {

// Near the edges of the double range each list is scaled by its own power of
// two (see scale_exponent) and the figures scaled back: the slope by
// 2^(ey - ex), the intercept by 2^ey, the sums of squares by 2^(2ey); the
// share explained and F stay as they are.
std::optional<LinearRegressionResult> linear_regression(std::span<const double> unscaled_x,
                                                        std::span<const double> unscaled_y) {
    if (unscaled_x.size() != unscaled_y.size() || unscaled_x.size() < 3) return std::nullopt;
    const int ex = scale_exponent(unscaled_x);
    const int ey = scale_exponent(unscaled_y);
    const ScaledList scaled_x(unscaled_x, ex);
    const ScaledList scaled_y(unscaled_y, ey);
    const std::span<const double> x = scaled_x.values();
    const std::span<const double> y = scaled_y.values();
    const std::size_t n = x.size();
    const PairedSums sums = paired_sums(x, y);
    const DoubleDouble slope = divide(sums.sxy, sums.sxx);
    // a = ȳ - b·x̄ cancels when the line passes near the origin of data far
    // from it; in double-double it keeps its digits.
    const DoubleDouble intercept = sums.mean_y() - slope * sums.mean_x();

    // (a + b·xₖ) - ȳ is b·(xₖ - x̄), and yₖ - (a + b·xₖ) is
    // (yₖ - ȳ) - b·(xₖ - x̄).
    DoubleDouble fit, residual;
    for (std::size_t k = 0; k < n; ++k) {
        const DoubleDouble dx = exact_difference(x[k], sums.shift_x) - sums.centre_x;
        const DoubleDouble dy = exact_difference(y[k], sums.shift_y) - sums.centre_y;
        const DoubleDouble fitted = slope * dx;
        const DoubleDouble off = dy - fitted;
        fit = fit + fitted * fitted;
        residual = residual + off * off;
    }

    LinearRegressionResult result;
    const auto size = static_cast<double>(n);
    const auto residual_df = static_cast<std::int64_t>(n) - 2;
    const auto squares_of_y = [ey](DoubleDouble sum) { return std::ldexp(to_double(sum), 2 * ey); };
    result.table.fit = {1, squares_of_y(fit)};
    result.table.residual = {residual_df, squares_of_y(residual)};
    result.table.total = {static_cast<std::int64_t>(n) - 1, squares_of_y(sums.syy)};

    const double sxx = to_double(sums.sxx);
    const double mean_x = to_double(sums.mean_x());
    const double sigma_squared = to_double(residual) / static_cast<double>(residual_df);
    result.slope = {std::ldexp(to_double(slope), ey - ex),
                    std::ldexp(std::sqrt(sigma_squared / sxx), ey - ex)};
    result.intercept = {
        std::ldexp(to_double(intercept), ey),
        std::ldexp(std::sqrt(sigma_squared * (1.0 / size + mean_x * mean_x / sxx)), ey)};
    result.r_squared = to_double(fit) / to_double(sums.syy);
    result.f_test =
        right_tailed_f_test(to_double(fit) / sigma_squared, 1.0, static_cast<double>(residual_df));
    return result;
}

}  // namespace stats
