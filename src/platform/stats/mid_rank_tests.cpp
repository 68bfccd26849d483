#include "platform/stats/mid_rank_tests.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/distributions.h"
#include "platform/stats/kendall_correlation.h"
#include "platform/stats/ordering.h"
#include "platform/stats/pearson_correlation.h"
#include "platform/stats/ranking.h"

namespace stats {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// In total order the NaNs stand first; past them, == is the order's
// equivalence (-0 equals +0) and < the order itself, so the passes below
// compare without testing for NaN.
std::size_t leading_nans(std::span<const double> sorted) {
    const auto end =
        std::partition_point(sorted.begin(), sorted.end(), [](double x) { return std::isnan(x); });
    return static_cast<std::size_t>(end - sorted.begin());
}

// The runs of equal values of ascending sets taken together, in ascending
// order, without merging them into a new list: for every run, share(g, c)
// for each set g holding c > 0 of its values, then run(start, length) with
// the run's place in the pooled order. A run costs a look at every set's
// next value, so the work is linear in the values for a few sets.
template <class Share, class Run>
void for_each_pooled_run(std::span<const std::span<const double>> sets, Share&& share, Run&& run) {
    std::vector<std::size_t> next(sets.size());
    std::size_t start = 0;
    for (std::size_t g = 0; g < sets.size(); ++g) {
        next[g] = leading_nans(sets[g]);
        if (next[g] > 0) share(g, next[g]);
        start += next[g];
    }
    if (start > 0) run(0, start);
    for (;;) {
        const double* lowest = nullptr;
        for (std::size_t g = 0; g < sets.size(); ++g) {
            if (next[g] < sets[g].size() && (!lowest || sets[g][next[g]] < *lowest))
                lowest = &sets[g][next[g]];
        }
        if (!lowest) return;
        const double value = *lowest;
        std::size_t length = 0;
        for (std::size_t g = 0; g < sets.size(); ++g) {
            const std::span<const double> set = sets[g];
            std::size_t& at = next[g];
            const std::size_t from = at;
            while (at < set.size() && set[at] == value) ++at;
            if (at > from) share(g, at - from);
            length += at - from;
        }
        run(start, length);
        start += length;
    }
}

// A merge of two ascending ranges of numbers that counts the values equal
// to the one before: a value at a time with no branch on which range gives
// it, as a random merge would mispredict every other branch.
class TieCountingMerge {
  public:
    TieCountingMerge(std::span<const double> a, std::span<const double> b)
        : a_(a.data()), a_end_(a.data() + a.size()), b_(b.data()), b_end_(b.data() + b.size()) {}

    bool both_left() const { return a_ != a_end_ && b_ != b_end_; }
    void step() {
        const double x = *a_;
        const double y = *b_;
        const bool from_a = x < y;
        take(from_a ? x : y);
        a_ += static_cast<std::ptrdiff_t>(from_a);
        b_ += static_cast<std::ptrdiff_t>(!from_a);
    }
    std::size_t finish() {
        while (both_left()) step();
        for (; a_ != a_end_; ++a_) take(*a_);
        for (; b_ != b_end_; ++b_) take(*b_);
        return tied_;
    }

  private:
    void take(double value) {
        const bool repeated = value == last_;
        tied_ += static_cast<std::size_t>(repeated) * (1 + static_cast<std::size_t>(run_ == 1));
        run_ = repeated ? run_ + 1 : 1;
        last_ = value;
    }

