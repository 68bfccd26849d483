#include "platform/stats/two_by_two.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/whole_number.h"

namespace {

using stats::TwoByTwoCounts;

void expect_relative(double actual, double expected, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance) << what;
}

// Two-sided P with R's rule (probabilities not above the observed one's),
// each reference computed in R two ways that agree:
//   fisher.test(matrix(c(at, bt, af, bf), 2))$p.value, and the two tails
//   phyper(k1, m, n, k) + phyper(k2 - 1, m, n, k, lower.tail = FALSE)
//   with m = at + af, n = bt + bf, k = at + bt.
// R admits probabilities up to 1e-7 above the observed one; in every case
// here the nearest probability above it is at least 0.3% higher (checked
// with dhyper(..., log = TRUE)), so that tolerance changes nothing.
TEST(FisherExact, MatchesRTwoSided) {
    struct Case {
        TwoByTwoCounts counts;
        double p;
    };
    const std::vector<Case> cases = {
        {{10, 20, 30, 40}, 0.50447576985162834},
        {{1, 9, 11, 3}, 0.0027594561852200853},
        {{2, 7, 8, 2}, 0.023014137565221131},
        {{0, 5, 5, 10}, 0.26631836945304466},
        {{12, 5, 3, 20}, 0.0002999894216743349},
        {{7, 0, 2, 9}, 0.0022624434389140278},
        {{100, 200, 150, 120}, 9.654218494855568e-08},
        // Totals near 10^5: the log-factorial sums must keep their digits.
        {{20000, 30000, 25000, 24000}, 4.2285331137871364e-266},
        {{1000, 49000, 1100, 48900}, 0.028983008603352164},
        {{50, 50000, 80, 49870}, 0.0084080823007452732},
        {{24990, 25010, 25100, 24950}, 0.59532865012323222},
        {{30000, 30000, 20000, 19000}, 8.0847213346688616e-05},
    };
    for (const Case& c : cases) {
        double p = stats::fisher_exact_p(c.counts);
        // The two R computations agree to 5e-14 at worst (the 1e-266 case).
        EXPECT_NEAR(p, c.p, c.p * 1e-13)
            << c.counts.at << " " << c.counts.af << " " << c.counts.bt << " " << c.counts.bf;
    }
}

TEST(FisherExact, SymmetricMarginsAndDegenerateTables) {
    // R: 2 * phyper(3, 10, 10, 10), equal to fisher.test's 0.178895407997576
    expect_relative(stats::fisher_exact_p({3, 7, 7, 3}), 0.17889540799757561, 1e-14, "3 7 7 3");
    expect_relative(stats::fisher_exact_p({7, 3, 3, 7}), 0.17889540799757561, 1e-14,
                    "mirror image");
    EXPECT_EQ(stats::fisher_exact_p({5, 5, 5, 5}), 1.0);
    // Equal column totals only; the range 2..6 has its centre at 4.
    EXPECT_EQ(stats::fisher_exact_p({4, 4, 2, 2}), 1.0);
    // A zero margin leaves one possible table.
    EXPECT_EQ(stats::fisher_exact_p({0, 0, 3, 4}), 1.0);
    EXPECT_EQ(stats::fisher_exact_p({0, 0, 0, 0}), 1.0);
    // Far beyond the double range: R's fisher.test gives 0 as well.
    EXPECT_EQ(stats::fisher_exact_p({40000, 10000, 9990, 40010}), 0.0);
    // Margins of 2^31 - 1 and 1: the only other table has probability 1/2^31
    // (the single B row drawn into True), which is also the P of this one.
    expect_relative(stats::fisher_exact_p({2147483647, 0, 0, 1}), std::ldexp(1.0, -31), 1e-14,
                    "huge");
}

