/*
 * Feeds growing lists of integers to a RunningSample and compares its figures with ones worked out
 * afresh from the whole list. Two plain functions serve as the reference for the standard
 * deviation and the mode; the other figures are recomputed inside the first test. That test hands
 * the sample the full list after each append, so state kept from earlier calls is exercised
 * thousands of times. The second test covers a list that is emptied, replaced or extended between
 * calls.
 */
#include "teaching/running_sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using teaching::RunningSample;
using IntList = RunningSample::IntList;

// The standard deviation as the screen's routine defines it, added position
// by position: the reference the running sample must meet to the bit.
float plain_standard_deviation(const IntList& values) {
    // Float addition rounds at each step, so the order of the list and the float type are part of
    // the definition: summing in double or in sorted order could change the last bits. At least
    // two values are needed, since a single one ends in 0 / 0.
    float sum = 0;
    for (std::int32_t value : values) sum += static_cast<float>(value);
    const float mean = sum / static_cast<float>(values.size());
    float squares = 0;
    for (std::int32_t value : values) {
        const float deviation = static_cast<float>(value) - mean;
        const float square = deviation * deviation;
        squares += square;
    }
    return std::sqrt(squares / static_cast<float>(values.size() - 1));
}

// The highest count, and the last two values that have it in order of
// first appearance.
RunningSample::Mode plain_mode(const IntList& values) {
    // The list must not be empty, as the last element of `highest` is read without a check. For
    // {5, 3, 3, 5} both values count 2 and were first seen as 5, 3, so `last` is 3 and
    // `before_last` is 5.
    std::map<std::int32_t, std::int64_t> counts;
    std::vector<std::int32_t> first_seen;
    for (std::int32_t value : values) {
        if (counts[value]++ == 0) first_seen.push_back(value);
    }
    RunningSample::Mode mode;
    for (const auto& [value, count] : counts) mode.count = std::max(mode.count, count);
    std::vector<std::int32_t> highest;
    for (std::int32_t value : first_seen) {
        if (counts[value] == mode.count) highest.push_back(value);
    }
    mode.last = highest.back();
    // With a single highest value `before_last` keeps its default, and the comparison then
    // requires that default from the sample as well.
    if (highest.size() >= 2) mode.before_last = highest[highest.size() - 2];
    return mode;
}

// One way for a list to grow: `next` gets the index of the new value and the generator, so a
// pattern can follow position, chance or both.
struct Growth {
    const char* what;
    std::size_t length;
    std::function<std::int32_t(std::size_t, std::mt19937_64&)> next;
};

