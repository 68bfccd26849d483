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

namespace workbench {

class kod;

// Most bins a histogram gets (a phone's width), most points a scatter plot
// draws, most values beyond the whiskers a box plot marks.
inline constexpr std::size_t kMostBins = 60;
inline constexpr std::size_t kMostScatterPoints = 1500;
inline constexpr std::size_t kMostOutliers = 100;

// Equal-width bins from the smallest to the largest finite value, as many as
// the Freedman–Diaconis rule asks for (width 2·IQR/∛n), at most kMostBins;
// Sturges' rule (⌈log₂ n⌉ + 1 bins) where the IQR is zero. NaN and the
// infinities are left out and counted apart.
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
    std::vector<double> outliers;
    std::size_t outlier_count = 0;
};

struct DataSetPlot {
    std::string name;
    std::size_t n = 0;
    Histogram histogram;
    BoxPlot box;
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
};

// The two-by-two cells in the order A True, A False, B True, B False;
// read false when a cell does not hold a count.
struct TableCounts {
    bool read = false;
    std::array<std::int64_t, 4> counts{};
};

enum class PlotKind { DataSets, Pairs, Table };

// What stands beside the report: one histogram and box plot per selected
// data set, the scatter plot of the first two after a correlation test or
// the regression, the four counts after the two-by-two table.
struct PlotSet {
    PlotKind kind = PlotKind::DataSets;
    std::vector<DataSetPlot> data_sets;
    ScatterPlot scatter;
    TableCounts table;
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
ScatterPlot scatter_plot(std::span<const double> x, std::span<const double> y);

// The kind of plot that fits the report of a runner (kod::last_run).
PlotKind plot_kind_for(std::string_view runner);
// The plots for the workbench's selection and its last run.
PlotSet plots_for(const kod& workbench);

}  // namespace workbench
