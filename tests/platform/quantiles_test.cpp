/*
 * Checks the upper-tail quantile functions of the normal, Student t, chi-squared and F
 * distributions in two ways: valid arguments must reproduce stored reference values, and arguments
 * outside the domain must come back as NaN. Both tests make their calls in a table's initialiser,
 * so the results exist before the checking loop starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/stats/distributions.h"
#include "support/relative.h"

namespace {

using testing_support::expect_relative;

struct Quantile {
    double actual, expected;
};

// Upper-tail quantiles against R at full precision, far tails included.
TEST(UpperQuantiles, AgreeWithR) {
    const Quantile cases[] = {
        {stats::normal_upper_quantile(0.025), 1.95996398454005},         // R: qnorm(0.975)
        {stats::normal_upper_quantile(0.005), 2.5758293035489},          // R: qnorm(0.995)
        {stats::student_t_upper_quantile(0.025, 10), 2.22813885198627},  // R: qt(0.975, 10)
        {stats::student_t_upper_quantile(0.005, 3), 5.84090930973335},   // R: qt(0.995, 3)
        {stats::student_t_upper_quantile(1e-12, 4),
         1316.07274655926},  // R: qt(1e-12, 4, lower.tail = FALSE)
        {stats::chi_squared_upper_quantile(0.01, 30), 50.8921813115171},    // R: qchisq(0.99, 30)
        {stats::chi_squared_upper_quantile(0.1, 250), 279.050425318164},    // R: qchisq(0.9, 250)
        {stats::fisher_f_upper_quantile(0.01, 1, 1), 4052.18069547682},     // R: qf(0.99, 1, 1)
        {stats::fisher_f_upper_quantile(0.01, 2, 1000), 4.62644303834214},  // R: qf(0.99, 2, 1000)
        {stats::fisher_f_upper_quantile(1e-10, 5, 7),
         1807.50679053515},  // R: qf(1e-10, 5, 7, lower.tail = FALSE)
    };
    // The tolerance is relative, so one bound serves results from 1.96 to 4052.18; at the latter,
    // 1e-11 allows a gap of about 4e-8.
    for (const Quantile& c : cases) expect_relative(c.actual, c.expected, 1e-11);
}

TEST(UpperQuantiles, BadArgumentsGiveNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each call has one bad argument: a tail probability of 0, 1, NaN or outside that range, or
    // degrees of freedom that are zero, negative or NaN.
    const double bad[] = {stats::normal_upper_quantile(0),
                          stats::normal_upper_quantile(1),
                          stats::normal_upper_quantile(nan),
                          stats::student_t_upper_quantile(0.05, 0),
                          stats::student_t_upper_quantile(1.5, 3),
                          stats::chi_squared_upper_quantile(0.05, -1),
                          stats::fisher_f_upper_quantile(0.05, 0, 3),
                          stats::fisher_f_upper_quantile(0.05, 3, nan),
                          stats::fisher_f_upper_quantile(-0.1, 3, 4)};
    // NaN compares unequal to itself, so an equality check could not pass here.
    for (double value : bad) EXPECT_TRUE(std::isnan(value)) << value;
}

}  // namespace
