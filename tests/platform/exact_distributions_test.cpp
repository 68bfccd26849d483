#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/stats/binomial_half.h"
#include "platform/stats/kolmogorov.h"
#include "platform/stats/mann_whitney_distribution.h"
#include "platform/stats/ranking.h"
#include "platform/stats/signed_rank_distribution.h"
#include "platform/stats/test_outcome.h"
#include "support/relative.h"

namespace {

using testing_support::expect_relative;

double two_tailed_mid_p(const stats::DiscreteTail& tail, bool below_mean) {
    return stats::mid_p(stats::TailKind::TwoTailed, tail.below, tail.equal, tail.above, below_mean);
}

struct BinomialCase {
    std::uint64_t n, w;
    double below, equal, above;
};

TEST(BinomialHalf, TailsAgreeWithR) {
    // R: pbinom(w - 1, n, .5), dbinom(w, n, .5), pbinom(w, n, .5, lower = FALSE)
    const BinomialCase cases[] = {
        {4, 4, 0.9375, 0.0625, 0},
        {20, 3, 0.00020122528076171891, 0.0010871887207031254, 0.99871158599853516},
        {100, 10, 1.6610244897268272e-18, 1.3655426387462991e-17, 1},
        {1000, 400, 9.0084127062804165e-11, 4.6339080740495856e-11, 0.99999999986357679},
        {1000000, 499000, 0.022696167954672136, 0.00010798197801891509, 0.97719585006730902},
        {31, 0, 0, 4.6566128730773879e-10, 0.99999999953433871},
    };
    for (const BinomialCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " w=" << c.w);
        const stats::DiscreteTail tail = stats::binomial_half_tail(c.n, c.w);
        expect_relative(tail.below, c.below);
        expect_relative(tail.equal, c.equal);
        expect_relative(tail.above, c.above);
    }
}

struct KolmogorovCase {
    std::size_t n;
    double d, p;
};

TEST(Kolmogorov, ExactRightTail) {
    const KolmogorovCase cases[] = {
        // R: 1 - .Call(stats:::C_pKolmogorov2x, d, n), where p is not small
        {1, 0.7, 0.60000000000000009},
        {5, 0.3, 0.66400000000000003},
        {10, 0.2, 0.74871903999999989},
        {20, 0.25, 0.13762569836717586},
        {31, 0.1, 0.88561822955662106},
        {31, 0.2, 0.14572783969902903},
        // Python mpmath, the same published matrix method at 60 digits (R's
        // double 1 - P loses digits here)
        {31, 0.05, 0.99998936094097492696},
        {10, 0.08, 0.999997805803405312},  // n·d below 1: a one-by-one matrix
        {10, 0.095, 0.99987347156765651197},
        {31, 0.3, 0.0057017284219361644301},
        {31, 0.4, 0.000054652551374462932274},
        {31, 0.45, 3.006779037263318348e-6},
        {31, 0.49, 2.1838297232026139222e-7},
        {20, 0.45, 0.00032446411409554644439},
        // R: 2 * Birnbaum–Tingey one-sided sum, d >= 1/2
        {31, 0.5, 1.084464694491428e-07},
        {31, 0.75, 1.496323763588165e-18},
        {31, 0.95, 9.313225746328877e-41},
        {10, 0.9, 1.9999999999999957e-10},
        {2, 0.6, 0.32000000000000006},
    };
    for (const KolmogorovCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " d=" << c.d);
        expect_relative(stats::kolmogorov_at_least(c.n, c.d), c.p, 1e-13);
    }
}

TEST(Kolmogorov, AsymptoticFromThirtyTwoValues) {
    // R: x <- sqrt(n) * d; k <- 1:200; 2 * sum((-1)^(k - 1) * exp(-2 * k^2 * x^2))
    const KolmogorovCase cases[] = {
        {32, 0.2, 0.15453805538450618},     {32, 0.3, 0.0063022229996987714},
        {32, 0.6, 1.9719011151983032e-10},  {100, 0.1, 0.26999967167735456},
        {1000, 0.05, 0.013475889875863676}, {1000000, 0.002, 0.00067092525577969533},
    };
    for (const KolmogorovCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " d=" << c.d);
        expect_relative(stats::kolmogorov_at_least(c.n, c.d), c.p);
    }
}

