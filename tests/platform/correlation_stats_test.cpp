#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/stats/kendall_correlation.h"
#include "platform/stats/ordering.h"
#include "platform/stats/pearson_correlation.h"
#include "platform/stats/spearman_correlation.h"
#include "platform/stats/test_outcome.h"
#include "support/relative.h"
#include "workbench/number_list.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<double> list(const std::string& text) {
    return workbench::read_number_list(text);
}

using testing_support::expect_relative;

struct CorrelationCase {
    std::string x, y;
    double r, r_p, rho, rho_p, tau, tau_p;
};

// Integer data without ties, from R (set.seed(20261223); x <- sample(1:200,
// n); y <- round(x + rnorm(n, 0, 60))). References:
//   r, r_p: cor.test(x, y)
//   rho: cor(x, y, method = "spearman"); rho_p for n <= 9 the two-tailed mid-p
//     of the exact null distribution from .Call(stats:::C_pRho, D, n, tail)
//     with D = sum((rank(x) - rank(y))^2), for n >= 12
//     2 * pnorm(-abs(rho) * sqrt(n - 1))
//   tau: cor(x, y, method = "kendall"); tau_p for n <= 20 the two-tailed mid-p
//     from .Call(stats:::C_pKendall, q, n), each tail taken as a lower tail
//     (1 - pkendall loses digits), for n >= 21
//     2 * pnorm(-abs(tau) / sqrt(2 * (2n + 5) / (9n(n - 1))))
const std::vector<CorrelationCase> kCorrelationCases = {
    {"126 15 91 162 5", "216 -3 138 75 -49", 0.73813934064459286, 0.15438263243084613,
     0.69999999999999984, 0.18333333333333338, 0.59999999999999987, 0.15833333333333338},
    {"193 140 87 133 134 160 174 138", "191 185 36 22 226 147 165 132", 0.5902689603796839,
     0.12344987862996055, 0.54761904761904767, 0.16106150793650789, 0.42857142857142855,
     0.1437748015873016},
    {"41 57 132 31 108 43 118 196 90", "87 -89 114 122 157 96 317 247 125", 0.59586150827884177,
     0.090412293506888411, 0.59999999999999998, 0.091261574074074037, 0.44444444444444453,
     0.097307649911816604},
    {"199 134 131 54 147 29 5 60 59 90 98 58", "306 187 40 29 130 101 31 156 -77 168 153 82",
     0.64901903070588052, 0.022399447158102548, 0.6573426573426574, 0.029245681064206521,
     0.45454545454545453, 0.037893570710410898},
    {"45 174 194 143 21 167 183 116 177 17 19 54 34 37 70",
     "111 236 156 170 11 221 185 153 100 -29 7 124 28 49 118", 0.83451856085150788,
     0.00010915495018836241, 0.83214285714285696, 0.0018482395800099105, 0.73333333333333339,
     2.8361306841854637e-05},
    {"155 112 199 185 108 149 200 162 126 102 127 23 6 40 10 98 168 190 3 72",
     "219 110 211 181 93 198 231 221 44 -4 54 70 -23 2 15 101 138 199 25 129", 0.82878387767115391,
     6.3351915599116119e-06, 0.82556390977443606, 0.00031999676032164973, 0.63157894736842113,
     3.064600580189502e-05},
    {"167 39 124 172 18 63 87 62 180 46 42 104 196 82 134 74 190 33 108 158 16",
     "254 92 60 236 -89 53 106 97 170 -8 76 93 190 130 101 65 207 -10 19 118 56",
     0.79797971757241004, 1.4635884945499272e-05, 0.7805194805194805, 0.00048195663666536259,
     0.580952380952381, 0.00022958016520161954},
    {"85 66 190 178 3 194 78 138 32 198 179 19 143 68 59 44 88 35 171 196 182 121 81 115 9 197 91 "
     "164 22 21",
     "126 164 249 140 18 116 125 156 99 178 172 -30 169 -45 57 77 175 45 160 260 122 14 135 165 "
     "-37 194 85 269 144 -36",
     0.71185795923599993, 1.0279536400518227e-05, 0.70812013348164626, 0.00013709928567534033,
     0.5126436781609196, 6.9336856397098637e-05},
};

