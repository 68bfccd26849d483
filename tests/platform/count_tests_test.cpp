// The tests of counts against R 4.2.2; each value's command stands beside it
// (printed with options(digits = 15)). The exact multinomial p comes from a
// base-R enumeration, emt(x, p), of every outcome with dmultinom:
//   comps <- function(n, k) if (k == 1) matrix(n, 1, 1) else
//     do.call(rbind, lapply(0:n, function(i) cbind(i, comps(n - i, k - 1))))
//   emt <- function(x, p) { p <- p / sum(p); all <- comps(sum(x), length(x))
//     pr <- apply(all, 1, dmultinom, prob = p)
//     sum(pr[pr <= dmultinom(x, prob = p) * (1 + 1e-7)]) }

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/stats/cochran_q.h"
#include "platform/stats/contingency_table.h"
#include "platform/stats/goodness_of_fit.h"
#include "platform/stats/mcnemar.h"

namespace {

void expect_close(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-12 + std::abs(expected) * 1e-10) << what;
}

struct FitCase {
    std::vector<std::int64_t> observed;
    std::vector<double> shares;
    double chi_square, p, exact;
};

TEST(GoodnessOfFit, MatchesR) {
    const std::vector<FitCase> cases = {
        // chisq.test(c(35, 28, 22, 35)); emt(c(35, 28, 22, 35), rep(1, 4))
        {{35, 28, 22, 35}, {}, 3.93333333333333, 0.268753493790999, 0.258434856829306},
        // the smallest: chisq.test(c(1, 0)); emt(c(1, 0), c(1, 1))
        {{1, 0}, {}, 1, 0.317310507862914, 1},
        // all equal: chisq.test(c(5, 5, 5)); emt(c(5, 5, 5), rep(1, 3))
        {{5, 5, 5}, {}, 0, 1, 1},
        // a zero count: chisq.test(c(10, 0, 2)); emt(c(10, 0, 2), rep(1, 3))
        {{10, 0, 2}, {1, 1, 1}, 14, 0.000911881965554516, 0.000886269595307846},
        // chisq.test(c(18, 55, 27), p = c(.25, .5, .25)); emt(c(18, 55, 27), c(.25, .5, .25))
        {{18, 55, 27}, {0.25, 0.5, 0.25}, 2.62, 0.269820056384687, 0.273798720310906},
        // shares as counts, normalised: chisq.test(c(3, 7), p = c(1, 3) / 4); emt(c(3, 7), c(1, 3))
        {{3, 7}, {1, 3}, 0.133333333333333, 0.715000654688089, 0.71843242645264},
        // chisq.test(c(0, 0, 4)); emt(c(0, 0, 4), rep(1, 3))
        {{0, 0, 4}, {}, 8, 0.0183156388887342, 0.037037037037037},
    };
    for (const FitCase& c : cases) {
        const auto fit = stats::goodness_of_fit(c.observed, c.shares);
        ASSERT_TRUE(fit) << c.chi_square;
        expect_close(fit->chi_square, c.chi_square, "chi-square");
        EXPECT_EQ(fit->degrees_of_freedom, c.observed.size() - 1);
        expect_close(fit->p, c.p, "p");
        ASSERT_TRUE(fit->exact_p) << c.chi_square;
        expect_close(*fit->exact_p, c.exact, "exact p");
    }
}

