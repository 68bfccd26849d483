#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/stats/one_sample.h"
#include "platform/stats/two_sample.h"
#include "support/relative.h"

namespace {

using testing_support::expect_relative;

// The doubles nearest 1000000000000.d for each digit d, as the number lists
// read them.
std::vector<double> offset_values(std::initializer_list<int> digits) {
    std::vector<double> values;
    for (int d : digits) values.push_back(std::stod("1000000000000." + std::to_string(d)));
    return values;
}

// The same data as R builds with ((i * multiplier) %% modulus) / divisor + add,
// i = 1..count.
std::vector<double> modular_values(std::int64_t count, std::int64_t multiplier,
                                   std::int64_t modulus, double divisor, double add = 0) {
    std::vector<double> values(static_cast<std::size_t>(count));
    for (std::int64_t i = 1; i <= count; ++i) {
        values[static_cast<std::size_t>(i - 1)] =
            static_cast<double>((i * multiplier) % modulus) / divisor + add;
    }
    return values;
}

void expect_outcome(const std::optional<stats::TestOutcome>& outcome, const char* name,
                    double statistic, double p) {
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->statistic_name, name);
    expect_relative(outcome->statistic, statistic, 1e-13);
    expect_relative(outcome->p, p);
    EXPECT_EQ(outcome->tails, std::string_view(name) == "D" ? stats::TailKind::RightTailed
                                                            : stats::TailKind::TwoTailed);
}

TEST(OneSampleTests, ZTestAgreesWithR) {
    // R: z <- (mean(x) - mu0) / (sigma / sqrt(n)); 2 * pnorm(-abs(z))
    expect_outcome(stats::z_test(std::vector<double>{1, 2, 3, 4, 5}, 2, 1), "z", 2.2360679774997898,
                   0.025347318677468252);
    // R: a <- as.numeric(paste0("1000000000000.", 1:5)); the same with mu0 "1000000000000.2", sigma
    // 0.5
    expect_outcome(stats::z_test(offset_values({1, 2, 3, 4, 5}), std::stod("1000000000000.2"), 0.5),
                   "z", 0.4474319615133856, 0.65456320310616034);
    // A <- ((i * 7919) %% 10007) / 1000, i = 1..1e6; mu0 5, sigma 3. z from
    // Python's exact rationals over the doubles (R's mean(A) - 5 loses three
    // digits); R: 2 * pnorm(-1.0025953333333333)
    expect_outcome(stats::z_test(modular_values(1000000, 7919, 10007, 1000), 5, 3), "z",
                   1.0025953333333333, 0.31605614834255913);
    EXPECT_FALSE(stats::z_test({}, 1, 1).has_value());
}

TEST(OneSampleTests, SignTestCountsOnlyValuesAboveTheReference) {
    // R: mid-p of binomial(n, 1/2) at W
    expect_outcome(stats::sign_test(std::vector<double>{5, 6, 7, 8}, 1), "W", 4, 0.0625);
    expect_outcome(stats::sign_test(std::vector<double>{1, 2, 3, 4, 5, 6}, 3.5), "W", 3, 1);
    // Values equal to the reference stay in n: W = 1 of n = 4, not of n = 2.
    // R: 2 * (pbinom(0, 4, .5) + dbinom(1, 4, .5) / 2)
    expect_outcome(stats::sign_test(std::vector<double>{3, 3, 3, 4}, 3), "W", 1, 0.375);
    // R: w <- sum(A > 5); 2 * (pbinom(w, n, .5, lower = FALSE) + dbinom(w, n, .5) / 2)
    expect_outcome(stats::sign_test(modular_values(1000000, 7919, 10007, 1000), 5), "W", 500250,
                   0.61707527548861907);
    EXPECT_FALSE(stats::sign_test({}, 1).has_value());
}

