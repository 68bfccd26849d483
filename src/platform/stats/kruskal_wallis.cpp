#include "platform/stats/kruskal_wallis.h"

#include "platform/stats/accurate_sum.h"
#include "platform/stats/distributions.h"
#include "platform/stats/ranking.h"

namespace stats {

std::optional<TestOutcome> kruskal_wallis(std::span<const std::vector<double>> groups) {
    if (groups.size() < 2) return std::nullopt;
    std::vector<double> pooled;
    for (const std::vector<double>& group : groups)
        pooled.insert(pooled.end(), group.begin(), group.end());
    const std::vector<std::size_t> ranks = consecutive_ranks(pooled);
    const auto total = static_cast<double>(pooled.size());

    // nᵢ(R̄ᵢ - (N + 1)/2)² = (2Rᵢ - nᵢ(N + 1))² / (4nᵢ): the bracket is an
    // exact integer, so only the final divisions round.
    AccurateSum sum;
    std::size_t at = 0;
    for (const std::vector<double>& group : groups) {
        double rank_sum = 0;
        for (std::size_t j = 0; j < group.size(); ++j)
            rank_sum += static_cast<double>(ranks[at + j]);
        at += group.size();
        // An empty group's mean rank is 0/0: its term, H and p are NaN.
        const auto size = static_cast<double>(group.size());
        const double bracket = 2.0 * rank_sum - size * (total + 1.0);
        sum.add(bracket * bracket / (4.0 * size));
    }
    TestOutcome outcome{.statistic_name = "H",
                        .statistic = 12.0 / (total * (total + 1.0)) * sum.value(),
                        .null_distribution = NullDistributionKind::Continuous,
                        .tails = TailKind::RightTailed};
    outcome.p =
        chi_squared_tails(outcome.statistic, static_cast<double>(groups.size() - 1)).at_least;
    return outcome;
}

}  // namespace stats
