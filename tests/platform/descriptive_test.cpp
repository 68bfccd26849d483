/*
 * Checks the descriptive statistics against figures worked out in higher precision, and against
 * fixed outcomes for small samples, NaN, infinities and the edges of the double range. Data takes
 * one of two routes. Unsorted values go into central_moments, and the Moments it returns feed the
 * variance, the deviations, the skewness and the population estimates. The order statistics take a
 * list that is already in order, so unsorted data passes through sorted_copy first. An undefined
 * plain figure comes back as NaN, while an estimate that needs more values comes back empty.
 */
#include "platform/stats/descriptive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "platform/stats/ordering.h"
#include "support/exact_reference.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Relative agreement to 13 significant digits.
void expect_13_digits(double actual, double exact) {
    // The tolerance grows with the exact value. For a mean near 1e12 it allows about 0.1, so with
    // such data it is the variance and the deviations that show lost digits. An exact value of 0
    // leaves no tolerance at all.
    EXPECT_NEAR(actual, exact, std::fabs(exact) * 1e-13) << "exact " << exact;
}

TEST(Descriptive, LargeOffsetSmallSpreadKeepsItsDigits) {
    // Exact values for these doubles from Python's fractions.Fraction with a
    // 40-digit decimal square root.
    const std::vector<double> x = {1000000000000.1, 1000000000000.2, 1000000000000.4,
                                   1000000000000.3};
    // The squares of these values are near 1e24, where neighbouring doubles lie more than 1e8
    // apart. A variance of 0.0125 survives only if the deviations are taken before squaring.
    stats::Moments m = stats::central_moments(x);
    expect_13_digits(m.mean, 1000000000000.25);
    // Doubles near 1e12 are 2^-13 apart, about 0.00012, so the stored values have a variance of
    // 0.012506 and not the 0.0125 of the decimals as written.
    expect_13_digits(stats::variance(m), 0.012506105005741119384765625);
    expect_13_digits(stats::standard_deviation(m), 0.1118306979578555585112661599036);
    // The plain deviation divides by n and the corrected one by n - 1: 0.11183 * sqrt(4 / 3) =
    // 0.12913. Over sqrt(4) that gives the uncertainty of the mean, 0.06457.
    expect_13_digits(stats::corrected_standard_deviation(m), 0.1291309671392632779309496410464);
    auto mean = *stats::population_mean_estimate(m);
    expect_13_digits(mean.uncertainty, 0.0645654835696316389654748205232);
    auto sd = *stats::population_standard_deviation_estimate(m);
    expect_13_digits(sd.estimate, 0.1325719377641442652669877029622);
    expect_13_digits(sd.uncertainty, 0.02177763652838609159664245257334);
    auto var = *stats::population_variance_estimate(m);
    // This is the variance with n - 1, 0.012506 * 4 / 3 = 0.016675, and not the square of the
    // deviation estimate above, which would be 0.017575.
    expect_13_digits(var.estimate, 0.01667480667432149251302083333333);
    expect_13_digits(var.uncertainty, 0.005774206948982711422122830772159);
    // The exact third moment is 0.
    EXPECT_LT(std::fabs(stats::skewness(m)), 1e-13);

    // The last two values of x are out of order. Without the sort the middle pair would be .2 and
    // .4, and the median .3 in place of .25.
    std::vector<double> sorted = stats::sorted_copy(x);
    expect_13_digits(stats::median_of_sorted(sorted), 1000000000000.25);
    auto iqr = *stats::interquartile_interval_of_sorted(sorted);
    expect_13_digits(iqr.left, 1000000000000.174957275390625);
    expect_13_digits(iqr.right, 1000000000000.325042724609375);
}

TEST(Descriptive, QuantilesInterpolateBetweenOrderedValues) {
    // Counted from zero, the position is (n - 1) * p. Here 4 * 0.25 = 1 and 4 * 0.75 = 3 land on
    // the values 2 and 4, with nothing to interpolate.
    std::vector<double> v = {1, 2, 3, 4, 5};
    EXPECT_EQ(stats::quantile_of_sorted(v, 0.25), 2);
    EXPECT_EQ(stats::quantile_of_sorted(v, 0.75), 4);
    std::vector<double> two = {1, 3};
    // The position is 0.25, a quarter of the way from 1 to 3: 1 + 0.25 * 2 = 1.5.
    EXPECT_EQ(stats::quantile_of_sorted(two, 0.25), 1.5);
    EXPECT_EQ(stats::quantile_of_sorted(two, 0.75), 2.5);
    EXPECT_FALSE(stats::interquartile_interval_of_sorted(std::vector<double>{7}));
    // A whole h picks that value itself, even an infinite one.
    std::vector<double> infinite = {1, 2, kInf, kInf, kInf};
    // Position 3 has an infinite neighbour on both sides; the usual a + t * (b - a) would take
    // infinity minus infinity and give NaN.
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
    // Dividing by n - 1 = 0 leaves 0 / 0, and the skewness divides by a spread of zero, so both
    // are undefined although the plain deviation is 0.
    EXPECT_TRUE(std::isnan(stats::corrected_standard_deviation(one)));
    EXPECT_TRUE(std::isnan(stats::skewness(one)));

    stats::Moments two = stats::central_moments(std::vector<double>{1, 3});
    EXPECT_TRUE(stats::population_mean_estimate(two));
    EXPECT_FALSE(stats::population_standard_deviation_estimate(two));
    EXPECT_FALSE(stats::population_variance_estimate(two));

    stats::Moments equal = stats::central_moments(std::vector<double>{5, 5, 5, 5});
    // The variance must be exactly 0. A tiny rounding remainder would turn the undefined skewness
    // into an arbitrary number.
    EXPECT_EQ(stats::variance(equal), 0);
    EXPECT_TRUE(std::isnan(stats::skewness(equal)));
}

