/*
 * Checks the Shapiro-Wilk, Levene and Welch routines of the statistics layer against figures
 * worked out beforehand in R, and checks the inputs they must turn down. The agreement tests walk
 * a table of cases, require a result before reading it, then compare statistic, degrees of freedom
 * and p within relative tolerances. The refusal tests feed samples that are too small, constant or
 * not finite and expect an empty result; for Shapiro-Wilk the reason is compared too. One further
 * test needs no reference: it compares Shapiro-Wilk with itself on moved and scaled data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/stats/levene.h"
#include "platform/stats/shapiro_wilk.h"
#include "platform/stats/welch.h"
#include "support/relative.h"

namespace {

using testing_support::expect_relative;
using Groups = std::vector<std::vector<double>>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A deterministic sample of 5000 whole numbers: a sum of residues.
std::vector<double> residue_sample(int terms) {
    std::vector<double> x;
    for (int i = 1; i <= 5000; ++i) {
        double value = (i * 37) % 101 + (i * 13) % 17;
        if (terms > 2) value += (i * 7) % 23 + (i * 29) % 31;
        x.push_back(value);
    }
    return x;
}

// An expected p of exactly 0 switches the comparison from relative to exact.
struct ShapiroCase {
    std::vector<double> values;
    double w, p;
};

// The samples run from three values to 5000, the smallest and largest sizes the refusal test below
// leaves open.
TEST(ShapiroWilk, AgreesWithTheReference) {
    std::vector<double> squares;
    for (int i = 1; i <= 20; ++i) squares.push_back(i * i);
    // R 4.2.2: r <- shapiro.test(x); sprintf("%.17g", c(r$statistic, r$p.value))
    const std::vector<ShapiroCase> cases = {
        {{1, 2, 4}, 0.96428571428571419, 0.6368868450289632},  // x <- c(1, 2, 4): exact p
        {{1, 1, 2}, 0.75, 0},                                   // c(1, 1, 2): the least W of three
        {{2.1, 3.4, 1.9, 5.6, 4.4}, 0.93208493960152361, 0.61065590505509537},
        {{1, 2, 2, 3, 3, 3, 10}, 0.68190291350231813, 0.0023446747065650176},  // ties
        {{1, 1, 1, 1, 2}, 0.55218168308690352, 0.00013097817585188128},
        // n = 11 and 12 stand either side of the change of transform.
        {{12.5, 14.1, 13.3, 15.2, 11.8, 14.9, 16.2, 15.7, 17.3, 10.2, 9.8},
         0.95931047424850835, 0.76305772198083366},
        {{12.5, 14.1, 13.3, 15.2, 11.8, 14.9, 16.2, 15.7, 17.3, 10.2, 9.8, 11.7},
         0.96457197776414916, 0.84653583283883038},
        {squares, 0.90613062847654635, 0.053809588828203907},  // (1:20)^2
        // i <- 1:5000; (i*37) %% 101 + (i*13) %% 17
        {residue_sample(2), 0.96449895957570242, 2.2223028990227173e-33},
        // ... + (i*7) %% 23 + (i*29) %% 31
        {residue_sample(4), 0.98298882180301184, 4.5424723222891559e-24},
    };
    for (const ShapiroCase& c : cases) {
        // The size alone does not tell the cases apart, as two have five values, so the first
        // value is shown as well. Reading it means a case here must not be empty.
        SCOPED_TRACE(testing::Message() << "n " << c.values.size() << " first " << c.values[0]);
        const stats::ShapiroWilkResult result = stats::shapiro_wilk(c.values);
        ASSERT_TRUE(result.outcome);
        // W is held tighter than p, because far in the tail, as at 2e-33, a tiny error in W grows
        // into a much larger relative error in p.
        expect_relative(result.outcome->statistic, c.w, 1e-13);
        // A relative tolerance leaves no room around zero, so the least W of three values, 0.75,
        // must give a p of exactly 0.
        if (c.p == 0)
            EXPECT_EQ(result.outcome->p, 0);
        else
            expect_relative(result.outcome->p, c.p, 1e-10);
        // Small values of W speak against normality, so p is the lower tail.
        EXPECT_EQ(result.outcome->tails, stats::TailKind::LeftTailed);
    }
}

// W is unchanged by a shift or a positive scale, and the routine must not count on sorted input.
TEST(ShapiroWilk, OrderAndScaleDoNotMatter) {
    const std::vector<double> values = {2.1, 3.4, 1.9, 5.6, 4.4, 4.0, 1.2};
    std::vector<double> moved;
    // Multiplying by 1024, a power of two, is exact in binary, but adding 7 can round, hence
    // tolerances below instead of equality.
    for (auto it = values.rbegin(); it != values.rend(); ++it) moved.push_back(*it * 1024 + 7);
    const auto a = stats::shapiro_wilk(values);
    const auto b = stats::shapiro_wilk(moved);
    ASSERT_TRUE(a.outcome && b.outcome);
    expect_relative(b.outcome->statistic, a.outcome->statistic, 1e-14);
    expect_relative(b.outcome->p, a.outcome->p, 1e-12);
    // Values whose range is beyond the largest double.
    std::vector<double> huge;
    // Every value stays finite while the range does not: 5.6 becomes about 1.05e308 and 1.2 about
    // -1.15e308, some 2.2e308 apart, against a largest double near 1.8e308. A plain maximum minus
    // minimum would overflow to infinity.
    for (double x : values) huge.push_back((x - 3.5) * 5e307);
    const auto c = stats::shapiro_wilk(huge);
    ASSERT_TRUE(c.outcome);
    expect_relative(c.outcome->statistic, a.outcome->statistic, 1e-12);
}

TEST(ShapiroWilk, RefusesWhatItCannotTake) {
    // The 5001 values are also all equal, yet the expected reason is TooMany, so the size limit
    // has to be tested before the spread.
    const struct {
        std::vector<double> values;
        stats::ShapiroWilkRefusal why;
    } cases[] = {
        {{}, stats::ShapiroWilkRefusal::TooFew},
        {{1, 2}, stats::ShapiroWilkRefusal::TooFew},
        {std::vector<double>(5001, 1.0), stats::ShapiroWilkRefusal::TooMany},
        {{1, 2, kNaN}, stats::ShapiroWilkRefusal::NotFinite},
        {{1, 2, kInf, 4}, stats::ShapiroWilkRefusal::NotFinite},
        {{3, 3, 3, 3}, stats::ShapiroWilkRefusal::AllEqual},
    };
    for (const auto& c : cases) {
        const stats::ShapiroWilkResult result = stats::shapiro_wilk(c.values);
        EXPECT_FALSE(result.outcome) << c.values.size();
        EXPECT_EQ(result.refusal, c.why) << c.values.size();
    }
}

// With k groups and n values in total, fit_df is k - 1 and residual_df is n - k: the two groups of
// 4 and 3 values give 1 and 5.
struct LeveneCase {
    Groups groups;
    stats::LeveneCentre centre;
    std::int64_t fit_df, residual_df;
    double f, p;
};

TEST(Levene, AgreesWithTheReference) {
    const Groups two = {{2.1, 3.4, 1.9, 5.6}, {4.4, 6.1, 5.2}};
    const Groups three = {{2.1, 3.4, 1.9, 5.6}, {4.4, 6.1, 5.2}, {12.5, 14.1, 13.3, 15.2, 11.8}};
    // The outliers 10, 9 and 9 make the choice of centre matter: F is about 3.87 around the means
    // but 1.03 around the medians, so a mix-up of the two shows clearly.
    const Groups tied = {{1, 2, 2, 3, 3, 3, 10}, {4, 4, 4, 5}, {1, 1, 2, 2, 9, 9}};
    using enum stats::LeveneCentre;
    // R 4.2.2, car 3.1: y <- unlist(gs); g <- factor(rep(seq_along(gs), lengths(gs)));
    // r <- car::leveneTest(y ~ g, center = mean (or median)); r$Df, r$`F value`, r$`Pr(>F)`
    const std::vector<LeveneCase> cases = {
        {two, Mean, 1, 5, 1.342472033742895, 0.29892571108412302},
        {two, Median, 1, 5, 1.0192820761581374, 0.35902201249346116},
        {three, Mean, 2, 9, 0.72939345142902157, 0.50865741264650055},
        {three, Median, 2, 9, 0.59773351648351758, 0.57050470623832894},
        {tied, Mean, 2, 14, 3.8686096818541893, 0.045969346814848433},
        {tied, Median, 2, 14, 1.029181499864765, 0.38281359553465671},
    };
    for (const LeveneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groups.size() << " groups, median "
                                        << (c.centre == Median));
        const auto result = stats::levene_test(c.groups, c.centre);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->table.fit.degrees_of_freedom, c.fit_df);
        EXPECT_EQ(result->table.residual.degrees_of_freedom, c.residual_df);
        expect_relative(result->f_test.statistic, c.f, 1e-12);
        expect_relative(result->f_test.p, c.p, 1e-11);
    }
}

TEST(Levene, RefusesWhatItCannotTake) {
    // Without any deviation F would be 0/0, and two groups of one value leave n - k = 0 to divide
    // by.
    const Groups cases[] = {
        {{1, 2, 3}},                      // one group
        {{1, 2, 3}, {}},                  // an empty group
        {{1, 2, kNaN}, {4, 5, 6}},        // not a number
        {{1, 2, kInf}, {4, 5, 6}},        // infinite
        {{2, 2, 2}, {5, 5}},              // no deviation at all
        {{1}, {2}},                       // no residual degrees of freedom
    };
    for (const Groups& groups : cases) {
        // Both centres must refuse the same input, so a check added to one path alone fails here.
        EXPECT_FALSE(stats::levene_test(groups, stats::LeveneCentre::Mean)) << groups.size();
        EXPECT_FALSE(stats::levene_test(groups, stats::LeveneCentre::Median)) << groups.size();
    }
}

// The difference is taken as a minus b, which fixes the signs of t and of the interval. In the
// first case the means are 3 and 6 and the squared standard error is 2.5/5 + 10/5 = 2.5, so t =
// -3/√2.5 ≈ -1.897, and the limits lie evenly around -3.
struct WelchTCase {
    std::vector<double> a, b;
    double confidence, t, df, p, lower, upper;
};

TEST(WelchT, AgreesWithTheReference) {
    // R 4.2.2: r <- t.test(a, b, conf.level = cl);
    // sprintf("%.17g", c(r$statistic, r$parameter, r$p.value, r$conf.int))
    const std::vector<WelchTCase> cases = {
        {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, 0.95, -1.8973665961010275, 5.882352941176471,
         0.10753119493062718, -6.887741643736975, 0.88774164373697484},
        {{2.1, 3.4, 1.9, 5.6}, {4.4, 6.1, 5.2}, 0.95, -2.0186896526383311, 4.5703004509508203,
         0.10486542670816364, -4.5820122208299408, 0.61534555416327374},
        {{2.1, 3.4, 1.9, 5.6}, {4.4, 6.1, 5.2}, 0.99, -2.0186896526383311, 4.5703004509508203,
         0.10486542670816364, -6.1436217654488763, 2.1769550987822095},
        // Very unequal spreads and sizes.
        {{1, 1, 1, 2}, {10, 30, 50, 70, 90, 110}, 0.9, -3.8455753174849328, 5.0026783319501371,
         0.012042880624054959, -89.530854089683871, -27.96914591031614},
    };
    for (const WelchTCase& c : cases) {
        // Two cases share their samples and differ in confidence alone: t, df and p must stay the
        // same while the interval widens.
        SCOPED_TRACE(testing::Message() << "first " << c.a[0] << " confidence " << c.confidence);
        const auto result = stats::welch_t_test(c.a, c.b, c.confidence);
        ASSERT_TRUE(result);
        expect_relative(result->t_test.statistic, c.t, 1e-13);
        expect_relative(result->degrees_of_freedom, c.df, 1e-13);
        expect_relative(result->t_test.p, c.p, 1e-11);
        expect_relative(result->interval.left, c.lower, 1e-11);
        expect_relative(result->interval.right, c.upper, 1e-11);
        EXPECT_EQ(result->t_test.tails, stats::TailKind::TwoTailed);
    }
}

TEST(WelchT, RefusesWhatItCannotTake) {
    // Either sample with a single value has no variance, and two constant samples make the
    // standard error zero. The confidence must lie strictly between 0 and 1; both ends are
    // refused.
    const struct {
        std::vector<double> a, b;
        double confidence;
    } cases[] = {
        {{1}, {2, 3}, 0.95},     {{1, 2}, {3}, 0.95},        {{1, kNaN}, {2, 3}, 0.95},
        {{1, 2}, {kInf, 3}, 0.95}, {{4, 4}, {5, 5, 5}, 0.95}, {{1, 2}, {3, 4}, 1.0},
        {{1, 2}, {3, 4}, 0.0},
    };
    for (const auto& c : cases) EXPECT_FALSE(stats::welch_t_test(c.a, c.b, c.confidence));
}

struct WelchAnovaCase {
    Groups groups;
    double f, numerator_df, denominator_df, p;
};

// The two-group case ties this test to the t-test above: -2.01869² ≈ 4.0751, with the same p and
// the same denominator degrees of freedom up to rounding.
TEST(WelchAnova, AgreesWithTheReference) {
    // R 4.2.2: y <- unlist(gs); g <- factor(rep(seq_along(gs), lengths(gs)));
    // r <- oneway.test(y ~ g); sprintf("%.17g", c(r$statistic, r$parameter, r$p.value))
    const std::vector<WelchAnovaCase> cases = {
        // Two groups: F is Welch's t squared.
        {{{2.1, 3.4, 1.9, 5.6}, {4.4, 6.1, 5.2}}, 4.0751079136690667, 1, 4.5703004509508185,
         0.10486542670816357},
        {{{2.1, 3.4, 1.9, 5.6}, {4.4, 6.1, 5.2}, {12.5, 14.1, 13.3, 15.2, 11.8}},
         64.158021635515169, 2, 5.6940655340088329, 0.00012436041633746568},
        {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 23.142857142857142, 2, 4, 0.0063274793388429784},
        {{{1, 2, 2, 3, 3, 3, 10}, {4, 4, 4, 5}, {1, 1, 2, 2, 9, 9}, {20, 22}}, 66.863116973907097,
         3, 4.0263516252708476, 0.00068647254683762264},
    };
    for (const WelchAnovaCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groups.size() << " groups, F " << c.f);
        const auto result = stats::welch_anova(c.groups);
        ASSERT_TRUE(result);
        expect_relative(result->f_test.statistic, c.f, 1e-12);
        // The numerator is the number of groups less one, a whole number, so it is compared
        // exactly; the denominator is fractional and gets a tolerance.
        EXPECT_EQ(result->numerator_df, c.numerator_df);
        expect_relative(result->denominator_df, c.denominator_df, 1e-12);
        expect_relative(result->f_test.p, c.p, 1e-10);
        EXPECT_EQ(result->f_test.tails, stats::TailKind::RightTailed);
    }
}

TEST(WelchAnova, RefusesWhatItCannotTake) {
    // Groups are weighted by size over variance, so one constant group is enough to refuse, and a
    // group of one value has no variance to use.
    const Groups cases[] = {
        {{1, 2, 3}},                // one group
        {{1, 2, 3}, {4}},           // a group of one value
        {{1, 2, 3}, {4, 4, 4}},     // a group without spread
        {{1, 2, kNaN}, {4, 5, 6}},  // not a number
        {{1, 2, 3}, {4, kInf}},     // infinite
    };
    for (const Groups& groups : cases) EXPECT_FALSE(stats::welch_anova(groups)) << groups.size();
}

}  // namespace
