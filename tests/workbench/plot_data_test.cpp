#include "workbench/plot_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/number_culture.h"
#include "platform/stats/ordering.h"
#include "support/workbench_fixture.h"
#include "workbench/number_list.h"

namespace {

using testing_support::WorkbenchScreen;

std::vector<double> list(const std::string& text) {
    return workbench::read_number_list(text);
}

// Writes a number with a decimal point whatever the machine's culture, so that it can match the
// text of a report made on a default screen.
std::string general(double value) {
    return platform::NumberCulture::invariant().format_general(value);
}

// The box plot draws the quartiles and the median that the descriptive
// report prints, for odd and even counts, ties, negatives and a missing
// token.
TEST(PlotData, BoxPlotQuartilesAreTheReports) {
    for (const std::string values :
         {"1 2 3 x 4 5", "1 3", "7 7 7 7", "-3.5 10 2 2 8 1e3 0.25", "5 1 4 2 3 9 8 7 6 10"}) {
        WorkbenchScreen screen;
        screen.add_selected("g", values);
        screen.kod().Descriptivestatistics();
        const workbench::DataSetPlot plot = workbench::plots_for(screen.kod()).data_sets.at(0);
        ASSERT_TRUE(plot.box.drawn) << values;
        const std::string interval = "InterquartileRange [" + general(plot.box.lower_quartile) +
                                     "," + general(plot.box.upper_quartile) + "]";
        EXPECT_NE(screen.kod().sonuc.text().find("\n" + interval + "\n"), std::string::npos)
            << values << ": " << interval << " in\n"
            << screen.kod().sonuc.text();
        const std::string median =
            "\nMedian  " + general(platform::round_to_four_places(plot.box.median)) + "\n";
        EXPECT_NE(screen.kod().sonuc.text().find(median), std::string::npos) << values;
        EXPECT_LE(plot.box.lower_whisker, plot.box.lower_quartile);
        EXPECT_GE(plot.box.upper_whisker, plot.box.upper_quartile);
    }
    // The outlier of 1e3 lies beyond the upper whisker.
    const workbench::DataSetPlot wide =
        workbench::data_set_plot("g", list("-3.5 10 2 2 8 1e3 0.25"));
    EXPECT_EQ(wide.box.upper_whisker, 10);
    EXPECT_EQ(wide.box.outliers, std::vector<double>{1000});
    // The whiskers reach the furthest values within 1.5 IQR of the box; a
    // value beyond that is marked however near (between 1.5 and 3 IQR) it
    // lies. Quartiles and fences from R: quantile(x, c(.25, .75)) and
    // q1 - 1.5 * IQR, q3 + 1.5 * IQR.
    const struct {
        const char* values;
        double lower_whisker, upper_whisker;
        std::vector<double> outliers;
    } moderate[] = {
        {"1 2 3 4 5 6 7 8 9 20", 1, 9, {20}},           // q 3.25 7.75, fence 14.5
        {"-10 1 2 3 4 5 6 7 8 9", 1, 9, {-10}},         // q 2.25 6.75, fence -4.5
        {"1 2 3 4 5 6 7 8 9 14.5", 1, 14.5, {}},        // on the fence: inside
        {"1 2 3 4 5 6 7 8 9 14.75", 1, 9, {14.75}},     // just beyond it
        {"-10 1 2 3 4 5 6 7 8 9 20", 1, 9, {-10, 20}},  // q 2.5 7.5, fences -5 15
    };
    for (const auto& c : moderate) {
        const workbench::BoxPlot box = workbench::data_set_plot("g", list(c.values)).box;
        EXPECT_EQ(box.lower_whisker, c.lower_whisker) << c.values;
        EXPECT_EQ(box.upper_whisker, c.upper_whisker) << c.values;
        EXPECT_EQ(box.outliers, c.outliers) << c.values;
        EXPECT_EQ(box.outlier_count, c.outliers.size()) << c.values;
    }
    // One value: no quartiles, as the report refuses them.
    EXPECT_FALSE(workbench::data_set_plot("g", list("7")).box.drawn);
}

// Every finite value lands in exactly the bin that holds it; the rest are
// counted apart.
TEST(PlotData, HistogramCountsSumToNAndHoldTheirValues) {
    std::mt19937 random(20261224);
    std::lognormal_distribution<double> skewed(0, 1);
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    for (std::size_t n : {1u, 2u, 17u, 1000u, 100000u}) {
        std::vector<double> values(n);
        // Rounding to tenths makes ties and values on a bin edge likely, which is where a wrong
        // bin would show.
        for (double& v : values) v = std::round(skewed(random) * 100) / 10;
        // Sizes 1 and 2 stay wholly finite; replacing two values there would leave nothing to put
        // in a bin.
        if (n > 2) {
            values[0] = kNaN;
            values[1] = kInf;
        }
        // The histogram needs its input in order. The sorted copy leaves values as they were, and
        // the recount below does not depend on order.
        const workbench::Histogram h = workbench::histogram_of_sorted(stats::sorted_copy(values));
        const std::size_t left_out = n > 2 ? 2 : 0;
        EXPECT_EQ(h.left_out, left_out);
        EXPECT_EQ(std::accumulate(h.counts.begin(), h.counts.end(), std::size_t{0}), n - left_out)
            << n;
        // Stops the test here if there are no bins, since the recount would then write past the
        // end of an empty vector.
        ASSERT_FALSE(h.counts.empty());
        EXPECT_LE(h.counts.size(), workbench::kMostBins);
        std::vector<std::size_t> recount(h.counts.size(), 0);
        for (double v : values) {
            if (!std::isfinite(v)) continue;
            std::size_t bin = 0;
            // A value on an inner edge belongs to the bin above it, and the last bin keeps
            // whatever remains, the maximum included. With low 0, width 2 and 3 bins, 2 goes to
            // bin 1 and 6 stays in bin 2.
            while (bin + 1 < h.counts.size() && v >= h.low + static_cast<double>(bin + 1) * h.width)
                ++bin;
            ++recount[bin];
        }
        EXPECT_EQ(recount, h.counts) << n;
    }
}

TEST(PlotData, FreedmanDiaconisBinsAndTheirFallbacks) {
    std::string hundred;
    for (int i = 1; i <= 100; ++i) hundred += std::to_string(i) + " ";
    // IQR 49.5 (R: IQR(1:100, type = 7)), width 2·49.5/∛100, 99 wide: 5 bins.
    EXPECT_EQ(workbench::data_set_plot("g", list(hundred)).histogram.counts.size(), 5u);
    // Equal values: one bin of width 1 around them.
    const workbench::Histogram equal = workbench::data_set_plot("g", list("4 4 4")).histogram;
    EXPECT_EQ(equal.counts, std::vector<std::size_t>{3});
    EXPECT_EQ(equal.low, 3.5);
    // IQR 0 but a range: Sturges, ⌈log₂ 16⌉ + 1 = 5 bins.
    EXPECT_EQ(
        workbench::data_set_plot("g", list("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 9")).histogram.counts.size(),
        5u);
    EXPECT_TRUE(workbench::data_set_plot("g", {}).histogram.counts.empty());
}

// Where the rules ask for fewer, five bins, or one per value below five
// values: two or three bars say nothing of a shape.
TEST(PlotData, HistogramsGetFiveBinsWhereTheValuesAllow) {
    const struct {
        const char* values;
        std::size_t bins;
    } cases[] = {
        {"1 2 3 4 5 6 7 8", 5},            // Freedman–Diaconis: 2 (IQR 3.5, R: IQR(1:8))
        {"1 1 1 1 1 1 1 9", 5},            // Sturges: 4
        {"1 2 3", 3},                      // three values, three bins
        {"2 9", 2},
        // The rule's own count where it asks for more (R: nclass.FD(c(1:19, 100))).
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 100", 15},
    };
    for (const auto& c : cases) {
        const workbench::Histogram h = workbench::data_set_plot("g", list(c.values)).histogram;
        EXPECT_EQ(h.counts.size(), c.bins) << c.values;
    }
}

// The box plot's mean and the means plot's 95 % interval by the t
// distribution; the interval is drawn from two values on.
TEST(PlotData, MeansAndTheirIntervalsAreTheTIntervals) {
    const struct {
        const char* values;
        double mean, low, high;
    } cases[] = {
        // R: x <- c(12.1, 11.4, 13.0, 12.7, 11.9, 12.5, 14.8, 12.2, 12.9, 13.3, 11.7, 12.4,
        // 16.2, 12.8); mean(x); t.test(x)$conf.int
        {"12.1 11.4 13.0 12.7 11.9 12.5 14.8 12.2 12.9 13.3 11.7 12.4 16.2 12.8", 12.85,
         12.117645915271545, 13.582354084728456},
        // R: t.test(c(3, 4, 4, 5, 5, 5, 6, 6, 7, 9))$conf.int
        {"3 4 4 5 5 5 6 6 7 9", 5.4, 4.1748098888070047, 6.6251901111929969},
        // R: t.test(c(1, 2))$conf.int
        {"1 2", 1.5, -4.8531023680873471, 7.8531023680873471},
    };
    for (const auto& c : cases) {
        const workbench::DataSetPlot plot = workbench::data_set_plot("g", list(c.values));
        ASSERT_TRUE(plot.mean_interval.drawn) << c.values;
        EXPECT_DOUBLE_EQ(plot.box.mean, c.mean) << c.values;
        EXPECT_DOUBLE_EQ(plot.mean_interval.mean, c.mean) << c.values;
        EXPECT_NEAR(plot.mean_interval.low, c.low, 1e-12 * std::abs(c.high)) << c.values;
        EXPECT_NEAR(plot.mean_interval.high, c.high, 1e-12 * std::abs(c.high)) << c.values;
    }
    EXPECT_FALSE(workbench::data_set_plot("g", list("7")).mean_interval.drawn);
    // Equal values: an interval of no width, still drawn.
    const workbench::MeanInterval equal = workbench::data_set_plot("g", list("4 4 4")).mean_interval;
    EXPECT_TRUE(equal.drawn);
    EXPECT_EQ(equal.low, 4);
    EXPECT_EQ(equal.high, 4);
}

// The means plot follows the tests of two or more data sets only, on an
// axis that holds every interval; every plot's axes hold what they draw.
TEST(PlotData, MeansFollowTheTestsOfSeveralDataSetsAndAxesHoldThePlots) {
    WorkbenchScreen screen;
    screen.add_selected("a", "3 4 4 5 5 5 6 6 7 9");
    screen.add_selected("b", "5 6 6 7 7 7 8 8 9 11 12");
    screen.add_selected("c", "1 2");
    const struct {
        workbench::RunStatus (workbench::kod::*run)();
        bool means;
    } runs[] = {
        {&workbench::kod::Descriptivestatistics, false},
        {&workbench::kod::OneWayAnovaTest, true},
        {&workbench::kod::KruskalWallisTest, true},
    };
    for (const auto& run : runs) {
        (screen.kod().*run.run)();
        const workbench::PlotSet plots = workbench::plots_for(screen.kod());
        EXPECT_EQ(plots.means, run.means) << screen.kod().last_run;
        const workbench::Axis& values = plots.value_axis;
        ASSERT_GE(values.ticks.size(), 2u);
        for (const workbench::DataSetPlot& plot : plots.data_sets) {
            EXPECT_LE(values.low, plot.histogram.low);
            EXPECT_GE(values.high, plot.histogram.low + plot.histogram.width *
                                                             static_cast<double>(plot.histogram.counts.size()));
            EXPECT_GE(plot.count_axis.high, static_cast<double>(plot.histogram.tallest));
            if (!run.means) continue;
            EXPECT_LE(plots.means_axis.low, plot.mean_interval.low);
            EXPECT_GE(plots.means_axis.high, plot.mean_interval.high);
        }
    }
    WorkbenchScreen two;
    two.add_selected("a", "3 4 4 5 5 5 6 6 7 9");
    two.add_selected("b", "5 6 6 7 7 7 8 8 9 11");
    for (workbench::RunStatus (workbench::kod::*run)() :
         {&workbench::kod::StudentTTest, &workbench::kod::MannWhitneyTest,
          &workbench::kod::PairedStudentTTest, &workbench::kod::WilcoxonSignedRankTest}) {
        (two.kod().*run)();
        EXPECT_TRUE(workbench::plots_for(two.kod()).means) << two.kod().last_run;
    }
    two.kod().PearsonRTest();
    const workbench::PlotSet pairs = workbench::plots_for(two.kod());
    EXPECT_FALSE(pairs.means);
    EXPECT_LE(pairs.scatter.x_axis.low, 3);
    EXPECT_GE(pairs.scatter.x_axis.high, 9);
    EXPECT_LE(pairs.scatter.y_axis.low, 5);
    EXPECT_GE(pairs.scatter.y_axis.high, 11);
}

// The scatter plot's line is the regression report's, and its pick of
// points keeps the ends and the ranges of all pairs.
TEST(PlotData, FittedLineIsTheRegressionReportsAndPointsAreSampled) {
    // The means are 3 and 4, so the slope is 6 / 10 = 0.6 and the intercept 4 - 0.6 * 3 = 2.2.
    // Both are searched for with the "±" that follows them in the report.
    WorkbenchScreen screen;
    screen.add_selected("x", "1 2 3 4 5");
    screen.add_selected("y", "2 4 5 4 5");
    screen.kod().LinearRegression();
    const workbench::PlotSet plots = workbench::plots_for(screen.kod());
    ASSERT_EQ(plots.kind, workbench::PlotKind::Pairs);
    ASSERT_TRUE(plots.scatter.fitted);
    const std::string& report = screen.kod().sonuc.text();
    EXPECT_NE(report.find("\ny = " + general(plots.scatter.intercept) + " ± "), std::string::npos);
    EXPECT_NE(report.find(" + " + general(plots.scatter.slope) + " ± "), std::string::npos);
    EXPECT_EQ(plots.scatter.points.size(), 5u);
    EXPECT_EQ(plots.data_sets.size(), 2u);

    std::vector<double> x(200001), y(200001);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<double>(i);
        y[i] = std::sin(static_cast<double>(i)) * 10 + static_cast<double>(i) / 1000;
    }
    const workbench::ScatterPlot many = workbench::scatter_plot(x, y);
    // pairs still tells the full number after points has been cut to the limit.
    EXPECT_EQ(many.pairs, x.size());
    EXPECT_EQ(many.points.size(), workbench::kMostScatterPoints);
    EXPECT_EQ(many.points.front().first, 0);
    EXPECT_EQ(many.points.back().first, 200000);
    EXPECT_EQ(many.x_high, 200000);
    // The climb alone brings y to 200 at the end and the sine adds up to 10 more, so the range
    // must take in the peaks near the last pairs.
    EXPECT_GE(many.y_high, 200);
}

