#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/shared_text.h"
#include "workbench/plot_axis.h"
#include "workbench/count_plot.h"
#include "workbench/model_plots.h"

namespace workbench {

class kod;

// Most bins a histogram gets (a phone's width), most points a scatter plot
// draws, most values beyond the whiskers a box plot marks.
inline constexpr std::size_t kMostBins = 60;
inline constexpr std::size_t kMostScatterPoints = 1500;
inline constexpr std::size_t kMostOutliers = 100;
// Fewest bins a histogram of that many distinct-valued points or more gets:
// fewer say nothing of the shape.
inline constexpr std::size_t kFewestBins = 5;
// Most labelled ticks on an axis: they stay apart on a phone's width. A
// narrower plot, or one with larger text, asks for fewer along its width.
inline constexpr std::size_t kMostTicks = 6;

// Equal-width bins from the smallest to the largest finite value, as many as
// the Freedman–Diaconis rule asks for (width 2·IQR/∛n), at most kMostBins;
// Sturges' rule (⌈log₂ n⌉ + 1 bins) where the IQR is zero; never fewer than
// kFewestBins, or than n where n is fewer. NaN and the infinities are left
// out and counted apart.
struct Histogram {
    double low = 0;
    double width = 0;
    std::vector<std::size_t> counts;
    std::size_t tallest = 0;
    std::size_t left_out = 0;
};

// The report's quartiles (the interquartile interval of the descriptive
// report) and median; whiskers to the furthest values within 1.5·IQR of
// the box, the values beyond them marked (an even pick of at most
// kMostOutliers).
struct BoxPlot {
    bool drawn = false;  // five finite numbers: two or more values
    double minimum = 0, lower_quartile = 0, median = 0, upper_quartile = 0, maximum = 0;
    double lower_whisker = 0, upper_whisker = 0;
    double mean = 0;  // of the same values, marked beside the median
    std::vector<double> outliers;
    std::size_t outlier_count = 0;
};

// The mean with its 95 % confidence interval by the t distribution,
// mean ± t(0.975, n - 1)·s/√n, of the finite values; drawn from two finite
// values on.
struct MeanInterval {
    bool drawn = false;
    double mean = 0, low = 0, high = 0;
};

struct DataSetPlot {
    std::string name;
    std::size_t n = 0;
    Histogram histogram;
    // The histogram's heights, from zero to at least its tallest bin.
    Axis count_axis;
    BoxPlot box;
    MeanInterval mean_interval;
};

// The pairs with both values finite, an even pick of at most
// kMostScatterPoints of them, and the regression report's fitted line
// (fitted false where the regression refuses the data or the line is not
// finite). The ranges cover every finite pair, not only the drawn ones.
struct ScatterPlot {
    std::vector<std::pair<double, double>> points;
    std::size_t pairs = 0;
    bool fitted = false;
    double intercept = 0, slope = 0;
    double x_low = 0, x_high = 0, y_low = 0, y_high = 0;
    // Ticked axes around the ranges.
    Axis x_axis, y_axis;
};

// The two-by-two cells in the order A True, A False, B True, B False;
// read false when a cell does not hold a count.
struct TableCounts {
    bool read = false;
    std::array<std::int64_t, 4> counts{};
    Axis count_axis;
};

// Most subjects whose lines a profile plot draws.
inline constexpr std::size_t kMostProfileSubjects = 200;

// The profile of a repeated-measures run: each condition's mean with its 95 %
// confidence interval (Student's t with n - 1 degrees of freedom on that
// condition's values), and a line for each subject through its values, an
// even pick of at most kMostProfileSubjects of them. The range covers the
// intervals and every finite value. drawn is false unless there are two or
// more conditions of the same length, each of two values or more.
struct ProfilePlot {
    bool drawn = false;
    std::vector<std::string> names;
    std::vector<double> means, lower, upper;
    std::vector<std::vector<double>> subjects;  // subject by condition
    std::size_t subject_count = 0;
    double low = 0, high = 0;
};

ProfilePlot profile_plot(const std::vector<std::string>& names,
                         const std::vector<std::vector<double>>& conditions);

// NormalQuantiles: the data sets' plots and, beside them, a normal
// quantile-quantile plot of each (see quantile_plot.h). CountBars: the
// grouped bars of an analysis of counts. Residuals and Probability: the
// plots of a regression model (model_plots.h).
enum class PlotKind {
    DataSets,
    Pairs,
    Table,
    Profile,
    NormalQuantiles,
    CountBars,
    Residuals,
    Probability
};

// What stands beside the report: one histogram and box plot per selected
// data set, the scatter plot of the first two after a correlation test or
// the regression, the four counts after the two-by-two table. After a test
// that compares two or more data sets, their means with their intervals
// too.
struct PlotSet {
    PlotKind kind = PlotKind::DataSets;
    std::vector<DataSetPlot> data_sets;
    // The one value axis of every histogram and box plot, so that the data
    // sets compare at a glance.
    Axis value_axis;
    bool means = false;
    Axis means_axis;
    ScatterPlot scatter;
    TableCounts table;
    ProfilePlot profile;
    GroupedBars bars;
    ModelPlot model;
};

// Plots worked out on another thread for the workbench as a run there left
// it (see DetachedRun): plots_for takes them while the selected texts (the
// same buffers), their names, the last run and the cells are still those
// they were made for.
struct ReadyPlots {
    std::vector<platform::SharedText> texts;
    std::vector<std::string> names;
    std::string last_run;
    std::array<std::string, 4> cells;
    PlotSet plots;

    bool fit(const kod& workbench) const;
};

// `sorted` in total order (stats::sorted_copy), as the descriptive report
// sorts.
Histogram histogram_of_sorted(std::span<const double> sorted);
BoxPlot box_plot_of_sorted(std::span<const double> sorted);
DataSetPlot data_set_plot(std::string name, std::span<const double> values);
ScatterPlot scatter_plot(std::span<const double> x, std::span<const double> y,
                         std::size_t most_ticks_across = kMostTicks);
MeanInterval mean_interval(std::span<const double> values);
// The axis that holds every histogram's bins, and the one that holds every
// drawn interval.
Axis value_axis_of(std::span<const DataSetPlot> plots, std::size_t most_ticks = kMostTicks);
Axis means_axis_of(std::span<const DataSetPlot> plots, std::size_t most_ticks = kMostTicks);

// The kind of plot that fits the report of a runner (kod::last_run).
PlotKind plot_kind_for(std::string_view runner);
// Whether the means and their intervals stand beside the report of a
// runner: after a test of two or more data sets.
bool shows_means(std::string_view runner);
// The plots for the workbench's selection and its last run; at most
// `most_ticks_across` ticks on the axes that run across the plots (the
// heights keep kMostTicks).
PlotSet plots_for(const kod& workbench, std::size_t most_ticks_across = kMostTicks);

}  // namespace workbench
