#include "platform/stats/mid_rank_tests.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/distributions.h"
#include "platform/stats/kendall_correlation.h"
#include "platform/stats/ordering.h"
#include "platform/stats/pearson_correlation.h"

namespace stats {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool same(double a, double b) {
    return !total_less(a, b) && !total_less(b, a);
}

// Calls run(start, length) for every run of equal values of an ascending
// sequence, read through at(i).
template <class At, class Run>
void for_each_run(std::size_t n, At&& at, Run&& run) {
    std::size_t start = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        if (i == n || !same(at(start), at(i))) {
            run(start, i - start);
            start = i;
        }
    }
}

// The sums over runs of t tied values that the tie corrections take.
struct TieSums {
    std::size_t tied = 0;  // values in runs of two or more
    double cubes = 0;      // Σ t³ - t
    double pairs = 0;      // Σ t(t - 1)
    double kendall = 0;    // Σ t(t - 1)(2t + 5)
    double triples = 0;    // Σ t(t - 1)(t - 2)
};

void add_run(TieSums& sums, std::size_t length) {
    if (length < 2) return;
    const auto t = static_cast<double>(length);
    sums.tied += length;
    sums.cubes += t * t * t - t;
    sums.pairs += t * (t - 1);
    sums.kendall += t * (t - 1) * (2 * t + 5);
    sums.triples += t * (t - 1) * (t - 2);
}

TieSums tie_sums(std::span<const double> values) {
    const std::vector<double> sorted = sorted_copy(values);
    TieSums sums;
    for_each_run(
        sorted.size(), [&](std::size_t i) { return sorted[i]; },
        [&](std::size_t, std::size_t length) { add_run(sums, length); });
    return sums;
}

// Mid-ranks and the tie sums of the same values, from one sort.
struct Ranked {
    std::vector<double> ranks;
    TieSums ties;
};

Ranked rank_with_ties(std::span<const double> values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return total_less(values[i], values[j]);
    });
    Ranked ranked{std::vector<double>(values.size()), {}};
    for_each_run(
        order.size(), [&](std::size_t i) { return values[order[i]]; },
        [&](std::size_t start, std::size_t length) {
            // Ranks start + 1 to start + length: their mean.
            const double rank = static_cast<double>(start) + (static_cast<double>(length) + 1) / 2;
            for (std::size_t i = start; i < start + length; ++i) ranked.ranks[order[i]] = rank;
            add_run(ranked.ties, length);
        });
    return ranked;
}

// Two-tailed p of (statistic - mean)/sd against the standard normal; a zero
// variance (every value tied) leaves nothing to test.
double normal_two_tailed(double statistic, double mean, double variance) {
    const double z = variance > 0 ? (statistic - mean) / std::sqrt(variance) : kNaN;
    return continuous_p(TailKind::TwoTailed, normal_tails(z), z, 0.0);
}

std::uint64_t all_pairs(std::size_t n) {
    return n * (n - 1) / 2;
}

TestOutcome two_tailed_outcome(const char* name, double statistic, double p) {
    return TestOutcome{.statistic_name = name,
                       .statistic = statistic,
                       .null_distribution = NullDistributionKind::Continuous,
                       .tails = TailKind::TwoTailed,
                       .p = p};
}

}  // namespace

std::vector<double> mid_ranks(std::span<const double> values) {
    return rank_with_ties(values).ranks;
}

std::size_t tied_value_count(std::span<const double> values) {
    return tie_sums(values).tied;
}

std::optional<TestOutcome> mann_whitney_mid_rank(std::span<const double> a,
                                                 std::span<const double> b) {
    if (a.size() < 2 || b.size() < 2) return std::nullopt;
    std::vector<double> pooled(a.begin(), a.end());
    pooled.insert(pooled.end(), b.begin(), b.end());
    const Ranked ranked = rank_with_ties(pooled);
    AccurateSum rank_sum;
    for (std::size_t i = 0; i < a.size(); ++i) rank_sum.add(ranked.ranks[i]);
    const auto n1 = static_cast<double>(a.size());
    const auto n2 = static_cast<double>(b.size());
    const double total = n1 + n2;
    const double u = rank_sum.value() - n1 * (n1 + 1) / 2;
    const double variance =
        n1 * n2 / 12 * ((total + 1) - ranked.ties.cubes / (total * (total - 1)));
    return two_tailed_outcome("U", u, normal_two_tailed(u, n1 * n2 / 2, variance));
}