TEST(CorrelationStatistics, AgreeWithR) {
    for (const CorrelationCase& c : kCorrelationCases) {
        const std::vector<double> x = list(c.x), y = list(c.y);
        SCOPED_TRACE("n = " + std::to_string(x.size()));
        const auto pearson = stats::pearson_correlation(x, y);
        const auto spearman = stats::spearman_correlation(x, y);
        const auto kendall = stats::kendall_correlation(x, y);
        ASSERT_TRUE(pearson && spearman && kendall);
        expect_relative(pearson->statistic, c.r, 1e-13);
        expect_relative(pearson->p, c.r_p, 1e-11);
        expect_relative(spearman->statistic, c.rho, 1e-13);
        expect_relative(spearman->p, c.rho_p, 1e-12);
        expect_relative(kendall->statistic, c.tau, 1e-13);
        // R sums the exact distribution in doubles; ours counts in integers.
        expect_relative(kendall->p, c.tau_p, 1e-11);
        EXPECT_EQ(spearman->null_distribution, x.size() <= 11
                                                   ? stats::NullDistributionKind::Discrete
                                                   : stats::NullDistributionKind::Continuous);
        EXPECT_EQ(kendall->null_distribution, x.size() <= 20
                                                  ? stats::NullDistributionKind::Discrete
                                                  : stats::NullDistributionKind::Continuous);
    }
}

// The distribution of s = Σ k·π(k) by walking all n! permutations.
std::vector<std::uint64_t> brute_force_pairing_counts(std::size_t n) {
    std::vector<std::size_t> permutation(n);
    std::iota(permutation.begin(), permutation.end(), std::size_t{1});
    std::vector<std::uint64_t> counts(n * (n + 1) * (2 * n + 1) / 6 + 1, 0);
    do {
        std::size_t s = 0;
        for (std::size_t k = 0; k < n; ++k) s += (k + 1) * permutation[k];
        ++counts[s];
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return counts;
}

// R's Spearman test is not exact at n = 10 and 11, so these sizes are
// checked against a walk over every permutation.
TEST(CorrelationStatistics, SpearmanExactAtTenAndElevenMatchesEveryPermutation) {
    const std::vector<std::pair<std::string, std::string>> data = {
        {"3.1 4.7 2.2 8.9 5.5 6.1 7.3 1.4 9.8 0.6", "2.9 5.1 1.7 7.7 6.3 5.2 8.8 2.5 9.1 1.9"},
        {"3.1 4.7 2.2 8.9 5.5 6.1 7.3 1.4 9.8 0.6 4.1",
         "9.9 5.1 1.7 7.7 6.3 5.2 2.8 2.5 1.1 1.9 4.4"},
    };
    for (const auto& [x_text, y_text] : data) {
        const std::vector<double> x = list(x_text), y = list(y_text);
        const std::size_t n = x.size();
        const std::vector<std::uint64_t> brute = brute_force_pairing_counts(n);
        const std::span<const std::uint64_t> counts = stats::spearman_pairing_counts(n);
        ASSERT_EQ(std::vector<std::uint64_t>(counts.begin(), counts.end()), brute) << "n = " << n;

        // The mid-p of the observed s from the walked distribution.
        std::vector<std::size_t> rx(n), ry(n), order(n);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
        for (std::size_t i = 0; i < n; ++i) rx[order[i]] = i + 1;
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return y[a] < y[b]; });
        for (std::size_t i = 0; i < n; ++i) ry[order[i]] = i + 1;
        std::size_t s = 0;
        for (std::size_t k = 0; k < n; ++k) s += rx[k] * ry[k];
        double below = 0, above = 0, total = 0;
        for (std::size_t v = 0; v < brute.size(); ++v) {
            total += static_cast<double>(brute[v]);
            if (v < s) below += static_cast<double>(brute[v]);
            if (v > s) above += static_cast<double>(brute[v]);
        }
        const double equal = static_cast<double>(brute[s]);
        const bool below_mean = 4 * s < n * (n + 1) * (n + 1);
        const double expected =
            std::min(1.0, 2 * ((below_mean ? below : above) + equal / 2) / total);

        const auto outcome = stats::spearman_correlation(x, y);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->null_distribution, stats::NullDistributionKind::Discrete);
        expect_relative(outcome->p, expected, 1e-13);
    }
}

