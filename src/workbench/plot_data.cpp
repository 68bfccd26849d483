/*
 * Turns the workbench's data sets and its last run into numbers ready to draw, together with their
 * axes. plots_for is the way in: it takes the plots a detached run left if they still fit the
 * workbench, and otherwise picks the kind from the last runner and builds them from the texts.
 * data_set_plot sorts a set once, and the histogram and the box plot both read that copy. A
 * profile, model or scatter plot that its data cannot fill gives way to the plain data-set plots,
 * which are built before it. Flags such as drawn, and axes without ticks, tell the caller what to
 * leave out.
 */
#include "workbench/plot_data.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/stats/descriptive.h"
#include "platform/stats/distributions.h"
#include "platform/stats/linear_regression.h"
#include "platform/stats/ordering.h"
#include "platform/whole_number.h"
#include "workbench/kod.h"
#include "workbench/number_list.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// The finite part of a sorted list: NaN sorts first, -∞ and +∞ at the ends.
std::span<const double> finite_part(std::span<const double> sorted) {
    // The first finite value ends the run of NaN and -∞, and the first non-finite one after it can
    // only be +∞. Without a finite value both searches stop at the end and the span is empty.
    auto first =
        std::find_if(sorted.begin(), sorted.end(), [](double v) { return std::isfinite(v); });
    auto last = std::find_if(first, sorted.end(), [](double v) { return !std::isfinite(v); });
    return {first, last};
}

// Needs at least one value, since it reads both ends. Equal values give one bin, which also keeps
// a zero range out of the divisions below.
std::size_t bin_count(std::span<const double> finite) {
    const auto n = static_cast<double>(finite.size());
    const double range = finite.back() - finite.front();
    if (range == 0) return 1;
    const double iqr =
        stats::quantile_of_sorted(finite, 0.75) - stats::quantile_of_sorted(finite, 0.25);
    double bins = std::ceil(std::log2(n)) + 1;  // Sturges
    // The Freedman-Diaconis width replaces Sturges' count where the quartiles differ: 1000 values
    // over a range of 100 with quartiles 25 apart give a width of 2 · 25 / 10 = 5, so 20 bins
    // before the limits.
    if (iqr > 0) bins = std::ceil(range / (2 * iqr / std::cbrt(n)));
    // A tiny quartile distance in a huge range can overflow the quotient: 1e300 over 1e-20 is
    // infinite.
    if (!std::isfinite(bins)) bins = static_cast<double>(kMostBins);
    // The lower limit sinks to the number of values where that is below kFewestBins, so a small
    // set is not forced into more bins than it has values.
    const double fewest = static_cast<double>(std::min(kFewestBins, finite.size()));
    return static_cast<std::size_t>(std::clamp(bins, fewest, static_cast<double>(kMostBins)));
}

// An even pick of at most `most` of `count` indices, the first and last
// included.
template <class Take>
void pick_evenly(std::size_t count, std::size_t most, Take&& take) {
    if (count <= most) {
        for (std::size_t i = 0; i < count; ++i) take(i);
        return;
    }
    // Whole-number division spreads the picks: 5 of 11 indices are 0, 2, 5, 7 and 10. As count is
    // above most here, the steps exceed one and no index comes twice. `most` must be at least 2,
    // because most - 1 divides.
    for (std::size_t k = 0; k < most; ++k) take(k * (count - 1) / (most - 1));
}

}  // namespace

// Only finite values are binned, and the rest are counted in left_out. A set without finite values
// returns with no counts, which is how value_axis_of knows to skip it.
Histogram histogram_of_sorted(std::span<const double> sorted) {
    Histogram histogram;
    const std::span<const double> finite = finite_part(sorted);
    histogram.left_out = sorted.size() - finite.size();
    if (finite.empty()) return histogram;
    const std::size_t bins = bin_count(finite);
    histogram.counts.assign(bins, 0);
    histogram.low = finite.front();
    const double range = finite.back() - finite.front();
    // One value, or all equal: one bin of width 1 around them.
    if (range == 0) histogram.low -= 0.5;
    histogram.width = range == 0 ? 1.0 : range / static_cast<double>(bins);
    for (double value : finite) {
        // A bin holds its lower edge but not its upper one: from 0 to 10 in 5 bins the width is 2,
        // so 4 goes to bin 2, while 10 comes out at position 5 and is clamped to bin 4. The clamp
        // also catches a quotient rounded past an edge.
        const double position = std::floor((value - histogram.low) / histogram.width);
        // The largest value closes the last bin.
        const auto bin =
            static_cast<std::size_t>(std::clamp(position, 0.0, static_cast<double>(bins - 1)));
        ++histogram.counts[bin];
    }
    histogram.tallest = *std::max_element(histogram.counts.begin(), histogram.counts.end());
    return histogram;
}

