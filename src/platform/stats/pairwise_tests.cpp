/*
 * Runs a two-sample test on every pair of groups and adjusts the p values for their number. Each
 * public test first checks its groups and gives nullopt when they do not fit, then hands a lambda
 * to compare_pairs. That runs it pair by pair, collects the p values and has holm_adjusted treat
 * them in one call, since an adjusted value depends on the others. Holm's step sorts indices, not
 * the p values, so the results keep the order of the pairs.
 */
#include "platform/stats/pairwise_tests.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "platform/stats/mid_rank_tests.h"
#include "platform/stats/ordering.h"
#include "platform/stats/test_outcome.h"
#include "platform/stats/two_sample.h"

namespace stats {
namespace {

using PairTest = std::function<std::optional<TestOutcome>(std::span<const double> later,
                                                          std::span<const double> earlier)>;

bool finite(const std::vector<double>& values) {
    return std::ranges::all_of(values, [](double x) { return std::isfinite(x); });
}

// The count is tested first, so front() exists by the time it is read. Related groups need equal
// sizes because their values are matched by position.
bool fit_for_pairs(std::span<const std::vector<double>> groups, bool related) {
    if (groups.size() < 2) return false;
    for (const std::vector<double>& group : groups) {
        if (group.size() < 2 || !finite(group)) return false;
        if (related && group.size() != groups.front().size()) return false;
    }
    return true;
}

// Every pair by one test, then Holm's adjustment over all of them.
std::vector<PairwiseComparison> compare_pairs(std::span<const std::vector<double>> groups,
                                              const PairTest& test) {
    std::vector<PairwiseComparison> pairs;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            // A test that refuses leaves NaN in its pair instead of dropping it, so k groups give
            // k(k - 1)/2 entries, 6 for four groups.
            const std::optional<TestOutcome> outcome = test(groups[j], groups[i]);
            PairwiseComparison pair;
            pair.earlier = i;
            pair.later = j;
            pair.statistic = outcome ? outcome->statistic : std::nan("");
            pair.p = outcome ? outcome->p : std::nan("");
            pairs.push_back(pair);
        }
    }
    std::vector<double> p;
    p.reserve(pairs.size());
    for (const PairwiseComparison& pair : pairs) p.push_back(pair.p);
    const std::vector<double> adjusted = holm_adjusted(p);
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i].adjusted = adjusted[i];
    return pairs;
}

}  // namespace

std::vector<double> holm_adjusted(std::span<const double> p) {
    const std::size_t size = p.size();
    const auto m = static_cast<std::size_t>(std::ranges::count_if(p, [](double x) { return !std::isnan(x); }));
    std::vector<std::size_t> order(size);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // NaN last, so that it neither lowers the factor of a number nor
    // carries into the running maximum.
    std::ranges::stable_sort(order, [&](std::size_t x, std::size_t y) {
        // False for a NaN on the left even against another NaN, which keeps this a strict weak
        // order, as the sort requires.
        if (std::isnan(p[x])) return false;
        return std::isnan(p[y]) || p[x] < p[y];
    });
    std::vector<double> adjusted(size, std::nan(""));
    double highest = 0;
    for (std::size_t rank = 0; rank < m; ++rank) {
        const double value = p[order[rank]];
        // For p = {0.04, 0.01, 0.03} the products are 0.01 * 3 = 0.03, 0.03 * 2 = 0.06 and 0.04 *
        // 1 = 0.04; the last is raised to 0.06, so the result is {0.06, 0.03, 0.06}.
        highest = std::max(highest, static_cast<double>(m - rank) * value);
        adjusted[order[rank]] = std::min(1.0, highest);
    }
    return adjusted;
}

std::optional<std::vector<PairwiseComparison>> pairwise_wilcoxon(
    std::span<const std::vector<double>> groups) {
    if (!fit_for_pairs(groups, false)) return std::nullopt;
    // Each group sorted once for all its pairs.
    std::vector<std::vector<double>> sorted;
    sorted.reserve(groups.size());
    for (const std::vector<double>& group : groups) sorted.push_back(sorted_copy(group));
    return compare_pairs(sorted, [](std::span<const double> later, std::span<const double> earlier) {
        return mann_whitney_mid_rank_of_sorted(later, earlier);
    });
}

std::optional<std::vector<PairwiseComparison>> pairwise_signed_rank(
    std::span<const std::vector<double>> groups) {
    if (!fit_for_pairs(groups, true)) return std::nullopt;
    // The groups go in unsorted: the k-th values belong together, and sorting each group would
    // break the pairs.
    return compare_pairs(groups, [](std::span<const double> later, std::span<const double> earlier) {
        return wilcoxon_mid_rank(later, earlier);
    });
}

std::optional<std::vector<PairwiseComparison>> pairwise_paired_t(
    std::span<const std::vector<double>> groups) {
    if (!fit_for_pairs(groups, true)) return std::nullopt;
    return compare_pairs(groups, [](std::span<const double> later, std::span<const double> earlier) {
        return paired_t_test(later, earlier);
    });
}

}  // namespace stats