// Spearman ties take consecutive ranks in data order: x = 1 1 2 ranks as
// 1 2 3, so with y = 2 1 3 the ranks of y are 2 1 3 and ρ = 0.5.
TEST(CorrelationStatistics, SpearmanRanksTiesInDataOrder) {
    const auto outcome = stats::spearman_correlation(list("1 1 2"), list("2 1 3"));
    ASSERT_TRUE(outcome);
    EXPECT_DOUBLE_EQ(outcome->statistic, 0.5);
}

// Every permutation of n, counted by its inversions.
std::vector<std::uint64_t> brute_force_inversion_counts(std::size_t n) {
    std::vector<int> permutation(n);
    std::iota(permutation.begin(), permutation.end(), 0);
    std::vector<std::uint64_t> counts(n * (n - 1) / 2 + 1, 0);
    do {
        std::size_t inversions = 0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j) inversions += permutation[i] > permutation[j];
        ++counts[inversions];
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return counts;
}

TEST(CorrelationStatistics, InversionCountsAreExact) {
    for (std::size_t n = 1; n <= 8; ++n)
        EXPECT_EQ(stats::inversion_counts(n), brute_force_inversion_counts(n));
    // At twenty the counts add up to 20! and are symmetric, with no overflow.
    const std::vector<std::uint64_t> counts = stats::inversion_counts(20);
    ASSERT_EQ(counts.size(), 191u);
    std::uint64_t total = 0;
    for (std::uint64_t c : counts) total += c;
    EXPECT_EQ(total, 2432902008176640000ULL);
    EXPECT_TRUE(std::equal(counts.begin(), counts.end(), counts.rbegin()));
}

// The tie rule: equal signs concordant (tied in both included), all others
// discordant. The plain O(n²) loop over pairs is the reference.
stats::KendallPairCounts naive_pair_counts(const std::vector<double>& x,
                                           const std::vector<double>& y) {
    auto sign = [](double a, double b) {
        return stats::total_less(b, a) ? 1 : stats::total_less(a, b) ? -1 : 0;
    };
    stats::KendallPairCounts counts;
    for (std::size_t j = 0; j < x.size(); ++j) {
        for (std::size_t k = j + 1; k < x.size(); ++k) {
            if (sign(x[k], x[j]) == sign(y[k], y[j])) {
                ++counts.concordant;
            } else {
                ++counts.discordant;
            }
            counts.tied_x += sign(x[k], x[j]) == 0;
            counts.tied_y += sign(y[k], y[j]) == 0;
            counts.tied_both += sign(x[k], x[j]) == 0 && sign(y[k], y[j]) == 0;
        }
    }
    return counts;
}

TEST(CorrelationStatistics, KendallPairCountsMatchThePlainLoop) {
    std::mt19937 random(12345);
    const std::vector<double> specials = {kNaN, kInf, -kInf, 0.0, -0.0};
    for (std::size_t n : {0u, 1u, 2u, 3u, 7u, 20u, 21u, 64u, 257u}) {
        for (int values : {3, 1000}) {  // many ties, then few
            std::uniform_int_distribution<int> pick(0, values - 1);
            std::vector<double> x(n), y(n);
            for (std::size_t i = 0; i < n; ++i) {
                x[i] = pick(random);
                y[i] = pick(random);
                if (pick(random) == 0) x[i] = specials[i % specials.size()];
            }
            const stats::KendallPairCounts fast = stats::kendall_pair_counts(x, y);
            const stats::KendallPairCounts slow = naive_pair_counts(x, y);
            EXPECT_EQ(fast.concordant, slow.concordant) << "n = " << n << ", values " << values;
            EXPECT_EQ(fast.discordant, slow.discordant) << "n = " << n << ", values " << values;
            EXPECT_EQ(fast.tied_x, slow.tied_x) << "n = " << n << ", values " << values;
            EXPECT_EQ(fast.tied_y, slow.tied_y) << "n = " << n << ", values " << values;
            EXPECT_EQ(fast.tied_both, slow.tied_both) << "n = " << n << ", values " << values;
        }
    }
}

// A pair tied in x only is discordant: τ = (2 - 1)/3.
TEST(CorrelationStatistics, KendallPairTiedInOneIsDiscordant) {
    const auto outcome = stats::kendall_correlation(list("1 1 2"), list("1 2 3"));
    ASSERT_TRUE(outcome);
    EXPECT_DOUBLE_EQ(outcome->statistic, 1.0 / 3.0);
    const stats::KendallPairCounts both_tied = stats::kendall_pair_counts(list("1 1"), list("5 5"));
    EXPECT_EQ(both_tied.concordant, 1u);
    EXPECT_EQ(both_tied.discordant, 0u);
}