TEST(OneSampleTests, KolmogorovSmirnovAgainstTheStandardNormal) {
    // R: ks.test((1:31 - 16) / 10, "pnorm", exact = TRUE)
    std::vector<double> x31;
    for (int i = 1; i <= 31; ++i) x31.push_back((i - 16) / 10.0);
    expect_outcome(stats::kolmogorov_smirnov_normal(x31), "D", 0.066807201268858113,
                   0.9975053778287879);
    // R: ks.test(c(0.3, -1.2, 0.8, 2.5, -0.4, 1.1, 0.05, -2, 0.6, 1.9), "pnorm", exact = TRUE)
    expect_outcome(stats::kolmogorov_smirnov_normal(
                       std::vector<double>{0.3, -1.2, 0.8, 2.5, -0.4, 1.1, 0.05, -2, 0.6, 1.9}),
                   "D", 0.22574688224992645, 0.6114955766040111);
    // 32 values take the limiting distribution. R: D from ks.test((1:32 - 16.5) / 10 + 0.3,
    // "pnorm"), p from the series 2 * sum((-1)^(k - 1) * exp(-2 * k^2 * (sqrt(32) * D)^2))
    std::vector<double> x32;
    for (int i = 1; i <= 32; ++i) x32.push_back((i - 16.5) / 10.0 + 0.3);
    expect_outcome(stats::kolmogorov_smirnov_normal(x32), "D", 0.14840388919413527,
                   0.48140884754100194);
    // R: X <- ((i * 7919) %% 10007) / 5003.5 - 1, the first 1000; D by pnorm, p by the series
    expect_outcome(stats::kolmogorov_smirnov_normal(modular_values(1000, 7919, 10007, 5003.5, -1)),
                   "D", 0.15913934012276632, 2.0124644730460525e-22);
    EXPECT_FALSE(stats::kolmogorov_smirnov_normal({}).has_value());
}

TEST(OneSampleTests, KolmogorovSmirnovFarFromTheReference) {
    const auto outcome =
        stats::kolmogorov_smirnov_normal(std::vector<double>{101, 102, 103, 104, 105});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->statistic, 1);
    EXPECT_EQ(outcome->p, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto with_nan = stats::kolmogorov_smirnov_normal(std::vector<double>{0.1, nan, -0.3});
    ASSERT_TRUE(with_nan);
    EXPECT_TRUE(std::isnan(with_nan->statistic));
    EXPECT_TRUE(std::isnan(with_nan->p));
}

TEST(TwoSampleTests, StudentTAgreesWithR) {
    // R: t.test(a, b, var.equal = TRUE)
    expect_outcome(stats::student_t_test(std::vector<double>{1, 2, 3, 4, 5},
                                         std::vector<double>{2, 4, 6, 8, 10}),
                   "t", -1.8973665961010275, 0.094349772842437563);
    // R: the same on as.numeric(paste0("1000000000000.", 1:5)) - 1e12 and 5:9 (the differences are
    // exact)
    expect_outcome(
        stats::student_t_test(offset_values({1, 2, 3, 4, 5}), offset_values({5, 6, 7, 8, 9})), "t",
        -3.999511688973139, 0.003952465658751958);
    // A as above, B <- ((i * 104729) %% 10009) / 1000 + 0.001. t from Python's
    // exact rationals over the doubles (R's t.test is 2e-13 off here);
    // R: 2 * pt(-0.4899235078091029, 1999998)
    expect_outcome(stats::student_t_test(modular_values(1000000, 7919, 10007, 1000),
                                         modular_values(1000000, 104729, 10009, 1000, 0.001)),
                   "t", -0.4899235078091029, 0.62418808135475712);
    EXPECT_FALSE(
        stats::student_t_test(std::vector<double>{1}, std::vector<double>{2, 3}).has_value());
    EXPECT_FALSE(
        stats::student_t_test(std::vector<double>{1, 2}, std::vector<double>{3}).has_value());
}

TEST(TwoSampleTests, PairedTAgreesWithR) {
    // R: t.test(a, b, paired = TRUE)
    expect_outcome(
        stats::paired_t_test(std::vector<double>{1, 2, 3, 4}, std::vector<double>{2, 4, 6, 8}), "t",
        -3.872983346207417, 0.030466291662170977);
    // R: on the offset values minus 1e12, the second sample in the order 6 5 8 7 9
    expect_outcome(
        stats::paired_t_test(offset_values({1, 2, 3, 4, 5}), offset_values({6, 5, 8, 7, 9})), "t",
        -8.943725112151208, 0.00086441398541801224);
    expect_outcome(stats::paired_t_test(modular_values(1000000, 7919, 10007, 1000),
                                        modular_values(1000000, 104729, 10009, 1000, 0.001)),
                   "t", -0.48990515409342128, 0.62420112317744647);
    EXPECT_FALSE(
        stats::paired_t_test(std::vector<double>{1, 2, 3}, std::vector<double>{1, 2}).has_value());
    EXPECT_FALSE(stats::paired_t_test(std::vector<double>{1}, std::vector<double>{2}).has_value());
}

