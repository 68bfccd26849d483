#include "platform/stats/exact_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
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

namespace {

// SumK (K = 4) as Ogita, Rump and Oishi write it: three passes over a copy
// of the terms, then the plain sum of the errors. The sum of cancelling
// values must come out of the copy-free passes the same to the last bit.
stats::DoubleDouble sum_k_over_a_copy(std::vector<double> terms) {
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 1; i < terms.size(); ++i) {
            const double next = terms[i] + terms[i - 1];
            const double part = next - terms[i];
            terms[i - 1] = (terms[i] - (next - part)) + (terms[i - 1] - part);
            terms[i] = next;
        }
    }
    double errors = 0;
    for (std::size_t i = 0; i + 1 < terms.size(); ++i) errors += terms[i];
    return stats::DoubleDouble{terms.back(), 0} + stats::DoubleDouble{errors, 0};
}

TEST(ExactSum, CancellingSumsAgreeWithSumKOverACopy) {
    std::mt19937_64 random(18);
    std::normal_distribution<double> noise(0, 1);
    for (std::size_t pairs : {1000u, 20000u, 50001u}) {
        // Pairs of x and -x with noise: too much cancellation for the quick
        // compensated sum, not enough to need the partials.
        std::vector<double> values;
        for (std::size_t i = 0; i < pairs; ++i) {
            const double big = 1e10 * (1 + noise(random) * 1e-3);
            values.push_back(big);
            values.push_back(-big + noise(random));
        }
        const stats::DoubleDouble expected =
            sum_k_over_a_copy(values) / static_cast<double>(values.size());
        const stats::DoubleDouble mean = stats::exact_mean(values);
        EXPECT_EQ(mean.hi, expected.hi) << pairs;
        EXPECT_EQ(mean.lo, expected.lo) << pairs;
    }
}

}  // namespace
