#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/stats/friedman.h"
#include "platform/stats/repeated_measures_anova.h"
#include "support/relative.h"

namespace {

using testing_support::expect_relative;
using Table = std::vector<std::vector<double>>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::span<const double>> spans_of(const Table& table) {
    return {table.begin(), table.end()};
}

std::optional<stats::RepeatedMeasuresResult> anova_of(const Table& table) {
    const auto conditions = spans_of(table);
    return stats::repeated_measures_anova(conditions);
}

std::optional<stats::FriedmanResult> friedman_of(const Table& table,
                                                 std::uint64_t work = stats::kFriedmanExactWork) {
    const auto conditions = spans_of(table);
    return stats::friedman(conditions, work);
}

struct AnovaCase {
    const char* name;
    Table conditions;
    double ss_conditions, ss_error, ss_subjects, f, p;
    // NaN where R gives none (two conditions, or fewer subjects than
    // conditions).
    double mauchly_w, mauchly_p, gg, gg_p, hf, hf_p;
};

// R (4.2.2), with Y <- cbind(...), score <- c(Y), cond <- factor(rep(1:k,
// each = n)), subj <- factor(rep(1:n, k)):
//   summary(aov(score ~ cond + Error(subj/cond))) for the sums of squares, F
//   and p; mauchly.test(lm(Y ~ 1), X = ~1) for W and its p;
//   summary(car::Anova(lm(Y ~ 1), idata = data.frame(cond = factor(1:k)),
//   idesign = ~cond, type = 3), multivariate = FALSE)$pval.adjustments for
//   the GG and HF epsilons and their p (HF's p with min(1, epsilon)).
// tests/platform/repeated_measures_reference.R prints every figure below.
const std::vector<AnovaCase> kAnovaCases = {
    {"guide page",
     {{5, 7, 6, 8, 4, 6}, {6, 7, 8, 8, 5, 8}, {8, 8, 7, 10, 6, 9}},
     12,
     4.66666666666666,
     23.3333333333333,
     12.8571428571429,
     0.0017210368,
     0.9183673469393,
     0.843398583924329,
     0.924528301886792,
     0.0023913620708443,
     1.44311377245509,
     0.00172103679999999},
    {"four conditions, HF below 1",
     {{10, 12, 9, 14, 11, 13, 8},
      {11, 15, 10, 13, 14, 16, 9},
      {14, 15, 13, 18, 15, 19, 12},
      {13, 19, 12, 17, 16, 21, 10}},
     94.6785714285715,
     26.5714285714286,
     175.714285714286,
     21.3790322580645,
     3.68035532554694e-06,
     0.246718807693598,
     0.26039865476536,
     0.558396281231842,
     0.000339244871707309,
     0.749652917730306,
     4.72163017958768e-05},
    {"sphericity rejected",
     {{1, 2, 3, 4, 5, 6, 7, 8},
      {1.5, 2.4, 3.6, 4.5, 5.4, 6.6, 7.5, 8.4},
      {9, 1, 12, 3, 15, 2, 11, 4}},
     31.1925,
     159.774166666667,
     118.849583333333,
     1.36660077505229,
     0.286974266719479,
     0.000607181563319456,
     2.23849293506157e-10,
     0.500151841488506,
     0.280667590105595,
     0.500227773761261,
     0.280671239955215},
    {"five conditions",
     {{3, 5, 4, 6, 5, 7},
      {4, 5, 6, 6, 7, 8},
      {5, 7, 6, 8, 8, 9},
      {6, 6, 8, 9, 8, 10},
      {7, 8, 8, 10, 9, 12}},
     58.3333333333334,
     6.46666666666666,
     53.2,
     45.1030927835052,
     9.79814912961914e-10,
     0.156151725664642,
     0.741731431043481,
     0.609549105986007,
     1.29134777074083e-06,
     1.2324499291928,
     9.79814912961925e-10},
    {"as many subjects as conditions",
     {{1, 2, 4}, {3, 5, 4}, {2, 9, 7}},
     20.2222222222222,
     12.4444444444444,
     20.2222222222222,
     3.25,
     0.145124716553288,
     0.562500000001065,
     0.75000000000071,
     0.695652173913044,
     0.182442396772836,
     1.78571428571429,
     0.145124716553288},
    // Two conditions: sphericity holds of itself.
    {"two conditions",
     {{1, 2, 4, 3}, {2, 5, 4, 6}},
     6.125,
     3.375,
     10.375,
     5.44444444444444,
     0.101837970377407,
     1,
     1,
     1,
     0.101837970377407,
     1,
     0.101837970377407},
    {"smallest legal table",
     {{1, 2}, {3, 5}},
     6.25,
     0.25,
     2.25,
     25,
     0.125665916378002,
     1,
     1,
     1,
     0.125665916378002,
     1,
     0.125665916378002},
    // The contrasts' covariance is singular: car gives no corrections.
    {"fewer subjects than conditions",
     {{1, 2}, {3, 5}, {2, 9}},
     16.3333333333333,
     10.3333333333333,
     16.6666666666667,
     1.58064516129032,
     0.3875,
     kNaN,
     kNaN,
     kNaN,
     kNaN,
     kNaN,
     kNaN},
};

void expect_figure(double actual, double expected, const char* what) {
    SCOPED_TRACE(what);
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
        // R's figures as printed to 15 digits; a few carry rounding of
        // its own in the last two.
        expect_relative(actual, expected, 1e-9);
    }
}

