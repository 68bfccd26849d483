/*
 * Checks rank-based tests and tie counts in two ways: against figures from R on short lists, and
 * against plain reference versions on generated data full of ties. The references build on one
 * slow ranking, reference_ranking, which gives the mid ranks, the number of tied values and the
 * tie term of the variances; each then forms its statistic and p from them. Generated comparisons
 * allow no tolerance, so the order of the arithmetic in the references is part of what they
 * specify. TiedData carries its generator from call to call, so adding, removing or reordering
 * calls changes the data that follow.
 */
#include "platform/stats/mid_rank_tests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/distributions.h"
#include "platform/stats/ordering.h"
#include "platform/stats/test_outcome.h"
#include "support/relative.h"
#include "workbench/number_list.h"

namespace {

using testing_support::expect_relative;

std::vector<double> list(const std::string& text) {
    return workbench::read_number_list(text);
}

// A statistic and p from R; NaN where R gives NaN or NA (every value tied).
struct TwoListCase {
    std::string a, b;
    double statistic, p;
};

// The statistic and p are checked apart because one can exist without the other: two lists of four
// equal values have U = 8 but a NaN p. NaN needs its own branch, as it compares unequal even to
// itself.
void expect_outcome(const std::optional<stats::TestOutcome>& outcome, double statistic, double p,
                    const std::string& data) {
    ASSERT_TRUE(outcome) << data;
    SCOPED_TRACE(data);
    if (std::isnan(statistic)) {
        EXPECT_TRUE(std::isnan(outcome->statistic)) << outcome->statistic;
    } else {
        expect_relative(outcome->statistic, statistic, 1e-13);
    }
    if (std::isnan(p)) {
        EXPECT_TRUE(std::isnan(outcome->p)) << outcome->p;
    } else {
        expect_relative(outcome->p, p, 1e-12);
    }
    // The R calls above the tests ask for the approximate p, not the exact one, so the outcome
    // must say that its null distribution is continuous.
    EXPECT_EQ(outcome->null_distribution, stats::NullDistributionKind::Continuous);
}

constexpr double kNaN = std::nan("");

TEST(MidRankTests, MidRanksShareTheMeanOfTheirRanks) {
    // R: rank(c(3, 1, 3, 2, 3))
    EXPECT_EQ(stats::mid_ranks(list("3 1 3 2 3")), (std::vector<double>{4, 1, 4, 2, 4}));
    // The four equal values fill ranks 1 to 4 and each gets the mean, 10 / 4 = 2.5. In the list
    // before, the three 3s fill ranks 3 to 5 and get 4.
    EXPECT_EQ(stats::mid_ranks(list("5 5 5 5")), (std::vector<double>{2.5, 2.5, 2.5, 2.5}));
    EXPECT_TRUE(stats::mid_ranks({}).empty());
    // The count is of values that have an equal, not of runs or of surplus copies: three 3s and
    // two 2s make 5.
    EXPECT_EQ(stats::tied_value_count(list("3 1 3 2 3 2")), 5u);
    EXPECT_EQ(stats::tied_value_count(list("1 2 3")), 0u);
}

// R: wilcox.test(a, b, exact = FALSE, correct = FALSE); statistic W, p.value
TEST(MidRankTests, MannWhitneyMatchesR) {
    // The statistic counts the pairs in which the value from a is larger, with ties as one half.
    // In the last case all 16 pairs tie, giving 8, and the variance is zero, so p has no value.
    const std::vector<TwoListCase> cases = {
        {"1 2 3", "4 5 6", 0, 0.049534613435626734},
        {"1 2 2 3 5", "2 3 3 4 6 7", 7, 0.13677814802772739},
        {"1 2", "1 2", 2, 1},
        {"5 5 5 5", "5 5 5 5", 8, kNaN},
    };
    for (const TwoListCase& c : cases)
        expect_outcome(stats::mann_whitney_mid_rank(list(c.a), list(c.b)), c.statistic, c.p,
                       c.a + " | " + c.b);
    EXPECT_FALSE(stats::mann_whitney_mid_rank(list("1"), list("1 2")));
}

// R: wilcox.test(a, b, paired = TRUE, exact = FALSE, correct = FALSE);
// statistic V, p.value
TEST(MidRankTests, WilcoxonDropsZeroDifferencesAndMatchesR) {
    // In the second case the differences are 0, -1 and 1. The zero is dropped, the other two share
    // rank 1.5, and the positive one gives V = 1.5, which equals the mean 2 * 3 / 4, so p is 1.
    const std::vector<TwoListCase> cases = {
        {"1 2 3 4", "2 4 6 8", 0, 0.067889154861829004},
        {"5 5 5", "5 6 4", 1.5, 1},
        {"1 2 3 4 5 6 7 8", "2 2 1 5 5 3 9 6", 14, 0.45682105787196875},
        {"5 5 5 5", "5 5 5 5", 0, kNaN},
    };
    for (const TwoListCase& c : cases)
        expect_outcome(stats::wilcoxon_mid_rank(list(c.a), list(c.b)), c.statistic, c.p,
                       c.a + " | " + c.b);
    // Lists of unequal length cannot be paired, and a single pair is refused as well. Four pairs
    // without any difference, as above, still give an outcome, with V = 0 and a NaN p.
    EXPECT_FALSE(stats::wilcoxon_mid_rank(list("1 2 3"), list("1 2")));
    EXPECT_FALSE(stats::wilcoxon_mid_rank(list("1"), list("2")));
}

TEST(MidRankTests, KruskalWallisMatchesR) {
    // In the first case the rank sums are 6, 15 and 24, so H = 12 / (9 * 10) * (36 + 225 + 576) /
    // 3 - 3 * 10 = 7.2. When all values are equal the tie correction is zero and H itself is NaN.
    struct Case {
        std::vector<std::string> groups;
        double h, p;
    };
    // R: kruskal.test(list(...)); statistic, p.value
    const std::vector<Case> cases = {
        {{"1 2 3", "4 5 6", "7 8 9"}, 7.2000000000000028, 0.027323722447292521},
        {{"1 2 2 3", "2 3 4 4", "4 5 5"}, 6.9960317460317469, 0.030257358344872271},
        {{"5 5 5", "5 5"}, kNaN, kNaN},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<double>> groups;
        std::string data;
        for (const std::string& group : c.groups) {
            groups.push_back(list(group));
            data += group + " | ";
        }
        const auto outcome = stats::kruskal_wallis_mid_rank(groups);
        expect_outcome(outcome, c.h, c.p, data);
        // Groups that differ in either direction make H larger, so only the upper tail counts as
        // evidence.
        EXPECT_EQ(outcome->tails, stats::TailKind::RightTailed);
    }
    const std::vector<std::vector<double>> one = {list("1 2 3")};
    EXPECT_FALSE(stats::kruskal_wallis_mid_rank(one));
}

// R: cor.test(x, y, method = "spearman", exact = FALSE); estimate, p.value
TEST(MidRankTests, SpearmanOnMidRanksMatchesR) {
    // Without ties, the first case follows from the rank differences: four of them are 1 in size,
    // so the estimate is 1 - 6 * 4 / (5 * 24) = 0.8. A constant list has no rank spread, hence the
    // NaN in the last case.
    const std::vector<TwoListCase> cases = {
        {"1 2 3 4 5", "2 1 4 3 5", 0.79999999999999982, 0.10408803866182796},
        {"1 1 2 3 3 4", "2 3 3 5 4 6", 0.94040325859178808, 0.0052218203733257612},
        {"5 5 5 5", "5 5 5 5", kNaN, kNaN},
    };
    for (const TwoListCase& c : cases)
        expect_outcome(stats::spearman_mid_rank(list(c.a), list(c.b)), c.statistic, c.p,
                       c.a + " | " + c.b);
    EXPECT_FALSE(stats::spearman_mid_rank(list("1 2"), list("1 2")));
}

// R: cor.test(x, y, method = "kendall", exact = FALSE); estimate (τ-b),
// p.value
TEST(MidRankTests, KendallTauBMatchesR) {
    // τ-b leaves pairs tied in a list out of that list's count. For 1 1 2 against 1 2 3, two of
    // the three pairs agree and one is tied in x, so the estimate is 2 / sqrt(2 * 3) = 0.816.
    const std::vector<TwoListCase> cases = {
        {"1 2 3 4 5", "2 1 4 3 5", 0.59999999999999987, 0.14164469029513696},
        {"1 1 2 3 3 4", "2 3 3 5 4 6", 0.8894991799933214, 0.017411131570499814},
        {"1 1 2", "1 2 3", 0.81649658092772615, 0.22067136191984679},
        {"1 2 2 3 3 3 4 5", "2 2 1 3 3 3 5 4", 0.79166666666666674, 0.01154153470053358},
        {"5 5 5 5", "5 5 5 5", kNaN, kNaN},
    };
    for (const TwoListCase& c : cases)
        expect_outcome(stats::kendall_tau_b(list(c.a), list(c.b)), c.statistic, c.p,
                       c.a + " | " + c.b);
    EXPECT_FALSE(stats::kendall_tau_b(list("1"), list("1")));
}

// The ranking the textbook figures were first computed with: a stable sort
// of the positions through a total-order comparator, then the mean rank of
// every run. Faster rankings must give the same numbers, bit for bit.
struct ReferenceRanking {
    std::vector<double> ranks;
    // Number of values that belong to a run of two or more.
    std::size_t tied = 0;
    // Sum of t³ - t over the runs, t being the run length. The reference variances and the
    // Kruskal-Wallis correction take their tie adjustment from it.
    double cubes = 0;
};

// Two values are the same when neither sorts before the other. With == a NaN would not equal
// itself, and the run loop in reference_ranking would stop advancing on it.
bool same_value(double a, double b) {
    return !stats::total_less(a, b) && !stats::total_less(b, a);
}

ReferenceRanking reference_ranking(const std::vector<double>& values) {
    // Positions are sorted instead of values, so that each rank can be written back to the place
    // its value came from.
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting needs a strict weak ordering, which plain < does not give once the data hold NaN.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return stats::total_less(values[i], values[j]);
    });
    ReferenceRanking ranking{std::vector<double>(values.size())};
    // end carries over from one run to the next, so start moves on to the first value not yet
    // ranked.
    for (std::size_t start = 0, end = 0; start < order.size(); start = end) {
        while (end < order.size() && same_value(values[order[end]], values[order[start]])) ++end;
        const std::size_t length = end - start;
        // A run that starts at zero-based position 2 and has 3 values covers ranks 3 to 5, and 2 +
        // (3 + 1) / 2 gives their mean, 4.
        const double rank = static_cast<double>(start) + (static_cast<double>(length) + 1) / 2;
        for (std::size_t i = start; i < end; ++i) ranking.ranks[order[i]] = rank;
        // A lone value must not be counted as tied. It would add nothing to cubes anyway, since 1
        // - 1 = 0.
        if (length < 2) continue;
        const auto t = static_cast<double>(length);
        ranking.tied += length;
        ranking.cubes += t * t * t - t;
    }
    return ranking;
}