TEST(CorrelationStatistics, RefuseTooFewPairsAndUnequalLengths) {
    EXPECT_FALSE(stats::pearson_correlation(list("1 2"), list("1 2")));
    EXPECT_FALSE(stats::spearman_correlation(list("1 2"), list("1 2")));
    EXPECT_FALSE(stats::kendall_correlation(list("1"), list("1")));
    EXPECT_TRUE(stats::kendall_correlation(list("1 2"), list("2 1")));
    EXPECT_FALSE(stats::pearson_correlation(list("1 2 3"), list("1 2 3 4")));
    EXPECT_FALSE(stats::spearman_correlation(list("1 2 3"), list("1 2 3 4")));
    EXPECT_FALSE(stats::kendall_correlation(list("1 2 3"), list("1 2 3 4")));
}

// NaN, infinities and all-equal data complete; Pearson gives NaN, the rank
// tests rank NaN below every number.
TEST(CorrelationStatistics, BadDataCompletes) {
    const std::vector<std::pair<std::vector<double>, std::vector<double>>> cases = {
        {{1, kNaN, 3, 4}, {1, 2, 3, 4}},
        {{1, kInf, 3, 4}, {1, 2, 3, 4}},
        {{2, 2, 2, 2}, {1, 2, 3, 4}},
        {{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}},
    };
    for (const auto& [x, y] : cases) {
        const auto pearson = stats::pearson_correlation(x, y);
        ASSERT_TRUE(pearson);
        EXPECT_TRUE(std::isnan(pearson->statistic));
        EXPECT_TRUE(std::isnan(pearson->p));
        const auto spearman = stats::spearman_correlation(x, y);
        const auto kendall = stats::kendall_correlation(x, y);
        ASSERT_TRUE(spearman && kendall);
        EXPECT_GE(spearman->p, 0.0);
        EXPECT_LE(spearman->p, 1.0);
        EXPECT_GE(kendall->p, 0.0);
        EXPECT_LE(kendall->p, 1.0);
    }
}

// A perfect correlation gives r = 1 exactly and p = 0, also when rounding
// would carry r past 1.
TEST(CorrelationStatistics, PearsonPerfectCorrelation) {
    const auto outcome =
        stats::pearson_correlation(list("0.1 0.2 0.3 0.4 0.7"), list("0.3 0.6 0.9 1.2 2.1"));
    ASSERT_TRUE(outcome);
    EXPECT_LE(outcome->statistic, 1.0);
    EXPECT_NEAR(outcome->statistic, 1.0, 1e-15);
    EXPECT_LT(outcome->p, 1e-7);
}

// A large common offset: r is that of the small parts, 0.8 here
// (R: cor(c(1,2,3,4,5), c(2,1,4,3,5))).
TEST(CorrelationStatistics, PearsonLargeOffsetKeepsDigits) {
    const auto outcome = stats::pearson_correlation(
        list("1000000000001 1000000000002 1000000000003 1000000000004 1000000000005"),
        list("1000000000002 1000000000001 1000000000004 1000000000003 1000000000005"));
    ASSERT_TRUE(outcome);
    expect_relative(outcome->statistic, 0.8, 1e-14);
}

// r near zero is a sum that cancels; with a large offset it still keeps 13
// digits. Reference: the same data without the offset, whose doubles are
// exact: R cor(c(1,2,3,4,5,6), c(3,1,4,1,5,1.25)) = 0.0077665754602794625
TEST(CorrelationStatistics, PearsonNearZeroWithOffsetKeepsDigits) {
    const auto shifted = stats::pearson_correlation(
        list("1000000000001 1000000000002 1000000000003 1000000000004 1000000000005 1000000000006"),
        list("1000000000003 1000000000001 1000000000004 1000000000001 1000000000005 "
             "1000000000001.25"));
    const auto plain = stats::pearson_correlation(list("1 2 3 4 5 6"), list("3 1 4 1 5 1.25"));
    ASSERT_TRUE(shifted && plain);
    expect_relative(shifted->statistic, plain->statistic, 1e-13);
    expect_relative(plain->statistic, 0.0077665754602794625, 1e-13);
}

}  // namespace