TEST(RepeatedMeasuresAnova, MatchesRAcrossTheTable) {
    for (const AnovaCase& c : kAnovaCases) {
        SCOPED_TRACE(c.name);
        const auto r = anova_of(c.conditions);
        ASSERT_TRUE(r);
        const auto k = static_cast<std::int64_t>(c.conditions.size());
        const auto n = static_cast<std::int64_t>(c.conditions[0].size());
        EXPECT_EQ(r->condition_row.degrees_of_freedom, k - 1);
        EXPECT_EQ(r->subject_row.degrees_of_freedom, n - 1);
        EXPECT_EQ(r->error_row.degrees_of_freedom, (k - 1) * (n - 1));
        expect_figure(r->condition_row.sum_of_squares, c.ss_conditions, "SS conditions");
        expect_figure(r->error_row.sum_of_squares, c.ss_error, "SS error");
        expect_figure(r->subject_row.sum_of_squares, c.ss_subjects, "SS subjects");
        expect_figure(r->error_row.mean_square, c.ss_error / static_cast<double>((k - 1) * (n - 1)),
                      "MS error");
        expect_figure(r->f_test.statistic, c.f, "F");
        expect_figure(r->f_test.p, c.p, "p");
        expect_figure(r->partial_eta_squared, c.ss_conditions / (c.ss_conditions + c.ss_error),
                      "partial eta squared");
        const stats::Sphericity& s = r->sphericity;
        EXPECT_EQ(s.defined, !std::isnan(c.mauchly_w));
        expect_figure(s.mauchly_w, c.mauchly_w, "Mauchly W");
        expect_figure(s.mauchly_p, c.mauchly_p, "Mauchly p");
        expect_figure(s.greenhouse_geisser, c.gg, "GG epsilon");
        expect_figure(s.greenhouse_geisser_p, c.gg_p, "GG p");
        expect_figure(s.huynh_feldt, c.hf, "HF epsilon");
        expect_figure(s.huynh_feldt_p, c.hf_p, "HF p");
    }
}

TEST(RepeatedMeasuresAnova, PartialEtaSquaredOfTheGuidePage) {
    // R: 12 / (12 + 4.666667) as the page works it out.
    const auto r = anova_of(kAnovaCases[0].conditions);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->partial_eta_squared, 0.72, 0.005);
    EXPECT_DOUBLE_EQ(r->total_sum_of_squares, 12 + 4.666666666666667 + 23.333333333333333);
}

TEST(RepeatedMeasuresAnova, DegenerateData) {
    // Every value alike: no spread to split, 0/0 everywhere.
    const auto same = anova_of({{4, 4, 4}, {4, 4, 4}, {4, 4, 4}});
    ASSERT_TRUE(same);
    EXPECT_EQ(same->condition_row.sum_of_squares, 0);
    EXPECT_EQ(same->error_row.sum_of_squares, 0);
    EXPECT_TRUE(std::isnan(same->f_test.statistic));
    EXPECT_TRUE(std::isnan(same->f_test.p));
    EXPECT_FALSE(same->sphericity.defined);

    // Subject plus condition and nothing else: no error spread at all, even
    // where the means are thirds that doubles cannot hold. R's aov gives a
    // huge F of rounding noise here; the error is zero, F infinite, p 0.
    const auto exact = anova_of({{1, 2, 4, 7}, {2, 3, 5, 8}, {4, 5, 7, 10}});
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->error_row.sum_of_squares, 0);
    EXPECT_TRUE(std::isinf(exact->f_test.statistic));
    EXPECT_EQ(exact->f_test.p, 0);
    EXPECT_EQ(exact->partial_eta_squared, 1);
    EXPECT_FALSE(exact->sphericity.defined);

    // Conditions alike within every subject: F = 0, p = 1.
    const auto flat = anova_of({{1, 5, 3}, {1, 5, 3}, {1, 5, 3}});
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->condition_row.sum_of_squares, 0);
    EXPECT_TRUE(std::isnan(flat->f_test.statistic));  // 0 / 0: no error either
}