TEST(PearsonChiSquare, ExactCrossProducts) {
    // R: chisq.test(matrix(c(10, 30, 20, 40), 2), correct = FALSE)$statistic
    expect_relative(stats::pearson_chi_square({10, 20, 30, 40}), 0.7936507936507936, 1e-15,
                    "10 20 30 40");
    // R: chisq.test(matrix(c(10, 5, 0, 5), 2), correct = FALSE)$statistic
    expect_relative(stats::pearson_chi_square({10, 0, 5, 5}), 6.666666666666667, 1e-15,
                    "zero cell");
    // Independent counts give exactly 0, also with a large common scale.
    EXPECT_EQ(stats::pearson_chi_square({5, 5, 5, 5}), 0.0);
    EXPECT_EQ(stats::pearson_chi_square({2000000000, 1000000000, 200000000, 100000000}), 0.0);
    // at bf - af bt = 1 with products near 4e18, where the sum over the cells
    // in doubles gives 0. Python: fractions.Fraction(N * d * d,
    // rA * rB * cT * cF) = 3.1250000000000001e-29.
    expect_relative(stats::pearson_chi_square({2000000000, 2000000001, 1999999999, 2000000000}),
                    3.1250000000000001e-29, 1e-15, "one apart");
    EXPECT_TRUE(std::isnan(stats::pearson_chi_square({0, 0, 3, 4})));
}

TEST(LogOddsRatio, FromTheIntegerProducts) {
    auto l = stats::log_odds_ratio({10, 20, 30, 40});
    // R: log(400 / 600); sqrt(1/10 + 1/20 + 1/30 + 1/40)
    expect_relative(l.estimate, -0.4054651081081644, 1e-15, "estimate");
    expect_relative(l.uncertainty, 0.4564354645876385, 1e-15, "uncertainty");
    EXPECT_EQ(stats::log_odds_ratio({5, 5, 5, 5}).estimate, 0.0);
    EXPECT_EQ(stats::log_odds_ratio({2000000000, 1000000000, 200000000, 100000000}).estimate, 0.0);
    // Products 4e18 + 2e9 and 4e18: ln(1 + 5e-10) = 4.99999999875e-10
    // (series x - x²/2), lost entirely by ln(at) - ln(af) - ln(bt) + ln(bf).
    expect_relative(
        stats::log_odds_ratio({2000000001, 2000000000, 2000000000, 2000000000}).estimate,
        4.99999999875e-10, 1e-14, "near 1");
    expect_relative(
        stats::log_odds_ratio({2000000000, 2000000000, 2000000001, 2000000000}).estimate,
        -4.99999999875e-10, 1e-14, "near 1, below");

    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        TwoByTwoCounts counts;
        double estimate;
    };
    for (const Case& c :
         {Case{{10, 0, 5, 5}, inf}, Case{{0, 10, 5, 5}, -inf}, Case{{10, 5, 5, 0}, -inf}}) {
        auto zero = stats::log_odds_ratio(c.counts);
        EXPECT_EQ(zero.estimate, c.estimate);
        EXPECT_EQ(zero.uncertainty, inf);
    }
    EXPECT_TRUE(std::isnan(stats::log_odds_ratio({0, 0, 3, 4}).estimate));
    EXPECT_TRUE(std::isnan(stats::log_odds_ratio({0, 3, 0, 4}).estimate));
}

TEST(TwoByTwoTotals, DoNotOverflowThirtyTwoBits) {
    auto t = stats::totals({2147483647, 2147483647, 2147483647, 2147483647});
    EXPECT_EQ(t.row_a, 4294967294);
    EXPECT_EQ(t.all, 8589934588);
    auto p = stats::estimated_probability(30, 100);
    EXPECT_EQ(p.estimate, 0.3);
    // R: sqrt(0.3 * 0.7 / 100)
    expect_relative(p.uncertainty, 0.0458257569495584, 1e-14, "uncertainty");
}

TEST(WholeNumber, ReadsSignedDecimalDigitsOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const std::vector<Case> cases = {
        {"10", 10},
        {" 7 ", 7},
        {"+3", 3},
        {"-3", -3},
        {"\t42\n", 42},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"12.5", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"- 3", std::nullopt},
        {"3 4", std::nullopt},
        {"x", std::nullopt},
        {"٣", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::parse_whole_number(c.text), c.value) << c.text;
}

}  // namespace
