/*
 * Turns the plots the core computes for the workbench into maps and lists that QML can draw
 * without doing any statistics. refresh() is the centre: it reads the workbench object behind the
 * bridge, compares what the plots depend on with what was last drawn, and on a difference rebuilds
 * all the properties and emits changed once. The helpers above it each convert one kind of plot,
 * giving positions as shares of an axis and numbers as text in the bridge's culture. A new
 * behaviour, its readyChanged signal and a new tick limit all lead to refresh(); other changes
 * show when a caller invokes it.
 */
#include "plot_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/number_culture.h"
#include "workbench/kod.h"
#include "workbench/plot_data.h"
#include "workbench/quantile_plot.h"
#include "workbench/texts.h"

namespace app {
namespace {

using workbench::Axis;
using workbench::share_of;

// Rounds before formatting, so 0.123456 prints as 0.1235 with the culture's own decimal sign.
QString printed(double value, const platform::NumberCulture& culture) {
    return QString::fromStdString(culture.format_general(platform::round_to_four_places(value)));
}

// An axis's ticks as {at, label}: the share of the axis each stands at and
// its number as printed. Ticks are the doubles nearest short decimals, so
// they print in full.
QVariantList ticks_of(const Axis& axis, const platform::NumberCulture& culture) {
    QVariantList ticks;
    for (double tick : axis.ticks)
        ticks.append(QVariantMap{{"at", share_of(axis, tick)},
                                 {"label", QString::fromStdString(culture.format_general(tick))}});
    return ticks;
}

// The upper edge of the last bin, which the histogram does not store: a low of 10 with 5 bins of
// width 2 ends at 20.
double histogram_high(const workbench::Histogram& histogram) {
    return histogram.low + histogram.width * static_cast<double>(histogram.counts.size());
}

// Two axes are in play: the histogram and the box plot stand on the value axis, while the mean and
// its interval stand on the means axis. Mixing them up would still give plausible shares, only in
// the wrong places.
QVariantMap data_set_map(const workbench::DataSetPlot& plot, const Axis& axis,
                         const Axis& means_axis, const platform::NumberCulture& culture) {
    const workbench::Histogram& histogram = plot.histogram;
    const double tallest = plot.count_axis.high;
    QVariantList heights;
    // Heights are shares of the count axis's top, not of the tallest bin: a bin of 9 under an axis
    // that ends at 10 gets 0.9. An axis without height gives 0 and avoids dividing by zero.
    for (std::size_t count : histogram.counts)
        heights.append(tallest > 0 ? static_cast<double>(count) / tallest : 0.0);
    const workbench::BoxPlot& box = plot.box;
    QVariantList outliers;
    for (double value : box.outliers) outliers.append(share_of(axis, value));
    const double bins_start = histogram.counts.empty() ? 0.0 : share_of(axis, histogram.low);
    // The layout gets a start and a span rather than two ends: shares of 0.2 and 0.6 become a
    // start of 0.2 and a span of 0.4. On an axis with no width both ends would coincide, so the
    // span is set to 1 below to keep the bins visible.
    const double bins_end =
        histogram.counts.empty() ? 0.0 : share_of(axis, histogram_high(histogram));
    const workbench::MeanInterval& interval = plot.mean_interval;
    return QVariantMap{
        {"name", QString::fromStdString(plot.name)},
        {"n", static_cast<qulonglong>(plot.n)},
        {"bins", heights},
        {"binsStart", bins_start},
        {"binsSpan", axis.high > axis.low ? bins_end - bins_start : 1.0},
        {"tallest", static_cast<qulonglong>(histogram.tallest)},
        {"countTicks", ticks_of(plot.count_axis, culture)},
        {"boxDrawn", box.drawn},
        {"lowerWhisker", share_of(axis, box.lower_whisker)},
        {"lowerQuartile", share_of(axis, box.lower_quartile)},
        {"median", share_of(axis, box.median)},
        {"mean", share_of(axis, box.mean)},
        {"upperQuartile", share_of(axis, box.upper_quartile)},
        {"upperWhisker", share_of(axis, box.upper_whisker)},
        {"outliers", outliers},
        {"intervalDrawn", interval.drawn},
        {"intervalMean", share_of(means_axis, interval.mean)},
        {"intervalLow", share_of(means_axis, interval.low)},
        {"intervalHigh", share_of(means_axis, interval.high)},
        {"intervalText", printed(interval.mean, culture) + QStringLiteral(" [") +
                             printed(interval.low, culture) + QStringLiteral(", ") +
                             printed(interval.high, culture) + QStringLiteral("]")},
    };
}

// Also used for the normal quantile plots, which add a name to the returned map.
QVariantMap scatter_map(const workbench::ScatterPlot& plot,
                        const platform::NumberCulture& culture) {
    // One flat list with x and y in turn, so point i sits at 2i and 2i + 1. Whoever reads it must
    // step by two.
    QVariantList points;
    for (const auto& [x, y] : plot.points) {
        points.append(share_of(plot.x_axis, x));
        points.append(share_of(plot.y_axis, y));
    }
    QVariantMap map{
        {"points", points},
        {"pairs", static_cast<qulonglong>(plot.pairs)},
        {"sampled", plot.points.size() < plot.pairs},
        {"fitted", plot.fitted},
        {"xTicks", ticks_of(plot.x_axis, culture)},
        {"yTicks", ticks_of(plot.y_axis, culture)},
    };
    // The two line keys exist only when a line was fitted, so a reader has to look at "fitted"
    // first.
    if (plot.fitted) {
        // The line's ends at the two ends of the x axis, in the plot's
        // y range (the line may leave it: the layout clips).
        const Axis& y_axis = plot.y_axis;
        const double span = y_axis.high - y_axis.low;
        // Deliberately not limited to 0..1, because clamping the ends would change the slope of
        // the drawn line. With intercept -2, slope 1 and both axes running from 0 to 10, the ends
        // are -0.2 and 0.8. A y axis without height puts the line in the middle.
        auto y_share = [&](double x) {
            const double y = plot.intercept + plot.slope * x;
            return span > 0 ? (y - y_axis.low) / span : 0.5;
        };
        map.insert("lineStart", y_share(plot.x_axis.low));
        map.insert("lineEnd", y_share(plot.x_axis.high));
    }
    return map;
}

QVariantMap table_map(const workbench::TableCounts& table,
                      const platform::NumberCulture& culture) {
    const double tallest = table.count_axis.high;
    QVariantList counts, heights;
    // counts and heights are filled together and stay parallel: the count goes out as a whole
    // number to be shown, the height as its share of the count axis's top.
    for (std::int64_t count : table.counts) {
        counts.append(static_cast<qlonglong>(count));
        heights.append(tallest > 0 ? static_cast<double>(count) / tallest : 0.0);
    }
    QVariantList labels;
    for (std::string_view label : {workbench::texts::kATrueLabel, workbench::texts::kAFalseLabel,
                                   workbench::texts::kBTrueLabel, workbench::texts::kBFalseLabel})
        labels.append(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    return QVariantMap{{"read", table.read},
                       {"counts", counts},
                       {"heights", heights},
                       {"labels", labels},
                       {"countTicks", ticks_of(table.count_axis, culture)}};
}

// Unlike the fitted line above, positions here are held inside the plot: on a range of 0 to 10 the
// value 4 gives 0.4 and 12 gives 1. The negated comparison also catches bounds that are not
// numbers, and such a range, like an empty one, answers the middle.
double share(double value, double low, double high) {
    if (!(high > low)) return 0.5;
    return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

QVariantList shares_of(const std::vector<double>& values, double low, double high) {
    QVariantList shares;
    for (double value : values) shares.append(share(value, low, high));
    return shares;
}

// Where each condition stands on the value axis (bottom 0, top 1); the
// conditions stand evenly from left to right, in selection order.
QVariantMap profile_map(const workbench::ProfilePlot& plot,
                        const platform::NumberCulture& culture) {
    QVariantList names, subjects;
    for (const std::string& name : plot.names) names.append(QString::fromStdString(name));
    // The QVariant wrapper keeps each subject's line as one nested list. Appending the bare list
    // would pour its elements into subjects, and the borders between subjects would be lost.
    for (const std::vector<double>& line : plot.subjects)
        subjects.append(QVariant(shares_of(line, plot.low, plot.high)));
    return QVariantMap{
        {"names", names},
        {"means", shares_of(plot.means, plot.low, plot.high)},
        {"lower", shares_of(plot.lower, plot.low, plot.high)},
        {"upper", shares_of(plot.upper, plot.low, plot.high)},
        {"subjects", subjects},
        {"subjectCount", static_cast<qulonglong>(plot.subject_count)},
        {"sampled", plot.subjects.size() < plot.subject_count},
        {"low", printed(plot.low, culture)},
        {"high", printed(plot.high, culture)},
    };
}

QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// values is read with the group's index, so it must hold a row for each group. Heights are shares
// of the tallest bar over all groups, which keeps groups comparable: with a tallest of 40, a bar
// of 10 gets 0.25.
QVariantMap bars_map(const workbench::GroupedBars& bars, const platform::NumberCulture& culture) {
    QVariantList groups;
    for (std::size_t g = 0; g < bars.groups.size(); ++g) {
        QVariantList heights, values;
        for (double v : bars.values[g]) {
            heights.append(bars.tallest > 0 ? v / bars.tallest : 0.0);
            values.append(printed(v, culture));
        }
        groups.append(QVariantMap{
            {"name", text_of(bars.groups[g])}, {"heights", heights}, {"values", values}});
    }
    QVariantList series;
    for (const std::string& name : bars.series) series.append(text_of(name));
    return QVariantMap{{"kind", text_of(bars.kind)},
                       {"title", text_of(bars.title)},
                       {"groups", groups},
                       {"series", series},
                       {"leftOut", static_cast<qlonglong>(bars.left_out)}};
}

// A regression's plot: positions as shares of its axes, as the scatter's.
QVariantMap model_map(const workbench::ModelPlot& plot, const std::string& first_predictor,
                      const platform::NumberCulture& culture) {
    QVariantList points, curve;
    for (const auto& [x, y] : plot.points) {
        points.append(share(x, plot.x_low, plot.x_high));
        points.append(share(y, plot.y_low, plot.y_high));
    }
    // The curve uses the same flat x, y form and the same ranges as the points, so the two can be
    // drawn over each other.
    for (const auto& [x, y] : plot.curve) {
        curve.append(share(x, plot.x_low, plot.x_high));
        curve.append(share(y, plot.y_low, plot.y_high));
    }
    // "zero" is the height at which y = 0 stands: 0.25 on a range from -2 to 6. If the range
    // leaves out 0, the clamp in share() puts it on the nearer edge.
    return QVariantMap{
        {"logistic", plot.logistic},
        {"predictor", QString::fromStdString(first_predictor)},
        {"points", points},
        {"curve", curve},
        {"observations", static_cast<qulonglong>(plot.observations)},
        {"sampled", plot.points.size() < plot.observations},
        {"zero", share(0.0, plot.y_low, plot.y_high)},
        {"xLow", printed(plot.x_low, culture)},
        {"xHigh", printed(plot.x_high, culture)},
        {"yLow", printed(plot.y_low, culture)},
        {"yHigh", printed(plot.y_high, culture)},
    };
}

}  // namespace

PlotModel::PlotModel(QObject* parent) : QObject(parent) {}

void PlotModel::setBehaviour(BehaviourBridge* behaviour) {
    if (behaviour_ == behaviour) return;
    // The old bridge may live on after the switch, and its readyChanged would otherwise keep
    // triggering refreshes here.
    if (behaviour_) disconnect(behaviour_, nullptr, this, nullptr);
    behaviour_ = behaviour;
    // Forgetting the last key forces a redraw for the new bridge: a key built in refresh() has at
    // least three entries, so it cannot equal an empty one.
    shown_texts_.clear();
    shown_key_.clear();
    // The workbench object is made when the screen opens.
    if (behaviour_) connect(behaviour_, &BehaviourBridge::readyChanged, this, &PlotModel::refresh);
    emit behaviourChanged();
    refresh();
}

void PlotModel::setMostTicks(int most) {
    // Limited before the comparison, so 0, 1 and 2 all count as the same setting and switching
    // between them neither signals nor recomputes.
    most = std::max(2, most);
    if (most == most_ticks_) return;
    most_ticks_ = most;
    emit mostTicksChanged();
    refresh();
}

void PlotModel::refresh() {
    if (!behaviour_) return;
    const platform::ObjectRef ref = behaviour_->object();
    // The reference is untyped, so the class name has to be checked before the cast below. Until
    // the object exists the call returns and leaves the shown properties as they are; readyChanged
    // brings it back here.
    if (!ref.info || !ref.object || ref.info->name != "kod") return;
    const auto& workbench = *static_cast<const workbench::kod*>(ref.object);

    // What the plots depend on. The values texts, which may run to hundreds
    // of megabytes, compare by their buffers, so a look costs no copy and no
    // pass over the values; the small rest compares as text.
    const bool same_texts = std::equal(
        workbench.veriler.begin(), workbench.veriler.end(), shown_texts_.begin(),
        shown_texts_.end(), [](const platform::SharedText& a, const platform::SharedText& b) {
            return a.same_buffer(b);
        });
    // The key holds views into the workbench's own strings, which spares copying them on each
    // look. They are valid only while the workbench stays unchanged, that is, within this call.
    std::vector<std::string_view> key(workbench.ad.begin(), workbench.ad.end());
    key.push_back(workbench.last_run);
    // The four cells count only when the last run draws a table, so typing into them after another
    // kind of run causes no redraw.
    if (workbench::plot_kind_for(workbench.last_run) == workbench::PlotKind::Table) {
        for (const auto* cell : {&workbench.at, &workbench.af, &workbench.bt, &workbench.bf})
            key.push_back(cell->text());
    }
    // A regression's plot follows its run's figures (a category marked or
    // not), which a new run replaces.
    const std::string runs = std::to_string(workbench.run_records.size());
    // runs is a named local because the key keeps just a view of it; a temporary string would be
    // gone before the comparison.
    key.push_back(runs);
    // The plots carry numbers already printed, so a change of culture has to redraw them even when
    // the data is the same.
    key.push_back(behaviour_->culture().tag());
    // The four-iterator form of equal also compares lengths, so a longer or shorter selection
    // counts as a difference and neither range is read past its end.
    if (same_texts && most_ticks_ == shown_most_ticks_ &&
        std::equal(key.begin(), key.end(), shown_key_.begin(), shown_key_.end()))
        return;
    shown_most_ticks_ = most_ticks_;
    shown_texts_ = workbench.veriler;
    // Copies the views into owned strings, since this record has to outlast later edits of the
    // workbench.
    shown_key_.assign(key.begin(), key.end());

    const workbench::PlotSet plots =
        workbench::plots_for(workbench, static_cast<std::size_t>(most_ticks_));
    const platform::NumberCulture& culture = behaviour_->culture();
    data_sets_.clear();
    for (const workbench::DataSetPlot& plot : plots.data_sets)
        data_sets_.append(data_set_map(plot, plots.value_axis, plots.means_axis, culture));
    value_ticks_ = ticks_of(plots.value_axis, culture);
    means_ = plots.means;
    means_ticks_ = plots.means ? ticks_of(plots.means_axis, culture) : QVariantList{};
    // From here on, each map that does not belong to the current kind is reset to empty, so
    // nothing of an earlier run's plot stays behind.
    scatter_ = plots.kind == workbench::PlotKind::Pairs ? scatter_map(plots.scatter, culture)
                                                        : QVariantMap{};
    table_ = plots.kind == workbench::PlotKind::Table ? table_map(plots.table, culture)
                                                      : QVariantMap{};
    profile_ = plots.kind == workbench::PlotKind::Profile ? profile_map(plots.profile, culture)
                                                          : QVariantMap{};
    bars_ = plots.kind == workbench::PlotKind::CountBars ? bars_map(plots.bars, culture)
                                                         : QVariantMap{};
    const bool model = plots.kind == workbench::PlotKind::Residuals ||
                       plots.kind == workbench::PlotKind::Probability;
    // The second selected name labels the predictor axis; with fewer than two names selected the
    // label is empty.
    const std::string first_predictor = workbench.ad.size() > 1 ? workbench.ad[1] : std::string();
    model_ = model ? model_map(plots.model, first_predictor, culture) : QVariantMap{};
    // The kind tells the layout which property to draw. Bars without groups and data sets without
    // entries give an empty kind, so no empty frame is shown for them. Normal quantiles count as
    // "sets" too, and their own plots travel separately in quantiles.
    switch (plots.kind) {
        case workbench::PlotKind::Table:
            kind_ = "table";
            break;
        case workbench::PlotKind::Pairs:
            kind_ = "pairs";
            break;
        case workbench::PlotKind::CountBars:
            kind_ = plots.bars.groups.empty() ? QString() : QStringLiteral("bars");
            break;
        case workbench::PlotKind::DataSets:
        case workbench::PlotKind::NormalQuantiles:
            kind_ = data_sets_.isEmpty() ? QString() : QStringLiteral("sets");
            break;
        case workbench::PlotKind::Residuals:
            kind_ = "residuals";
            break;
        case workbench::PlotKind::Probability:
            kind_ = "probability";
            break;
        case workbench::PlotKind::Profile:
            kind_ = QStringLiteral("profile");
            break;
    }
    quantiles_.clear();
    // These plots come from a call of their own, not from the plot set above. Each one is a
    // scatter map with the data set's name added.
    for (const workbench::NormalQuantilePlot& plot : workbench::normal_quantile_plots(workbench)) {
        QVariantMap map = scatter_map(plot.points, culture);
        map.insert("name", QString::fromStdString(plot.name));
        quantiles_.append(map);
    }
    // Emitted once, after the last property is set: they share this signal, and an earlier one
    // would let bindings read a mix of old and new plots.
    emit changed();
}

}  // namespace app
