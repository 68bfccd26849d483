/*
 * Holds the comparisons between groups to figures computed in R: Tukey's intervals and p values,
 * Holm's adjustment, and the pairwise Mann-Whitney, signed-rank and paired t tests. Each test
 * function takes all the groups at once and returns an optional list with one entry per pair,
 * ordered by the earlier group and then the later one. The tables rely on that order, because rows
 * are matched by position. Further tests cover input that is refused as a whole, and pairs that
 * have no p while the others do.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/stats/pairwise_tests.h"
#include "platform/stats/tukey_hsd.h"
#include "support/relative.h"

namespace {

using testing_support::expect_relative;
using Groups = std::vector<std::vector<double>>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Samples of unequal size, shared by the Tukey and Mann-Whitney tables. A change to any value here
// makes reference figures in both tables stale.
const std::vector<double> kA = {2.1, 3.4, 1.9, 5.6};
const std::vector<double> kB = {4.4, 6.1, 5.2};
const std::vector<double> kC = {12.5, 14.1, 13.3, 15.2, 11.8};
const std::vector<double> kD = {3.3, 4.1, 2.8, 3.9, 4.4, 3.0};

// The difference is the later group's mean minus the earlier one's: 5 - 2 = 3 for {1, 2, 3} and
// {4, 5, 6}. The interval lies evenly around it, and p is already adjusted for the number of
// groups.
struct TukeyRow {
    double difference, lower, upper, p;
};

// With k groups there must be k(k - 1) / 2 rows, so six for four groups.
struct TukeyCase {
    Groups groups;
    double confidence;
    std::vector<TukeyRow> rows;  // in the order (2-1), (3-1), ..., (3-2), ...
};

TEST(TukeyHsd, AgreesWithTheReference) {
    // R 4.2.2: y <- unlist(gs); g <- factor(rep(seq_along(gs), lengths(gs)));
    // r <- TukeyHSD(aov(y ~ g), conf.level = cl)$g; sprintf("%.17g", r[i, ])
    const std::vector<TukeyCase> cases = {
        {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
         0.95,
         {{3, 0.49476441795750281, 5.5052355820424967, 0.024229053412602619},
          {6, 3.4947644179575028, 8.5052355820424967, 0.00079421790572997697},
          {3, 0.49476441795750281, 5.5052355820424967, 0.024229053412602619}}},
        // Unequal sizes: the Tukey-Kramer standard errors.
        {{kA, kB, kC},
         0.95,
         {{1.9833333333333316, -0.9684252250976062, 4.9350918917642694, 0.20088958351721475},
          {10.129999999999999, 7.5374407467507103, 12.722559253249287, 4.6235605732913854e-06},
          {8.1466666666666683, 5.324245645159225, 10.969087688174112, 5.5485874554284109e-05}}},
        {{kA, kB, kC, kD},
         0.99,
         {{1.9833333333333329, -1.3921687617890774, 5.3588354284557429, 0.16805429914855563},
          {10.129999999999999, 7.1652625332189004, 13.094737466781098, 2.1064169630768959e-08},
          {0.33333333333333348, -2.5194866242043936, 3.1861532908710606, 0.97053852218160497},
          {8.1466666666666665, 4.9190693266998746, 11.374264006633458, 9.5327519522570014e-07},
          {-1.6499999999999995, -4.7751076864886866, 1.4751076864886872, 0.23895583928145481},
          {-9.7966666666666669, -12.47284900442142, -7.120484328911914,
           8.5316005371538495e-09}}},
        // Two groups: p is that of Student's t.
        {{kA, kB},
         0.95,
         {{1.9833333333333334, -0.81212085322540295, 4.7787875198920702, 0.12778457125383103}}},
    };
    for (const TukeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groups.size() << " groups at " << c.confidence);
        const auto result = stats::tukey_hsd(c.groups, c.confidence);
        ASSERT_TRUE(result);
        // The loops below index the pairs by row number, so a wrong count has to end the test
        // here.
        ASSERT_EQ(result->pairs.size(), c.rows.size());
        // The row advances with the inner loop only, which numbers the pairs of three groups as
        // (0,1), (0,2), (1,2).
        std::size_t row = 0;
        for (std::size_t i = 0; i < c.groups.size(); ++i) {
            for (std::size_t j = i + 1; j < c.groups.size(); ++j, ++row) {
                // R orders its rows by the earlier group; ours too.
                const stats::TukeyPair& pair = result->pairs[row];
                EXPECT_EQ(pair.earlier, i);
                EXPECT_EQ(pair.later, j);
            }
        }
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            SCOPED_TRACE(r);
            const stats::TukeyPair& pair = result->pairs[r];
            expect_relative(pair.difference, c.rows[r].difference, 1e-12);
            // The critical value is the secant quantile: 11 digits.
            expect_relative(pair.interval.left, c.rows[r].lower, 1e-10);
            expect_relative(pair.interval.right, c.rows[r].upper, 1e-10);
            // 1 - P(Q <= q) keeps fewer digits the smaller it is.
            expect_relative(pair.p, c.rows[r].p, c.rows[r].p < 1e-6 ? 1e-4 : 1e-9);
        }
    }
}

// A refusal is an empty optional. Residual degrees of freedom are the values less the groups, so
// {1, 2} and {3} leave 3 - 2 = 1. Without spread inside the groups there is no error to measure a
// difference against, and a confidence of 1 would need an endless interval.
TEST(TukeyHsd, RefusesWhatItCannotTake) {
    const struct {
        Groups groups;
        double confidence;
    } cases[] = {
        {{{1, 2, 3}}, 0.95},              // one group
        {{{1, 2, 3}, {}}, 0.95},          // an empty group
        {{{1, 2}, {3}}, 0.95},            // one residual degree of freedom
        {{{1, 1}, {3, 3}}, 0.95},         // no spread within the groups
        {{{1, kNaN, 3}, {3, 4}}, 0.95},   // not a number
        {{{1, 2, 3}, {3, kInf}}, 0.95},   // infinite
        {{{1, 2, 3}, {3, 4, 6}}, 1.0},    // no confidence level
    };
    for (const auto& c : cases) EXPECT_FALSE(stats::tukey_hsd(c.groups, c.confidence));
}

// Holm multiplies the smallest of m p values by m, the next by m - 1 and so on, lets no result
// fall below the one before it, and caps at 1. In the first case 0.005 * 5 = 0.025, 0.01 * 4 =
// 0.04 and 0.03 * 3 = 0.09; then 0.04 * 2 = 0.08 is raised to 0.09. Results stay in the order of
// the input.
TEST(Holm, AgreesWithTheReference) {
    // R: p.adjust(c(0.01, 0.04, 0.03, 0.005, 0.5), "holm"); p.adjust(c(0.02, 0.02, 0.9), "holm");
    // p.adjust(c(0.01, NA, 0.03, 0.02), "holm") (NA is not among the m)
    const struct {
        // In the case with a NaN, m is 3 and not 4: 0.01 * 3 = 0.03, 0.02 * 2 = 0.04, and 0.03 * 1
        // is raised to 0.04. The NaN keeps its place in the output.
        std::vector<double> p, adjusted;
    } cases[] = {
        {{0.01, 0.04, 0.03, 0.005, 0.5}, {0.04, 0.09, 0.09, 0.025, 0.5}},
        {{0.02, 0.02, 0.9}, {0.06, 0.06, 0.9}},
        {{0.01, kNaN, 0.03, 0.02}, {0.03, kNaN, 0.04, 0.04}},
        {{0.6, 0.7}, {1, 1}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> adjusted = stats::holm_adjusted(c.p);
        ASSERT_EQ(adjusted.size(), c.adjusted.size());
        for (std::size_t i = 0; i < adjusted.size(); ++i) {
            // NaN equals nothing, itself included, so it needs a check of its own.
            if (std::isnan(c.adjusted[i]))
                EXPECT_TRUE(std::isnan(adjusted[i])) << i;
            else
                expect_relative(adjusted[i], c.adjusted[i], 1e-15);
        }
    }
}

// Group numbers count from 0, whereas those in R count from 1. The statistic takes the later group
// as the first sample, so swapping the groups would change it; p is the raw value and adjusted is
// Holm's over all pairs of the case.
struct PairRow {
    std::size_t earlier, later;
    double statistic, p, adjusted;
};

using Pairwise =
    std::function<std::optional<std::vector<stats::PairwiseComparison>>(const Groups&)>;

// Holding the test as a callable lets one loop check all three kinds of comparison.
struct PairwiseCase {
    std::string name;
    Pairwise run;
    Groups groups;
    std::vector<PairRow> rows;
};

// Groups of one size, where values at the same position belong together; reordering a single group
// would change the signed-rank and paired t figures.
const Groups kRelated = {{1, 2, 3, 4, 5, 6}, {2, 2, 5, 3, 8, 9}, {1, 4, 4, 6, 9, 12}, {3, 2, 3, 4, 5, 7}};

TEST(PairwiseTests, AgreeWithTheReference) {
    // The statistic counts the value pairs in which the later group's value is larger, with a tie
    // as one half. Between kB and kD only the two 4.4 values meet, which gives 0.5; all of kC lies
    // above kA, which gives 5 * 4 = 20.
    const Pairwise wilcoxon = [](const Groups& g) { return stats::pairwise_wilcoxon(g); };
    // The statistic sums the ranks of the positive differences, after zeros are dropped and ties
    // share their mean rank. The first two related groups differ by 1, 0, 2, -1, 3, 3; the sizes
    // 1, 1, 2, 3, 3 rank 1.5, 1.5, 3, 4.5, 4.5, and the positive ones add up to 13.5.
    const Pairwise signed_rank = [](const Groups& g) { return stats::pairwise_signed_rank(g); };
    // For the same two groups the mean difference is 8 / 6 and its standard error 2 / 3, so t is
    // 2.
    const Pairwise paired_t = [](const Groups& g) { return stats::pairwise_paired_t(g); };
    // R 4.2.2: y <- unlist(gs); g <- factor(rep(seq_along(gs), lengths(gs)));
    // the statistic: wilcox.test(gs[[j]], gs[[i]], exact = FALSE, correct = FALSE)$statistic;
    // p and adjusted: pairwise.wilcox.test(y, g, p.adjust.method = "none" and "holm",
    // exact = FALSE, correct = FALSE)$p.value[j - 1, i]; the same with paired = TRUE
    // for the signed-rank rows; t.test(gs[[j]], gs[[i]], paired = TRUE)$statistic and
    // pairwise.t.test(y, g, p.adjust.method = ..., paired = TRUE) for the paired t rows.
    const std::vector<PairwiseCase> cases = {
        {"Mann-Whitney, ties",
         wilcoxon,
         {{1, 2, 2, 3, 3, 3, 10}, {4, 4, 4, 5}, {1, 1, 2, 2, 9, 9}},
         {{0, 1, 24, 0.05364330371500467, 0.16092991114501401},
          {0, 2, 17, 0.55723548264555123, 0.76697404699744443},
          {1, 2, 8, 0.38348702349872221, 0.76697404699744443}}},
        {"Mann-Whitney, four groups",
         wilcoxon,
         {kA, kB, kC, kD},
         {{0, 1, 10, 0.15729920705028516, 0.31459841410057032},
          {0, 2, 20, 0.01430587843542965, 0.071529392177148252},
          {0, 3, 15, 0.52243128496156443, 0.52243128496156443},
          {1, 2, 15, 0.025347318677468259, 0.10138927470987304},
          {1, 3, 0.5, 0.02753189387562956, 0.10138927470987304},
          {2, 3, 0, 0.0061698993205441602, 0.037019395923264961}}},
        {"signed rank, zeros and ties",
         signed_rank,
         kRelated,
         {{0, 1, 13.5, 0.10247043485974944, 0.51235217429874713},
          {0, 2, 15, 0.042168197097155968, 0.25300918258293581},
          {0, 3, 3, 0.17971249487899985, 0.51235217429874713},
          {1, 2, 17, 0.16700719585656582, 0.51235217429874713},
          {1, 3, 3, 0.22067136191984679, 0.51235217429874713},
          {2, 3, 3, 0.1118355218373544, 0.51235217429874713}}},
        {"paired t, four groups",
         paired_t,
         kRelated,
         {{0, 1, 2, 0.10193947882985828, 0.50969739414929138},
          {0, 2, 2.8246634143301601, 0.036905575431518178, 0.22143345258910907},
          {0, 3, 1.4638501094227998, 0.20311066372005465, 0.5402709576539263},
          {1, 2, 1.557479558214947, 0.18009031921797544, 0.5402709576539263},
          {1, 3, -1.1851136578499433, 0.28922458913779076, 0.5402709576539263},
          {2, 3, -2, 0.10193947882985828, 0.50969739414929138}}},
        {"paired t, three groups",
         paired_t,
         {{10.1, 12.3, 9.8, 11.4, 10.9}, {11.0, 12.9, 10.2, 12.8, 11.1}, {10.0, 11.8, 9.9, 11.2, 10.8}},
         {{0, 1, 3.3371190623595672, 0.028913219366587414, 0.079079916496112471},
          {0, 2, -1.6329931618554536, 0.17780780835622084, 0.17780780835622084},
          {1, 2, -3.4372512980029488, 0.026359972165370824, 0.079079916496112471}}},
    };
    for (const PairwiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pairs = c.run(c.groups);
        ASSERT_TRUE(pairs);
        ASSERT_EQ(pairs->size(), c.rows.size());
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            SCOPED_TRACE(r);
            const stats::PairwiseComparison& pair = (*pairs)[r];
            EXPECT_EQ(pair.earlier, c.rows[r].earlier);
            EXPECT_EQ(pair.later, c.rows[r].later);
            expect_relative(pair.statistic, c.rows[r].statistic, 1e-13);
            expect_relative(pair.p, c.rows[r].p, 1e-11);
            // The adjustment spans all pairs of the case: in the three-group paired t case the
            // smallest p, 0.02636, times 3 gives 0.07908, and 0.02891 * 2 is raised to that same
            // figure.
            expect_relative(pair.adjusted, c.rows[r].adjusted, 1e-11);
        }
    }
}

// Both rank tests and the t test must turn down the same unusable input, by returning an empty
// optional rather than entries with NaN.
TEST(PairwiseTests, RefuseWhatTheyCannotTake) {
    const Groups independent_bad[] = {
        {{1, 2, 3}},              // one group
        {{1, 2, 3}, {4}},         // a group of one value
        {{1, 2, kNaN}, {4, 5}},   // not a number
        {{1, 2, 3}, {kInf, 5}},   // infinite
    };
    for (const Groups& groups : independent_bad) {
        EXPECT_FALSE(stats::pairwise_wilcoxon(groups));
        EXPECT_FALSE(stats::pairwise_signed_rank(groups));
        EXPECT_FALSE(stats::pairwise_paired_t(groups));
    }
    // Related groups must be of one size.
    const Groups unequal = {{1, 2, 3}, {4, 5, 6}, {7, 8}};
    // Independent samples need no partner for each value, so sizes 3, 3 and 2 are accepted.
    EXPECT_TRUE(stats::pairwise_wilcoxon(unequal));
    // The first two groups do match in size, yet one group of another size refuses the whole call
    // and not just its own pairs.
    EXPECT_FALSE(stats::pairwise_signed_rank(unequal));
    EXPECT_FALSE(stats::pairwise_paired_t(unequal));
}

TEST(PairwiseTests, APairWithoutAPDoesNotWeighOnTheOthers) {
    // The second group equals the first: no nonzero difference for the signed
    // rank test and no spread of differences for the t test.
    const Groups groups = {{1, 2, 3, 4}, {1, 2, 3, 4}, {3, 5, 8, 12}};
    for (const auto& pairs : {stats::pairwise_signed_rank(groups), stats::pairwise_paired_t(groups)}) {
        ASSERT_TRUE(pairs);
        // Entry 0 is the pair of equal groups; it stays in the list with NaN so that the other
        // entries keep their positions.
        EXPECT_TRUE(std::isnan((*pairs)[0].adjusted));
        // Two pairs with a p: Holm's factors are 2 and 1.
        const double low = std::min((*pairs)[1].p, (*pairs)[2].p);
        // The first two groups are equal, so their comparisons with the third give the same p. The
        // smaller adjusted value is therefore twice that p; had the pair without a p been counted,
        // the factor would be 3.
        const double adjusted_low = std::min((*pairs)[1].adjusted, (*pairs)[2].adjusted);
        expect_relative(adjusted_low, 2 * low, 1e-15);
    }
}

}  // namespace