// The sets keep their order, which lets the callers find each sample's ranks again by position
// alone.
std::vector<double> joined(const std::vector<std::vector<double>>& sets) {
    std::vector<double> all;
    for (const std::vector<double>& set : sets) all.insert(all.end(), set.begin(), set.end());
    return all;
}

// A variance of zero or NaN fails the comparison and makes z NaN, which stands for a p without a
// value when every value is tied or no difference is left.
double reference_two_tailed(double statistic, double mean, double variance) {
    const double z = variance > 0 ? (statistic - mean) / std::sqrt(variance) : kNaN;
    return stats::continuous_p(stats::TailKind::TwoTailed, stats::normal_tails(z), z, 0.0);
}

// U and p over the reference ranks of both samples pooled.
std::pair<double, double> reference_mann_whitney(const std::vector<double>& a,
                                                 const std::vector<double>& b) {
    const ReferenceRanking ranked = reference_ranking(joined({a, b}));
    stats::AccurateSum rank_sum;
    // joined() put a first, so the first a.size() ranks are those of a.
    for (std::size_t i = 0; i < a.size(); ++i) rank_sum.add(ranked.ranks[i]);
    const auto n1 = static_cast<double>(a.size());
    const auto n2 = static_cast<double>(b.size());
    const double total = n1 + n2;
    // The smallest rank sum that n1 values can have is subtracted: 1 2 3 against 4 5 6 gives 6 - 3
    // * 4 / 2 = 0.
    const double u = rank_sum.value() - n1 * (n1 + 1) / 2;
    // With all of 8 values tied, cubes is 512 - 8 = 504 and 504 / (8 * 7) = 9 cancels total + 1,
    // so the variance is exactly zero. Regrouping this expression could change its last bit and
    // break the exact comparison.
    const double variance = n1 * n2 / 12 * ((total + 1) - ranked.cubes / (total * (total - 1)));
    return {u, reference_two_tailed(u, n1 * n2 / 2, variance)};
}