TEST(Descriptive, NaNAndInfinitiesFollowIeeeRules) {
    std::vector<double> with_nan = {3, kNaN, 1, 2};
    std::vector<double> sorted = stats::sorted_copy(with_nan);
    EXPECT_TRUE(std::isnan(sorted.front()));
    // In order the list is NaN, 1, 2, 3, so the last element alone would give 3. The maximum has
    // to take notice of the NaN at the front.
    EXPECT_TRUE(std::isnan(stats::maximum_of_sorted(sorted)));
    EXPECT_TRUE(std::isnan(stats::minimum_of_sorted(sorted)));
    EXPECT_TRUE(std::isnan(stats::central_moments(with_nan).mean));

    std::vector<double> with_inf = {kInf, 1, 2};  // the shift is the first finite value
    stats::Moments m = stats::central_moments(with_inf);
    EXPECT_EQ(m.mean, kInf);
    // The deviation of the infinite value from an infinite mean is infinity minus infinity, so the
    // second moment is NaN while the mean is still infinite.
    EXPECT_TRUE(std::isnan(m.m2));
    std::vector<double> both = {kInf, -kInf};
    EXPECT_TRUE(std::isnan(stats::central_moments(both).mean));
    std::vector<double> sorted_inf = stats::sorted_copy(both);
    EXPECT_EQ(stats::minimum_of_sorted(sorted_inf), -kInf);
    EXPECT_EQ(stats::maximum_of_sorted(sorted_inf), kInf);
    EXPECT_TRUE(std::isnan(stats::median_of_sorted(sorted_inf)));
}

// Data whose differences or powers pass the largest double: every figure
// whose exact value is finite keeps 13 digits, and those beyond the range
// are infinite (written kInf below). Exact values for these doubles from Python's
// fractions.Fraction, square roots in mpmath at 40 digits.
TEST(Descriptive, EdgesOfTheDoubleRangeKeepEveryFiniteFigure) {
    // A variance can be infinite while its root is finite: a deviation of 7.3e307 has a square
    // near 5.4e615. That is why variance_finite is kept apart from the deviations.
    struct EdgeCase {
        std::vector<double> values;
        double mean, sd, corrected_sd, mean_uncertainty;
        double sd_estimate, sd_uncertainty;  // NaN: n < 3, not checked
        bool variance_finite;
    };
    const std::vector<EdgeCase> cases = {
        {{9e307, -9e307, 1},
         1.0 / 3,
         7.3484692283495347012e+307,
         9.000000000000000498e+307,
         5.1961524227066321681e+307,
         9.2812500000000005135e+307,
         1.4545454545454546259e+307,
         false},
        {{1e308, -1e308},
         0,
         1.000000000000000011e+308,
         1.4142135623730950643e+308,
         1.000000000000000011e+308,
         kNaN,
         kNaN,
         false},
        {{-1e308, 1e308},
         0,
         1.000000000000000011e+308,
         1.4142135623730950643e+308,
         1.000000000000000011e+308,
         kNaN,
         kNaN,
         false},
        // s is 1.9629909152447275287e+308 and its estimate 2.024334381346125264e+308.
        {{1.7e308, -1.7e308, -1.7e308},
         -5.6666666666666664628e+307,
         1.6027753706895076643e+308,
         kInf,
         1.1333333333333332926e+308,
         kInf,
         3.1725105700924889353e+307,
         false},
        // A tiny value between two that cancel is the whole mean.
        {{1e308, -1e308, 1e-300},
         3.3333333333333334169e-301,
         8.164965809277260417e+307,
         1.000000000000000011e+308,
         5.7735026918962577085e+307,
         1.0312500000000000113e+308,
         1.6161616161616161794e+307,
         false},
        {{1e300, 2e300, 3e300, 1e301},
         4.00000000000000021e+300,
         3.5355339059327378076e+300,
         4.082482904638630378e+300,
         2.041241452319315189e+300,
         4.2917781948831041621e+300,
         9.3262119749798236857e+299,
         false},
        {{1.7e308, 1.7e308, 1.7e308, 1.7e308}, 1.7e308, 0, 0, 0, kNaN, kNaN, true},
    };
    const auto expect_figure = [](double actual, double exact) {
        if (std::isinf(exact)) {
            EXPECT_EQ(actual, exact);
        } else {
            expect_13_digits(actual, exact);
        }
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values));
        const stats::Moments m = stats::central_moments(c.values);
        // The two-value lists cancel completely, so their mean must be 0 itself in either order of
        // the values, with no remainder from scaling.
        if (c.mean == 0) {
            EXPECT_EQ(m.mean, 0);
        } else {
            expect_13_digits(m.mean, c.mean);
        }
        expect_figure(stats::standard_deviation(m), c.sd);
        expect_figure(stats::corrected_standard_deviation(m), c.corrected_sd);
        // Each list above has at least two values, which this dereference relies on; a list of one
        // would have no estimate to point to.
        expect_figure(stats::population_mean_estimate(m)->uncertainty, c.mean_uncertainty);
        EXPECT_EQ(std::isfinite(stats::variance(m)), c.variance_finite);
        // This also skips the four equal values. Their variance is 0, so the check below that the
        // variance estimate is infinite would fail for them.
        if (!std::isnan(c.sd_estimate)) {
            const auto sd = *stats::population_standard_deviation_estimate(m);
            expect_figure(sd.estimate, c.sd_estimate);
            expect_figure(sd.uncertainty, c.sd_uncertainty);
            EXPECT_TRUE(std::isinf(stats::population_variance_estimate(m)->estimate));
        }
    }
    // The quartiles of two values more than the largest double apart.
    const auto iqr = *stats::interquartile_interval_of_sorted(std::vector<double>{-1e308, 1e308});
    // The two ends are 2e308 apart, which overflows, yet a quarter of the way is -1e308 + 0.25 *
    // 2e308 = -5e307.
    expect_13_digits(iqr.left, -5e307);
    expect_13_digits(iqr.right, 5e307);
}

