#include "platform/stats/mid_rank_tests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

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
    EXPECT_EQ(outcome->null_distribution, stats::NullDistributionKind::Continuous);
}

constexpr double kNaN = std::nan("");

TEST(MidRankTests, MidRanksShareTheMeanOfTheirRanks) {
    // R: rank(c(3, 1, 3, 2, 3))
    EXPECT_EQ(stats::mid_ranks(list("3 1 3 2 3")), (std::vector<double>{4, 1, 4, 2, 4}));
    EXPECT_EQ(stats::mid_ranks(list("5 5 5 5")), (std::vector<double>{2.5, 2.5, 2.5, 2.5}));
    EXPECT_TRUE(stats::mid_ranks({}).empty());
    EXPECT_EQ(stats::tied_value_count(list("3 1 3 2 3 2")), 5u);
    EXPECT_EQ(stats::tied_value_count(list("1 2 3")), 0u);
}

// R: wilcox.test(a, b, exact = FALSE, correct = FALSE); statistic W, p.value
TEST(MidRankTests, MannWhitneyMatchesR) {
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
    const std::vector<TwoListCase> cases = {
        {"1 2 3 4", "2 4 6 8", 0, 0.067889154861829004},
        {"5 5 5", "5 6 4", 1.5, 1},
        {"1 2 3 4 5 6 7 8", "2 2 1 5 5 3 9 6", 14, 0.45682105787196875},
        {"5 5 5 5", "5 5 5 5", 0, kNaN},
    };
    for (const TwoListCase& c : cases)
        expect_outcome(stats::wilcoxon_mid_rank(list(c.a), list(c.b)), c.statistic, c.p,
                       c.a + " | " + c.b);
    EXPECT_FALSE(stats::wilcoxon_mid_rank(list("1 2 3"), list("1 2")));
    EXPECT_FALSE(stats::wilcoxon_mid_rank(list("1"), list("2")));
}

TEST(MidRankTests, KruskalWallisMatchesR) {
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
        EXPECT_EQ(outcome->tails, stats::TailKind::RightTailed);
    }
    const std::vector<std::vector<double>> one = {list("1 2 3")};
    EXPECT_FALSE(stats::kruskal_wallis_mid_rank(one));
}

// R: cor.test(x, y, method = "spearman", exact = FALSE); estimate, p.value
TEST(MidRankTests, SpearmanOnMidRanksMatchesR) {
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

}  // namespace