std::pair<double, double> reference_wilcoxon(const std::vector<double>& a,
                                             const std::vector<double>& b) {
    std::vector<double> sizes;
    std::vector<bool> positive;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double difference = a[k] - b[k];
        // Zero differences go before ranking, so they take no rank and do not count in n. A NaN
        // difference, such as infinity minus infinity, is not equal to 0 and stays, but is not
        // marked positive.
        if (difference == 0) continue;
        sizes.push_back(std::fabs(difference));
        positive.push_back(difference > 0);
    }
    const ReferenceRanking ranked = reference_ranking(sizes);
    stats::AccurateSum w;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        if (positive[k]) w.add(ranked.ranks[k]);
    }
    const auto n = static_cast<double>(sizes.size());
    // Two differences of equal size give 2 * 3 * 5 / 24 - 6 / 48 = 1.125. With no difference left,
    // n is 0 and so is the variance, which leads to a NaN p.
    const double variance = n * (n + 1) * (2 * n + 1) / 24 - ranked.cubes / 48;
    return {w.value(), reference_two_tailed(w.value(), n * (n + 1) / 4, variance)};
}

std::pair<double, double> reference_kruskal_wallis(const std::vector<std::vector<double>>& groups) {
    const ReferenceRanking ranked = reference_ranking(joined(groups));
    const auto total = static_cast<double>(ranked.ranks.size());
    stats::AccurateSum sum;
    // Start of the current group within the pooled ranks. It must move on by the full group size
    // after each group.
    std::size_t at = 0;
    for (const std::vector<double>& group : groups) {
        stats::AccurateSum rank_sum;
        for (std::size_t j = 0; j < group.size(); ++j) rank_sum.add(ranked.ranks[at + j]);
        at += group.size();
        const auto size = static_cast<double>(group.size());
        // Twice the distance of the rank sum from its expected value, size * (total + 1) / 2. Mid
        // ranks are multiples of one half, so doubling keeps this a whole number. For 1 2 3 among
        // nine values it is 12 - 30 = -18, and 324 / 12 = 27 goes into the sum.
        const double bracket = 2.0 * rank_sum.value() - size * (total + 1.0);
        sum.add(bracket * bracket / (4.0 * size));
    }
    // If all values are tied, cubes equals total³ - total and the correction is 0; H is then NaN
    // instead of a division by zero.
    const double correction = 1.0 - ranked.cubes / (total * total * total - total);
    const double h =
        correction > 0 ? 12.0 / (total * (total + 1.0)) * sum.value() / correction : kNaN;
    return {h, stats::chi_squared_tails(h, static_cast<double>(groups.size() - 1)).at_least};
}

