#include "platform/stats/linear_regression.h"

#include <cmath>

#include "platform/stats/f_test.h"
#include "platform/stats/wide_sums.h"

namespace stats {

std::optional<LinearRegressionResult> linear_regression(std::span<const double> x,
                                                        std::span<const double> y) {
    if (x.size() != y.size() || x.size() < 3) return std::nullopt;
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
    result.table.fit = {1, to_double(fit)};
    result.table.residual = {residual_df, to_double(residual)};
    result.table.total = {static_cast<std::int64_t>(n) - 1, to_double(sums.syy)};

    const double sxx = to_double(sums.sxx);
    const double mean_x = to_double(sums.mean_x());
    const double sigma_squared =
        result.table.residual.sum_of_squares / static_cast<double>(residual_df);
    result.slope = {to_double(slope), std::sqrt(sigma_squared / sxx)};
    result.intercept = {to_double(intercept),
                        std::sqrt(sigma_squared * (1.0 / size + mean_x * mean_x / sxx))};
    result.r_squared = result.table.fit.sum_of_squares / result.table.total.sum_of_squares;
    result.f_test = right_tailed_f_test(result.table.fit.sum_of_squares / sigma_squared, 1.0,
                                        static_cast<double>(residual_df));
    return result;
}

}  // namespace stats
