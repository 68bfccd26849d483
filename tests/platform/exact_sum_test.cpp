#include "platform/stats/exact_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The mean through each of its paths: the quick compensated sum, the
// cascaded one under cancellation, the exact partials under extreme
// cancellation, and the scaled sum when the sum overflows. Exact means of
// these doubles from Python's fractions.Fraction, rounded to a double.
TEST(ExactSum, MeansThroughEveryPath) {
    struct MeanCase {
        std::string what;
        std::vector<double> values;
        double mean;
    };
    const std::vector<MeanCase> cases = {
        {"no cancellation", {1, 2, 3, 4}, 2.5},
        {"three scales that cancel", {1e40, 1, 1e20, -1e40, -1e20}, 0.2},
        {"a tiny value between two that cancel", {1e300, 1e-300, -1e300}, 3.3333333333333334e-301},
        {"the rounding errors of 0.1 are the mean",
         {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, -1.0},
         5.046468293750712e-18},
        {"a sum past the largest double", {1e308, 1e308, -1e308}, 3.333333333333333e+307},
        {"equal values at the top of the range", std::vector<double>(7, 1.7e308), 1.7e308},
        {"subnormal values", {2.5, -1e-310, 1e-310}, 0.8333333333333334},
    };
    for (const MeanCase& c : cases) {
        const double mean = stats::to_double(stats::exact_mean(c.values));
        EXPECT_NEAR(mean, c.mean, std::fabs(c.mean) * 1e-15) << c.what;
    }
}

TEST(ExactSum, InfinitiesAndNaNAddAsIeeeSays) {
    EXPECT_EQ(stats::exact_mean(std::vector<double>{kInf, 1}).hi, kInf);
    EXPECT_EQ(stats::exact_mean(std::vector<double>{-kInf, 1e308, 1e308}).hi, -kInf);
    EXPECT_TRUE(std::isnan(stats::exact_mean(std::vector<double>{kInf, -kInf}).hi));
    EXPECT_TRUE(std::isnan(stats::exact_mean(std::vector<double>{}).hi));
}

// Data of ordinary size are not scaled; beyond 2^200 or all below 2^-200
// the largest magnitude comes into [0.5, 1).
TEST(ExactSum, ScaleExponentOnlyAtTheEdges) {
    EXPECT_EQ(stats::scale_exponent(std::vector<double>{1e60, -3, 0}), 0);
    EXPECT_EQ(stats::scale_exponent(std::vector<double>{0, 0}), 0);
    EXPECT_EQ(stats::scale_exponent(std::vector<double>{kInf, 1}), 0);
    EXPECT_EQ(stats::scale_exponent(std::vector<double>{1, -1e308}), 1024);
    EXPECT_EQ(stats::scale_exponent(std::vector<double>{1e-300, -3e-300}), -994);
}

}  // namespace
