#include "platform/stats/ordering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<std::uint64_t> bits_of(const std::vector<double>& values) {
    std::vector<std::uint64_t> bits(values.size());
    std::transform(values.begin(), values.end(), bits.begin(),
                   [](double x) { return std::bit_cast<std::uint64_t>(x); });
    return bits;
}

// The sort a report's figures were computed with so far: std::sort with
// total_less called through a pointer. The fast path must give the same
// permutation bit for bit, so that which of -0 and +0 or which NaN comes
// first (and so every printed minimum, quartile or median) stays as it was.
std::vector<double> sorted_through_pointer(std::vector<double> values) {
    bool (*less)(double, double) = stats::total_less;
    std::sort(values.begin(), values.end(), less);
    return values;
}

TEST(TotalOrderSort, SamePermutationAsTheComparatorThroughAPointer) {
    const std::vector<double> specials = {kNaN,   -kNaN,   kInf, -kInf, 0.0,   -0.0,
                                          1e-310, -1e-310, 2.5,  -2.5,  1e308, -1e308};
    std::mt19937 random(18);
    // Fewer than 17 values go through insertion sort alone; more reach the
    // partitions and the heap fallback of the introsort.
    for (std::size_t size : {0, 1, 2, 16, 17, 100, 5000}) {
        for (int with_nan = 0; with_nan < 2; ++with_nan) {
            std::uniform_int_distribution<std::size_t> pick(0, specials.size() - 1);
            std::uniform_int_distribution<int> tie(-3, 3);
            std::vector<double> values(size);
            for (double& v : values) {
                // Mostly ties among a few values, the rest special values.
                const std::size_t k = pick(random);
                v = k < 5 ? tie(random) * 0.5 : specials[k];
                if (!with_nan && std::isnan(v)) v = -0.0;
            }
            std::vector<double> fast = values;
            stats::sort_in_total_order(fast);
            EXPECT_EQ(bits_of(fast), bits_of(sorted_through_pointer(values)))
                << size << " values, NaN " << with_nan;
            EXPECT_TRUE(std::is_sorted(fast.begin(), fast.end(), stats::TotalLess{}));
            EXPECT_EQ(bits_of(stats::sorted_copy(values)), bits_of(fast));
        }
    }
}

TEST(TotalOrderSort, NaNFirstThenInOrder) {
    std::vector<double> values = {3, kInf, kNaN, -kInf, 1e-310, -2, kNaN};
    stats::sort_in_total_order(values);
    EXPECT_TRUE(std::isnan(values[0]));
    EXPECT_TRUE(std::isnan(values[1]));
    EXPECT_EQ(std::vector<double>(values.begin() + 2, values.end()),
              (std::vector<double>{-kInf, -2, 1e-310, 3, kInf}));
}

}  // namespace
