#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/stats/linear_regression.h"
#include "platform/stats/one_sample.h"
#include "platform/stats/one_way_anova.h"
#include "platform/stats/pearson_correlation.h"
#include "platform/stats/two_sample.h"
#include "support/relative.h"

namespace {

using testing_support::expect_relative;
using List = std::vector<double>;

// Multiplying by a power of two is exact, and these statistics do not change
// when their data are scaled: data pushed to the edges of the double range,
// where differences and squares of the values overflow, must give the
// values R gives for the small data.
List times_two_to(const List& values, int exponent) {
    List scaled;
    for (double x : values) scaled.push_back(std::ldexp(x, exponent));
    return scaled;
}

const List kA = {1, 2, 4, 8, 9};
const List kB = {2, 3, 3, 5, 12};

struct ScaleFreeCase {
    std::string what;
    std::function<double(const List&, const List&)> statistic;
    double r_value;
};

TEST(RangeEdges, ScaleFreeStatisticsKeepTheirDigits) {
    const std::vector<ScaleFreeCase> cases = {
        // R: t.test(c(1, 2, 4, 8, 9), c(2, 3, 3, 5, 12), var.equal = TRUE)$statistic
        {"Student t",
         [](const List& a, const List& b) { return stats::student_t_test(a, b)->statistic; },
         -0.082760588860236864},
        // R: t.test(c(1, 2, 4, 8, 9), c(2, 3, 3, 5, 12), paired = TRUE)$statistic
        {"paired t",
         [](const List& a, const List& b) { return stats::paired_t_test(a, b)->statistic; },
         -0.19611613513818402},
        // R: cor(c(1, 2, 4, 8, 9), c(2, 3, 3, 5, 12))
        {"Pearson r",
         [](const List& a, const List& b) { return stats::pearson_correlation(a, b)->statistic; },
         0.8289673268103589},
        // R: summary(aov(v ~ g, data.frame(v = c(1, 2, 4, 8, 9, 2, 3, 3, 5, 12),
        //    g = factor(rep(1:2, c(5, 5))))))[[1]][1, 4]; the F of two groups
        //    is the square of Student's t.
        {"ANOVA F",
         [](const List& a, const List& b) {
             return stats::one_way_anova(std::vector<List>{a, b})->f_test.statistic;
         },
         0.082760588860236864 * 0.082760588860236864},
        // R: coef(lm(c(2, 3, 3, 5, 12) ~ c(1, 2, 4, 8, 9)))[2]
        {"regression slope",
         [](const List& a, const List& b) {
             return stats::linear_regression(a, b)->slope.estimate;
         },
         0.94488188976377963},
    };
    for (const ScaleFreeCase& c : cases) {
        for (int exponent : {0, 1015, -1000}) {
            SCOPED_TRACE(c.what + " scaled by 2^" + std::to_string(exponent));
            expect_relative(c.statistic(times_two_to(kA, exponent), times_two_to(kB, exponent)),
                            c.r_value, 1e-13);
        }
    }
}

// The same data with both signs at the edges of the range.
TEST(RangeEdges, BothSignsAtTheEdges) {
    const List a = {1.5e308, -1.5e308, 1e308};
    const List b = {-1e308, 1.6e308, 1.2e308};
    const List a_small = {1.5, -1.5, 1};
    const List b_small = {-1, 1.6, 1.2};
    // Scaled by ten to the 308: the decimal inputs are not exact multiples,
    // so compare with the small data to 12 digits.
    expect_relative(stats::student_t_test(a, b)->statistic,
                    stats::student_t_test(a_small, b_small)->statistic, 1e-12);
    expect_relative(stats::paired_t_test(a, b)->statistic,
                    stats::paired_t_test(a_small, b_small)->statistic, 1e-12);
    // R: (mean(c(1.5, -1.5, 1)) - 1) / (1.5 / sqrt(3))
    expect_relative(stats::z_test(a, 1e308, 1.5e308)->statistic, -0.76980035891950105, 1e-12);
    const auto regression = stats::linear_regression(a, b);
    ASSERT_TRUE(regression);
    // R: coef(lm(c(-1, 1.6, 1.2) ~ c(1.5, -1.5, 1))), the intercept times 1e308
    expect_relative(regression->intercept.estimate, 0.81290322580645169 * 1e308, 1e-12);
    expect_relative(regression->slope.estimate, -0.63870967741935492, 1e-12);
    // The sums of squares of y pass the largest double.
    EXPECT_TRUE(std::isinf(regression->table.total.sum_of_squares));

    // Differences of 3.1e308 and 2.5e308 are no tie. R: d <- c(-3.1, 2.5, 0.5);
    // sum(rank(abs(d), ties.method = "first")[d > 0])
    EXPECT_EQ(
        stats::wilcoxon_signed_rank_test(List{-1.5e308, 1.5e308, 1}, List{1.6e308, -1e308, 0.5})
            ->statistic,
        3);
}

// Large values with small differences: a double rounds each aₖ - bₖ, a
// double-double does not. Exact t from Python's fractions.Fraction over
// these doubles, the square root in mpmath at 40 digits.
TEST(RangeEdges, PairedDifferencesAreTakenExactly) {
    const List a = {1e16 + 2, 1e16 + 4, 1e16 + 8, 1e16 + 16};
    const List b = {0.5, 1.5, 0.25, 3.75};
    expect_relative(stats::paired_t_test(a, b)->statistic, 4010037656936686.4928, 1e-13);
}

}  // namespace