    const double* a_;
    const double* a_end_;
    const double* b_;
    const double* b_end_;
    double last_ = kNaN;  // equal to no number
    std::size_t run_ = 0;
    std::size_t tied_ = 0;
};

// The tied values of two ascending sets taken together. The numbers are
// split at a value v into those below v and the rest, so that no run
// crosses the split, and the two merges go in step: each waits on its own
// loads only, so they overlap.
std::size_t tied_value_count_of_two(std::span<const double> a, std::span<const double> b) {
    const std::size_t nans = leading_nans(a) + leading_nans(b);
    a = a.subspan(leading_nans(a));
    b = b.subspan(leading_nans(b));
    const std::size_t tied = nans >= 2 ? nans : 0;
    if (a.empty() && b.empty()) return tied;
    const double split = a.empty() ? b[b.size() / 2] : a[a.size() / 2];
    const auto below = [split](std::span<const double> set) {
        return static_cast<std::size_t>(std::lower_bound(set.begin(), set.end(), split) -
                                        set.begin());
    };
    const std::size_t a_below = below(a);
    const std::size_t b_below = below(b);
    TieCountingMerge low(a.first(a_below), b.first(b_below));
    TieCountingMerge high(a.subspan(a_below), b.subspan(b_below));
    while (low.both_left() && high.both_left()) {
        low.step();
        high.step();
    }
    return tied + low.finish() + high.finish();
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

TieSums tie_sums_of_sorted(std::span<const double> sorted) {
    TieSums sums;
    const std::size_t nans = leading_nans(sorted);
    add_run(sums, nans);
    for (std::size_t start = nans, end = nans; start < sorted.size(); start = end) {
        while (end < sorted.size() && sorted[end] == sorted[start]) ++end;
        add_run(sums, end - start);
    }
    return sums;
}

// Twice the mean of the ranks start + 1 to start + length: a whole number,
// so that rank sums add up exactly in integers.
std::uint64_t twice_mid_rank(std::size_t start, std::size_t length) {
    return 2 * std::uint64_t{start} + length + 1;
}

// Ranks start + 1 to start + length: their mean.
double mean_rank(std::size_t start, std::size_t length) {
    return static_cast<double>(start) + (static_cast<double>(length) + 1) / 2;
}

// Mid-ranks from the same values in total order: every run of the sorted
// copy gives the mean of its ranks, and each value looks its run up.
std::vector<double> mid_ranks_by_sorted(std::span<const double> values,
                                        std::span<const double> sorted) {
    struct Run {
        double value;
        double rank;
    };
    const std::size_t nans = leading_nans(sorted);
    const double nan_rank = mean_rank(0, nans);
    std::vector<Run> runs;
    for (std::size_t start = nans, end = nans; start < sorted.size(); start = end) {
        while (end < sorted.size() && sorted[end] == sorted[start]) ++end;
        runs.push_back({sorted[start], mean_rank(start, end - start)});
    }
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double value = values[i];
        ranks[i] =
            std::isnan(value)
                ? nan_rank
                : std::lower_bound(runs.begin(), runs.end(), value, [](const Run& run, double v) {
                      return run.value < v;
                  })->rank;
    }
    return ranks;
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

// How many values stand in a run of two or more equal ones (total order),
// without sorting them all. Equal values have equal keys and so equal
// hashes: a first pass marks every hash seen once and every hash seen again,
// a second keeps only the values of hashes seen again, and those are sorted
// and counted. With sixteen hash bits per value few untied values share a
// hash, so on data with few ties the sort is small; on data with many it is
// as large as the data, and never wrong. visit(f) calls f(value) for every
// value, n in all; it is called twice.
template <class Visit>
std::size_t tied_count_by_hash(std::size_t n, Visit visit) {
    const std::size_t bits = std::bit_ceil(16 * std::max<std::size_t>(n, 4));
    const int shift = 64 - std::countr_zero(bits);
    // Fibonacci hashing: the high bits of the product mix every bit of the
    // key.
    const auto hash_of = [shift](double value) {
        return (order_key(value) * 0x9E3779B97F4A7C15ULL) >> shift;
    };
    // Two bits per hash side by side, seen and seen again, so that a value
    // touches one cache line.
    std::vector<std::uint64_t> marks(bits / 32, 0);
    visit([&](double value) {
        const std::uint64_t hash = hash_of(value);
        std::uint64_t& word = marks[hash / 32];
        const std::uint64_t seen = std::uint64_t{1} << (2 * (hash % 32));
        word |= (word & seen) << 1 | seen;
    });
    std::vector<std::uint64_t> shared;
    visit([&](double value) {
        const std::uint64_t hash = hash_of(value);
        if (marks[hash / 32] >> (2 * (hash % 32) + 1) & 1) shared.push_back(order_key(value));
    });
    std::sort(shared.begin(), shared.end());
    std::size_t tied = 0;
    for (std::size_t start = 0, end = 0; start < shared.size(); start = end) {
        while (end < shared.size() && shared[end] == shared[start]) ++end;
        if (end - start >= 2) tied += end - start;
    }
    return tied;
}

std::vector<std::vector<double>> sorted_copies(std::span<const std::span<const double>> sets) {
    std::vector<std::vector<double>> sorted;
    sorted.reserve(sets.size());
    for (std::span<const double> set : sets) sorted.push_back(sorted_copy(set));
    return sorted;
}

}  // namespace

std::vector<double> mid_ranks(std::span<const double> values) {
    return mid_ranks_by_sorted(values, sorted_copy(values));
}

std::size_t tied_value_count(std::span<const double> values) {
    return tied_count_by_hash(values.size(), [values](auto&& take) {
        for (double value : values) take(value);
    });
}

DifferenceTies difference_ties(std::span<const double> a, std::span<const double> b) {
    const std::size_t n = std::min(a.size(), b.size());
    DifferenceTies ties;
    for (std::size_t k = 0; k < n; ++k) ties.zeros += static_cast<std::size_t>(a[k] - b[k] == 0);
    // The sizes are read where they stand, without a list of them.
    ties.tied = tied_count_by_hash(n - ties.zeros, [a, b, n](auto&& take) {
        for (std::size_t k = 0; k < n; ++k) {
            const double difference = a[k] - b[k];
            if (difference != 0) take(std::fabs(difference));
        }
    });
    return ties;
}

std::size_t tied_value_count_of_sorted(std::span<const double> sorted) {
    const std::size_t nans = leading_nans(sorted);
    const std::span<const double> numbers = sorted.subspan(nans);
    if (nans < 2 && std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end()) return 0;
    return tie_sums_of_sorted(sorted).tied;
}

std::size_t pooled_tied_value_count(std::span<const std::span<const double>> sorted_sets) {
    if (sorted_sets.size() == 2) return tied_value_count_of_two(sorted_sets[0], sorted_sets[1]);
    TieSums sums;
    for_each_pooled_run(
        sorted_sets, [](std::size_t, std::size_t) {},
        [&](std::size_t, std::size_t length) { add_run(sums, length); });
    return sums.tied;
}

std::optional<TestOutcome> mann_whitney_mid_rank(std::span<const double> a,
                                                 std::span<const double> b) {
    const std::vector<double> sorted_a = sorted_copy(a);
    const std::vector<double> sorted_b = sorted_copy(b);
    return mann_whitney_mid_rank_of_sorted(sorted_a, sorted_b);
}

std::optional<TestOutcome> mann_whitney_mid_rank_of_sorted(std::span<const double> a,
                                                           std::span<const double> b) {
    if (a.size() < 2 || b.size() < 2) return std::nullopt;
    const std::array<std::span<const double>, 2> samples = {a, b};
    // Twice the rank sum of a, exact in integers: the rank sum in double is
    // exact too while it stays below 2^53.
    std::uint64_t twice_rank_sum = 0;
    std::size_t share_of_a = 0;
    TieSums ties;
    for_each_pooled_run(
        samples,
        [&](std::size_t sample, std::size_t count) {
            if (sample == 0) share_of_a = count;
        },
        [&](std::size_t start, std::size_t length) {
            twice_rank_sum += share_of_a * twice_mid_rank(start, length);
            share_of_a = 0;
            add_run(ties, length);
        });
    const auto n1 = static_cast<double>(a.size());
    const auto n2 = static_cast<double>(b.size());
    const double total = n1 + n2;
    const double u = static_cast<double>(twice_rank_sum) / 2 - n1 * (n1 + 1) / 2;
    const double variance = n1 * n2 / 12 * ((total + 1) - ties.cubes / (total * (total - 1)));
    return two_tailed_outcome("U", u, normal_two_tailed(u, n1 * n2 / 2, variance));
}

std::optional<TestOutcome> wilcoxon_mid_rank(std::span<const double> a, std::span<const double> b) {
    if (a.size() != b.size() || a.size() < 2) return std::nullopt;
    // Every nonzero difference as the bits of its size shifted up by one,
    // with its sign in the bit below: the bits of a non-negative double rise
    // with it, and a NaN, whose size takes no bits, comes first as in total
    // order. One sort of the integers ranks the sizes.
    std::vector<std::uint64_t> sizes;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double difference = a[k] - b[k];
        if (difference == 0) continue;
        const std::uint64_t bits =
            std::isnan(difference) ? 0 : std::bit_cast<std::uint64_t>(std::fabs(difference));
        sizes.push_back(bits << 1 | static_cast<std::uint64_t>(difference > 0));
    }
    std::sort(sizes.begin(), sizes.end());
    std::uint64_t twice_w = 0;
    TieSums ties;
    for (std::size_t start = 0, end = 0; start < sizes.size(); start = end) {
        std::size_t positives = 0;
        for (; end < sizes.size() && sizes[end] >> 1 == sizes[start] >> 1; ++end)
            positives += sizes[end] & 1;
        twice_w += positives * twice_mid_rank(start, end - start);
        add_run(ties, end - start);
    }
    const double w = static_cast<double>(twice_w) / 2;
    const auto n = static_cast<double>(sizes.size());
    const double variance = n * (n + 1) * (2 * n + 1) / 24 - ties.cubes / 48;
    return two_tailed_outcome("W", w, normal_two_tailed(w, n * (n + 1) / 4, variance));
}

