#include "platform/stats/textbook_p.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace {

// Each row's statistic and p are R's on draws of set.seed(7), as
// tests/platform/textbook_p_reference.R prints them; the sizes cross R's
// bounds between exact and approximate p.
void expect_p(double found, double expected) {
    EXPECT_NEAR(found, expected, 1e-9 * expected) << "expected " << expected;
}

TEST(TextbookP, SpearmanCountsSmallSamplesAndTakesTheSeriesBeyond) {
    struct Row {
        double rho;
        std::size_t n;
        double p;
    };
    // R: cor.test(x, y, method = "spearman") with x <- rnorm(n); y <- x + 2 * rnorm(n)
    const Row rows[] = {
        {-0.099999999999999978, 5, 0.94999999999999996},
        {0.6166666666666667, 9, 0.085725308641975306},   // last counted size
        {0.16363636363636361, 10, 0.65672142152319901},  // first of the series
        {0.7622377622377623, 12, 0.0058974759903343936},
        {0.39699248120300751, 20, 0.084122149619118597},
        {0.51980798079807988, 100, 4.850297745782511e-08},
    };
    for (const Row& row : rows) expect_p(stats::spearman_textbook_p(row.rho, row.n), row.p);
}

TEST(TextbookP, KendallIsExactBelowFiftyPairs) {
    struct Row {
        double tau;
        std::size_t n;
        double p;
    };
    // R: cor.test(x, y, method = "kendall") on the same kind of draws
    const Row rows[] = {
        {0.5714285714285714, 8, 0.061011904761904656},
        {0.25517241379310346, 30, 0.049077344107810505},
        {0.39887005649717516, 60, 6.7058561142829466e-06},
    };
    for (const Row& row : rows) expect_p(stats::kendall_textbook_p(row.tau, row.n), row.p);
}

TEST(TextbookP, WilcoxonTestsAreExactBelowFiftyAndCorrectedBeyond) {
    struct Row {
        double statistic;
        std::size_t n1, n2;
        double p;
    };
    // R: wilcox.test(rnorm(n1), rnorm(n2) + 0.4)
    const Row two_samples[] = {
        {13, 5, 6, 0.79220779220779214},
        {37, 12, 9, 0.24690912802367912},
        {503, 49, 30, 0.018725257407543393},
        {1182, 50, 55, 0.216793336396471},  // normal, continuity-corrected
    };
    for (const Row& row : two_samples)
        expect_p(stats::mann_whitney_textbook_p(row.statistic, row.n1, row.n2), row.p);
    // R: wilcox.test(rnorm(n) + 0.3), V
    const Row one_sample[] = {
        {29, 8, 0, 0.14843750000000003},
        {172, 20, 0, 0.01068878173828125},
        {780, 49, 0, 0.096928444163875596},
        {1107, 60, 0, 0.15861440875564531},  // normal, continuity-corrected
    };
    for (const Row& row : one_sample)
        expect_p(stats::signed_rank_textbook_p(row.statistic, row.n1), row.p);
}

TEST(TextbookP, SignTestIsTheExactBinomial) {
    struct Row {
        std::size_t above, n;
        double p;
    };
    const Row rows[] = {
        {4, 4, 0.125},                 // R: binom.test(4, 4)
        {3, 10, 0.34375000000000011},  // R: binom.test(3, 10)
        {0, 5, 0.0625},                // R: binom.test(0, 5)
        {7, 9, 0.17968750000000006},   // R: binom.test(7, 9)
    };
    for (const Row& row : rows) expect_p(stats::sign_textbook_p(row.above, row.n), row.p);
}

TEST(TextbookP, SizesTooSmallToTestGiveNaN) {
    EXPECT_TRUE(std::isnan(stats::spearman_textbook_p(0.5, 2)));
    EXPECT_TRUE(std::isnan(stats::kendall_textbook_p(1, 1)));
    EXPECT_TRUE(std::isnan(stats::mann_whitney_textbook_p(0, 0, 3)));
    EXPECT_TRUE(std::isnan(stats::signed_rank_textbook_p(0, 0)));
    EXPECT_TRUE(std::isnan(stats::sign_textbook_p(0, 0)));
    EXPECT_TRUE(std::isnan(stats::spearman_textbook_p(NAN, 10)));
}

}  // namespace