TEST(TwoSampleTests, MannWhitneyCountsTiesForTheFirstSample) {
    // R: 2 * (pwilcox(U - 1, 3, 3) + dwilcox(U, 3, 3) / 2)
    expect_outcome(
        stats::mann_whitney_test(std::vector<double>{1, 2, 3}, std::vector<double>{4, 5, 6}), "U",
        0, 0.05);
    expect_outcome(
        stats::mann_whitney_test(std::vector<double>{4, 5, 6}, std::vector<double>{1, 2, 3}), "U",
        9, 0.05);
    // Averaged ranks would give U = 2.
    expect_outcome(stats::mann_whitney_test(std::vector<double>{1, 2}, std::vector<double>{1, 2}),
                   "U", 3, 0.5);
    // 31 and 32 values, exact. R: u <- sum(findInterval(a, sort(b))) with
    // a <- ((k * 37) %% 101) / 10, b <- ((k * 53) %% 97) / 10; p by pwilcox
    const auto exact =
        stats::mann_whitney_test(modular_values(31, 37, 101, 10), modular_values(31, 53, 97, 10));
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->statistic, 524);
    EXPECT_EQ(exact->null_distribution, stats::NullDistributionKind::Discrete);
    // 10^6 against 10^6 values, normal. R: u as above for A and B; 2 * pnorm(u, n^2 / 2, sqrt(n^2 *
    // (2n + 1) / 12))
    expect_outcome(stats::mann_whitney_test(modular_values(1000000, 7919, 10007, 1000),
                                            modular_values(1000000, 104729, 10009, 1000, 0.001)),
                   "U", 499834689661, 0.68553199545620047);
    EXPECT_FALSE(
        stats::mann_whitney_test(std::vector<double>{1}, std::vector<double>{2, 3}).has_value());
}

TEST(TwoSampleTests, MannWhitneySwitchesToNormalPastTwoToTheNinetySix) {
    std::vector<double> a, b;
    for (int i = 0; i < 50; ++i) a.push_back(i * 2.0);
    for (int i = 0; i < 50; ++i) b.push_back(i * 2.0 + 1.0);
    // U = 1225 of 2500. R: 2 * pnorm(1225, 1250, sqrt(50 * 50 * 101 / 12))
    const auto normal = stats::mann_whitney_test(a, b);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->statistic, 1225);
    EXPECT_EQ(normal->null_distribution, stats::NullDistributionKind::Continuous);
    expect_relative(normal->p, 2 * 0.4315829590466157);
    b.erase(b.begin());
    // 50 and 49: exact, U = 1176. R: 2 * (pwilcox(1175, 50, 49) + dwilcox(1176, 50, 49) / 2)
    const auto exact = stats::mann_whitney_test(a, b);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->statistic, 1176);
    EXPECT_EQ(exact->null_distribution, stats::NullDistributionKind::Discrete);
    expect_relative(exact->p, 0.73278754146870662);
}

TEST(TwoSampleTests, WilcoxonSignedRank) {
    // All differences negative. R: 2 * (psignrank(-1, 4) + dsignrank(0, 4) / 2)
    expect_outcome(stats::wilcoxon_signed_rank_test(std::vector<double>{1, 2, 3, 4},
                                                    std::vector<double>{2, 4, 6, 8}),
                   "W", 0, 0.0625);
    // Differences 0, -1, 1: the zero keeps rank 1, the tied -1 and 1 take 2
    // and 3 in data order, so W = 3 of n = 3. R: 2 * (psignrank(3, 3, lower = FALSE) + dsignrank(3,
    // 3) / 2)
    expect_outcome(stats::wilcoxon_signed_rank_test(std::vector<double>{5, 5, 5},
                                                    std::vector<double>{5, 6, 4}),
                   "W", 3, 1);
    // R: W <- sum(rank(abs(d), ties.method = "first")[d > 0]) for the modular
    // data of 31 (exact, psignrank) and 32 pairs (normal, pnorm)
    expect_outcome(stats::wilcoxon_signed_rank_test(modular_values(31, 37, 101, 10),
                                                    modular_values(31, 53, 97, 10)),
                   "W", 285, 0.4737680004909634);
    expect_outcome(stats::wilcoxon_signed_rank_test(modular_values(32, 37, 101, 10),
                                                    modular_values(32, 53, 97, 10)),
                   "W", 311, 0.37948251937238975);
    expect_outcome(
        stats::wilcoxon_signed_rank_test(modular_values(1000000, 7919, 10007, 1000),
                                         modular_values(1000000, 104729, 10009, 1000, 0.001)),
        "W", 249868954151, 0.64923743001401812);
    EXPECT_FALSE(stats::wilcoxon_signed_rank_test(std::vector<double>{1}, std::vector<double>{2})
                     .has_value());
}

}  // namespace
