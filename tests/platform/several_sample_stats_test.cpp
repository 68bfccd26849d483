#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/kruskal_wallis.h"
#include "platform/stats/one_way_anova.h"
#include "platform/stats/ranking.h"
#include "support/exact_reference.h"
#include "support/nist_strd.h"
#include "support/relative.h"
#include "workbench/number_list.h"

namespace {

using Groups = std::vector<std::vector<double>>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Groups groups_of(const std::vector<std::string>& texts) {
    Groups groups;
    for (const std::string& text : texts) groups.push_back(workbench::read_number_list(text));
    return groups;
}

using testing_support::expect_relative;

struct SeveralSampleCase {
    std::vector<std::string> groups;
    std::int64_t fit_df, residual_df;
    double fit_ss, residual_ss, f, f_p, h, h_p;
};

// R: a <- anova(lm(y ~ f)) for Df, Sum Sq, F value, Pr(>F); kruskal.test(g)
// for the statistic and p (no ties in these data, so R's averaged ranks and
// tie correction change nothing).
const std::vector<SeveralSampleCase> kSeveralSampleCases = {
    {{"2.1 3.4 1.9 5.6", "4.4 6.1 5.2"},
     1,
     5,
     6.7433333333333376,
     10.136666666666667,
     3.3262084840513007,
     0.12778457125373172,
     2,
     0.15729920705028447},
    {{"12.5 14.1 13.3 15.2 11.8", "14.9 16.2 15.7 17.3", "10.2 9.8 11.7 12.9 10.4 11.1"},
     2,
     12,
     60.632166666666649,
     16.683833333333336,
     21.805120725652568,
     0.00010096219686790009,
     10.880833333333321,
     0.0043376755293483924},
    {{"66 57 79", "175 141 185 194", "120 68 52 87 107", "16 128 27", "70 73 75 32 42 89"},
     4,
     16,
     37126.94999999999,
     14921.716666666669,
     9.9524607870184685,
     0.00030603368368659756,
     10.518614718614714,
     0.032541540850911974},
};

TEST(SeveralSampleStatistics, AnovaAndKruskalWallisAgreeWithR) {
    for (const SeveralSampleCase& c : kSeveralSampleCases) {
        SCOPED_TRACE(c.groups.front());
        const Groups groups = groups_of(c.groups);
        const auto anova = stats::one_way_anova(groups);
        ASSERT_TRUE(anova);
        EXPECT_EQ(anova->table.fit.degrees_of_freedom, c.fit_df);
        EXPECT_EQ(anova->table.residual.degrees_of_freedom, c.residual_df);
        EXPECT_EQ(anova->table.total.degrees_of_freedom, c.fit_df + c.residual_df);
        expect_relative(anova->table.fit.sum_of_squares, c.fit_ss, 1e-13);
        expect_relative(anova->table.residual.sum_of_squares, c.residual_ss, 1e-13);
        expect_relative(anova->table.total.sum_of_squares, c.fit_ss + c.residual_ss, 1e-13);
        expect_relative(anova->f_test.statistic, c.f, 1e-13);
        expect_relative(anova->f_test.p, c.f_p, 1e-12);
        EXPECT_EQ(anova->f_test.tails, stats::TailKind::RightTailed);

        const auto kruskal = stats::kruskal_wallis(groups);
        ASSERT_TRUE(kruskal);
        expect_relative(kruskal->statistic, c.h, 1e-13);
        expect_relative(kruskal->p, c.h_p, 1e-12);
    }
}

TEST(SeveralSampleStatistics, RefuseFewerThanTwoGroups) {
    for (const Groups& groups : {Groups{}, Groups{{1, 2, 3}}}) {
        EXPECT_FALSE(stats::one_way_anova(groups));
        EXPECT_FALSE(stats::kruskal_wallis(groups));
    }
}

// Ties take consecutive ranks in data order: groups in their order, then the
// position within a group. {1 1} {1 1}: ranks 1 2 | 3 4, so H = 12/20 ·
// (2·(1.5 - 2.5)² + 2·(3.5 - 2.5)²) = 2.4, not 0 as averaged ranks give.
TEST(SeveralSampleStatistics, KruskalWallisRanksTiesInDataOrder) {
    const auto outcome = stats::kruskal_wallis(Groups{{1, 1}, {1, 1}});
    ASSERT_TRUE(outcome);
    EXPECT_DOUBLE_EQ(outcome->statistic, 2.4);
    // R: pchisq(2.4, 1, lower.tail = FALSE)
    expect_relative(outcome->p, 0.12133525035848248, 1e-12);
}

// Bad data never throws or reads out of bounds; the results follow IEEE.
TEST(SeveralSampleStatistics, BadDataGivesNumbersOrNaN) {
    struct BadCase {
        Groups groups;
        bool f_is_nan;
        double f_p;  // NaN when p must be NaN
    };
    const std::vector<BadCase> cases = {
        {{{1, kNaN, 3}, {4, 5, 6}}, true, kNaN},
        {{{1, kInf, 3}, {4, 5, 6}}, true, kNaN},
        {{{2, 2, 2}, {2, 2}}, true, kNaN},  // 0/0
        {{{1}, {2}}, true, kNaN},           // no residual degrees of freedom
        {{{1, 1}, {2, 2}}, false, 0.0},     // perfect separation: F = ∞, p = 0
        {{{}, {}}, true, kNaN},
    };
    for (const BadCase& c : cases) {
        const auto anova = stats::one_way_anova(c.groups);
        ASSERT_TRUE(anova);
        EXPECT_EQ(std::isnan(anova->f_test.statistic), c.f_is_nan);
        if (std::isnan(c.f_p)) {
            EXPECT_TRUE(std::isnan(anova->f_test.p));
        } else {
            EXPECT_EQ(anova->f_test.p, c.f_p);
        }
        EXPECT_TRUE(stats::kruskal_wallis(c.groups));
    }
}

// An empty group counts among the groups (its degrees of freedom) and its
// mean, 0/0, is NaN: the between-groups sum, the total, F and p are NaN,
// while the within-groups sum keeps its finite value. Its mean rank makes H
// and p NaN the same way.
TEST(SeveralSampleStatistics, AnEmptyGroupGivesNaNAsTheFormulasDo) {
    struct EmptyGroupCase {
        Groups groups;
        std::int64_t fit_df, residual_df;
        double residual_ss;
    };
    const std::vector<EmptyGroupCase> cases = {
        {{{1, 2, 3}, {}, {4, 5, 6}}, 2, 3, 4},
        {{{}, {1, 2}, {3, 5}}, 2, 1, 2.5},
        {{{1, 2, 4}, {}}, 1, 1, 14.0 / 3},
        {{{}, {}}, 1, -2, 0},
    };
    for (const EmptyGroupCase& c : cases) {
        const auto anova = stats::one_way_anova(c.groups);
        ASSERT_TRUE(anova);
        EXPECT_EQ(anova->table.fit.degrees_of_freedom, c.fit_df);
        EXPECT_EQ(anova->table.residual.degrees_of_freedom, c.residual_df);
        EXPECT_TRUE(std::isnan(anova->table.fit.sum_of_squares));
        expect_relative(anova->table.residual.sum_of_squares, c.residual_ss, 1e-15);
        EXPECT_TRUE(std::isnan(anova->table.total.sum_of_squares));
        EXPECT_TRUE(std::isnan(anova->f_test.statistic));
        EXPECT_TRUE(std::isnan(anova->f_test.p));
        const auto kruskal = stats::kruskal_wallis(c.groups);
        ASSERT_TRUE(kruskal);
        EXPECT_TRUE(std::isnan(kruskal->statistic));
        EXPECT_TRUE(std::isnan(kruskal->p));
    }
}

Groups nist_groups(const std::string& name) {
    Groups groups;
    for (const auto& [group, value] : testing_support::nist_data(name)) {
        const auto index = static_cast<std::size_t>(group) - 1;
        if (groups.size() <= index) groups.resize(index + 1);
        groups[index].push_back(value);
    }
    return groups;
}

struct NistAnovaCase {
    std::string name;
    double certified_digits;  // least LRE reached against the certified values
};

// The NIST one-way sets, certified in exact arithmetic. SmLs07–09 hold
// values such as 1000000000000.4 that no double represents: there the
// certified digits are out of reach, and the result is judged against the
// exact result for the double inputs (100-digit arithmetic) instead.
TEST(SeveralSampleStatistics, NistAnovaSets) {
    const std::vector<NistAnovaCase> cases = {
        {"SiRstv", 13},  {"SmLs01", 13},  {"SmLs02", 13},  {"SmLs03", 13},
        {"SmLs04", 9},   {"SmLs05", 9},   {"SmLs06", 9},   {"SmLs07", 3.9},
        {"SmLs08", 3.9}, {"SmLs09", 3.9}, {"AtmWtAg", 10},
    };
    for (const NistAnovaCase& c : cases) {
        const Groups groups = nist_groups(c.name);
        ASSERT_FALSE(groups.empty()) << c.name << " not found under " << HYPOTEST_NIST_DIR;
        const std::vector<double> between = testing_support::nist_certified(c.name, "Between");
        const std::vector<double> within = testing_support::nist_certified(c.name, "Within");
        ASSERT_EQ(between.size(), 4u) << c.name;
        ASSERT_EQ(within.size(), 3u) << c.name;
        const auto anova = stats::one_way_anova(groups);
        ASSERT_TRUE(anova);
        const double lre_fit = testing_support::lre(anova->table.fit.sum_of_squares, between[1]);
        const double lre_residual =
            testing_support::lre(anova->table.residual.sum_of_squares, within[1]);
        const double lre_f = testing_support::lre(anova->f_test.statistic, between[3]);
        const std::string digits = c.name + ": LRE fit SS " + std::to_string(lre_fit) +
                                   ", residual SS " + std::to_string(lre_residual) + ", F " +
                                   std::to_string(lre_f);
        EXPECT_EQ(anova->table.fit.degrees_of_freedom, static_cast<std::int64_t>(between[0]))
            << digits;
        EXPECT_EQ(anova->table.residual.degrees_of_freedom, static_cast<std::int64_t>(within[0]))
            << digits;
        EXPECT_GE(lre_fit, c.certified_digits) << digits;
        EXPECT_GE(lre_residual, c.certified_digits) << digits;
        EXPECT_GE(lre_f, c.certified_digits) << digits;

        const testing_support::WideAnova exact = testing_support::wide_anova(groups);
        const double lre_exact_fit =
            testing_support::lre(anova->table.fit.sum_of_squares, exact.between);
        const double lre_exact_residual =
            testing_support::lre(anova->table.residual.sum_of_squares, exact.within);
        EXPECT_GE(lre_exact_fit, 13) << digits << "; against the double inputs " << lre_exact_fit;
        EXPECT_GE(lre_exact_residual, 13)
            << digits << "; against the double inputs " << lre_exact_residual;
    }
}

// A large common offset with a small spread keeps 13 digits.
TEST(SeveralSampleStatistics, LargeOffsetKeepsDigits) {
    const Groups groups = groups_of({"1000000000000.1 1000000000000.2 1000000000000.4",
                                     "1000000000000.5 1000000000000.3 1000000000000.7",
                                     "1000000000000.9 1000000000000.8 1000000000000.6"});
    const auto anova = stats::one_way_anova(groups);
    ASSERT_TRUE(anova);
    const testing_support::WideAnova exact = testing_support::wide_anova(groups);
    expect_relative(anova->table.fit.sum_of_squares, exact.between, 1e-13);
    expect_relative(anova->table.residual.sum_of_squares, exact.within, 1e-13);
}

}  // namespace

