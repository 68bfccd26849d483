/*
 * Turns each value into its absolute distance from the centre of its own group and hands the
 * distances to one_way_anova, so that unequal spread shows as unequal group means. Groups 1, 2, 3
 * and 0, 2, 4 share the mean 2 but give 1, 0, 1 and 2, 0, 2. Unfit input is refused before any
 * centre is taken.
 */
#include "platform/stats/levene.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/stats/descriptive.h"

namespace stats {
namespace {

double centre_of(const std::vector<double>& group, LeveneCentre centre) {
    if (centre == LeveneCentre::Mean) return central_moments(group).mean;
    // Sorts a copy, as the group is const. levene_test checks for NaN beforehand, which would
    // break the sort's ordering.
    std::vector<double> sorted = group;
    std::ranges::sort(sorted);
    return median_of_sorted(sorted);
}

bool usable(const std::vector<double>& group) {
    return !group.empty() && std::ranges::all_of(group, [](double x) { return std::isfinite(x); });
}

}  // namespace

std::optional<OneWayAnovaResult> levene_test(std::span<const std::vector<double>> groups,
                                             LeveneCentre centre) {
    if (groups.size() < 2 || !std::ranges::all_of(groups, usable)) return std::nullopt;
    std::vector<std::vector<double>> deviations;
    deviations.reserve(groups.size());
    bool any_spread = false;
    for (const std::vector<double>& group : groups) {
        const double middle = centre_of(group, centre);
        std::vector<double> away;
        away.reserve(group.size());
        for (double x : group) {
            away.push_back(std::fabs(x - middle));
            any_spread = any_spread || away.back() != 0;
        }
        deviations.push_back(std::move(away));
    }
    if (!any_spread) return std::nullopt;
    auto result = one_way_anova(deviations);
    if (!result || result->table.residual.degrees_of_freedom < 1) return std::nullopt;
    return result;
}

}  // namespace stats
