/*
 * Checks the least-squares line fit of stats::linear_regression against figures from R, certified
 * NIST results, a wide-precision reference and cases whose answer can be worked out by hand.
 * Number lists written as text become doubles through list(), go into the fit as x then y, and the
 * optional result is asserted before its figures are read. Figures are compared within a relative
 * tolerance or by their number of correct digits, and exactly where the true answer is itself a
 * double. Refused input gives an empty result, while degenerate data still gives one, with NaN in
 * figures that have no value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/stats/linear_regression.h"
#include "support/exact_reference.h"
#include "support/nist_strd.h"
#include "support/relative.h"
#include "workbench/number_list.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<double> list(const std::string& text) {
    return workbench::read_number_list(text);
}

using testing_support::expect_relative;

// R: s <- summary(m <- lm(y ~ x)); coef(s); s$r.squared; anova(m)
TEST(LinearRegressionStatistics, AgreesWithR) {
    const auto fit = stats::linear_regression(list("1.5 2.7 3.1 4.8 5.2 6.9 7.4"),
                                              list("3.9 5.1 7.2 8.1 11.5 12.2 15.9"));
    ASSERT_TRUE(fit);
    expect_relative(fit->intercept.estimate, 0.70817212791156836, 1e-13);
    expect_relative(fit->intercept.uncertainty, 1.2022707110994775, 1e-13);
    expect_relative(fit->slope.estimate, 1.8652783260955388, 1e-13);
    expect_relative(fit->slope.uncertainty, 0.24282457959034043, 1e-13);
    expect_relative(fit->r_squared, 0.92188328891654048, 1e-13);
    expect_relative(fit->table.fit.sum_of_squares, 100.71970024251321, 1e-13);
    expect_relative(fit->table.residual.sum_of_squares, 8.5345854717726013, 1e-13);
    expect_relative(fit->f_test.statistic, 59.006791000942492, 1e-13);
    // The tolerance for p is ten times wider than for the other figures, since a tail probability
    // carries the error of F as well as that of its own evaluation.
    expect_relative(fit->f_test.p, 0.00059601367930939893, 1e-12);
    // Seven pairs give 7 - 1 = 6 degrees of freedom in total; the slope takes 1 and the residual
    // keeps 7 - 2 = 5.
    EXPECT_EQ(fit->table.fit.degrees_of_freedom, 1);
    EXPECT_EQ(fit->table.residual.degrees_of_freedom, 5);
    EXPECT_EQ(fit->table.total.degrees_of_freedom, 6);
}

// NIST Norris, certified in exact arithmetic; its inputs are exact enough in
// double that every figure keeps at least 13 digits.
TEST(LinearRegressionStatistics, NistNorris) {
    std::vector<double> x, y;
    // Each pair arrives with y first, while the fit takes x first. Mixing up the two would regress
    // x on y and miss the certified figures.
    for (const auto& [y_value, x_value] : testing_support::nist_data("Norris")) {
        y.push_back(y_value);
        x.push_back(x_value);
    }
    ASSERT_EQ(x.size(), 36u) << "Norris not found under " << HYPOTEST_NIST_DIR;
    const std::vector<double> b0 = testing_support::nist_certified("Norris", "B0");
    const std::vector<double> b1 = testing_support::nist_certified("Norris", "B1");
    const std::vector<double> r2 = testing_support::nist_certified("Norris", "R-Squared");
    const std::vector<double> regression = testing_support::nist_certified("Norris", "Regression");
    const std::vector<double> residual = testing_support::nist_certified("Norris", "Residual");
    // These sizes are asserted, not just expected, because the figures below index into the
    // vectors up to regression[3]; a short row must end the test before that.
    ASSERT_EQ(b0.size(), 2u);
    ASSERT_EQ(b1.size(), 2u);
    ASSERT_EQ(r2.size(), 1u);
    ASSERT_EQ(regression.size(), 4u);
    ASSERT_EQ(residual.size(), 3u);
    const auto fit = stats::linear_regression(x, y);
    ASSERT_TRUE(fit);

    struct Figure {
        std::string name;
        double value, certified;
    };
    // B0 and B1 hold the estimate and then its standard deviation. The Regression and Residual
    // rows start with the degrees of freedom and the sum of squares, and Regression ends with F at
    // index 3.
    const std::vector<Figure> figures = {
        {"intercept", fit->intercept.estimate, b0[0]},
        {"intercept sd", fit->intercept.uncertainty, b0[1]},
        {"slope", fit->slope.estimate, b1[0]},
        {"slope sd", fit->slope.uncertainty, b1[1]},
        {"R2", fit->r_squared, r2[0]},
        {"fit SS", fit->table.fit.sum_of_squares, regression[1]},
        {"residual SS", fit->table.residual.sum_of_squares, residual[1]},
        {"F", fit->f_test.statistic, regression[3]},
    };
    for (const Figure& figure : figures) {
        const double digits = testing_support::lre(figure.value, figure.certified);
        EXPECT_GE(digits, 13) << "Norris " << figure.name << ": LRE " << digits;
    }
    EXPECT_EQ(fit->table.fit.degrees_of_freedom, static_cast<std::int64_t>(regression[0]));
    EXPECT_EQ(fit->table.residual.degrees_of_freedom, static_cast<std::int64_t>(residual[0]));
}

// A large common offset with a small spread keeps 13 digits, judged against
// 100-digit arithmetic on the same doubles.
TEST(LinearRegressionStatistics, LargeOffsetKeepsDigits) {
    // Doubles near 1e12 are 2^-13, about 0.00012, apart, so each decimal here is stored with an
    // error of up to 0.00006 against a spread of 0.4. The reference must therefore get the parsed
    // vectors; a result worked out from the decimals as written would already differ far above
    // 1e-13.
    const std::vector<double> x =
        list("1000000000000.1 1000000000000.2 1000000000000.3 1000000000000.4 1000000000000.5");
    const std::vector<double> y =
        list("1000000000000.9 1000000000000.6 1000000000000.8 1000000000000.7 1000000000000.5");
    const auto fit = stats::linear_regression(x, y);
    ASSERT_TRUE(fit);
    const testing_support::WideRegression exact = testing_support::wide_regression(x, y);
    expect_relative(fit->slope.estimate, exact.slope, 1e-13);
    expect_relative(fit->intercept.estimate, exact.intercept, 1e-13);
    expect_relative(fit->table.fit.sum_of_squares, exact.fit, 1e-13);
    expect_relative(fit->table.residual.sum_of_squares, exact.residual, 1e-13);
    expect_relative(fit->table.total.sum_of_squares, exact.total, 1e-13);
}

// Figures that are small differences of large ones: the intercept of a
// slope of 1 between lists near 1e12, and the residual sum of a near-perfect
// fit (1e-13 beside a total of 168), both keep 13 digits of the exact result
// for the doubles (100-digit arithmetic).
TEST(LinearRegressionStatistics, CancellingFiguresKeepDigits) {
    // y = x + 0.125 exactly in these doubles, while x̄ and ȳ are not doubles.
    const std::vector<double> x = list("1000000000000.25 1000000000000.5 1000000000001");
    const std::vector<double> y = list("1000000000000.375 1000000000000.625 1000000000001.125");
    const auto fit = stats::linear_regression(x, y);
    ASSERT_TRUE(fit);
    // Exact equality is fair here because 1 and 0.125 are doubles. Taking the intercept as ȳ minus
    // slope times x̄ in plain doubles would not do: one unit in the last place of the slope,
    // 2.2e-16, times 1e12 moves it by about 0.0002.
    EXPECT_EQ(fit->slope.estimate, 1.0);
    EXPECT_EQ(fit->intercept.estimate, 0.125);
    const testing_support::WideRegression exact = testing_support::wide_regression(x, y);
    // The reference is held to the known answer too, so that its verdict on the next fit, which
    // has no such simple result, can be relied on.
    EXPECT_EQ(exact.intercept, 0.125);

    // v is 2u + 1 with some points moved by 1e-7 or 2e-7. The squares of those shifts add up to
    // 1.1e-13, which bounds the residual sum of the best line.
    const std::vector<double> u = list("1 2 3 4 5 6 7 8");
    const std::vector<double> v =
        list("3.0000001 5 6.9999999 9.0000002 11 12.9999998 15 17.0000001");
    const auto near_line = stats::linear_regression(u, v);
    ASSERT_TRUE(near_line);
    const testing_support::WideRegression near_exact = testing_support::wide_regression(u, v);
    expect_relative(near_line->table.residual.sum_of_squares, near_exact.residual, 1e-13);
    expect_relative(near_line->intercept.estimate, near_exact.intercept, 1e-13);
}

// Two pairs would leave 2 - 2 = 0 residual degrees of freedom. The second call has three x but
// only two y, so its values cannot be paired.
TEST(LinearRegressionStatistics, RefusesFewerThanThreePairsAndUnequalLengths) {
    EXPECT_FALSE(stats::linear_regression(list("1 2"), list("3 4")));
    EXPECT_FALSE(stats::linear_regression(list("1 2 3"), list("1 2")));
}

// Bad values are not a reason for refusal: a fit comes back in each case here, and callers have to
// look for NaN in its figures.
TEST(LinearRegressionStatistics, BadDataCompletes) {
    // All x equal: no slope.
    auto fit = stats::linear_regression(list("2 2 2"), list("1 2 3"));
    ASSERT_TRUE(fit);
    EXPECT_TRUE(std::isnan(fit->slope.estimate));
    EXPECT_TRUE(std::isnan(fit->f_test.p));
    // NaN and infinity in the data.
    for (const std::vector<double>& x :
         {std::vector<double>{1, kNaN, 3}, std::vector<double>{1, kInf, 3}}) {
        fit = stats::linear_regression(x, list("1 2 3"));
        ASSERT_TRUE(fit);
        EXPECT_TRUE(std::isnan(fit->r_squared));
    }
    // A perfect line: no residual spread, F infinite, p = 0.
    fit = stats::linear_regression(list("1 2 3 4"), list("3 5 7 9"));
    ASSERT_TRUE(fit);
    // y = 2x + 1 holds exactly in these small whole numbers, so the residual sum must be exactly
    // zero and not merely tiny; a leftover rounding error would make F finite and p positive.
    EXPECT_EQ(fit->table.residual.sum_of_squares, 0.0);
    EXPECT_EQ(fit->f_test.p, 0.0);
    EXPECT_DOUBLE_EQ(fit->r_squared, 1.0);
}

}  // namespace
