#include "platform/stats/effect_sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/stats/noncentral_intervals.h"

namespace {

using stats::EffectEstimate;
using stats::ValueInterval;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The noncentralities, from R by root finding on its own distribution
// functions, to 14 digits:
//   t:  uniroot(function(d) pt(t, df, d) - p, ..., tol = 1e-14) for
//       p = 0.975 (lower) and 0.025 (upper);
//   F:  uniroot(function(l) pf(f, d1, d2, l) - p, c(0, 500), tol = 1e-14),
//       0 where pf(f, d1, d2) <= p;
//   χ²: the same with pchisq(x, df, l).
// R's pnt warns that full precision may not be reached for the two t cases
// marked below, so those are held to 7 digits; R's noncentral F and χ² sum
// their series to 1e-9, so those are held to 8.
TEST(NoncentralIntervals, InvertTheDistributionsAsRDoes) {
    struct Case {
        const char* what;
        std::optional<ValueInterval> (*interval)(double, double, double, double);
        double statistic, df1, df2, level, left, right, tolerance;
    };
    auto t = [](double x, double df, double, double level) {
        return stats::t_noncentrality_interval(x, df, level);
    };
    auto chi = [](double x, double df, double, double level) {
        return stats::chi_squared_noncentrality_interval(x, df, level);
    };
    const Case cases[] = {
        {"t 2.5 df 10 (pnt warns)", t, 2.5, 10, 0, .95, 0.214564023896961, 4.69123088346561, 1e-7},
        {"t -1.2 df 5", t, -1.2, 5, 0, .95, -3.23847476412057, 0.939900918574137, 1e-10},
        {"t 0 df 30 at 90%", t, 0, 30, 0, .90, -1.64485362695148, 1.64485362695147, 1e-10},
        {"t 8 df 3 (pnt warns)", t, 8, 3, 0, .95, 1.73737274034681, 14.3784547748149, 1e-7},
        {"F 4.2 (2, 27): the lower bound at 0", stats::f_noncentrality_interval, 4.2, 2, 27, .95,
         0, 23.5404960355086, 1e-8},
        {"F 0.5 (3, 20)", stats::f_noncentrality_interval, 0.5, 3, 20, .95, 0, 6.94892788924028,
         1e-8},
        {"F 0.01 (2, 10): both bounds at 0", stats::f_noncentrality_interval, 0.01, 2, 10, .95, 0,
         0, 1e-8},
        {"F 25 (3, 40)", stats::f_noncentrality_interval, 25, 3, 40, .95, 33.0988996555266,
         126.797600311317, 1e-8},
        {"chi-square 7.8 df 3", chi, 7.8, 3, 0, .95, 0, 19.9632289542097, 1e-8},
        {"chi-square 0.2 df 1", chi, 0.2, 1, 0, .95, 0, 5.60248509572165, 1e-8},
        {"chi-square 30 df 4", chi, 30, 4, 0, .95, 9.97588627576685, 51.8101394052658, 1e-8},
    };
    for (const Case& c : cases) {
        std::optional<ValueInterval> got = c.interval(c.statistic, c.df1, c.df2, c.level);
        ASSERT_TRUE(got) << c.what;
        EXPECT_NEAR(got->left, c.left, c.tolerance * std::max(1.0, std::abs(c.left))) << c.what;
        EXPECT_NEAR(got->right, c.right, c.tolerance * std::max(1.0, std::abs(c.right))) << c.what;
    }
}

TEST(NoncentralIntervals, RefuseWhatCannotBeInverted) {
    EXPECT_FALSE(stats::t_noncentrality_interval(INFINITY, 10, .95));
    EXPECT_FALSE(stats::t_noncentrality_interval(kNaN, 10, .95));
    EXPECT_FALSE(stats::t_noncentrality_interval(2, 0, .95));
    EXPECT_FALSE(stats::t_noncentrality_interval(2, 10, 1));
    EXPECT_FALSE(stats::f_noncentrality_interval(-1, 2, 10, .95));
    EXPECT_FALSE(stats::chi_squared_noncentrality_interval(3, 0, .95));
}

// effectsize 0.8.3 finds the noncentralities by optim(), to about 5 or 6
// digits (Cramer's V's upper bound below is 0.652463414751642 there and
// 0.652465862362499 by sqrt(uniroot(function(l) pchisq(6.82753367955574, 2,
// l) - 0.025, c(0, 100), tol = 1e-14)$root / 46), which is ours); the
// estimates themselves agree to the last digit.
void expect_estimate(const EffectEstimate& got, double value, double left, double right,
                     const char* what) {
    EXPECT_NEAR(got.value, value, 1e-12 * std::max(1.0, std::abs(value))) << what;
    ASSERT_TRUE(got.interval) << what;
    EXPECT_NEAR(got.interval->left, left, 5e-6) << what;
    EXPECT_NEAR(got.interval->right, right, 5e-6) << what;
}

// The data of the references, in R:
//   x <- c(5.1, 4.8, 6.2, 5.9, 5.5, 6.8, 5.0, 6.1); y <- c(4.2, 4.9, 5.0, 3.8, 4.4, 5.2)
//   p1 <- c(10, 12, 9, 14, 11, 13); p2 <- c(8, 11, 9, 10, 9, 12)
TEST(EffectSizes, StandardisedDifferencesMatchEffectsize) {
    // t.test(x, y, var.equal = TRUE)$statistic; effectsize::cohens_d(x, y)
    const double t_two = 3.19496356908685;
    const EffectEstimate d = stats::cohens_d_two_samples(t_two, 8, 6, .95);
    expect_estimate(d, 1.725477536009299, 0.440852729803842, 2.959921043787641, "d, two samples");
    // hedges_g(x, y)
    expect_estimate(stats::hedges_g(d, 12), 1.614946590436716, 0.412612507565903,
                    2.770313897381840, "g, two samples");
    // t.test(x, mu = 5)$statistic; cohens_d(x, mu = 5); hedges_g(x, mu = 5)
    const EffectEstimate d1 = stats::cohens_d_one_sample(2.75772860595155, 8, .95);
    expect_estimate(d1, 0.9750042989702311, 0.0981749869439647, 1.8079657432373253, "d, one");
    expect_estimate(stats::hedges_g(d1, 7), 0.8660016533387918, 0.0871993088643639,
                    1.6058404301161191, "g, one");
    // t.test(p1, p2, paired = TRUE)$statistic; cohens_d(p1, p2, paired = TRUE)
    expect_estimate(stats::cohens_d_one_sample(2.98807152333598, 6, .95), 1.219875091185667,
                    0.103991603901794, 2.275937113597030, "d_z");
}

TEST(EffectSizes, CorrelationsMatchR) {
    // cor.test(x[1:6], y): its estimate and conf.int
    expect_estimate(stats::correlation_interval(0.359328201872689, 6, .95), 0.359328201872689,
                    -0.638401802435719, 0.906530040952339, "Pearson r");
    // rank_biserial(x, y), from W = 42.5 of wilcox.test(x, y, exact = FALSE)
    expect_estimate(stats::rank_biserial_independent(42.5, 8, 6, .95), 0.770833333333333,
                    0.371189810817262, 0.929534259531875, "rank-biserial, independent");
    // a <- c(10, 12, 9, 14, 11, 13); b <- c(8, 11, 10, 10, 12, 12)
    // rank_biserial(a, b, paired = TRUE); R+ = 16, R- = 5 over 6 differences
    expect_estimate(stats::rank_biserial_paired(16, 5, 6, .95), 0.523809523809524,
                    -0.299300854638446, 0.899939716637602, "rank-biserial, paired");
    // With a zero difference (a pair more, 8 and 8) the same sums and six
    // nonzero differences give the same interval. effectsize 0.8.3 counts the
    // zero pair in the standard error (not in r) and gives
    // [-0.241776967616010, 0.887454066643157]; ours keeps r's six:
    //   tanh(atanh(11/21) + c(-1, 1) * qnorm(.975) * sqrt((2*6^3 + 3*6^2 + 6)/6)/21)
    // rank_biserial(p1, p2, paired = TRUE): every difference positive
    expect_estimate(stats::rank_biserial_paired(15, 0, 5, .95), 1, 1, 1, "all one way");
}

TEST(EffectSizes, VarianceSharesAndTablesMatchEffectsize) {
    // g <- factor(rep(1:3, c(5, 5, 6))); v <- c(3,4,5,4,3, 6,7,5,6,8, 5,5,6,4,5,6)
    // eta_squared(aov(v ~ g), alternative = "two.sided"); F = 10.15 on (2, 13)
    expect_estimate(stats::eta_squared(10.15, 2, 13, .95), 0.609609609609610, 0.170578537592596,
                    0.789369800815221, "eta squared");
    // tab <- matrix(c(12, 5, 7, 9, 3, 10), nrow = 2); chisq.test(tab, correct = FALSE)
    // cramers_v(tab, adjust = FALSE, alternative = "two.sided")
    expect_estimate(stats::cramers_v(6.82753367955574, 46, 2, 3, .95), 0.385259192243006, 0,
                    0.652463414751642, "Cramer's V");
    // t2 <- matrix(c(20, 10, 8, 22), nrow = 2); phi(t2, adjust = FALSE, alternative = "two.sided")
    expect_estimate(stats::cramers_v(9.64285714285714, 60, 2, 2, .95), 0.400891862868637,
                    0.147838027744174, 0.653922093034981, "phi");
    // oddsratio(t2): a = 20, b = 8, c = 10, d = 22 (R fills by column)
    expect_estimate(stats::odds_ratio(20, 8, 10, 22, .95), 5.5, 1.81346225619369,
                    16.68079933656424, "odds ratio");
    // kruskal.test(v ~ g)$statistic; rank_epsilon_squared(v ~ g, ci = NULL)
    EXPECT_NEAR(stats::epsilon_squared(9.46821705426358, 16), 0.631214470284239, 1e-12);
}

TEST(EffectSizes, DegenerateDataGiveNothingRatherThanNumbers) {
    // Zero variance: the t is infinite, and so is no effect size.
    EXPECT_TRUE(std::isnan(stats::cohens_d_two_samples(INFINITY, 4, 4, .95).value));
    EXPECT_TRUE(std::isnan(stats::cohens_d_one_sample(2, 1, .95).value));
    EXPECT_TRUE(std::isnan(stats::odds_ratio(0, 3, 4, 5, .95).value));
    EXPECT_FALSE(stats::odds_ratio(0, 3, 4, 5, .95).interval);
    EXPECT_TRUE(std::isnan(stats::cramers_v(2, 10, 1, 3, .95).value));
    EXPECT_TRUE(std::isnan(stats::hedges_g({kNaN, std::nullopt}, 1).value));
    // Too few pairs for Fisher's z: the value without an interval.
    EXPECT_FALSE(stats::correlation_interval(0.5, 3, .95).interval);
}

}  // namespace