// The sum of squares is added binade by binade from the counts of each value
// and checked again at every addition: samples whose means make ties of the
// rounding (whole and half means), that stay at zero, that jump binades
// (outliers), that arrive sorted or in long runs, that hold large values or
// more distinct values than are counted.
TEST(RunningSample, EveryFigureIsTheWholeListsAfterEveryAddition) {
    // In the 6, 4, 6, 4 pattern, for instance, each even length has mean exactly 5 and squares of
    // exactly 1, while three values have mean 16 / 3, which must be rounded.
    const std::vector<Growth> growths = {
        {"bars of 4 to 19", 4000, [](std::size_t, auto& r) { return std::int32_t(4 + r() % 16); }},
        {"two values whose mean is often whole", 3000,
         [](std::size_t i, auto&) { return std::int32_t(i % 2 ? 4 : 6); }},
        {"two values in random order", 3000,
         [](std::size_t, auto& r) { return std::int32_t(11 + 2 * (r() % 2)); }},
        {"one value only", 3000, [](std::size_t, auto&) { return std::int32_t(7); }},
        {"one value, then others", 3000,
         [](std::size_t i, auto& r) { return std::int32_t(i < 1500 ? 5 : r() % 10); }},
        {"rare outliers", 3000,
         [](std::size_t, auto& r) { return std::int32_t(r() % 100 == 0 ? 1000000 : 10); }},
        {"a rising ramp, again and again", 3000,
         [](std::size_t i, auto&) { return std::int32_t(i % 40); }},
        {"long runs of two values", 3000,
         [](std::size_t i, auto&) { return std::int32_t((i / 500) % 2 ? 20 : 4); }},
        {"zeros, ones and twos", 3000, [](std::size_t, auto& r) { return std::int32_t(r() % 3); }},
        {"negative and positive", 3000,
         [](std::size_t, auto& r) { return std::int32_t(r() % 60) - 30; }},
        {"more distinct values than are counted", 1500,
         [](std::size_t, auto& r) { return std::int32_t(r() % 1000); }},
        {"the whole 32-bit range", 1500,
         [](std::size_t, auto& r) { return std::bit_cast<std::int32_t>(std::uint32_t(r())); }},
    };
    for (const Growth& growth : growths) {
        SCOPED_TRACE(growth.what);
        // Seeded anew for each growth, so a failing list comes back the same whatever the order of
        // the entries.
        std::mt19937_64 random(7);
        IntList values;
        RunningSample sample;
        for (std::size_t i = 0; i < growth.length; ++i) {
            values.push_back(growth.next(i, random));
            sample.follow(values);
            ASSERT_EQ(sample.count(), values.size());
            if (values.size() >= 2) {
                const float expected = plain_standard_deviation(values);
                const float got = *sample.standard_deviation();
                // Comparing bits also tells 0 from -0, which == on floats would not.
                ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
                    << "after " << values.size() << " values: " << got << " for " << expected;
            }
            // Sorting and counting the whole list is slow, so these figures are checked at the
            // first addition, every 97th after it and the last.
            if (i % 97 != 0 && i + 1 != growth.length) continue;
            IntList sorted = values;
            std::sort(sorted.begin(), sorted.end());
            const std::size_t n = sorted.size();
            const RunningSample::Middle middle = sample.middle();
            EXPECT_EQ(middle.two, n % 2 == 0);
            // Four values give indices 1 and 2; five give 2 twice.
            EXPECT_EQ(middle.low, sorted[(n - 1) / 2]);
            EXPECT_EQ(middle.high, sorted[n / 2]);
            EXPECT_EQ(sample.smallest(), sorted.front());
            EXPECT_EQ(sample.largest(), sorted.back());
            std::int64_t sum = 0;
            double double_sum = 0;
            for (std::int32_t value : values) {
                sum += value;
                double_sum += value;
            }
            EXPECT_EQ(sample.sum(), sum);
            // Exact equality holds because sums of a few thousand 32-bit integers stay far below
            // 2^53.
            EXPECT_EQ(sample.double_sum(), double_sum);
            const RunningSample::Mode mode = sample.mode(), expected = plain_mode(values);
            EXPECT_EQ(mode.count, expected.count);
            EXPECT_EQ(mode.last, expected.last);
            EXPECT_EQ(mode.before_last, expected.before_last);
        }
    }
}

TEST(RunningSample, AListEmptiedOrReplacedIsReadAgain) {
    RunningSample sample;
    IntList values = {3, 9, 4};
    sample.follow(values);
    EXPECT_EQ(sample.sum(), 16);

    sample.follow({});
    EXPECT_EQ(sample.count(), 0u);
    EXPECT_EQ(sample.standard_deviation(), std::nullopt);

    // Longer than before, but not the same values: not an extension.
    values = {10, 20, 30, 40};
    sample.follow(values);
    EXPECT_EQ(sample.sum(), 100);
    EXPECT_EQ(sample.largest(), 40);
    EXPECT_EQ(sample.smallest(), 10);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*sample.standard_deviation()),
              std::bit_cast<std::uint32_t>(plain_standard_deviation(values)));
    values.push_back(1);
    sample.follow(values);
    EXPECT_EQ(sample.smallest(), 1);
    // Sorted, the list is now 1, 10, 20, 30, 40, so the middle is 20.
    EXPECT_EQ(sample.middle().low, 20);
}

}  // namespace