TEST(GoodnessOfFit, ExpectedCountsAndRefusals) {
    // chisq.test(c(18, 55, 27), p = c(.25, .5, .25))$expected: 25 50 25
    const auto fit =
        stats::goodness_of_fit(std::vector<std::int64_t>{18, 55, 27}, std::vector<double>{1, 2, 1});
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->expected, (std::vector<double>{25, 50, 25}));
    EXPECT_EQ(fit->total, 100);

    const std::vector<std::int64_t> two{3, 4};
    EXPECT_FALSE(stats::goodness_of_fit(std::vector<std::int64_t>{7}, {}));
    EXPECT_FALSE(stats::goodness_of_fit(std::vector<std::int64_t>{0, 0}, {}));
    EXPECT_FALSE(stats::goodness_of_fit(two, std::vector<double>{1, 1, 1}));
    EXPECT_FALSE(stats::goodness_of_fit(two, std::vector<double>{1, 0}));
    EXPECT_FALSE(stats::goodness_of_fit(two, std::vector<double>{1, -1}));
    EXPECT_FALSE(stats::goodness_of_fit(two, std::vector<double>{1, NAN}));
}

TEST(GoodnessOfFit, ExactPOnlyWithinTheBound) {
    // C(N + k - 1, k - 1): C(14, 4) = 1001; C(1005, 5) is far beyond a million.
    EXPECT_EQ(stats::multinomial_outcomes(10, 5), 1001u);
    EXPECT_GT(stats::multinomial_outcomes(1000, 6), stats::kMostExactOutcomes);
    const auto large =
        stats::goodness_of_fit(std::vector<std::int64_t>{200, 150, 180, 170, 160, 140}, {});
    ASSERT_TRUE(large);
    EXPECT_FALSE(large->exact_p);
    // Many categories of few counts are deeper than the walk goes.
    const auto wide = stats::goodness_of_fit(std::vector<std::int64_t>(1000, 0), {});
    EXPECT_FALSE(wide);
    std::vector<std::int64_t> one_each(1000, 0);
    one_each[0] = 1;
    const auto deep = stats::goodness_of_fit(one_each, {});
    ASSERT_TRUE(deep);
    EXPECT_FALSE(deep->exact_p);
}

struct TableCase {
    stats::CountTable table;
    double chi_square, p, v, c, fisher;
};

TEST(Independence, MatchesR) {
    // For each: t <- chisq.test(m, correct = FALSE); t$statistic; t$p.value;
    // sqrt(t$statistic / (sum(m) * (min(dim(m)) - 1))) (V);
    // sqrt(t$statistic / (t$statistic + sum(m))) (C); fisher.test(m)$p.value
    const std::vector<TableCase> cases = {
        // m <- matrix(c(35, 15, 18, 32, 25, 25), 3, byrow = TRUE)
        {{3, 2, {35, 15, 18, 32, 25, 25}},
         11.6987179487179,
         0.00288174583911385,
         0.279269498856307,
         0.268977434476725,
         0.00314727783376036},
        // the smallest: m <- matrix(c(1, 0, 0, 1), 2, byrow = TRUE)
        {{2, 2, {1, 0, 0, 1}}, 2, 0.157299207050284, 1, 0.707106781186548, 1},
        // all equal: m <- matrix(c(5, 5, 5, 5), 2, byrow = TRUE)
        {{2, 2, {5, 5, 5, 5}}, 0, 1, 0, 0, 1},
        // m <- matrix(c(3, 1, 2, 0, 4, 1, 1, 1, 5), 3, byrow = TRUE)
        {{3, 3, {3, 1, 2, 0, 4, 1, 1, 1, 5}},
         9.90714285714286,
         0.0420212368590614,
         0.524593569059336,
         0.595821986219761,
         0.0811584929231983},
        // m <- matrix(c(12, 5, 3, 20), 2, byrow = TRUE)
        {{2, 2, {12, 5, 3, 20}},
         13.8107416879795,
         0.000202177022943201,
         0.587595560057671,
         0.506610296377242,
         0.000299989421674334},
        // proportional rows: m <- matrix(c(2, 3, 4, 6, 9, 12), 2, byrow = TRUE)
        {{2, 3, {2, 3, 4, 6, 9, 12}}, 0, 1, 0, 0, 1},
    };
    for (const TableCase& c : cases) {
        const auto result = stats::independence_test(c.table);
        ASSERT_TRUE(result) << c.chi_square;
        EXPECT_NEAR(result->chi_square, c.chi_square, 1e-12 + c.chi_square * 1e-13);
        EXPECT_EQ(result->degrees_of_freedom, (c.table.rows - 1) * (c.table.columns - 1));
        expect_close(result->p, c.p, "p");
        expect_close(result->cramers_v, c.v, "Cramér's V");
        expect_close(result->contingency_coefficient, c.c, "C");
        ASSERT_TRUE(result->exact_p) << c.chi_square;
        expect_close(*result->exact_p, c.fisher, "Fisher-Freeman-Halton p");
        EXPECT_EQ(result->phi.has_value(), c.table.rows == 2 && c.table.columns == 2);
    }
}

