#include "platform/stats/kruskal_wallis.h"

#include <cstdint>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/distributions.h"
#include "platform/stats/ordering.h"

namespace stats {

namespace {

// The rank sum of every group when the groups, each in total order, are
// ranked together: the least head of all groups takes the next rank, and
// among equal heads the earlier group goes first, as the pooled order puts
// it. Tied values within a group take consecutive ranks in some order,
// which leaves the group's sum as it is. Kept in integers: exact for any
// count a data set can hold (as a double sum is below 2^53).
std::vector<std::uint64_t> merged_rank_sums(std::span<const std::span<const double>> sorted) {
    std::vector<std::uint64_t> sums(sorted.size(), 0);
    std::vector<std::size_t> next(sorted.size(), 0);
    std::uint64_t rank = 0;
    for (;;) {
        std::size_t least = sorted.size();
        for (std::size_t g = 0; g < sorted.size(); ++g) {
            if (next[g] == sorted[g].size()) continue;
            if (least == sorted.size() ||
                total_less(sorted[g][next[g]], sorted[least][next[least]]))
                least = g;
        }
        if (least == sorted.size()) return sums;
        sums[least] += ++rank;
        ++next[least];
    }
}

}  // namespace

std::optional<TestOutcome> kruskal_wallis(std::span<const std::vector<double>> groups) {
    std::vector<std::vector<double>> sorted;
    sorted.reserve(groups.size());
    for (const std::vector<double>& group : groups) sorted.push_back(sorted_copy(group));
    const std::vector<std::span<const double>> spans(sorted.begin(), sorted.end());
    return kruskal_wallis_of_sorted(spans);
}

std::optional<TestOutcome> kruskal_wallis_of_sorted(
    std::span<const std::span<const double>> groups) {
    if (groups.size() < 2) return std::nullopt;
    const std::vector<std::uint64_t> rank_sums = merged_rank_sums(groups);
    std::size_t count = 0;
    for (std::span<const double> group : groups) count += group.size();
    const auto total = static_cast<double>(count);

    // nᵢ(R̄ᵢ - (N + 1)/2)² = (2Rᵢ - nᵢ(N + 1))² / (4nᵢ): the bracket is an
    // exact integer, so only the final divisions round.
    AccurateSum sum;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // An empty group's mean rank is 0/0: its term, H and p are NaN.
        const auto size = static_cast<double>(groups[g].size());
        const double bracket = 2.0 * static_cast<double>(rank_sums[g]) - size * (total + 1.0);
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