namespace {

// The box plot with the mean of its finite values given: a caller that
// has their moments spares a pass over them.
BoxPlot box_plot_with_mean(std::span<const double> sorted, double mean) {
    BoxPlot box;
    const std::optional<stats::ValueInterval> quartiles =
        stats::interquartile_interval_of_sorted(sorted);
    if (!quartiles) return box;
    box.lower_quartile = quartiles->left;
    box.upper_quartile = quartiles->right;
    box.median = stats::median_of_sorted(sorted);
    box.minimum = stats::minimum_of_sorted(sorted);
    box.maximum = stats::maximum_of_sorted(sorted);
    // One infinite extreme is enough to stop the drawing. The box then returns with its quartiles,
    // median and extremes filled in, but without mean, whiskers or outliers.
    box.drawn = std::isfinite(box.minimum) && std::isfinite(box.maximum) &&
                std::isfinite(box.lower_quartile) && std::isfinite(box.upper_quartile) &&
                std::isfinite(box.median);
    if (!box.drawn) return box;
    const double reach = 1.5 * (box.upper_quartile - box.lower_quartile);
    // The fences stand 1.5 box lengths beyond the quartiles: quartiles of 10 and 20 put them at -5
    // and 35. The lower search finds the first value not below its fence and the upper one the
    // first value past its fence, so a value on a fence counts as inside.
    const auto inside_low =
        std::lower_bound(sorted.begin(), sorted.end(), box.lower_quartile - reach);
    const auto inside_high =
        std::upper_bound(sorted.begin(), sorted.end(), box.upper_quartile + reach);
    box.mean = mean;
    // Whiskers end at data values, not at the fences: if 34 is the largest value up to 35, the
    // upper whisker stops at 34. inside_high is one past that value, hence the step back.
    box.lower_whisker = *inside_low;
    box.upper_whisker = *(inside_high - 1);
    std::vector<double> beyond(sorted.begin(), inside_low);
    beyond.insert(beyond.end(), inside_high, sorted.end());
    // Taken before the thinning, so the count stays true when only kMostOutliers of them are kept.
    box.outlier_count = beyond.size();
    pick_evenly(beyond.size(), kMostOutliers,
                [&](std::size_t i) { box.outliers.push_back(beyond[i]); });
    return box;
}

MeanInterval interval_of(const stats::Moments& moments) {
    MeanInterval interval;
    const std::optional<stats::EstimatedValue> mean = stats::population_mean_estimate(moments);
    if (!mean) return interval;
    // With 0.025 in the upper tail the interval is the two-sided 95 % one. Ten values have 9
    // degrees and a quantile of about 2.262, so an uncertainty of 2 reaches about 4.52 to either
    // side.
    const double t = stats::student_t_upper_quantile(0.025, static_cast<double>(moments.n - 1));
    const double half = t * mean->uncertainty;
    interval.mean = mean->estimate;
    interval.low = mean->estimate - half;
    interval.high = mean->estimate + half;
    // An infinite or NaN end keeps the interval out of means_axis_of, where it would spoil the
    // shared range.
    interval.drawn = std::isfinite(interval.low) && std::isfinite(interval.high);
    return interval;
}

}  // namespace

BoxPlot box_plot_of_sorted(std::span<const double> sorted) {
    return box_plot_with_mean(sorted, stats::mean_and_spread(finite_part(sorted)).mean);
}

// n counts the values as given, while the histogram, the box plot's mean and the interval use the
// finite ones only.
DataSetPlot data_set_plot(std::string name, std::span<const double> values) {
    const std::vector<double> sorted = stats::sorted_copy(values);
    DataSetPlot plot;
    plot.name = std::move(name);
    plot.n = values.size();
    plot.histogram = histogram_of_sorted(sorted);
    plot.count_axis = count_axis(static_cast<double>(plot.histogram.tallest), kMostTicks);
    // One pass for the mean of the box plot and the interval.
    const stats::Moments moments = stats::mean_and_spread(finite_part(sorted));
    plot.box = box_plot_with_mean(sorted, moments.mean);
    plot.mean_interval = interval_of(moments);
    return plot;
}

// Takes the values as they are: unlike in data_set_plot, a single NaN among them spreads to the
// mean and leaves the interval undrawn.
MeanInterval mean_interval(std::span<const double> values) {
    return interval_of(stats::mean_and_spread(values));
}