// Equal bits, or NaN both.
void expect_same_figure(const std::optional<stats::TestOutcome>& outcome,
                        std::pair<double, double> reference, const std::string& trace) {
    ASSERT_TRUE(outcome) << trace;
    for (auto [got, expected] : {std::pair{outcome->statistic, reference.first},
                                 std::pair{outcome->p, reference.second}}) {
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got)) << trace << ": " << got;
        } else {
            EXPECT_EQ(got, expected) << trace;
        }
    }
}

// Few distinct values, so that most values are tied, with NaNs of both
// signs, zeros of both signs and infinities.
class TiedData {
  public:
    explicit TiedData(unsigned seed) : random_(seed) {}
    std::vector<double> values(std::size_t n, bool special) {
        static const std::vector<double> kSpecial = {kNaN, -kNaN, 0.0, -0.0, kInfinity, -kInfinity};
        std::uniform_int_distribution<int> level(-12, 12);
        // Both ends are included, so 6 of 31 outcomes pick a special value, about one in five.
        std::uniform_int_distribution<std::size_t> pick_special(0, 5 * kSpecial.size());
        std::vector<double> values(n);
        for (double& v : values) {
            const std::size_t which = pick_special(random_);
            // The other values are multiples of 0.5 from -6 to 6, only 25 levels, so longer lists
            // must repeat some. A level is drawn only when no special value was picked.
            v = special && which < kSpecial.size() ? kSpecial[which] : level(random_) * 0.5;
        }
        return values;
    }

