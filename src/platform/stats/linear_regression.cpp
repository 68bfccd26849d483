#include "platform/stats/linear_regression.h"

#include <cmath>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/f_test.h"
#include "platform/stats/shifted_sums.h"

namespace stats {

std::optional<LinearRegressionResult> linear_regression(std::span<const double> x, std::span<const double> y) {
    if (x.size() != y.size() || x.size() < 3) return std::nullopt;
    const std::size_t n = x.size();
    const PairedSums sums = paired_sums(x, y);
    const double slope = sums.sxy / sums.sxx;
    const double intercept = sums.mean_y - slope * sums.mean_x;

    // (a + b·xₖ) - ȳ is b·(xₖ - x̄), and yₖ - (a + b·xₖ) is
    // (yₖ - ȳ) - b·(xₖ - x̄): taken from the deviations, the sums keep their
    // digits when the data share a large offset.
    const double shift_x = sums.shift_x, shift_y = sums.shift_y;
    const double centre_x = sums.centre_x, centre_y = sums.centre_y;
    AccurateSum fit, residual;
    for (std::size_t k = 0; k < n; ++k) {
        const double dx = (x[k] - shift_x) - centre_x;
        const double dy = (y[k] - shift_y) - centre_y;
        const double fitted = slope * dx;
        fit.add(fitted * fitted);
        residual.add((dy - fitted) * (dy - fitted));
    }

    LinearRegressionResult result;
    const auto size = static_cast<double>(n);
    const auto residual_df = static_cast<std::int64_t>(n) - 2;
    result.table.fit = {1, fit.value()};
    result.table.residual = {residual_df, residual.value()};
    result.table.total = {static_cast<std::int64_t>(n) - 1, sums.syy};

    const double sigma_squared = result.table.residual.sum_of_squares / static_cast<double>(residual_df);
    result.slope = {slope, std::sqrt(sigma_squared / sums.sxx)};
    result.intercept = {intercept,
                        std::sqrt(sigma_squared * (1.0 / size + sums.mean_x * sums.mean_x / sums.sxx))};
    result.r_squared = result.table.fit.sum_of_squares / result.table.total.sum_of_squares;
    result.f_test = right_tailed_f_test(result.table.fit.sum_of_squares / sigma_squared, 1.0,
                                        static_cast<double>(residual_df));
    return result;
}

}  // namespace stats