// One axis for all the sets, so that they can be compared. It spans the histograms' edges rather
// than the data: a set of equal values at 3 takes up 2.5 to 3.5. With no histogram to show, the
// axis has no ticks.
Axis value_axis_of(std::span<const DataSetPlot> plots, std::size_t most_ticks) {
    bool any = false;
    double low = 0, high = 0;
    for (const DataSetPlot& plot : plots) {
        const Histogram& histogram = plot.histogram;
        if (histogram.counts.empty()) continue;
        const double end = histogram.low + histogram.width * static_cast<double>(histogram.counts.size());
        low = any ? std::min(low, histogram.low) : histogram.low;
        high = any ? std::max(high, end) : end;
        any = true;
    }
    return any ? nice_axis(low, high, most_ticks) : Axis{};
}

// Spans the drawn intervals alone. Without any, it has no ticks, and plots_for then shows no
// means.
Axis means_axis_of(std::span<const DataSetPlot> plots, std::size_t most_ticks) {
    bool any = false;
    double low = 0, high = 0;
    for (const DataSetPlot& plot : plots) {
        const MeanInterval& interval = plot.mean_interval;
        if (!interval.drawn) continue;
        low = any ? std::min(low, interval.low) : interval.low;
        high = any ? std::max(high, interval.high) : interval.high;
        any = true;
    }
    return any ? nice_axis(low, high, most_ticks) : Axis{};
}

ScatterPlot scatter_plot(std::span<const double> x, std::span<const double> y,
                         std::size_t most_ticks_across) {
    ScatterPlot plot;
    const std::size_t n = std::min(x.size(), y.size());
    // Indices are kept instead of values, so x and y stay matched after a pair with a non-finite
    // half is dropped.
    std::vector<std::size_t> finite;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::isfinite(x[i]) && std::isfinite(y[i])) finite.push_back(i);
    }
    plot.pairs = finite.size();
    if (finite.empty()) return plot;
    plot.x_low = plot.x_high = x[finite.front()];
    plot.y_low = plot.y_high = y[finite.front()];
    for (std::size_t i : finite) {
        plot.x_low = std::min(plot.x_low, x[i]);
        plot.x_high = std::max(plot.x_high, x[i]);
        plot.y_low = std::min(plot.y_low, y[i]);
        plot.y_high = std::max(plot.y_high, y[i]);
    }
    plot.x_axis = nice_axis(plot.x_low, plot.x_high, most_ticks_across);
    plot.y_axis = nice_axis(plot.y_low, plot.y_high, kMostTicks);
    pick_evenly(finite.size(), kMostScatterPoints,
                [&](std::size_t k) { plot.points.emplace_back(x[finite[k]], y[finite[k]]); });
    // The report's own fit, on the data as the report has them.
    if (const auto fit = stats::linear_regression(x.first(n), y.first(n))) {
        plot.intercept = fit->intercept.estimate;
        plot.slope = fit->slope.estimate;
        // The line is offered only when both estimates are finite; the points above are kept
        // either way.
        plot.fitted = std::isfinite(plot.intercept) && std::isfinite(plot.slope);
    }
    return plot;
}

// Position i in each condition is the same subject, so the conditions must have one common size of
// at least two. Anything else returns a plot without names, means or subjects.
ProfilePlot profile_plot(const std::vector<std::string>& names,
                         const std::vector<std::vector<double>>& conditions) {
    ProfilePlot plot;
    if (conditions.size() < 2) return plot;
    const std::size_t n = conditions[0].size();
    for (const std::vector<double>& condition : conditions)
        if (condition.size() != n || n < 2) return plot;
    plot.names = names;
    plot.subject_count = n;
    bool first = true;
    // Passes over non-finite values, so one NaN does not spoil the range. `first` stays true until
    // a finite value arrives, and drawn is read from it at the end.
    const auto widen = [&](double v) {
        if (!std::isfinite(v)) return;
        plot.low = first ? v : std::min(plot.low, v);
        plot.high = first ? v : std::max(plot.high, v);
        first = false;
    };
    for (const std::vector<double>& condition : conditions) {
        const MeanInterval m = mean_interval(condition);
        plot.means.push_back(m.mean);
        plot.lower.push_back(m.low);
        plot.upper.push_back(m.high);
        widen(m.low);
        widen(m.high);
        for (double v : condition) widen(v);
    }
    pick_evenly(n, kMostProfileSubjects, [&](std::size_t i) {
        std::vector<double>& line = plot.subjects.emplace_back();
        for (const std::vector<double>& condition : conditions) line.push_back(condition[i]);
    });
    plot.drawn = !first;
    return plot;
}

// A runner that find_test does not know gets the plain data-set plots.
PlotKind plot_kind_for(std::string_view runner) {
    const WorkbenchTest* test = find_test(runner);
    return test ? test->plot : PlotKind::DataSets;
}

// Means are shown to be compared, so a test that takes exactly one data set, or states no
// requirement for data sets, has none.
bool shows_means(std::string_view runner) {
    const WorkbenchTest* test = find_test(runner);
    return test && test->plot == PlotKind::DataSets && test->data_sets &&
           *test->data_sets != Requirement::ExactlyOne;
}

