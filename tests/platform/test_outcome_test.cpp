/*
 * Checks how a p value is formed from tail probabilities, by a continuous and a discrete rule, and
 * how results are printed. Expected values follow by hand from small fractions, and the printed
 * strings are compared byte for byte in an invariant and a German culture.
 */
#include "platform/stats/test_outcome.h"

#include <gtest/gtest.h>

#include "platform/number_culture.h"
#include "platform/stats/printed_forms.h"

namespace {

using stats::TailKind;

// The last argument says on which side of the centre the statistic lies. Two-tailed doubles the
// tail on that side: true takes 2 · 0.2 = 0.4, false takes 2 · 0.1 = 0.2.
TEST(TestOutcome, ContinuousRuleUsesTheTailOnTheStatisticsSide) {
    // P(X <= x) = 0.2, P(X >= x) = 0.8 for an x below the median.
    EXPECT_DOUBLE_EQ(stats::continuous_p(TailKind::LeftTailed, 0.2, 0.8, true), 0.2);
    EXPECT_DOUBLE_EQ(stats::continuous_p(TailKind::RightTailed, 0.2, 0.8, true), 0.8);
    EXPECT_DOUBLE_EQ(stats::continuous_p(TailKind::TwoTailed, 0.2, 0.8, true), 0.4);
    EXPECT_DOUBLE_EQ(stats::continuous_p(TailKind::TwoTailed, 0.9, 0.1, false), 0.2);
    EXPECT_EQ(stats::continuous_p(TailKind::TwoTailed, 0.5, 0.5, false), 1.0);
}

TEST(TestOutcome, DiscreteRuleCountsHalfThePointProbability) {
    // Binomial(4, 1/2) at W = 4: P(X < 4) = 15/16, P(X = 4) = 1/16, P(X > 4) = 0.
    EXPECT_DOUBLE_EQ(stats::mid_p(TailKind::TwoTailed, 15.0 / 16, 1.0 / 16, 0, false), 0.0625);
    // Half the point, 1/32, joins the upper tail of 0; the left tail is 15/16 + 1/32 = 31/32.
    EXPECT_DOUBLE_EQ(stats::mid_p(TailKind::RightTailed, 15.0 / 16, 1.0 / 16, 0, false), 1.0 / 32);
    EXPECT_DOUBLE_EQ(stats::mid_p(TailKind::LeftTailed, 15.0 / 16, 1.0 / 16, 0, false), 31.0 / 32);
    // Binomial(6, 1/2) at its mean 3: P(X < 3) = P(X > 3) = 22/64, P(X = 3) = 20/64.
    EXPECT_EQ(stats::mid_p(TailKind::TwoTailed, 22.0 / 64, 20.0 / 64, 22.0 / 64, false), 1.0);
}

TEST(TestOutcome, PrintedForms) {
    const auto& en = platform::NumberCulture::invariant();
    auto de = *platform::NumberCulture::for_tag("de-DE");
    EXPECT_EQ(stats::tail_name(TailKind::LeftTailed), "LeftTailed");
    EXPECT_EQ(stats::tail_name(TailKind::RightTailed), "RightTailed");
    EXPECT_EQ(stats::tail_name(TailKind::TwoTailed), "TwoTailed");
    EXPECT_EQ(stats::format_estimate({3, 0.7071067811865476}, en), "3 \xC2\xB1 0.707106781186548");
    EXPECT_EQ(stats::format_interval({2, 4}, en), "[2,4]");
    // The separator stays a comma when the decimal mark is one too, so this text cannot be split
    // back into its two bounds.
    EXPECT_EQ(stats::format_interval({2.5, 4.75}, de), "[2,5,4,75]");
    EXPECT_EQ(stats::format_estimate({1.2e-7, 1e15}, de), "1,2E-07 \xC2\xB1 1E+15");
}

}  // namespace