std::optional<TestOutcome> wilcoxon_mid_rank(std::span<const double> a, std::span<const double> b) {
    if (a.size() != b.size() || a.size() < 2) return std::nullopt;
    std::vector<double> sizes;
    std::vector<bool> positive;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double difference = a[k] - b[k];
        if (difference == 0) continue;
        sizes.push_back(std::fabs(difference));
        positive.push_back(difference > 0);
    }
    const Ranked ranked = rank_with_ties(sizes);
    AccurateSum w;
    for (std::size_t k = 0; k < ranked.ranks.size(); ++k) {
        if (positive[k]) w.add(ranked.ranks[k]);
    }
    const auto n = static_cast<double>(sizes.size());
    const double variance = n * (n + 1) * (2 * n + 1) / 24 - ranked.ties.cubes / 48;
    return two_tailed_outcome("W", w.value(),
                              normal_two_tailed(w.value(), n * (n + 1) / 4, variance));
}

std::optional<TestOutcome> kruskal_wallis_mid_rank(std::span<const std::vector<double>> groups) {
    if (groups.size() < 2) return std::nullopt;
    std::vector<double> pooled;
    for (const std::vector<double>& group : groups)
        pooled.insert(pooled.end(), group.begin(), group.end());
    const Ranked ranked = rank_with_ties(pooled);
    const auto total = static_cast<double>(pooled.size());
    // nᵢ(R̄ᵢ - (N + 1)/2)² = (2Rᵢ - nᵢ(N + 1))² / (4nᵢ); 2Rᵢ is a whole
    // number with mid-ranks too.
    AccurateSum sum;
    std::size_t at = 0;
    for (const std::vector<double>& group : groups) {
        AccurateSum rank_sum;
        for (std::size_t j = 0; j < group.size(); ++j) rank_sum.add(ranked.ranks[at + j]);
        at += group.size();
        const auto size = static_cast<double>(group.size());
        const double bracket = 2.0 * rank_sum.value() - size * (total + 1.0);
        sum.add(bracket * bracket / (4.0 * size));
    }
    const double correction = 1.0 - ranked.ties.cubes / (total * total * total - total);
    const double h =
        correction > 0 ? 12.0 / (total * (total + 1.0)) * sum.value() / correction : kNaN;
    TestOutcome outcome{.statistic_name = "H",
                        .statistic = h,
                        .null_distribution = NullDistributionKind::Continuous,
                        .tails = TailKind::RightTailed};
    outcome.p = chi_squared_tails(h, static_cast<double>(groups.size() - 1)).at_least;
    return outcome;
}

std::optional<TestOutcome> spearman_mid_rank(std::span<const double> x, std::span<const double> y) {
    if (x.size() != y.size() || x.size() < 3) return std::nullopt;
    auto outcome = pearson_correlation(mid_ranks(x), mid_ranks(y));
    if (outcome) outcome->statistic_name = "ρ";
    return outcome;
}

std::optional<TestOutcome> kendall_tau_b(std::span<const double> x, std::span<const double> y) {
    if (x.size() != y.size() || x.size() < 2) return std::nullopt;
    const KendallPairCounts counts = kendall_pair_counts(x, y);
    // The counts take a pair tied in both as concordant and one tied in one
    // only as discordant; τ-b counts neither.
    const auto strictly_concordant = static_cast<double>(counts.concordant - counts.tied_both);
    const auto strictly_discordant =
        static_cast<double>(counts.discordant - (counts.tied_x - counts.tied_both) -
                            (counts.tied_y - counts.tied_both));
    const double s = strictly_concordant - strictly_discordant;
    const auto n = static_cast<double>(x.size());
    const double all = n * (n - 1) / 2;
    const double tau_b = s / std::sqrt((all - static_cast<double>(counts.tied_x)) *
                                       (all - static_cast<double>(counts.tied_y)));

    const TieSums tx = tie_sums(x);
    const TieSums ty = tie_sums(y);
    double variance = (n * (n - 1) * (2 * n + 5) - tx.kendall - ty.kendall) / 18 +
                      tx.pairs * ty.pairs / (2 * n * (n - 1));
    // The term of tied triples is there only from three pairs on.
    if (n > 2) variance += tx.triples * ty.triples / (9 * n * (n - 1) * (n - 2));
    // A constant list leaves S no variance at all; the sum above may round
    // to a speck instead of zero.
    if (counts.tied_x == all_pairs(x.size()) || counts.tied_y == all_pairs(x.size())) variance = 0;
    return two_tailed_outcome("τ", tau_b, normal_two_tailed(s, 0.0, variance));
}

}  // namespace stats