TEST(PlotData, FollowTheLastRun) {
    WorkbenchScreen screen;
    screen.add_selected("x", "1 2 3 4");
    screen.add_selected("y", "2 1 4 3");
    EXPECT_EQ(workbench::plots_for(screen.kod()).kind, workbench::PlotKind::DataSets);
    screen.kod().KendallTauTest();
    EXPECT_EQ(workbench::plots_for(screen.kod()).kind, workbench::PlotKind::Pairs);
    screen.kod().MannWhitneyTest();
    EXPECT_EQ(workbench::plots_for(screen.kod()).kind, workbench::PlotKind::DataSets);
    screen.kod().at.set_text("10");
    screen.kod().af.set_text("20");
    screen.kod().bt.set_text("30");
    screen.kod().bf.set_text("40");
    screen.kod().Ki_kare();
    const workbench::PlotSet table = workbench::plots_for(screen.kod());
    EXPECT_EQ(table.kind, workbench::PlotKind::Table);
    EXPECT_TRUE(table.table.read);
    EXPECT_EQ(table.table.counts, (std::array<std::int64_t, 4>{10, 20, 30, 40}));
    EXPECT_EQ(table.table.count_axis.ticks, (std::vector<double>{0, 10, 20, 30, 40}));
    screen.kod().sonucsil();
    EXPECT_EQ(workbench::plots_for(screen.kod()).kind, workbench::PlotKind::DataSets);
}

}  // namespace
