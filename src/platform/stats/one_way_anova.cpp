#include "platform/stats/one_way_anova.h"

#include "platform/stats/accurate_sum.h"
#include "platform/stats/f_test.h"
#include "platform/stats/shifted_sums.h"

namespace stats {

std::optional<OneWayAnovaResult> one_way_anova(std::span<const std::vector<double>> groups) {
    if (groups.size() < 2) return std::nullopt;
    const double shift = common_shift(groups);

    std::vector<double> group_centres(groups.size());
    AccurateSum grand;
    std::size_t total_count = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (double x : groups[i]) grand.add(x - shift);
        total_count += groups[i].size();
        group_centres[i] = shifted_mean(groups[i], shift);
    }
    const double grand_centre = grand.value() / static_cast<double>(total_count);

    AccurateSum between, within;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].empty()) continue;
        double d = group_centres[i] - grand_centre;
        between.add(static_cast<double>(groups[i].size()) * d * d);
        within.add(squared_deviations(groups[i], shift, group_centres[i]));
    }

    const auto k = static_cast<std::int64_t>(groups.size());
    const auto n = static_cast<std::int64_t>(total_count);
    OneWayAnovaResult result;
    result.table.fit = {k - 1, between.value()};
    result.table.residual = {n - k, within.value()};
    result.table.total = {n - 1, result.table.fit.sum_of_squares + result.table.residual.sum_of_squares};

    const auto fit_df = static_cast<double>(result.table.fit.degrees_of_freedom);
    const auto residual_df = static_cast<double>(result.table.residual.degrees_of_freedom);
    const double f = (result.table.fit.sum_of_squares / fit_df) /
                     (result.table.residual.sum_of_squares / residual_df);
    result.f_test = right_tailed_f_test(f, fit_df, residual_df);
    return result;
}

}  // namespace stats