TEST(Independence, PhiSignedAndExpectedCounts) {
    // R: (12 * 20 - 5 * 3) / sqrt(17 * 23 * 15 * 25)
    const auto plus = stats::independence_test({2, 2, {12, 5, 3, 20}});
    ASSERT_TRUE(plus && plus->phi);
    expect_close(*plus->phi, 0.587595560057671, "phi");
    const auto minus = stats::independence_test({2, 2, {5, 12, 20, 3}});
    ASSERT_TRUE(minus && minus->phi);
    expect_close(*minus->phi, -0.587595560057671, "phi of the mirror table");
    // chisq.test(matrix(c(35, 15, 18, 32, 25, 25), 3, byrow = TRUE))$expected
    const auto library = stats::independence_test({3, 2, {35, 15, 18, 32, 25, 25}});
    ASSERT_TRUE(library);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(library->expected[i], i % 2 == 0 ? 26 : 24) << i;
}

TEST(Independence, RefusesTablesWithoutTwoFilledRowsAndColumns) {
    const std::vector<stats::CountTable> refused = {
        {1, 3, {1, 2, 3}},           // one row
        {2, 2, {1, 2, 3}},           // a cell missing
        {2, 2, {1, -2, 3, 4}},       // negative
        {2, 3, {1, 0, 2, 3, 0, 4}},  // an all-zero column
        {3, 2, {1, 2, 0, 0, 3, 4}},  // an all-zero row
    };
    for (const stats::CountTable& table : refused) {
        EXPECT_FALSE(stats::independence_test(table)) << table.rows << "x" << table.columns;
        EXPECT_FALSE(stats::freeman_halton_p(table)) << table.rows << "x" << table.columns;
    }
}

TEST(Independence, ExactPLeftOutForLargeTables) {
    const auto large =
        stats::independence_test({3, 3, {300, 200, 100, 150, 250, 200, 120, 180, 300}});
    ASSERT_TRUE(large);
    EXPECT_FALSE(large->exact_p);
    std::vector<std::int64_t> cells(2 * 300, 1);
    EXPECT_FALSE(stats::freeman_halton_p({2, 300, cells}));
}

struct McNemarCase {
    stats::PairedCounts counts;
    double corrected, corrected_p, uncorrected, uncorrected_p, exact;
};

