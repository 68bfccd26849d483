#include "platform/stats/one_way_anova.h"

#include <cmath>

#include "platform/stats/exact_sum.h"
#include "platform/stats/f_test.h"
#include "platform/stats/wide_sums.h"

namespace stats {

namespace {

std::vector<std::vector<double>> scaled_groups(std::span<const std::vector<double>> groups,
                                               int exponent) {
    std::vector<std::vector<double>> scaled;
    scaled.reserve(groups.size());
    for (const std::vector<double>& group : groups) scaled.push_back(scaled_copy(group, exponent));
    return scaled;
}

}  // namespace

// Near the edges of the double range the groups are scaled by a power of two
// (see scale_exponent): F and p stay as they are, and the sums of squares are
// scaled back, infinite when they pass the largest double.
std::optional<OneWayAnovaResult> one_way_anova(std::span<const std::vector<double>> unscaled) {
    if (unscaled.size() < 2) return std::nullopt;
    const int exponent = scale_exponent(unscaled);
    const std::vector<std::vector<double>> scaled =
        exponent == 0 ? std::vector<std::vector<double>>{} : scaled_groups(unscaled, exponent);
    const std::span<const std::vector<double>> groups =
        exponent == 0 ? unscaled : std::span<const std::vector<double>>(scaled);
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

    // An empty group's mean is 0/0, so the between-groups sum, the total, F
    // and p are NaN, as the formulas give them; its within-group sum has no
    // terms and stays 0.
    DoubleDouble between, within;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const DoubleDouble d = group_centres[i] - grand_centre;
        between = between + d * d * DoubleDouble{static_cast<double>(groups[i].size()), 0};
        within = within + squared_deviations(groups[i], shift, group_centres[i]);
    }

    const auto k = static_cast<std::int64_t>(groups.size());
    const auto n = static_cast<std::int64_t>(total_count);
    OneWayAnovaResult result;
    const auto unscale = [exponent](DoubleDouble sum) {
        return std::ldexp(to_double(sum), 2 * exponent);
    };
    result.table.fit = {k - 1, unscale(between)};
    result.table.residual = {n - k, unscale(within)};
    result.table.total = {n - 1, unscale(between + within)};

    const auto fit_df = static_cast<double>(result.table.fit.degrees_of_freedom);
    const auto residual_df = static_cast<double>(result.table.residual.degrees_of_freedom);
    const double f = (to_double(between) / fit_df) / (to_double(within) / residual_df);
    result.f_test = right_tailed_f_test(f, fit_df, residual_df);
    return result;
}

}  // namespace stats