namespace {

// H from the ranks of all groups pooled in their order, the way the ranking
// helper gives them: what the merge of sorted groups has to reproduce.
double pooled_rank_h(const Groups& groups) {
    std::vector<double> pooled;
    for (const auto& group : groups) pooled.insert(pooled.end(), group.begin(), group.end());
    const std::vector<std::size_t> ranks = stats::consecutive_ranks(pooled);
    const auto total = static_cast<double>(pooled.size());
    stats::AccurateSum sum;
    std::size_t at = 0;
    for (const auto& group : groups) {
        double rank_sum = 0;
        for (std::size_t j = 0; j < group.size(); ++j)
            rank_sum += static_cast<double>(ranks[at + j]);
        at += group.size();
        const auto size = static_cast<double>(group.size());
        const double bracket = 2.0 * rank_sum - size * (total + 1.0);
        sum.add(bracket * bracket / (4.0 * size));
    }
    return 12.0 / (total * (total + 1.0)) * sum.value();
}

TEST(KruskalWallis, SortedGroupsGiveThePooledRankingsStatisticBitForBit) {
    std::mt19937_64 random(18);
    // Few distinct values, so that ties within and across groups abound,
    // with NaNs, both zeros and infinities among them.
    const std::vector<double> pool = {kNaN, -kNaN, -0.0, 0.0, 1.5, -2.0, kInf, -kInf, 3.0, 1e-310};
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    for (int trial = 0; trial < 200; ++trial) {
        Groups groups(2 + trial % 3);
        for (auto& group : groups) {
            group.resize(std::uniform_int_distribution<std::size_t>(1, 400)(random));
            for (double& x : group) x = pool[pick(random)];
        }
        const auto outcome = stats::kruskal_wallis(groups);
        ASSERT_TRUE(outcome);
        const double expected = pooled_rank_h(groups);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(outcome->statistic)) << trial;
        } else {
            EXPECT_EQ(outcome->statistic, expected) << trial;
        }
    }
}

}  // namespace
