/*
 * Pairs the sorted finite values of a data set with the normal quantiles of their ranks, so that
 * normally distributed data fall near a straight line. The points go through scatter_plot, whose
 * own fit is then replaced by the line through the quartiles. The workbench-wide function yields
 * plots only when the last run asks for them.
 */
#include "workbench/quantile_plot.h"

#include <algorithm>
#include <cmath>

#include "platform/stats/descriptive.h"
#include "platform/stats/distributions.h"
#include "workbench/kod.h"
#include "workbench/number_list.h"

namespace workbench {

NormalQuantilePlot normal_quantile_plot(std::string name, std::span<const double> values) {
    std::vector<double> sorted;
    for (double x : values)
        if (std::isfinite(x)) sorted.push_back(x);
    std::ranges::sort(sorted);
    const std::size_t n = sorted.size();
    std::vector<double> normal;
    // With three values a is 3/8, so the positions are 0.625/3.25, 1.625/3.25 and 2.625/3.25,
    // about 0.19, 0.5 and 0.81. None reaches 0 or 1, where the quantile would be infinite.
    const double a = n <= 10 ? 3.0 / 8 : 0.5;
    for (std::size_t i = 1; i <= n; ++i) {
        const double position = (static_cast<double>(i) - a) / (static_cast<double>(n) + 1 - 2 * a);
        // The lower quantile by symmetry, to full precision in both tails.
        normal.push_back(-stats::normal_upper_quantile(position));
    }
    NormalQuantilePlot plot{std::move(name), scatter_plot(normal, sorted)};
    // The line through the quartiles, not the least-squares fit.
    plot.points.fitted = false;
    // A single value or none leaves the plot without a line.
    if (n >= 2) {
        const double x1 = -stats::normal_upper_quantile(0.25);
        const double x2 = -x1;
        const double y1 = stats::quantile_of_sorted(sorted, 0.25);
        const double y2 = stats::quantile_of_sorted(sorted, 0.75);
        plot.points.slope = (y2 - y1) / (x2 - x1);
        plot.points.intercept = y1 - plot.points.slope * x1;
        plot.points.fitted = std::isfinite(plot.points.slope) && std::isfinite(plot.points.intercept);
    }
    return plot;
}

std::vector<NormalQuantilePlot> normal_quantile_plots(const kod& workbench) {
    std::vector<NormalQuantilePlot> plots;
    if (plot_kind_for(workbench.last_run) != PlotKind::NormalQuantiles) return plots;
    for (std::size_t i = 0; i < workbench.veriler.size(); ++i) {
        const std::string name = i < workbench.ad.size() ? workbench.ad[i] : std::string();
        plots.push_back(normal_quantile_plot(name, read_number_list(workbench.veriler[i].view())));
    }
    return plots;
}

}  // namespace workbench
