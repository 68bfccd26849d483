#include "platform/stats/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "platform/stats/ordering.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The reference: a stable comparison sort in the total order.
std::vector<std::size_t> stable_sort_ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return stats::total_less(values[a], values[b]);
    });
    std::vector<std::size_t> ranks(values.size());
    for (std::size_t i = 0; i < order.size(); ++i) ranks[order[i]] = i + 1;
    return ranks;
}

TEST(ConsecutiveRanks, TiesInDataOrderAndSpecialValues) {
    const std::vector<double> values = {2,     kNaN, -0.0,    1,      0.0,  -kInf, 2,
                                        -kNaN, kInf, -1e-310, 1e-310, -3.5, 2};
    // NaNs first in data order, -∞, -3.5, the negative subnormal, -0 and +0
    // in data order, the positive subnormal, 1, the three 2s in data order, ∞.
    EXPECT_EQ(stats::consecutive_ranks(values),
              (std::vector<std::size_t>{10, 1, 6, 9, 7, 3, 11, 2, 13, 5, 8, 4, 12}));
    EXPECT_TRUE(stats::consecutive_ranks({}).empty());
}

TEST(ConsecutiveRanks, MatchesAStableSort) {
    std::mt19937 random(99);
    for (int spread : {2, 50, 1 << 30}) {
        std::uniform_int_distribution<int> pick(-spread, spread);
        std::vector<double> values(5000);
        for (double& v : values) v = pick(random) * 0.25;
        EXPECT_EQ(stats::consecutive_ranks(values), stable_sort_ranks(values))
            << "spread " << spread;
    }
}

}  // namespace

namespace {

// The signed-rank sum as a stable sort of |d| gives it: position + 1 is the
// rank, summed over the positive differences.
std::uint64_t stable_sort_rank_sum(const std::vector<double>& d) {
    std::vector<std::size_t> order(d.size());
    for (std::size_t k = 0; k < d.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&d](std::size_t x, std::size_t y) {
        return stats::total_less(std::fabs(d[x]), std::fabs(d[y]));
    });
    std::uint64_t sum = 0;
    for (std::size_t position = 0; position < order.size(); ++position) {
        if (d[order[position]] > 0) sum += position + 1;
    }
    return sum;
}

TEST(Ranking, PositiveRankSumIsTheStableSortsSum) {
    std::mt19937_64 random(18);
    // Values that tie in size across signs, zeros of both signs, NaNs.
    const std::vector<double> pool = {kNaN, -kNaN, 0.0,  -0.0,  1.0, -1.0,
                                      2.5,  -2.5,  kInf, -kInf, 3.0};
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    for (std::size_t n : {0u, 1u, 2u, 31u, 255u, 256u, 257u, 5000u}) {
        std::vector<double> d(n);
        for (double& x : d) x = pool[pick(random)];
        EXPECT_EQ(stats::positive_rank_sum(d), stable_sort_rank_sum(d)) << n;
    }
}

}  // namespace
