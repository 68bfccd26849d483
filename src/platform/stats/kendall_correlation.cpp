#include "platform/stats/kendall_correlation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/stats/discrete_tail.h"
#include "platform/stats/distributions.h"
#include "platform/stats/ordering.h"

namespace stats {
namespace {

// The order every step below sorts and compares by: total_less, or plain <
// where no NaN is present, which decides every pair the same way and lets
// the sorts compare inline.
template <class Less>
bool same(double a, double b, Less less) {
    return !less(a, b) && !less(b, a);
}

std::uint64_t pairs_of(std::uint64_t run) {
    return run * (run - 1) / 2;
}

// Σ t(t - 1)/2 over the runs of equal elements of an ordered sequence.
template <class Equal>
std::uint64_t tied_pairs(std::size_t n, Equal&& equal) {
    std::uint64_t tied = 0, run = 1;
    for (std::size_t i = 1; i < n; ++i) {
        if (equal(i - 1, i)) {
            ++run;
        } else {
            tied += pairs_of(run);
            run = 1;
        }
    }
    return n == 0 ? 0 : tied + pairs_of(run);
}

// Sorts values ascending (stably) and returns the number of strict
// inversions, pairs i < j with values[j] below values[i].
template <class Less>
std::uint64_t sort_counting_inversions(std::vector<double>& values, Less less) {
    std::vector<double> buffer(values.size());
    std::uint64_t inversions = 0;
    for (std::size_t width = 1; width < values.size(); width *= 2) {
        for (std::size_t left = 0; left < values.size(); left += 2 * width) {
            const std::size_t middle = std::min(left + width, values.size());
            const std::size_t right = std::min(left + 2 * width, values.size());
            std::size_t i = left, j = middle, out = left;
            while (i < middle && j < right) {
                if (less(values[j], values[i])) {
                    inversions += middle - i;
                    buffer[out++] = values[j++];
                } else {
                    buffer[out++] = values[i++];
                }
            }
            while (i < middle) buffer[out++] = values[i++];
            while (j < right) buffer[out++] = values[j++];
        }
        values.swap(buffer);
    }
    return inversions;
}

double exact_p(std::size_t n, std::uint64_t discordant) {
    const DiscreteTail tail = tail_of_counts(inversion_counts(n), discordant);
    // Symmetric about n(n - 1)/4.
    const bool below_mean = 4 * discordant < n * (n - 1);
    return mid_p(TailKind::TwoTailed, tail.below, tail.equal, tail.above, below_mean);
}

}  // namespace

std::vector<std::uint64_t> inversion_counts(std::size_t n) {
    std::vector<std::uint64_t> counts{1};
    // Inserting element m into a permutation of m - 1 adds 0 to m - 1
    // inversions; a running window sum does each step in linear time.
    for (std::size_t m = 2; m <= n; ++m) {
        std::vector<std::uint64_t> next(counts.size() + m - 1, 0);
        std::uint64_t window = 0;
        for (std::size_t d = 0; d < next.size(); ++d) {
            if (d < counts.size()) window += counts[d];
            if (d >= m && d - m < counts.size()) window -= counts[d - m];
            next[d] = window;
        }
        counts.swap(next);
    }
    return counts;
}

namespace {

template <class Less>
KendallPairCounts pair_counts(std::span<const double> x, std::span<const double> y, Less less) {
    const std::size_t n = std::min(x.size(), y.size());
    // The pairs themselves are sorted, by x and then y, so the sort stays in
    // cache.
    std::vector<std::pair<double, double>> pairs(n);
    for (std::size_t i = 0; i < n; ++i) pairs[i] = {x[i], y[i]};
    std::sort(pairs.begin(), pairs.end(), [less](const auto& a, const auto& b) {
        if (less(a.first, b.first)) return true;
        if (less(b.first, a.first)) return false;
        return less(a.second, b.second);
    });
    const std::uint64_t tied_x = tied_pairs(n, [&](std::size_t i, std::size_t j) {
        return same(pairs[i].first, pairs[j].first, less);
    });
    const std::uint64_t tied_both = tied_pairs(n, [&](std::size_t i, std::size_t j) {
        return same(pairs[i].first, pairs[j].first, less) &&
               same(pairs[i].second, pairs[j].second, less);
    });
    std::vector<double> y_in_x_order(n);
    for (std::size_t i = 0; i < n; ++i) y_in_x_order[i] = pairs[i].second;
    // Within a run of equal x the y values ascend, so every strict
    // inversion is a pair with x and y in opposite strict order.
    const std::uint64_t strictly_discordant = sort_counting_inversions(y_in_x_order, less);
    const std::uint64_t tied_y = tied_pairs(n, [&](std::size_t i, std::size_t j) {
        return same(y_in_x_order[i], y_in_x_order[j], less);
    });

    const std::uint64_t all = pairs_of(n == 0 ? 1 : n);
    const std::uint64_t strictly_concordant =
        all - tied_x - tied_y + tied_both - strictly_discordant;
    KendallPairCounts counts;
    counts.concordant = strictly_concordant + tied_both;
    counts.discordant = all - counts.concordant;
    counts.tied_x = tied_x;
    counts.tied_y = tied_y;
    counts.tied_both = tied_both;
    return counts;
}

bool holds_nan(std::span<const double> values) {
    return std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
}

}  // namespace

KendallPairCounts kendall_pair_counts(std::span<const double> x, std::span<const double> y) {
    if (holds_nan(x) || holds_nan(y)) return pair_counts(x, y, TotalLess{});
    return pair_counts(x, y, std::less<double>{});
}

std::optional<TestOutcome> kendall_correlation(std::span<const double> x,
                                               std::span<const double> y) {
    if (x.size() != y.size() || x.size() < 2) return std::nullopt;
    const std::size_t n = x.size();
    const KendallPairCounts counts = kendall_pair_counts(x, y);
    const auto concordant = static_cast<double>(counts.concordant);
    const auto discordant = static_cast<double>(counts.discordant);

    TestOutcome outcome{.statistic_name = "τ",
                        .statistic = (concordant - discordant) / (concordant + discordant),
                        .tails = TailKind::TwoTailed};
    if (n <= kKendallExactLimit) {
        outcome.null_distribution = NullDistributionKind::Discrete;
        outcome.p = exact_p(n, counts.discordant);
    } else {
        const auto size = static_cast<double>(n);
        const double spread = std::sqrt(2.0 * (2.0 * size + 5.0) / (9.0 * size * (size - 1.0)));
        outcome.null_distribution = NullDistributionKind::Continuous;
        outcome.p = continuous_p(TailKind::TwoTailed, normal_tails(outcome.statistic, 0.0, spread),
                                 outcome.statistic, 0.0);
    }
    return outcome;
}

}  // namespace stats