  private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::mt19937_64 random_;
};

// Size 0 covers the empty list and size 1 a list that cannot have ties.
const std::vector<std::size_t> kSizes = {0, 1, 2, 3, 17, 255, 256, 257, 1000, 5000};

TEST(MidRankTests, RankingAndTieCountsMatchTheStableSortRankingBitForBit) {
    TiedData data(18);
    for (bool special : {false, true}) {
        for (std::size_t n : kSizes) {
            const std::vector<double> values = data.values(n, special);
            const ReferenceRanking reference = reference_ranking(values);
            SCOPED_TRACE(std::to_string(n) + (special ? " with NaN, ±0, ±∞" : ""));
            EXPECT_EQ(stats::mid_ranks(values), reference.ranks);
            EXPECT_EQ(stats::tied_value_count(values), reference.tied);
            // This count expects its input in order already, hence the sorted copy.
            EXPECT_EQ(stats::tied_value_count_of_sorted(stats::sorted_copy(values)),
                      reference.tied);

            // The same values in three sets, counted together without a
            // new sort.
            const std::vector<double> a(values.begin(), values.begin() + n / 2);
            // The cuts at n / 2 and 3n / 4 give unequal sets, 8, 4 and 5 values for n = 17. For n
            // = 1 the first two are empty.
            const std::vector<double> b(values.begin() + n / 2, values.begin() + 3 * n / 4);
            const std::vector<double> c(values.begin() + 3 * n / 4, values.end());
            const std::vector<double> sa = stats::sorted_copy(a);
            const std::vector<double> sb = stats::sorted_copy(b);
            const std::vector<double> sc = stats::sorted_copy(c);
            // The spans only refer to sa, sb and sc, which must stay alive and unchanged while
            // they are in use.
            const std::vector<std::span<const double>> three = {sa, sb, sc};
            EXPECT_EQ(stats::pooled_tied_value_count(three), reference.tied);
            // Without b, values whose only equals were in b are no longer tied, so the count has
            // to come from the sets passed in.
            const std::vector<std::span<const double>> two = {sa, sc};
            EXPECT_EQ(stats::pooled_tied_value_count(two), reference_ranking(joined({a, c})).tied);
        }
    }
    EXPECT_EQ(stats::pooled_tied_value_count({}), 0u);

    // Distinct values but for one pair, a run of two: a count that starts
    // a run at one tied value, or a check for duplicates that misses one.
    std::vector<double> distinct(5000);
    for (std::size_t i = 0; i < distinct.size(); ++i) distinct[i] = 0.001 * static_cast<double>(i);
    EXPECT_EQ(stats::tied_value_count(distinct), 0u);
    distinct[4321] = distinct[17];
    EXPECT_EQ(stats::tied_value_count(distinct), 2u);
    const std::vector<double> first = {0.5, 1.5, 2.5};
    const std::vector<double> second = {1.5, 3.5};
    const std::vector<std::span<const double>> pair = {first, second};
    // Neither list has a tie of its own; only 1.5, found once in each, makes two tied values.
    EXPECT_EQ(stats::pooled_tied_value_count(pair), 2u);

    // Sizes of differences that differ in sign only are tied.
    const std::vector<double> zero(distinct.size(), 0.0);
    // Undoing the duplicate with the same product restores the same double. Against a list of
    // zeros the differences are the values themselves.
    distinct[4321] = 0.001 * 4321;
    EXPECT_EQ(stats::difference_ties(distinct, zero).tied, 0u);
    EXPECT_EQ(stats::difference_ties(distinct, zero).zeros, 1u);  // the first value, 0
    // The other values end at 4.999, so 5 removes the one zero without creating a tie.
    distinct[0] = 5.0;
    EXPECT_EQ(stats::difference_ties(distinct, zero).zeros, 0u);
    EXPECT_EQ(stats::difference_ties(distinct, zero).tied, 0u);
    // Positions 12 and 34 now hold -0.034 and 0.034, which have the same size.
    distinct[12] = -distinct[34];
    EXPECT_EQ(stats::difference_ties(distinct, zero).tied, 2u);
}