TEST(McNemar, MatchesR) {
    // x <- matrix(c(both, second_only, first_only, neither), 2);
    // mcnemar.test(x); mcnemar.test(x, correct = FALSE);
    // binom.test(first_only, first_only + second_only)$p.value
    const std::vector<McNemarCase> cases = {
        {{20, 5, 15, 10}, 4.05, 0.0441713449084427, 5, 0.0253473186774683, 0.0413894653320313},
        // the smallest: one discordant pair
        {{0, 1, 0, 0}, 0, 1, 1, 0.317310507862914, 1},
        // b = c: R applies no correction
        {{3, 4, 4, 3}, 0, 1, 0, 1, 1},
        // a zero cell
        {{10, 0, 7, 2}, 5.14285714285714, 0.0233422020128909, 7, 0.0081509715935027, 0.015625},
        {{100, 30, 55, 80},
         6.77647058823529,
         0.00923673548680662,
         7.35294117647059,
         0.00669531353875121,
         0.00883620587609451},
    };
    for (const McNemarCase& c : cases) {
        const auto result = stats::mcnemar_test(c.counts);
        ASSERT_TRUE(result) << c.corrected;
        expect_close(result->corrected, c.corrected, "corrected");
        expect_close(result->corrected_p, c.corrected_p, "corrected p");
        expect_close(result->uncorrected, c.uncorrected, "uncorrected");
        expect_close(result->uncorrected_p, c.uncorrected_p, "uncorrected p");
        expect_close(result->exact_p, c.exact, "exact p");
        EXPECT_EQ(result->discordant, c.counts.first_only + c.counts.second_only);
    }
    // No pair changed: R's statistic is NaN and binom.test refuses n = 0.
    EXPECT_FALSE(stats::mcnemar_test({5, 0, 0, 5}));
    EXPECT_FALSE(stats::mcnemar_test({5, -1, 2, 5}));
}

struct CochranCase {
    std::vector<std::vector<double>> conditions;
    double q, p;
};

TEST(CochranQ, MatchesTheFormulaInR) {
    // k <- ncol(s); C <- colSums(s); R <- rowSums(s); T <- sum(s);
    // Q <- (k - 1) * (k * sum(C^2) - T^2) / (k * T - sum(R^2));
    // pchisq(Q, k - 1, lower.tail = FALSE), s <- cbind(the conditions)
    const std::vector<CochranCase> cases = {
        {{{1, 1, 0, 1, 0, 1, 1, 0, 1, 1},
          {1, 0, 0, 1, 0, 1, 0, 0, 1, 0},
          {0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
         7.6,
         0.0223707718561656},
        // the smallest: s <- cbind(c(1, 0), c(0, 1)); s <- cbind(c(1, 1), c(0, 1))
        {{{1, 0}, {0, 1}}, 0, 1},
        {{{1, 1}, {0, 1}}, 1, 0.317310507862914},
        {{{1, 1, 1, 0, 0, 1}, {1, 1, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 0, 1, 0, 1, 0}},
         2,
         0.572406704470879},
    };
    for (const CochranCase& c : cases) {
        std::vector<std::span<const double>> spans(c.conditions.begin(), c.conditions.end());
        const auto result = stats::cochran_q(spans);
        ASSERT_TRUE(result) << c.q;
        expect_close(result->q, c.q, "Q");
        EXPECT_EQ(result->degrees_of_freedom, c.conditions.size() - 1);
        expect_close(result->p, c.p, "p");
    }
}

TEST(CochranQ, FiguresAndRefusals) {
    const std::vector<std::vector<double>> tasks = {{1, 1, 0, 1, 0, 1, 1, 0, 1, 1},
                                                    {1, 0, 0, 1, 0, 1, 0, 0, 1, 0},
                                                    {0, 0, 0, 1, 0, 0, 0, 0, 1, 0}};
    std::vector<std::span<const double>> spans(tasks.begin(), tasks.end());
    const auto result = stats::cochran_q(spans);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->successes, (std::vector<std::int64_t>{7, 4, 2}));
    EXPECT_EQ(result->total, 13);
    EXPECT_EQ(result->subjects, 10u);
    EXPECT_EQ(result->informative, 5u);

    const std::vector<double> ones{1, 1, 1}, zeros{0, 0, 0}, shorter{1, 0};
    const std::vector<std::vector<std::span<const double>>> refused = {
        {ones},                 // one condition
        {ones, ones},           // all equal: Q is 0 / 0
        {zeros, zeros, zeros},  // all equal
        {ones, shorter},        // unequal lengths
        {std::span<const double>(ones).first(0), std::span<const double>(zeros).first(0)},  // empty
    };
    for (const auto& sets : refused) EXPECT_FALSE(stats::cochran_q(sets)) << sets.size();
}

}  // namespace
