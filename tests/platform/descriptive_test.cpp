#include "platform/stats/descriptive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/stats/ordering.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Relative agreement to 13 significant digits.
void expect_13_digits(double actual, double exact) {
    EXPECT_NEAR(actual, exact, std::fabs(exact) * 1e-13) << "exact " << exact;
}

TEST(Descriptive, LargeOffsetSmallSpreadKeepsItsDigits) {
    // Exact values for these doubles from Python's fractions.Fraction with a
    // 40-digit decimal square root.
    const std::vector<double> x = {1000000000000.1, 1000000000000.2, 1000000000000.4,
                                   1000000000000.3};
    stats::Moments m = stats::central_moments(x);
    expect_13_digits(m.mean, 1000000000000.25);
    expect_13_digits(stats::variance(m), 0.012506105005741119384765625);
    expect_13_digits(stats::standard_deviation(m), 0.1118306979578555585112661599036);
    expect_13_digits(stats::corrected_standard_deviation(m), 0.1291309671392632779309496410464);
    auto mean = *stats::population_mean_estimate(m);
    expect_13_digits(mean.uncertainty, 0.0645654835696316389654748205232);
    auto sd = *stats::population_standard_deviation_estimate(m);
    expect_13_digits(sd.estimate, 0.1325719377641442652669877029622);
    expect_13_digits(sd.uncertainty, 0.02177763652838609159664245257334);
    auto var = *stats::population_variance_estimate(m);
    expect_13_digits(var.estimate, 0.01667480667432149251302083333333);
    expect_13_digits(var.uncertainty, 0.005774206948982711422122830772159);
    // The exact third moment is 0.
    EXPECT_LT(std::fabs(stats::skewness(m)), 1e-13);

    std::vector<double> sorted = stats::sorted_copy(x);
    expect_13_digits(stats::median_of_sorted(sorted), 1000000000000.25);
    auto iqr = *stats::interquartile_interval_of_sorted(sorted);
    expect_13_digits(iqr.left, 1000000000000.174957275390625);
    expect_13_digits(iqr.right, 1000000000000.325042724609375);
}

TEST(Descriptive, QuantilesInterpolateBetweenOrderedValues) {
    std::vector<double> v = {1, 2, 3, 4, 5};
    EXPECT_EQ(stats::quantile_of_sorted(v, 0.25), 2);
    EXPECT_EQ(stats::quantile_of_sorted(v, 0.75), 4);
    std::vector<double> two = {1, 3};
    EXPECT_EQ(stats::quantile_of_sorted(two, 0.25), 1.5);
    EXPECT_EQ(stats::quantile_of_sorted(two, 0.75), 2.5);
    EXPECT_FALSE(stats::interquartile_interval_of_sorted(std::vector<double>{7}));
    // A whole h picks that value itself, even an infinite one.
    std::vector<double> infinite = {1, 2, kInf, kInf, kInf};
    EXPECT_EQ(stats::quantile_of_sorted(infinite, 0.75), kInf);
}

TEST(Descriptive, RefusalsAndUndefinedValuesForSmallSamples) {
    stats::Moments none = stats::central_moments({});
    EXPECT_TRUE(std::isnan(none.mean));
    EXPECT_TRUE(std::isnan(stats::standard_deviation(none)));
    EXPECT_TRUE(std::isnan(stats::median_of_sorted({})));
    EXPECT_TRUE(std::isnan(stats::maximum_of_sorted({})));
    EXPECT_FALSE(stats::population_mean_estimate(none));

    stats::Moments one = stats::central_moments(std::vector<double>{7});
    EXPECT_EQ(one.mean, 7);
    EXPECT_EQ(stats::standard_deviation(one), 0);
    EXPECT_TRUE(std::isnan(stats::corrected_standard_deviation(one)));
    EXPECT_TRUE(std::isnan(stats::skewness(one)));

    stats::Moments two = stats::central_moments(std::vector<double>{1, 3});
    EXPECT_TRUE(stats::population_mean_estimate(two));
    EXPECT_FALSE(stats::population_standard_deviation_estimate(two));
    EXPECT_FALSE(stats::population_variance_estimate(two));

    stats::Moments equal = stats::central_moments(std::vector<double>{5, 5, 5, 5});
    EXPECT_EQ(stats::variance(equal), 0);
    EXPECT_TRUE(std::isnan(stats::skewness(equal)));
}

TEST(Descriptive, NaNAndInfinitiesFollowIeeeRules) {
    std::vector<double> with_nan = {3, kNaN, 1, 2};
    std::vector<double> sorted = stats::sorted_copy(with_nan);
    EXPECT_TRUE(std::isnan(sorted.front()));
    EXPECT_TRUE(std::isnan(stats::maximum_of_sorted(sorted)));
    EXPECT_TRUE(std::isnan(stats::minimum_of_sorted(sorted)));
    EXPECT_TRUE(std::isnan(stats::central_moments(with_nan).mean));

    std::vector<double> with_inf = {kInf, 1, 2};  // the shift is the first finite value
    stats::Moments m = stats::central_moments(with_inf);
    EXPECT_EQ(m.mean, kInf);
    EXPECT_TRUE(std::isnan(m.m2));
    std::vector<double> both = {kInf, -kInf};
    EXPECT_TRUE(std::isnan(stats::central_moments(both).mean));
    std::vector<double> sorted_inf = stats::sorted_copy(both);
    EXPECT_EQ(stats::minimum_of_sorted(sorted_inf), -kInf);
    EXPECT_EQ(stats::maximum_of_sorted(sorted_inf), kInf);
    EXPECT_TRUE(std::isnan(stats::median_of_sorted(sorted_inf)));
}

}  // namespace