TEST(MidRankTests, FiguresMatchTheStableSortRankingBitForBit) {
    TiedData data(1818);
    for (bool special : {false, true}) {
        for (std::size_t n : kSizes) {
            // With a single value the Mann-Whitney and Wilcoxon functions give no outcome, and
            // there would be nothing to compare.
            if (n < 2) continue;
            const std::vector<double> a = data.values(n, special);
            const std::vector<double> b = data.values(n, special);
            // At least 2 values long whatever n is, and shorter than a for the larger sizes, for
            // example 7 against 17, so that mixing up the sample sizes shows.
            const std::vector<double> shorter = data.values(n / 3 + 2, special);
            const std::string trace = std::to_string(n) + (special ? " with NaN, ±0, ±∞" : "");
            expect_same_figure(stats::mann_whitney_mid_rank(a, shorter),
                               reference_mann_whitney(a, shorter), "U " + trace);
            expect_same_figure(stats::wilcoxon_mid_rank(a, b), reference_wilcoxon(a, b),
                               "W " + trace);
            std::vector<double> sizes;
            for (std::size_t k = 0; k < n; ++k) {
                // NaN passes this test, so NaN differences count as nonzero here just as they do
                // in reference_wilcoxon.
                if (a[k] - b[k] != 0) sizes.push_back(std::fabs(a[k] - b[k]));
            }
            const stats::DifferenceTies ties = stats::difference_ties(a, b);
            EXPECT_EQ(ties.zeros, n - sizes.size()) << trace;
            EXPECT_EQ(ties.tied, reference_ranking(sizes).tied) << trace;
            // The shorter group stands in the middle, so the third group's ranks are found only if
            // the offset follows the real group sizes.
            const std::vector<std::vector<double>> groups = {a, shorter, b};
            expect_same_figure(stats::kruskal_wallis_mid_rank(groups),
                               reference_kruskal_wallis(groups), "H " + trace);
        }
    }
}

}  // namespace
