/*
 * Checks the normal, Student t, F and chi-squared probabilities against values from R. The tail
 * functions return both sides at once, as at_most and at_least, and continuous_p turns such a pair
 * into a p value for the chosen kind of test. The comparisons with R are relative, so a
 * probability near 1e-198 must be right in its digits and not merely close to 0.
 */
#include "platform/stats/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/relative.h"

namespace {

using testing_support::expect_relative;

TEST(Distributions, TailsAgreeWithR) {
    expect_relative(stats::normal_tails(2.23606797749979).at_least,
                    0.01267365933873413);  // R: pnorm(sqrt(5), lower=FALSE)
    expect_relative(stats::normal_tails(-30).at_most, 4.906713927148187e-198);  // R: pnorm(-30)
    expect_relative(stats::student_t_tails(-1.897366596101028, 8).at_most,
                    0.04717488642121875);  // R: pt(-1.897366596101028, 8)
    // With 2 and 6 degrees of freedom the upper tail has a closed form, (1 + 2 * 27 / 6)^-3 =
    // 10^-3, so this figure can be checked by hand.
    expect_relative(stats::fisher_f_tails(27, 2, 6).at_least,
                    0.001000000000000001);  // R: pf(27, 2, 6, lower=FALSE)
    expect_relative(stats::chi_squared_tails(3.841458820694124, 1).at_least,
                    0.05);  // R: qchisq(0.95, 1)
}

TEST(Distributions, NormalCdfAgreesWithR) {
    struct Case {
        double x;
        double expected;
    };
    // R: pnorm(x), printed with options(digits = 16)
    const Case cases[] = {
        {-37.5, 4.605353009581955e-308}, {-30, 4.906713927148187e-198},
        {-10, 7.619853024160527e-24},    {-1.959963984540054, 2.500000000000001e-02},
        {-0.5, 3.085375387259869e-01},   {0, 0.5},
        {1, 8.413447460685429e-01},      {3, 9.986501019683699e-01},
        {8, 9.999999999999993e-01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        expect_relative(stats::normal_cdf(c.x), c.expected);
    }
    EXPECT_EQ(stats::normal_cdf(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(stats::normal_cdf(std::numeric_limits<double>::infinity()), 1);
    EXPECT_TRUE(std::isnan(stats::normal_cdf(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Distributions, BadArgumentsGiveNaNNotExceptions) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(stats::normal_tails(nan).at_most));
    // Zero degrees of freedom define no distribution, hence NaN. An infinite statistic is a proper
    // argument, and the tail beyond it is exactly 0.
    EXPECT_TRUE(std::isnan(stats::student_t_tails(1, 0).at_most));
    EXPECT_TRUE(std::isnan(stats::student_t_tails(1, nan).at_least));
    EXPECT_EQ(stats::normal_tails(std::numeric_limits<double>::infinity()).at_least, 0);
    EXPECT_EQ(stats::student_t_tails(-std::numeric_limits<double>::infinity(), 3).at_most, 0);
}

TEST(Distributions, TwoTailedContinuousP) {
    // R: 2 * pt(-1.897366596101028, 8)
    expect_relative(
        stats::continuous_p(stats::TailKind::TwoTailed,
                            stats::student_t_tails(-1.897366596101028, 8), -1.897366596101028, 0),
        0.09434977284243749);
}

}  // namespace