TEST(RepeatedMeasuresAnova, LargeCommonOffsetKeepsItsDigits) {
    // The guide page's table plus 1e9: the same sums of squares and F.
    Table shifted = kAnovaCases[0].conditions;
    for (auto& condition : shifted)
        for (double& v : condition) v += 1e9;
    const auto r = anova_of(shifted);
    ASSERT_TRUE(r);
    expect_relative(r->condition_row.sum_of_squares, 12, 1e-12);
    expect_relative(r->error_row.sum_of_squares, 4.666666666666667, 1e-12);
    expect_relative(r->sphericity.mauchly_w, 0.9183673469393, 1e-9);
}

TEST(RepeatedMeasuresAnova, ValuesNearTheEdgesOfTheDoubleRangeKeepFAndP) {
    // The guide page's table times 2^1000 and times 2^-1060: F, p, W and the
    // epsilons as for the table itself, the sums of squares scaled.
    const auto plain = anova_of(kAnovaCases[0].conditions);
    ASSERT_TRUE(plain);
    for (int power : {1000, -1060}) {
        SCOPED_TRACE(power);
        Table scaled = kAnovaCases[0].conditions;
        for (auto& condition : scaled)
            for (double& v : condition) v = std::ldexp(v, power);
        const auto r = anova_of(scaled);
        ASSERT_TRUE(r);
        expect_relative(r->f_test.statistic, plain->f_test.statistic, 1e-12);
        expect_relative(r->f_test.p, plain->f_test.p, 1e-12);
        expect_relative(r->sphericity.mauchly_w, plain->sphericity.mauchly_w, 1e-9);
        expect_relative(r->sphericity.greenhouse_geisser, plain->sphericity.greenhouse_geisser,
                        1e-9);
        expect_relative(r->partial_eta_squared, plain->partial_eta_squared, 1e-12);
        if (power > 0) {
            EXPECT_TRUE(std::isinf(r->condition_row.sum_of_squares));  // 12 · 2^2000
        } else {
            EXPECT_EQ(r->condition_row.sum_of_squares, 0);  // 12 · 2^-2120 underflows
        }
    }
}

struct Refusal {
    const char* name;
    Table conditions;
};

TEST(RepeatedMeasuresStats, RefuseWhatTheyCannotTest) {
    const std::vector<Refusal> refusals = {
        {"one condition", {{1, 2, 3}}},
        {"one subject", {{1}, {2}, {3}}},
        {"unequal lengths", {{1, 2, 3}, {1, 2}}},
        {"no conditions", {}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(anova_of(r.conditions));
        EXPECT_FALSE(friedman_of(r.conditions));
    }
    EXPECT_FALSE(friedman_of({{1, kNaN}, {2, 3}}));
}

struct FriedmanCase {
    const char* name;
    Table conditions;
    double chi_square, p, kendall_w;
    double exact_p;
};

// R (4.2.2): friedman.test(cbind(...)) for the statistic and p;
// effectsize::kendalls_w(cbind(...)) for W (equal to chi2 / (n (k - 1)),
// ties included); the exact p from tests/platform/friedman_exact.R, which
// enumerates every combination of the subjects' k! orders.
const std::vector<FriedmanCase> kFriedmanCases = {
    {"guide page",
     {{3, 2, 4, 1, 3, 2}, {4, 3, 3, 2, 4, 3}, {5, 4, 5, 3, 5, 4}},
     10.3333333333333,
     0.0057035489980074,
     0.861111111111111,
     0.00167181069958848},
    {"ties within subjects",
     {{1, 2, 3, 2, 5}, {2, 2, 4, 1, 5}, {3, 1, 4, 3, 6}},
     2.47058823529412,
     0.290749235309986,
     0.247058823529412,
     0.358024691358025},
    {"two conditions with a tie", {{1, 2, 3, 4}, {2, 3, 3, 5}}, 3, 0.0832645166635506, 0.75, 0.25},
    {"four conditions",
     {{5, 3, 8, 2}, {6, 4, 7, 2}, {9, 6, 9, 4}, {7, 5, 6, 3}},
     8.38461538461539,
     0.0386969716314201,
     0.698717948717949,
     0.0206886574074074},
    {"smallest legal table", {{1, 2}, {2, 1}}, 0, 1, 0, 1},
    {"ten pairs with ties",
     {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 2, 5, 3, 7, 6, 9, 8, 12, 10}},
     2.66666666666667,
     0.102470434859749,
     0.266666666666667,
     0.21875},
    {"four conditions of three subjects with ties",
     {{1, 1, 2}, {2, 1, 3}, {2, 3, 1}, {4, 3, 5}},
     5.66666666666667,
     0.129003061437436,
     0.62962962962963,
     0.125},
    // Also in the published tables of the exact distribution: k = 3, n = 4,
    // chi2F = 6.5 has P = .042.
    {"four subjects",
     {{1, 1, 1, 1}, {2, 2, 2, 3}, {3, 3, 3, 2}},
     6.5,
     0.038774207831722,
     0.8125,
     0.0416666666666667},
};

