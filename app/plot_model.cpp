#include "plot_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/number_culture.h"
#include "workbench/kod.h"
#include "workbench/plot_data.h"
#include "workbench/texts.h"

namespace app {
namespace {

// Where value stands between low and high, as a share of the axis.
double share(double value, double low, double high) {
    if (!(high > low)) return 0.5;
    return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

QString printed(double value, const platform::NumberCulture& culture) {
    return QString::fromStdString(culture.format_general(platform::round_to_four_places(value)));
}

// The value axis that the plots of all selected data sets share, so that
// groups compare at a glance.
struct ValueAxis {
    double low = 0;
    double high = 0;
};

double histogram_high(const workbench::Histogram& histogram) {
    return histogram.low + histogram.width * static_cast<double>(histogram.counts.size());
}

ValueAxis shared_axis(const std::vector<workbench::DataSetPlot>& plots) {
    ValueAxis axis;
    bool first = true;
    for (const workbench::DataSetPlot& plot : plots) {
        if (plot.histogram.counts.empty()) continue;
        const double low = plot.histogram.low;
        const double high = histogram_high(plot.histogram);
        axis.low = first ? low : std::min(axis.low, low);
        axis.high = first ? high : std::max(axis.high, high);
        first = false;
    }
    return axis;
}

QVariantMap data_set_map(const workbench::DataSetPlot& plot, const ValueAxis& axis,
                         const platform::NumberCulture& culture) {
    const workbench::Histogram& histogram = plot.histogram;
    const double low = axis.low;
    const double high = axis.high;
    QVariantList heights;
    for (std::size_t count : histogram.counts)
        heights.append(histogram.tallest
                           ? static_cast<double>(count) / static_cast<double>(histogram.tallest)
                           : 0.0);
    const workbench::BoxPlot& box = plot.box;
    QVariantList outliers;
    for (double value : box.outliers) outliers.append(share(value, low, high));
    const double bins_start = histogram.counts.empty() ? 0.0 : share(histogram.low, low, high);
    const double bins_end =
        histogram.counts.empty() ? 0.0 : share(histogram_high(histogram), low, high);
    return QVariantMap{
        {"name", QString::fromStdString(plot.name)},
        {"n", static_cast<qulonglong>(plot.n)},
        {"bins", heights},
        {"binsStart", bins_start},
        {"binsSpan", high > low ? bins_end - bins_start : 1.0},
        {"tallest", static_cast<qulonglong>(histogram.tallest)},
        {"low", printed(low, culture)},
        {"high", printed(high, culture)},
        {"boxDrawn", box.drawn},
        {"lowerWhisker", share(box.lower_whisker, low, high)},
        {"lowerQuartile", share(box.lower_quartile, low, high)},
        {"median", share(box.median, low, high)},
        {"upperQuartile", share(box.upper_quartile, low, high)},
        {"upperWhisker", share(box.upper_whisker, low, high)},
        {"outliers", outliers},
    };
}

QVariantMap scatter_map(const workbench::ScatterPlot& plot,
                        const platform::NumberCulture& culture) {
    QVariantList points;
    for (const auto& [x, y] : plot.points) {
        points.append(share(x, plot.x_low, plot.x_high));
        points.append(share(y, plot.y_low, plot.y_high));
    }
    QVariantMap map{
        {"points", points},
        {"pairs", static_cast<qulonglong>(plot.pairs)},
        {"sampled", plot.points.size() < plot.pairs},
        {"fitted", plot.fitted},
        {"xLow", printed(plot.x_low, culture)},
        {"xHigh", printed(plot.x_high, culture)},
        {"yLow", printed(plot.y_low, culture)},
        {"yHigh", printed(plot.y_high, culture)},
    };
    if (plot.fitted) {
        // The line's ends at the two ends of the x axis, in the plot's
        // y range (the line may leave it: the layout clips).
        const double span = plot.y_high - plot.y_low;
        auto y_share = [&](double x) {
            const double y = plot.intercept + plot.slope * x;
            return span > 0 ? (y - plot.y_low) / span : 0.5;
        };
        map.insert("lineStart", y_share(plot.x_low));
        map.insert("lineEnd", y_share(plot.x_high));
    }
    return map;
}

QVariantMap table_map(const workbench::TableCounts& table) {
    const std::int64_t tallest = *std::max_element(table.counts.begin(), table.counts.end());
    QVariantList counts, heights;
    for (std::int64_t count : table.counts) {
        counts.append(static_cast<qlonglong>(count));
        heights.append(tallest > 0 ? static_cast<double>(count) / static_cast<double>(tallest)
                                   : 0.0);
    }
    QVariantList labels;
    for (std::string_view label : {workbench::texts::kATrueLabel, workbench::texts::kAFalseLabel,
                                   workbench::texts::kBTrueLabel, workbench::texts::kBFalseLabel})
        labels.append(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    return QVariantMap{
        {"read", table.read}, {"counts", counts}, {"heights", heights}, {"labels", labels}};
}

// A regression's plot: positions as shares of its axes, as the scatter's.
QVariantMap model_map(const workbench::ModelPlot& plot, const std::string& first_predictor,
                      const platform::NumberCulture& culture) {
    QVariantList points, curve;
    for (const auto& [x, y] : plot.points) {
        points.append(share(x, plot.x_low, plot.x_high));
        points.append(share(y, plot.y_low, plot.y_high));
    }
    for (const auto& [x, y] : plot.curve) {
        curve.append(share(x, plot.x_low, plot.x_high));
        curve.append(share(y, plot.y_low, plot.y_high));
    }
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
    if (behaviour_) disconnect(behaviour_, nullptr, this, nullptr);
    behaviour_ = behaviour;
    shown_texts_.clear();
    shown_key_.clear();
    // The workbench object is made when the screen opens.
    if (behaviour_) connect(behaviour_, &BehaviourBridge::readyChanged, this, &PlotModel::refresh);
    emit behaviourChanged();
    refresh();
}

void PlotModel::refresh() {
    if (!behaviour_) return;
    const platform::ObjectRef ref = behaviour_->object();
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
    std::vector<std::string_view> key(workbench.ad.begin(), workbench.ad.end());
    key.push_back(workbench.last_run);
    if (workbench::plot_kind_for(workbench.last_run) == workbench::PlotKind::Table) {
        for (const auto* cell : {&workbench.at, &workbench.af, &workbench.bt, &workbench.bf})
            key.push_back(cell->text());
    }
    // A regression's plot follows its run's figures (a category marked or
    // not), which a new run replaces.
    const std::string runs = std::to_string(workbench.run_records.size());
    key.push_back(runs);
    key.push_back(behaviour_->culture().tag());
    if (same_texts && std::equal(key.begin(), key.end(), shown_key_.begin(), shown_key_.end()))
        return;
    shown_texts_ = workbench.veriler;
    shown_key_.assign(key.begin(), key.end());

    const workbench::PlotSet plots = workbench::plots_for(workbench);
    const platform::NumberCulture& culture = behaviour_->culture();
    data_sets_.clear();
    const ValueAxis axis = shared_axis(plots.data_sets);
    for (const workbench::DataSetPlot& plot : plots.data_sets)
        data_sets_.append(data_set_map(plot, axis, culture));
    scatter_ = plots.kind == workbench::PlotKind::Pairs ? scatter_map(plots.scatter, culture)
                                                        : QVariantMap{};
    table_ = plots.kind == workbench::PlotKind::Table ? table_map(plots.table) : QVariantMap{};
    const bool model = plots.kind == workbench::PlotKind::Residuals ||
                       plots.kind == workbench::PlotKind::Probability;
    const std::string first_predictor = workbench.ad.size() > 1 ? workbench.ad[1] : std::string();
    model_ = model ? model_map(plots.model, first_predictor, culture) : QVariantMap{};
    switch (plots.kind) {
        case workbench::PlotKind::Table:
            kind_ = "table";
            break;
        case workbench::PlotKind::Pairs:
            kind_ = "pairs";
            break;
        case workbench::PlotKind::DataSets:
            kind_ = data_sets_.isEmpty() ? QString() : QStringLiteral("sets");
            break;
        case workbench::PlotKind::Residuals:
            kind_ = "residuals";
            break;
        case workbench::PlotKind::Probability:
            kind_ = "probability";
            break;
    }
    emit changed();
}

}  // namespace app
