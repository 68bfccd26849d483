#include "workbench/plot_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/number_culture.h"

namespace {

using workbench::Axis;

std::string general(double value) {
    return platform::NumberCulture::invariant().format_general(value);
}

// A step of 1, 2 or 5 times a power of ten.
bool nice_step(double step) {
    const double scaled = step / std::pow(10.0, std::floor(std::log10(step)));
    for (double mantissa : {1.0, 2.0, 5.0, 10.0})
        if (std::abs(scaled - mantissa) < 1e-9) return true;
    return false;
}

// The ticks of an axis: where they stand, what they print, and the ends
// they reach past both ends of the data. R's pretty() picks the same steps
// where it keeps to six ticks: pretty(c(0.0012, 0.0047)) gives 0.001 to
// 0.005, pretty(c(-3.5, 1000)) steps of 200 (ours, at most six, 500).
TEST(PlotAxis, NiceTicksCoverTheDataAndPrintShort) {
    const struct {
        double low, high;
        std::vector<std::string> ticks;
    } cases[] = {
        {11.4, 16.2, {"10", "12", "14", "16", "18"}},
        {0.0012, 0.0047, {"0.001", "0.002", "0.003", "0.004", "0.005"}},
        {-3.5, 1000, {"-500", "0", "500", "1000"}},
        {0.1, 0.7, {"0", "0.2", "0.4", "0.6", "0.8"}},   // 0.1·k would print 0.30000000000000004
        {-0.3, -0.1, {"-0.3", "-0.25", "-0.2", "-0.15", "-0.1"}},
        {3, 3, {"2.5", "3", "3.5"}},                     // one value: a half either side
        {1e6, 1e6, {"900000", "950000", "1000000", "1050000", "1100000"}},
        {2.5e-7, 9.1e-7, {"2E-07", "4E-07", "6E-07", "8E-07", "1E-06"}},
        {5, 1, {"1", "2", "3", "4", "5"}},               // ends in either order
    };
    for (const auto& c : cases) {
        const Axis axis = workbench::nice_axis(c.low, c.high, 6);
        std::vector<std::string> printed;
        for (double tick : axis.ticks) printed.push_back(general(tick));
        EXPECT_EQ(printed, c.ticks) << c.low << " " << c.high;
        EXPECT_LE(axis.low, std::min(c.low, c.high));
        EXPECT_GE(axis.high, std::max(c.low, c.high));
        EXPECT_TRUE(nice_step(axis.step)) << axis.step;
    }
}

// However the data fall, the ticks stay within the number asked for and
// evenly spaced, the ends are ticks, and they never sit a whole step
// outside the data.
TEST(PlotAxis, TicksStayWithinTheirCountForAnyRange) {
    for (double low : {-123456.0, -1.0, 0.0, 0.013, 7.0, 2e9})
        for (double span : {1e-6, 0.3, 1.0, 9.99, 10.0, 77.0, 3e5}) {
            for (std::size_t most : {2u, 3u, 5u, 6u, 10u}) {
                const Axis axis = workbench::nice_axis(low, low + span, most);
                ASSERT_GE(axis.ticks.size(), 2u) << low << " " << span;
                EXPECT_LE(axis.ticks.size(), most) << low << " " << span << " " << most;
                EXPECT_EQ(axis.ticks.front(), axis.low);
                EXPECT_EQ(axis.ticks.back(), axis.high);
                // To the last bit or so: a tick is the double nearest its decimal.
                const double bit = 4 * std::numeric_limits<double>::epsilon() * std::abs(low + span);
                EXPECT_LE(axis.low, low + bit);
                EXPECT_GE(axis.high, low + span - bit);
                EXPECT_GT(axis.low + axis.step, low - 1e-9 * std::abs(low));
                for (std::size_t i = 1; i < axis.ticks.size(); ++i)
                    EXPECT_NEAR(axis.ticks[i] - axis.ticks[i - 1], axis.step,
                                1e-9 * std::max(axis.step, std::abs(axis.ticks[i])));
            }
        }
}

TEST(PlotAxis, CountAxesStepByWholeNumbersFromZero) {
    const struct {
        double tallest;
        std::vector<double> ticks;
    } cases[] = {
        {0, {0, 1}},
        {1, {0, 1}},
        {3, {0, 1, 2, 3}},
        {7, {0, 2, 4, 6, 8}},
        {10, {0, 2, 4, 6, 8, 10}},
        {1234, {0, 500, 1000, 1500}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(workbench::count_axis(c.tallest, 6).ticks, c.ticks) << c.tallest;
    }
}

// Ranges no tick can split: the bare ends, never a loop or a flood of
// ticks; NaN or an infinite end: no axis.
TEST(PlotAxis, DegenerateRangesGiveTheirEndsOrNothing) {
    const double kInf = std::numeric_limits<double>::infinity();
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(workbench::nice_axis(0, kInf, 6).ticks.empty());
    EXPECT_TRUE(workbench::nice_axis(kNaN, 1, 6).ticks.empty());
    const double huge = std::numeric_limits<double>::max();
    const Axis wide = workbench::nice_axis(-huge, huge, 6);
    EXPECT_EQ(wide.ticks, (std::vector<double>{-huge, huge}));
    const Axis narrow = workbench::nice_axis(1e17, std::nextafter(1e17, 2e17), 6);
    EXPECT_GE(narrow.ticks.size(), 2u);
    EXPECT_LE(narrow.ticks.size(), 6u);
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_GE(workbench::nice_axis(0, tiny, 6).ticks.size(), 2u);
    EXPECT_EQ(workbench::share_of(wide, 0), 0.5);
    EXPECT_EQ(workbench::share_of(workbench::nice_axis(0, 10, 6), 12), 1.0);
    EXPECT_EQ(workbench::share_of(Axis{}, 3), 0.5);
}

}  // namespace
