#pragma once

#include <span>
#include <string>
#include <vector>

#include "workbench/plot_data.h"

namespace workbench {

class kod;

// A normal quantile-quantile plot of one data set: its sorted values (y)
// against the standard normal quantiles of the plotting positions
// (i - a)/(n + 1 - 2a), a = 3/8 up to ten values and 1/2 beyond, with the
// line through the points of the lower and the upper quartile. Values that
// are not finite are left out.
struct NormalQuantilePlot {
    std::string name;
    ScatterPlot points;  // x the normal quantiles, y the sorted values; the line as its fit
};

NormalQuantilePlot normal_quantile_plot(std::string name, std::span<const double> values);
// One for each selected data set after a run whose plot kind is
// NormalQuantiles; none otherwise.
std::vector<NormalQuantilePlot> normal_quantile_plots(const kod& workbench);

}  // namespace workbench
