/*
 * Compares the means of every pair of groups under one shared error estimate. A first pass checks
 * the groups and gathers their means and pooled squared deviations; a second builds each pair's
 * interval and p from the mean square and the studentized range.
 */
#include "platform/stats/tukey_hsd.h"

#include <algorithm>
#include <cmath>

#include "platform/stats/descriptive.h"
#include "platform/stats/studentized_range.h"

namespace stats {

std::optional<TukeyHsdResult> tukey_hsd(std::span<const std::vector<double>> groups,
                                        double confidence) {
    // Written as a negation so that a NaN confidence is refused too.
    if (groups.size() < 2 || !(confidence > 0 && confidence < 1)) return std::nullopt;
    std::vector<double> means;
    means.reserve(groups.size());
    double within = 0;
    std::size_t total = 0;
    for (const std::vector<double>& group : groups) {
        if (group.empty() ||
            !std::ranges::all_of(group, [](double x) { return std::isfinite(x); }))
            return std::nullopt;
        const Moments moments = central_moments(group);
        means.push_back(moments.mean);
        within += sum_of_squared_deviations(moments);
        total += group.size();
    }
    const double k = static_cast<double>(groups.size());
    TukeyHsdResult result;
    result.residual_df = static_cast<double>(total) - k;
    // A group of one value adds no spread but is allowed while the other groups supply enough
    // degrees of freedom.
    if (result.residual_df < 2 || !(within > 0)) return std::nullopt;
    result.mean_square = within / result.residual_df;

    // One critical value serves all pairs, since it depends only on k and the residual degrees of
    // freedom.
    const double critical = studentized_range_quantile(confidence, k, result.residual_df);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            // With mean square 4 and two groups of 5, this is sqrt(2 * 0.4), about 0.894.
            const double error =
                std::sqrt(result.mean_square / 2 *
                          (1 / static_cast<double>(groups[i].size()) +
                           1 / static_cast<double>(groups[j].size())));
            TukeyPair pair;
            pair.earlier = i;
            pair.later = j;
            pair.difference = means[j] - means[i];
            pair.interval = {pair.difference - critical * error, pair.difference + critical * error};
            pair.p = studentized_range_upper(std::fabs(pair.difference) / error, k,
                                             result.residual_df);
            result.pairs.push_back(pair);
        }
    }
    return result;
}

}  // namespace stats