TEST(Kolmogorov, EndsOfTheRange) {
    EXPECT_EQ(stats::kolmogorov_at_least(10, 1.0), 0.0);
    // D is never below 1/(2n).
    EXPECT_EQ(stats::kolmogorov_at_least(10, 0.05), 1.0);
    EXPECT_EQ(stats::kolmogorov_at_least(10, 0.01), 1.0);
    // Below zero D is certain to be at least d; -1e300 · n is no band width.
    EXPECT_EQ(stats::kolmogorov_at_least(10, -1e300), 1.0);
    EXPECT_EQ(stats::kolmogorov_at_least(10, -std::numeric_limits<double>::infinity()), 1.0);
    EXPECT_TRUE(
        std::isnan(stats::kolmogorov_at_least(10, std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(
        std::isnan(stats::kolmogorov_at_least(40, std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(stats::kolmogorov_at_least(0, 0.5)));
}

struct RankSumCase {
    std::uint64_t n1, n2, u;
    double p;
};

TEST(MannWhitneyDistribution, ExactMidPAgreesWithR) {
    const RankSumCase cases[] = {
        // R: 2 * (pwilcox(u - 1, n1, n2) + dwilcox(u, n1, n2) / 2), or the upper tail above the
        // mean
        {3, 3, 0, 0.050000000000000003},
        {2, 2, 3, 0.5},
        {10, 12, 37, 0.13157430804489628},
        {3, 30, 40, 0.76796187683284434},
        {4, 10, 15, 0.49650349650349657},
        {48, 48, 900, 0.064636959390163909},
        {49, 50, 1000, 0.11562737631494761},
        // U past n2 + 1, where the numerator of the generating function counts
        {3, 1000, 1200, 0.56879020466700569},
        {3, 10000, 12000, 0.56807918200467777},
        {3, 10000, 18000, 0.56807918200467777},
        {4, 20000, 37000, 0.80214765304267033},
        // R: counts as partitions of j into at most n1 parts (parts never
        // reach n2 here), over choose(n1 + n2, n1)
        {3, 100000, 2000, 2.6785219577361455e-06},
        {5, 1000000, 3000, 4.1007972218782238e-15},
        {5, 1000000, 1000000, 0.01666704166826382},
    };
    for (const RankSumCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n1 << "/" << c.n2 << " U=" << c.u);
        const auto tail = stats::mann_whitney_exact_tail(c.n1, c.n2, c.u);
        ASSERT_TRUE(tail.has_value());
        expect_relative(two_tailed_mid_p(*tail, 2 * c.u < c.n1 * c.n2), c.p);
    }
}

TEST(MannWhitneyDistribution, SymmetricAndOrderFree) {
    for (std::uint64_t u : {0u, 7u, 33u, 60u}) {
        const auto low = stats::mann_whitney_exact_tail(8, 15, u);
        const auto high = stats::mann_whitney_exact_tail(8, 15, 120 - u);
        const auto swapped = stats::mann_whitney_exact_tail(15, 8, u);
        ASSERT_TRUE(low && high && swapped);
        expect_relative(low->below, high->above, 1e-14);
        expect_relative(low->equal, high->equal, 1e-14);
        expect_relative(low->equal, swapped->equal, 1e-14);
        EXPECT_NEAR(low->below + low->equal + low->above, 1.0, 1e-15);
    }
}

// The classic recursion over the largest value: it belongs to the first
// sample (adding n2 to U) or to the second. Exact in doubles at these sizes.
double arrangements_with(int n1, int n2, int u) {
    if (u < 0) return 0;
    if (n1 == 0 || n2 == 0) return u == 0 ? 1 : 0;
    return arrangements_with(n1 - 1, n2, u - n2) + arrangements_with(n1, n2 - 1, u);
}

TEST(MannWhitneyDistribution, EveryCountAgreesWithTheRecursion) {
    for (int n1 = 1; n1 <= 7; ++n1) {
        for (int n2 = 1; n2 <= 7; ++n2) {
            double total = 0;
            for (int u = 0; u <= n1 * n2; ++u) total += arrangements_with(n1, n2, u);
            double below = 0;
            for (int u = 0; u <= n1 * n2; ++u) {
                SCOPED_TRACE(testing::Message() << n1 << "/" << n2 << " U=" << u);
                const double count = arrangements_with(n1, n2, u);
                const auto tail = stats::mann_whitney_exact_tail(n1, n2, u);
                ASSERT_TRUE(tail);
                expect_relative(tail->below, below / total, 1e-15);
                expect_relative(tail->equal, count / total, 1e-15);
                below += count;
            }
        }
    }
}

TEST(MannWhitneyDistribution, ExactUpToTwoToTheNinetySix) {
    // Python: math.comb(n1 + n2, n1) <= 2**96
    EXPECT_TRUE(stats::mann_whitney_exact_applies(49, 50));
    EXPECT_FALSE(stats::mann_whitney_exact_applies(50, 50));
    EXPECT_TRUE(stats::mann_whitney_exact_applies(5, 1568958));
    EXPECT_FALSE(stats::mann_whitney_exact_applies(5, 1568959));
    EXPECT_TRUE(stats::mann_whitney_exact_applies(3, 7804473517));
    EXPECT_FALSE(stats::mann_whitney_exact_applies(3, 7804473518));
    EXPECT_TRUE(stats::mann_whitney_exact_applies(1568958, 5));
    EXPECT_FALSE(stats::mann_whitney_exact_tail(50, 50, 1000).has_value());
}

TEST(SignedRankDistribution, ExactMidPAgreesWithR) {
    // R: 2 * (psignrank(w - 1, n) + dsignrank(w, n) / 2), or the upper tail above the mean
    const RankSumCase cases[] = {
        {4, 0, 0, 0.0625},
        {10, 0, 10, 0.07421875},
        {31, 0, 100, 0.0027984706684946992},
        {31, 0, 300, 0.31287296628579492},
        {31, 0, 0, 4.6566128730773879e-10},
        {31, 0, 248, 1},
    };
    for (const RankSumCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n1 << " W=" << c.u);
        const stats::DiscreteTail tail = stats::signed_rank_exact_tail(c.n1, c.u);
        expect_relative(two_tailed_mid_p(tail, 4 * c.u < c.n1 * (c.n1 + 1)), c.p);
    }
}

}  // namespace
