/*
 * Checks the normal quantile plot against figures from R, then checks which runs offer such plots.
 * The first three tests hand vectors straight to normal_quantile_plot and read back the points,
 * the count of pairs and the line. The last goes through a screen: it selects data sets, runs a
 * test and asks normal_quantile_plots and plots_for what that run gives, so the run has to come
 * before the question.
 */
#include "workbench/quantile_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/relative.h"
#include "support/workbench_fixture.h"
#include "workbench/runners.h"

namespace {

using testing_support::expect_relative;

TEST(NormalQuantilePlot, PointsAndLineAgreeWithTheReference) {
    // R: q <- qqnorm(x, plot.it = FALSE); the line as qqline draws it:
    // y <- quantile(x, c(0.25, 0.75)); s <- diff(y) / diff(qnorm(c(0.25, 0.75)));
    // intercept y[1] - s * qnorm(0.25)
    const std::vector<double> x = {2.1, 3.4, 1.9, 5.6, 4.4, 12};
    const workbench::NormalQuantilePlot plot = workbench::normal_quantile_plot("a", x);
    EXPECT_EQ(plot.name, "a");
    // q$x in the order of sort(x): 1.9, 2.1, 3.4, 4.4, 5.6, 12
    const std::vector<double> normal = {-1.2815515655446, -0.643345405392917, -0.201893479141851,
                                        0.201893479141851, 0.643345405392917, 1.2815515655446};
    const std::vector<double> sorted = {1.9, 2.1, 3.4, 4.4, 5.6, 12};
    ASSERT_EQ(plot.points.points.size(), normal.size());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        expect_relative(plot.points.points[i].first, normal[i], 1e-13);
        EXPECT_EQ(plot.points.points[i].second, sorted[i]);
    }
    ASSERT_TRUE(plot.points.fitted);
    // The quartiles of x are 2.425 and 5.3; their distance 2.875 over the 1.34898 between the
    // normal quartiles gives the slope. The normal quartiles lie evenly about zero, so the
    // intercept is the midpoint, 3.8625.
    expect_relative(plot.points.slope, 2.1312406891018, 1e-12);
    expect_relative(plot.points.intercept, 3.8625, 1e-12);
}

TEST(NormalQuantilePlot, MoreThanTenValuesTakeTheOtherPlottingPositions) {
    // R: qqnorm(1:12, plot.it = FALSE)$x[1:2]
    std::vector<double> x;
    // Pushed from 12 down to 1, so the lowest quantile comes first only if the points are sorted.
    // Above ten values the position is (i - 0.5) / n, here 0.5 / 12 for the first point; up to ten
    // it is (i - 3/8) / (n + 1/4).
    for (int i = 12; i >= 1; --i) x.push_back(i);
    const workbench::NormalQuantilePlot plot = workbench::normal_quantile_plot("b", x);
    ASSERT_EQ(plot.points.points.size(), 12u);
    expect_relative(plot.points.points[0].first, -1.73166439612225, 1e-13);
    expect_relative(plot.points.points[1].first, -1.15034938037601, 1e-13);
}

TEST(NormalQuantilePlot, LeavesOutValuesThatAreNotFiniteAndDrawsNoLineForOneValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const auto plot = workbench::normal_quantile_plot("c", std::vector<double>{3, inf, std::nan("")});
    EXPECT_EQ(plot.points.pairs, 1u);
    EXPECT_FALSE(plot.points.fitted);
    EXPECT_TRUE(workbench::normal_quantile_plot("d", std::vector<double>{}).points.points.empty());
}

TEST(NormalQuantilePlot, OnlyANormalityTestsReportHasThem) {
    testing_support::WorkbenchScreen screen;
    screen.add_selected("a", "2.1 3.4 1.9 5.6 4.4");
    screen.add_selected("b", "1 2 2 3 3 3 10");
    workbench::find_runner("StudentTTest")->run(screen.kod());
    EXPECT_TRUE(workbench::normal_quantile_plots(screen.kod()).empty());
    workbench::find_runner("ShapiroWilkTest")->run(screen.kod());
    const auto plots = workbench::normal_quantile_plots(screen.kod());
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].name, "a");
    // Tied values keep a point each: the two 2s and three 3s all count.
    EXPECT_EQ(plots[1].points.pairs, 7u);
    EXPECT_EQ(workbench::plots_for(screen.kod()).data_sets.size(), 2u);
}

}  // namespace