bool ReadyPlots::fit(const kod& workbench) const {
    // The order must be that in which `cells` was filled, since the texts are compared by
    // position.
    const platform::InputField* now[] = {&workbench.at, &workbench.af, &workbench.bt,
                                         &workbench.bf};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (now[i]->text() != cells[i]) return false;
    }
    // The texts are compared by buffer, not by content, so the check is quick for long lists. An
    // equal text in another buffer counts as changed, which only costs making the plots again. The
    // std::equal form with both ends also fails on a different number of texts.
    return workbench.last_run == last_run && workbench.ad == names &&
           std::equal(texts.begin(), texts.end(), workbench.veriler.begin(),
                      workbench.veriler.end(),
                      [](const platform::SharedText& a, const platform::SharedText& b) {
                          return a.same_buffer(b);
                      });
}

PlotSet plots_for(const kod& workbench, std::size_t most_ticks_across) {
    // The plots a detached run made beside its report; only the axes that
    // run across the plots take the screen's count of ticks again, from the
    // ranges they keep.
    if (workbench.ready_plots && workbench.ready_plots->fit(workbench)) {
        PlotSet plots = workbench.ready_plots->plots;
        if (most_ticks_across == kMostTicks) return plots;
        plots.value_axis = value_axis_of(plots.data_sets, most_ticks_across);
        if (plots.means) plots.means_axis = means_axis_of(plots.data_sets, most_ticks_across);
        if (plots.kind == PlotKind::Pairs)
            plots.scatter.x_axis =
                nice_axis(plots.scatter.x_low, plots.scatter.x_high, most_ticks_across);
        return plots;
    }
    PlotSet plots;
    plots.kind = plot_kind_for(workbench.last_run);
    if (plots.kind == PlotKind::Table) {
        const platform::InputField* cells[] = {&workbench.at, &workbench.af, &workbench.bt,
                                               &workbench.bf};
        plots.table.read = true;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto count = platform::parse_whole_number(cells[i]->text());
            // One cell that does not parse or is negative marks the whole table as not read. An
            // unparsed cell counts as 0, so the axis can still be made.
            if (!count || *count < 0) plots.table.read = false;
            plots.table.counts[i] = count.value_or(0);
        }
        const std::int64_t tallest =
            *std::max_element(plots.table.counts.begin(), plots.table.counts.end());
        plots.table.count_axis = count_axis(static_cast<double>(tallest), kMostTicks);
        return plots;
    }
    if (plots.kind == PlotKind::CountBars) {
        plots.bars = count_bars(workbench);
        return plots;
    }
    // Kept in data order beside the plots, because the profile, model and scatter plots match
    // values by position, which the sorted copies lose.
    std::vector<std::vector<double>> values;
    for (std::size_t i = 0; i < workbench.veriler.size(); ++i) {
        values.push_back(read_number_list(workbench.veriler[i].view()));
        // There may be fewer names than texts; a set past the last name gets an empty one.
        const std::string name = i < workbench.ad.size() ? workbench.ad[i] : std::string();
        plots.data_sets.push_back(data_set_plot(name, values.back()));
    }
    if (plots.kind == PlotKind::Profile) {
        std::vector<std::string> names;
        for (const DataSetPlot& plot : plots.data_sets) names.push_back(plot.name);
        plots.profile = profile_plot(names, values);
        if (!plots.profile.drawn) plots.kind = PlotKind::DataSets;
    }
    plots.value_axis = value_axis_of(plots.data_sets, most_ticks_across);
    // This asks for the test's own kind, not plots.kind, so a profile that has just fallen back to
    // data sets still shows no means.
    if (shows_means(workbench.last_run)) {
        plots.means_axis = means_axis_of(plots.data_sets, most_ticks_across);
        plots.means = !plots.means_axis.ticks.empty();
    }
    if (plots.kind == PlotKind::Residuals || plots.kind == PlotKind::Probability) {
        // Only the newest record is looked at, so the model belongs to the last run.
        if (!workbench.run_records.empty() && workbench.run_records.back().regression)
            plots.model = model_plot(*workbench.run_records.back().regression, values);
        if (!plots.model.drawn) plots.kind = PlotKind::DataSets;
    }
    if (plots.kind == PlotKind::Pairs) {
        // scatter_plot would cut the longer list to the shorter one, so sets of unequal size are
        // sent to the data-set plots here instead.
        if (values.size() >= 2 && values[0].size() == values[1].size()) {
            plots.scatter = scatter_plot(values[0], values[1], most_ticks_across);
        } else {
            plots.kind = PlotKind::DataSets;
        }
    }
    return plots;
}

}  // namespace workbench