TEST(Friedman, MatchesRAndTheEnumeration) {
    for (const FriedmanCase& c : kFriedmanCases) {
        SCOPED_TRACE(c.name);
        const auto r = friedman_of(c.conditions);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->chi_square.tails, stats::TailKind::RightTailed);
        expect_figure(r->chi_square.statistic, c.chi_square, "chi-square");
        expect_figure(r->kendall_w, c.kendall_w, "Kendall's W");
        ASSERT_TRUE(r->exact_p);
        expect_relative(*r->exact_p, c.exact_p, 1e-12);
        expect_figure(r->chi_square.p, c.p, "p");
    }
}

TEST(Friedman, RankSumsAndTiesOfTheGuidePage) {
    // R: colSums(t(apply(ratings, 1, rank))) gives 7, 11, 18.
    const auto r = friedman_of(kFriedmanCases[0].conditions);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rank_sums, (std::vector<double>{7, 11, 18}));
    EXPECT_EQ(r->tie_sum, 0);
    // Subjects 2, 3 and 5 of the second case tie two values each (2 and 2,
    // 4 and 4, 5 and 5): 3 · (2³ - 2) = 18.
    const auto tied = friedman_of(kFriedmanCases[1].conditions);
    ASSERT_TRUE(tied);
    EXPECT_EQ(tied->tie_sum, 18);
}

TEST(Friedman, EveryValueAlikeHasNoStatistic) {
    // R: friedman.test(matrix(3, 4, 3)) gives NaN and p NA.
    const auto r = friedman_of({{3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}});
    ASSERT_TRUE(r);
    EXPECT_TRUE(std::isnan(r->chi_square.statistic));
    EXPECT_TRUE(std::isnan(r->chi_square.p));
    EXPECT_TRUE(std::isnan(r->kendall_w));
    EXPECT_FALSE(r->exact_p);
}

TEST(Friedman, ExactPStaysWithinItsBound) {
    // The guide page's table needs far less than the bound; it passes a
    // bound of 100 steps on the way, and then no exact p is given.
    EXPECT_TRUE(friedman_of(kFriedmanCases[0].conditions)->exact_p);
    EXPECT_FALSE(friedman_of(kFriedmanCases[0].conditions, 100)->exact_p);
    // Large tables never enumerate: 3 conditions of 10^4 subjects.
    Table big(3, std::vector<double>(10000));
    for (std::size_t i = 0; i < 10000; ++i)
        for (std::size_t j = 0; j < 3; ++j) big[j][i] = static_cast<double>((i * 7 + j * 3) % 5);
    const auto r = friedman_of(big);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->exact_p);
    EXPECT_TRUE(std::isfinite(r->chi_square.statistic));
}

TEST(Friedman, ExactPOfAFullNullIsOne) {
    // Every subject ranks the conditions in all orders alike: the observed
    // rank sums are the smallest spread there is. R: the enumeration gives 1.
    const auto r = friedman_of({{1, 2, 3, 1, 2, 3}, {2, 3, 1, 3, 1, 2}, {3, 1, 2, 2, 3, 1}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->chi_square.statistic, 0);
    ASSERT_TRUE(r->exact_p);
    EXPECT_NEAR(*r->exact_p, 1, 1e-12);
}

}  // namespace