std::optional<TestOutcome> kruskal_wallis_mid_rank(std::span<const std::vector<double>> groups) {
    std::vector<std::span<const double>> sets(groups.begin(), groups.end());
    const std::vector<std::vector<double>> sorted = sorted_copies(sets);
    return kruskal_wallis_mid_rank_of_sorted(
        std::vector<std::span<const double>>(sorted.begin(), sorted.end()));
}

std::optional<TestOutcome> kruskal_wallis_mid_rank_of_sorted(
    std::span<const std::span<const double>> groups) {
    if (groups.size() < 2) return std::nullopt;
    // Twice each group's rank sum, exact in integers.
    std::vector<std::uint64_t> twice_rank_sums(groups.size(), 0);
    std::vector<std::size_t> shares(groups.size(), 0);
    std::vector<std::size_t> sharing;
    TieSums ties;
    std::size_t pooled = 0;
    for_each_pooled_run(
        groups,
        [&](std::size_t group, std::size_t count) {
            shares[group] = count;
            sharing.push_back(group);
        },
        [&](std::size_t start, std::size_t length) {
            for (std::size_t group : sharing)
                twice_rank_sums[group] += shares[group] * twice_mid_rank(start, length);
            sharing.clear();
            add_run(ties, length);
            pooled += length;
        });
    const auto total = static_cast<double>(pooled);
    // nᵢ(R̄ᵢ - (N + 1)/2)² = (2Rᵢ - nᵢ(N + 1))² / (4nᵢ).
    AccurateSum sum;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const auto size = static_cast<double>(groups[group].size());
        const double bracket = static_cast<double>(twice_rank_sums[group]) - size * (total + 1.0);
        sum.add(bracket * bracket / (4.0 * size));
    }
    const double correction = 1.0 - ties.cubes / (total * total * total - total);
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
    return spearman_mid_rank(x, y, sorted_copy(x), sorted_copy(y));
}

std::optional<TestOutcome> spearman_mid_rank(std::span<const double> x, std::span<const double> y,
                                             std::span<const double> sorted_x,
                                             std::span<const double> sorted_y) {
    if (x.size() != y.size() || x.size() < 3) return std::nullopt;
    auto outcome =
        pearson_correlation(mid_ranks_by_sorted(x, sorted_x), mid_ranks_by_sorted(y, sorted_y));
    if (outcome) outcome->statistic_name = "ρ";
    return outcome;
}

std::optional<TestOutcome> kendall_tau_b(std::span<const double> x, std::span<const double> y) {
    return kendall_tau_b(x, y, sorted_copy(x), sorted_copy(y));
}

std::optional<TestOutcome> kendall_tau_b(std::span<const double> x, std::span<const double> y,
                                         std::span<const double> sorted_x,
                                         std::span<const double> sorted_y) {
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

    const TieSums tx = tie_sums_of_sorted(sorted_x);
    const TieSums ty = tie_sums_of_sorted(sorted_y);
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