// Random lists that mix magnitudes from 1e-300 to the largest doubles, of
// both signs: the mean and the standard deviation against 100-digit
// arithmetic (Boost.Multiprecision) over the same doubles.
TEST(Descriptive, MixedMagnitudesAgreeWithWideArithmetic) {
    using testing_support::Wide;
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<int> size(2, 12);
    // 1.79e308 is just under the largest double, about 1.798e308, so the top exponent cannot
    // produce an infinity.
    std::uniform_real_distribution<double> mantissa(-1.79, 1.79);
    std::uniform_int_distribution<int> exponent_choice(0, 3);
    // exponent_choice draws 0 to 3 as an index into this array, so its range and the array must
    // change together.
    const int exponents[] = {308, 200, 0, -300};
    for (int round = 0; round < 300; ++round) {
        std::vector<double> values(static_cast<std::size_t>(size(random)));
        for (double& x : values)
            x = mantissa(random) * std::pow(10.0, exponents[exponent_choice(random)]);
        Wide sum = 0;
        for (double x : values) sum += Wide(x);
        const Wide mean = sum / values.size();
        Wide squares = 0;
        for (double x : values) squares += (Wide(x) - mean) * (Wide(x) - mean);
        const double exact_mean = static_cast<double>(mean);
        const double exact_sd = static_cast<double>(sqrt(squares / values.size()));
        SCOPED_TRACE(testing::PrintToString(values));
        const stats::Moments m = stats::central_moments(values);
        expect_13_digits(m.mean, exact_mean);
        if (std::isfinite(exact_sd)) expect_13_digits(stats::standard_deviation(m), exact_sd);
    }
}

// Skewness on skewed data, so that a wrong sign or power shows. R: with
// sk <- function(x) { m <- mean(x); mean((x - m)^3) / mean((x - m)^2)^1.5 }
TEST(Descriptive, SkewnessOfSkewedData) {
    // For {1, 1, 1, 1, 5} the mean is 1.8, the third moment (4 * -0.512 + 32.768) / 5 = 6.144 and
    // the variance 2.56. Then 6.144 / 2.56^1.5 = 6.144 / 4.096 = 1.5.
    const std::vector<std::pair<std::vector<double>, double>> cases = {
        {{1, 2, 3, 10}, 1.0182337649086284},          // R: sk(c(1, 2, 3, 10))
        {{1, 1, 1, 1, 5}, 1.5},                       // R: sk(c(1, 1, 1, 1, 5))
        {{-7, 0.5, 1, 2, 2.5}, -1.3468038256866279},  // R: sk(c(-7, 0.5, 1, 2, 2.5))
        // The first case times 1e300: scaled moments give the same value.
        // Python fractions.Fraction with mpmath at 40 digits: 1.0182337649086284351
        {{1e300, 2e300, 3e300, 1e301}, 1.0182337649086284351},
    };
    for (const auto& [values, expected] : cases)
        expect_13_digits(stats::skewness(stats::central_moments(values)), expected);
}

}  // namespace
