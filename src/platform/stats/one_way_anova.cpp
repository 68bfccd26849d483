#include "platform/stats/one_way_anova.h"

#include "platform/stats/f_test.h"
#include "platform/stats/wide_sums.h"

namespace stats {

std::optional<OneWayAnovaResult> one_way_anova(std::span<const std::vector<double>> groups) {
    if (groups.size() < 2) return std::nullopt;
    const double shift = common_shift(groups);

    std::vector<DoubleDouble> group_centres(groups.size());
    DoubleDouble grand_total;
    std::size_t total_count = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const DoubleDouble group_total = shifted_total(groups[i], shift);
        grand_total = grand_total + group_total;
        total_count += groups[i].size();
        group_centres[i] = group_total / static_cast<double>(groups[i].size());
    }
    const DoubleDouble grand_centre = grand_total / static_cast<double>(total_count);

    DoubleDouble between, within;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].empty()) continue;
        const DoubleDouble d = group_centres[i] - grand_centre;
        between = between + d * d * DoubleDouble{static_cast<double>(groups[i].size()), 0};
        within = within + squared_deviations(groups[i], shift, group_centres[i]);
    }

    const auto k = static_cast<std::int64_t>(groups.size());
    const auto n = static_cast<std::int64_t>(total_count);
    OneWayAnovaResult result;
    result.table.fit = {k - 1, to_double(between)};
    result.table.residual = {n - k, to_double(within)};
    result.table.total = {n - 1, to_double(between + within)};

    const auto fit_df = static_cast<double>(result.table.fit.degrees_of_freedom);
    const auto residual_df = static_cast<double>(result.table.residual.degrees_of_freedom);
    const double f = (result.table.fit.sum_of_squares / fit_df) /
                     (result.table.residual.sum_of_squares / residual_df);
    result.f_test = right_tailed_f_test(f, fit_df, residual_df);
    return result;
}

}  // namespace stats
