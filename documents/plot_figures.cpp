/*
 * Turns the last run of a workbench into the figures of a report. report_figures chooses by the
 * kind of plot which figures to make, each with a title, a size in points and a paint function
 * that holds its own copies of the data, so it can be called later. paint_titled then draws the
 * title and hands the rest of the area to that function. The painters turn values into shares of
 * an axis, from 0 to 1, and shares into positions inside a plot rectangle. Lengths are written in
 * points and multiplied by `unit`, so one drawing fits any scale.
 */
#include "plot_figures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "fonts.h"
#include "platform/number_culture.h"
#include "workbench/kod.h"
#include "workbench/plot_data.h"
#include "workbench/quantile_plot.h"
#include "workbench/texts.h"

namespace documents {
namespace {

using workbench::Axis;

// The report card's colours (its theme's ink, accent and amber).
const QColor kInk(0x26, 0x32, 0x38);
const QColor kQuiet(0x5f, 0x6b, 0x72);
const QColor kAccent(0x00, 0x69, 0x5c);
const QColor kAccentFaint(0xb2, 0xdf, 0xdb);
const QColor kAmber(0x8d, 0x4f, 0x00);

constexpr double kTextPoints = 8;
constexpr double kWidth = 480;          // points: a page's width within its margins
constexpr double kTallestFigure = 600;  // points: well within a page's height

QString text_of(std::string_view text) {
    // The length is passed on because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A tick is the double nearest a short decimal, so it prints in full.
QString tick_label(double value, const platform::NumberCulture& culture) {
    return QString::fromStdString(culture.format_general(value));
}

// Places a value in its range and holds it at the edges: in 2 to 10, the value 4 gives 0.25 and 12
// gives 1. An empty or reversed range, or one with a NaN end, gives the middle instead of a
// division by zero.
double clamped_share(double value, double low, double high) {
    if (!(high > low)) return 0.5;
    return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

// A mark on an axis: `at` is its share of the axis length, 0 at the low end and 1 at the high end,
// not the value itself. The value survives only in the label.
struct Tick {
    double at;
    QString label;
};
using Ticks = std::vector<Tick>;

Ticks ticks_of(const Axis& axis, const platform::NumberCulture& culture) {
    Ticks ticks;
    for (double tick : axis.ticks)
        ticks.push_back({workbench::share_of(axis, tick), tick_label(tick, culture)});
    return ticks;
}

// The two ends of a range as its ticks, for a plot whose range the core
// gives without ticks.
Ticks end_ticks(double low, double high, const platform::NumberCulture& culture) {
    // The ends are computed values that may have many decimals, so they are rounded for the label:
    // 0.123456 is printed from 0.1235.
    const auto printed = [&](double v) {
        return QString::fromStdString(culture.format_general(platform::round_to_four_places(v)));
    };
    return {{0.0, printed(low)}, {1.0, printed(high)}};
}

// Any letter spacing turns ligatures off, so that a reader copying a title
// ("fitted") from a PDF or an SVG gets its letters.
QFont drawing_font(double pixels) {
    QFont font = document_font();
    // Qt takes whole pixel sizes above zero, so the size is rounded by adding a half (7.6 becomes
    // 8) and held at 1 or more for very small scales.
    font.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    // The spacing is half a percent of the size with a floor of 0.05: 8 pixels would give 0.04 and
    // get 0.05, while 20 pixels get 0.1.
    font.setLetterSpacing(QFont::AbsoluteSpacing, std::max(0.05, pixels * 0.005));
    return font;
}

void set_text_font(QPainter& painter, double unit, double points = kTextPoints) {
    painter.setFont(drawing_font(points * unit));
}

QPen pen(const QColor& colour, double width_points, double unit) {
    QPen line(colour, width_points * unit);
    // Qt's default square cap runs past the end of a line by half its width. A flat cap ends
    // whiskers and intervals at the value they stand for.
    line.setCapStyle(Qt::FlatCap);
    return line;
}

// The plotting area inside the room its axes' labels need.
QRectF inner(const QRectF& area, double unit, bool left_labels = true) {
    // Negative right and bottom amounts shrink the rectangle. At unit 1 an area of 480 by 200
    // leaves 430 by 176: 40 on the left for the y labels, 18 below for the x marks and their
    // labels.
    return area.adjusted(left_labels ? 40 * unit : 8 * unit, 6 * unit, -10 * unit, -18 * unit);
}

// Painter coordinates grow downwards, so the y share is taken off the bottom edge. In a plot of
// 430 by 176, the shares 0.5 and 0.25 lie 215 right of the left edge and 44 above the bottom.
QPointF at(const QRectF& plot, double x_share, double y_share) {
    return {plot.left() + x_share * plot.width(), plot.bottom() - y_share * plot.height()};
}

void draw_x_ticks(QPainter& painter, const QRectF& plot, const Ticks& ticks, double unit) {
    painter.setPen(pen(kInk, 0.75, unit));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    set_text_font(painter, unit);
    for (const Tick& tick : ticks) {
        const double x = plot.left() + tick.at * plot.width();
        // The label drawn at the end of each round leaves the quiet pen set, so the pen of the
        // mark is chosen anew every time.
        painter.setPen(pen(kInk, 0.75, unit));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3 * unit));
        painter.setPen(kQuiet);
        // The label box is centred on the tick and starts 4 points down, just clear of the 3-point
        // mark. It ends at 16 points, within the 18 that inner() keeps free.
        const QRectF box(x - 30 * unit, plot.bottom() + 4 * unit, 60 * unit, 12 * unit);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
}

void draw_y_ticks(QPainter& painter, const QRectF& plot, const Ticks& ticks, double unit) {
    painter.setPen(pen(kInk, 0.75, unit));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    set_text_font(painter, unit);
    for (const Tick& tick : ticks) {
        const double y = plot.bottom() - tick.at * plot.height();
        painter.setPen(pen(kInk, 0.75, unit));
        painter.drawLine(QPointF(plot.left() - 3 * unit, y), QPointF(plot.left(), y));
        painter.setPen(kQuiet);
        // The box starts 40 points left of the axis, the room inner() leaves, and ends 5 points
        // short of it, so right-aligned labels stay clear of the 3-point marks.
        const QRectF box(plot.left() - 40 * unit, y - 6 * unit, 35 * unit, 12 * unit);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, tick.label);
    }
}

// Takes shares, not values, so the caller has already placed the points on its axes. It leaves the
// painter without a pen and without a brush: a caller has to set a pen before it draws lines.
void draw_points(QPainter& painter, const QRectF& plot,
                 const std::vector<std::pair<double, double>>& shares, double unit) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent);
    const double radius = 1.8 * unit;
    for (const auto& [x, y] : shares) painter.drawEllipse(at(plot, x, y), radius, radius);
    painter.setBrush(Qt::NoBrush);
}

// A histogram over the shared value axis, and the box plot under it.
void paint_data_set(QPainter& painter, const QRectF& area, double unit,
                    const workbench::DataSetPlot& plot, const Axis& value_axis,
                    const platform::NumberCulture& culture) {
    const QRectF plot_area = inner(area, unit);
    // The bars take 68 percent of the height and the box plot the rest, less a gap of 6 points. Of
    // 176 points that is about 120 and 50. Both parts have the same left edge and width, so one
    // value axis serves both.
    const QRectF bars(plot_area.left(), plot_area.top(), plot_area.width(),
                      plot_area.height() * 0.68);
    const QRectF box_band(plot_area.left(), bars.bottom() + 6 * unit, plot_area.width(),
                          plot_area.bottom() - bars.bottom() - 6 * unit);
    const workbench::Histogram& histogram = plot.histogram;
    // Heights are measured against the top of the count axis, not the largest count, so that the
    // bars agree with the tick labels beside them.
    const double tallest = plot.count_axis.high;
    painter.setPen(pen(Qt::white, 0.5, unit));
    painter.setBrush(kAccentFaint);
    for (std::size_t i = 0; i < histogram.counts.size(); ++i) {
        // Bins are equally wide and follow on from the low end: with low 10 and width 5, bin 2
        // covers 20 to 25.
        const double from = histogram.low + histogram.width * static_cast<double>(i);
        const double left = workbench::share_of(value_axis, from);
        const double right = workbench::share_of(value_axis, from + histogram.width);
        const double height = tallest > 0 ? static_cast<double>(histogram.counts[i]) / tallest : 0;
        painter.drawRect(QRectF(at(bars, left, height), at(bars, right, 0)));
    }
    painter.setBrush(Qt::NoBrush);
    draw_y_ticks(painter, bars, ticks_of(plot.count_axis, culture), unit);

    const workbench::BoxPlot& box = plot.box;
    if (box.drawn) {
        const auto x = [&](double value) {
            return box_band.left() + workbench::share_of(value_axis, value) * box_band.width();
        };
        const double middle = box_band.center().y();
        // Half the box's height is 35 percent of the band but at most 10 points: a band of 50
        // would give 17.5 and gets 10.
        const double half = std::min(box_band.height() * 0.35, 10 * unit);
        painter.setPen(pen(kInk, 1, unit));
        painter.drawLine(QPointF(x(box.lower_whisker), middle),
                         QPointF(x(box.lower_quartile), middle));
        painter.drawLine(QPointF(x(box.upper_quartile), middle),
                         QPointF(x(box.upper_whisker), middle));
        for (double end : {box.lower_whisker, box.upper_whisker})
            painter.drawLine(QPointF(x(end), middle - half / 2),
                             QPointF(x(end), middle + half / 2));
        // The filled box is painted after the whiskers and before the median and the mean, as its
        // fill would cover them if it came later.
        painter.setBrush(kAccentFaint);
        painter.drawRect(QRectF(QPointF(x(box.lower_quartile), middle - half),
                                QPointF(x(box.upper_quartile), middle + half)));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen(kAccent, 2, unit));
        painter.drawLine(QPointF(x(box.median), middle - half),
                         QPointF(x(box.median), middle + half));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kAmber);
        painter.drawEllipse(QPointF(x(box.mean), middle), 2.5 * unit, 2.5 * unit);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen(kInk, 0.75, unit));
        // The brush was cleared after the mean's dot, so outliers are drawn as open rings and
        // cannot be taken for it.
        for (double outlier : box.outliers)
            painter.drawEllipse(QPointF(x(outlier), middle), 2 * unit, 2 * unit);
    }
    draw_x_ticks(painter, box_band, ticks_of(value_axis, culture), unit);
}

// Each data set's mean with its interval, one row each.
void paint_means(QPainter& painter, const QRectF& area, double unit,
                 const std::vector<workbench::DataSetPlot>& sets, const Axis& axis,
                 const platform::NumberCulture& culture) {
    QRectF plot = inner(area, unit);
    // Names need more room than numbers, so the left edge moves to 70 points: 65 for the name and
    // 5 of gap.
    plot.setLeft(area.left() + 70 * unit);
    // The count is held at 1 or more so that an empty list does not divide by zero.
    const double row = plot.height() / static_cast<double>(std::max<std::size_t>(1, sets.size()));
    set_text_font(painter, unit);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const workbench::MeanInterval& interval = sets[i].mean_interval;
        // The half puts each mark in the middle of its row: three rows in 90 points have their
        // centres at 15, 45 and 75.
        const double y = plot.top() + row * (static_cast<double>(i) + 0.5);
        painter.setPen(kInk);
        painter.drawText(QRectF(area.left(), y - 6 * unit, 65 * unit, 12 * unit),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(sets[i].name));
        // The name is already drawn by now, so a set without an interval keeps its row and shows
        // no mark.
        if (!interval.drawn) continue;
        const auto x = [&](double v) {
            return plot.left() + workbench::share_of(axis, v) * plot.width();
        };
        painter.setPen(pen(kAccent, 1.5, unit));
        painter.drawLine(QPointF(x(interval.low), y), QPointF(x(interval.high), y));
        for (double end : {interval.low, interval.high})
            painter.drawLine(QPointF(x(end), y - 4 * unit), QPointF(x(end), y + 4 * unit));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kAmber);
        painter.drawEllipse(QPointF(x(interval.mean), y), 3 * unit, 3 * unit);
        painter.setBrush(Qt::NoBrush);
    }
    draw_x_ticks(painter, plot, ticks_of(axis, culture), unit);
}

// Points and, where fitted, the line across the x axis (clipped to the plot).
void paint_scatter(QPainter& painter, const QRectF& area, double unit,
                   const workbench::ScatterPlot& scatter, const platform::NumberCulture& culture) {
    const QRectF plot = inner(area, unit);
    std::vector<std::pair<double, double>> shares;
    shares.reserve(scatter.points.size());
    for (const auto& [x, y] : scatter.points)
        shares.emplace_back(workbench::share_of(scatter.x_axis, x),
                            workbench::share_of(scatter.y_axis, y));
    draw_points(painter, plot, shares, unit);
    if (scatter.fitted) {
        const Axis& y_axis = scatter.y_axis;
        const double span = y_axis.high - y_axis.low;
        // This share is deliberately not clamped. A line from -10 to 20 on a y axis of 0 to 10
        // gets the shares -1 and 2; holding them at 0 and 1 would draw a wrong slope, while the
        // clip below cuts the true line at the edges.
        const auto y_share = [&](double x) {
            const double y = scatter.intercept + scatter.slope * x;
            return span > 0 ? (y - y_axis.low) / span : 0.5;
        };
        // Saved and restored so that the clip ends with the line; the tick labels drawn afterwards
        // lie outside the plot and would be cut off.
        painter.save();
        painter.setClipRect(plot);
        painter.setPen(pen(kAmber, 1.5, unit));
        painter.drawLine(at(plot, 0, y_share(scatter.x_axis.low)),
                         at(plot, 1, y_share(scatter.x_axis.high)));
        painter.restore();
    }
    draw_x_ticks(painter, plot, ticks_of(scatter.x_axis, culture), unit);
    draw_y_ticks(painter, plot, ticks_of(scatter.y_axis, culture), unit);
}

// Bars side by side: `values[g][s]` of series s in group g, `tallest` the top.
void paint_bars(QPainter& painter, const QRectF& area, double unit,
                const std::vector<QString>& groups, const std::vector<QString>& series,
                const std::vector<std::vector<double>>& values, double tallest,
                const Ticks& height_ticks) {
    QRectF plot = inner(area, unit);
    // The key to the colours stands above the plot and takes 14 points, given up only when there
    // is more than one series to tell apart.
    if (series.size() > 1) plot.setTop(plot.top() + 14 * unit);
    const std::vector<QColor> colours{kAccent, kAmber, kQuiet, kAccentFaint};
    const double slot = plot.width() / static_cast<double>(std::max<std::size_t>(1, groups.size()));
    set_text_font(painter, unit);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // `values` needs an entry for every group. A group with no bars counts as one here, which
        // avoids dividing by zero, and still gets its label.
        const std::size_t count = std::max<std::size_t>(1, values[g].size());
        const double bar = slot * 0.8 / static_cast<double>(count);
        for (std::size_t s = 0; s < values[g].size(); ++s) {
            const double height = tallest > 0 ? std::clamp(values[g][s] / tallest, 0.0, 1.0) : 0;
            // Bars fill the middle 80 percent of a slot. With slots of 100 and two series each bar
            // is 40 wide, and the second bar of the second group runs from 150 to 190, which
            // leaves 10 free at either side.
            const double left =
                plot.left() + slot * (static_cast<double>(g) + 0.1) + bar * static_cast<double>(s);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours[s % colours.size()]);
            painter.drawRect(QRectF(QPointF(left, plot.bottom() - height * plot.height()),
                                    QPointF(left + bar, plot.bottom())));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kQuiet);
        const QRectF label(plot.left() + slot * static_cast<double>(g), plot.bottom() + 4 * unit,
                           slot, 12 * unit);
        // Shortened to the slot's width so that long group names do not run into their neighbours.
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                         QFontMetricsF(painter.font()).elidedText(groups[g], Qt::ElideRight, slot));
    }
    double key_x = plot.left();
    // The second condition does not change during the loop: it skips the key altogether for a
    // single series or none.
    for (std::size_t s = 0; s < series.size() && series.size() > 1; ++s) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours[s % colours.size()]);
        painter.drawRect(QRectF(key_x, area.top() + 4 * unit, 8 * unit, 8 * unit));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kInk);
        painter.drawText(QPointF(key_x + 11 * unit, area.top() + 11 * unit), series[s]);
        // The step covers the 8-point square, 3 points before the name and 5 after it, plus the
        // name's measured width.
        key_x += 16 * unit + QFontMetricsF(painter.font()).horizontalAdvance(series[s]);
    }
    painter.setPen(pen(kInk, 0.75, unit));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    draw_y_ticks(painter, plot, height_ticks, unit);
}

void paint_profile(QPainter& painter, const QRectF& area, double unit,
                   const workbench::ProfilePlot& profile, const platform::NumberCulture& culture) {
    const QRectF plot = inner(area, unit);
    const std::size_t conditions = profile.names.size();
    // Each condition stands in the middle of an equal part of the width: four of them lie at
    // 0.125, 0.375, 0.625 and 0.875.
    const auto x_share = [&](std::size_t i) {
        return conditions > 1 ? (static_cast<double>(i) + 0.5) / static_cast<double>(conditions)
                              : 0.5;
    };
    const auto y_share = [&](double v) { return clamped_share(v, profile.low, profile.high); };
    painter.setPen(pen(kAccentFaint, 0.75, unit));
    // The subjects' lines come first so that the intervals and the line of means lie on top of
    // them.
    for (const std::vector<double>& subject : profile.subjects) {
        QPolygonF line;
        for (std::size_t i = 0; i < subject.size(); ++i)
            line << at(plot, x_share(i), y_share(subject[i]));
        painter.drawPolyline(line);
    }
    QPolygonF means;
    set_text_font(painter, unit);
    for (std::size_t i = 0; i < conditions; ++i) {
        painter.setPen(pen(kAccent, 1.5, unit));
        painter.drawLine(at(plot, x_share(i), y_share(profile.lower[i])),
                         at(plot, x_share(i), y_share(profile.upper[i])));
        // The means are only collected here and joined after the loop, so their line is drawn over
        // all the intervals. `lower`, `upper` and `means` need an entry for each name.
        means << at(plot, x_share(i), y_share(profile.means[i]));
        painter.setPen(kQuiet);
        const QPointF bottom = at(plot, x_share(i), 0);
        painter.drawText(
            QRectF(bottom.x() - 40 * unit, bottom.y() + 4 * unit, 80 * unit, 12 * unit),
            Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(profile.names[i]));
    }
    painter.setPen(pen(kAmber, 1.5, unit));
    painter.drawPolyline(means);
    painter.setPen(pen(kInk, 0.75, unit));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    draw_y_ticks(painter, plot, end_ticks(profile.low, profile.high, culture), unit);
}

void paint_model(QPainter& painter, const QRectF& area, double unit,
                 const workbench::ModelPlot& model, const platform::NumberCulture& culture) {
    const QRectF plot = inner(area, unit);
    // Both coordinates are clamped, so a point outside the model's ranges is drawn on the plot's
    // edge rather than over the labels.
    const auto share = [&](const std::pair<double, double>& point) {
        return std::pair{clamped_share(point.first, model.x_low, model.x_high),
                         clamped_share(point.second, model.y_low, model.y_high)};
    };
    std::vector<std::pair<double, double>> shares;
    for (const auto& point : model.points) shares.push_back(share(point));
    draw_points(painter, plot, shares, unit);
    painter.setPen(pen(kAmber, 1.5, unit));
    if (model.logistic) {
        QPolygonF curve;
        for (const auto& point : model.curve) {
            const auto [x, y] = share(point);
            curve << at(plot, x, y);
        }
        painter.drawPolyline(curve);
    } else {
        // Without a curve the reference is a level line at zero. If zero lies outside the y range,
        // clamping puts the line on the nearer edge.
        const double zero = clamped_share(0.0, model.y_low, model.y_high);
        painter.drawLine(at(plot, 0, zero), at(plot, 1, zero));
    }
    draw_x_ticks(painter, plot, end_ticks(model.x_low, model.x_high, culture), unit);
    draw_y_ticks(painter, plot, end_ticks(model.y_low, model.y_high, culture), unit);
}

// Gives each figure the page's width. The height is for the drawing alone; titled_size adds the
// room for the title.
Figure figure(std::string title, double height, Figure::Paint paint) {
    return Figure{std::move(title), QSizeF(kWidth, height), std::move(paint)};
}

void add_data_set_figures(std::vector<Figure>& figures, const workbench::PlotSet& plots,
                          const platform::NumberCulture& culture, const DocumentWords& words) {
    for (const workbench::DataSetPlot& plot : plots.data_sets) {
        figures.push_back(figure(
            words.histogram + ": " + plot.name, 200,
            [plot, axis = plots.value_axis, culture](QPainter& p, const QRectF& area, double unit) {
                paint_data_set(p, area, unit, plot, axis, culture);
            }));
    }
    if (plots.means) {
        // A row each, up to what a page holds; beyond, the rows close up.
        const double height =
            std::min(kTallestFigure, 40 + 24 * static_cast<double>(plots.data_sets.size()));
        figures.push_back(figure(words.means, height,
                                 [sets = plots.data_sets, axis = plots.means_axis, culture](
                                     QPainter& p, const QRectF& area, double unit) {
                                     paint_means(p, area, unit, sets, axis, culture);
                                 }));
    }
}

Figure table_figure(const workbench::TableCounts& table, const platform::NumberCulture& culture,
                    const DocumentWords& words) {
    std::vector<QString> groups;
    // The labels are paired with table.counts by position, so both have to keep the same order.
    // Each count becomes a group with a single bar, and the empty series list leaves out the key.
    for (std::string_view label : {workbench::texts::kATrueLabel, workbench::texts::kAFalseLabel,
                                   workbench::texts::kBTrueLabel, workbench::texts::kBFalseLabel})
        groups.push_back(text_of(label));
    std::vector<std::vector<double>> values;
    for (std::int64_t count : table.counts) values.push_back({static_cast<double>(count)});
    return figure(words.table_bars, 200,
                  [groups, values, tallest = table.count_axis.high,
                   ticks = ticks_of(table.count_axis, culture)](QPainter& p, const QRectF& area,
                                                                double unit) {
                      paint_bars(p, area, unit, groups, {}, values, tallest, ticks);
                  });
}

Figure count_bars_figure(const workbench::GroupedBars& bars,
                         const platform::NumberCulture& culture) {
    std::vector<QString> groups, series;
    for (const std::string& group : bars.groups) groups.push_back(QString::fromStdString(group));
    for (const std::string& name : bars.series) series.push_back(QString::fromStdString(name));
    // The bars are scaled to this axis's high end, not to bars.tallest, so that they match the
    // ticks made from the same axis.
    const Axis axis = workbench::count_axis(bars.tallest, workbench::kMostTicks);
    return figure(bars.title, 220,
                  [groups, series, values = bars.values, tallest = axis.high,
                   ticks = ticks_of(axis, culture)](QPainter& p, const QRectF& area, double unit) {
                      paint_bars(p, area, unit, groups, series, values, tallest, ticks);
                  });
}

}  // namespace

QSizeF titled_size(const Figure& figure) {
    return {figure.size.width(), figure.size.height() + kTitlePoints};
}

// The surrounding save and restore keep one figure's font, pen and hints from reaching the next
// drawing on the same painter.
void paint_titled(QPainter& painter, const Figure& figure, const QRectF& area, double unit) {
    painter.save();
    QFont font = drawing_font(10 * unit);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kInk);
    const QRectF title(area.left(), area.top(), area.width(), kTitlePoints * unit);
    // The title is measured with the bold font that draws it, since bold letters are usually wider
    // and a plain measure could cut too late.
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(QString::fromStdString(figure.title),
                                                    Qt::ElideRight, area.width()));
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the top edge moves down, by the title's height. An area of titled_size times unit
    // therefore leaves the painter exactly the figure's own size.
    figure.paint(painter, area.adjusted(0, kTitlePoints * unit, 0, 0), unit);
    painter.restore();
}

std::vector<Figure> report_figures(const workbench::kod& workbench,
                                   const platform::NumberCulture& culture,
                                   const DocumentWords& words) {
    std::vector<Figure> figures;
    // Before a run there is nothing to plot, and the caller gets an empty list.
    if (workbench.last_run.empty()) return figures;
    const workbench::PlotSet plots = workbench::plots_for(workbench);
    switch (plots.kind) {
        case workbench::PlotKind::DataSets:
            add_data_set_figures(figures, plots, culture, words);
            break;
        // This kind repeats the figures of the data sets and adds a quantile plot for each entry,
        // drawn by the same painter as paired data.
        case workbench::PlotKind::NormalQuantiles:
            add_data_set_figures(figures, plots, culture, words);
            for (const workbench::NormalQuantilePlot& quantiles :
                 workbench::normal_quantile_plots(workbench)) {
                figures.push_back(figure(words.quantiles + ": " + quantiles.name, 220,
                                         [plot = quantiles.points, culture](
                                             QPainter& p, const QRectF& area, double unit) {
                                             paint_scatter(p, area, unit, plot, culture);
                                         }));
            }
            break;
        case workbench::PlotKind::Pairs:
            figures.push_back(figure(
                words.scatter, 260,
                [plot = plots.scatter, culture](QPainter& p, const QRectF& area, double unit) {
                    paint_scatter(p, area, unit, plot, culture);
                }));
            break;
        case workbench::PlotKind::Table:
            // A table that could not be read gives no figure. The profile, count bars and model
            // cases below likewise leave the list empty when there is nothing to draw.
            if (plots.table.read) figures.push_back(table_figure(plots.table, culture, words));
            break;
        case workbench::PlotKind::Profile:
            if (plots.profile.drawn) {
                figures.push_back(figure(
                    words.profile, 240,
                    [plot = plots.profile, culture](QPainter& p, const QRectF& area, double unit) {
                        paint_profile(p, area, unit, plot, culture);
                    }));
            }
            break;
        case workbench::PlotKind::CountBars:
            if (!plots.bars.groups.empty())
                figures.push_back(count_bars_figure(plots.bars, culture));
            break;
        case workbench::PlotKind::Residuals:
        case workbench::PlotKind::Probability:
            if (plots.model.drawn) {
                // The kind of plot decides only the title here; whether paint_model draws a curve
                // or the zero line depends on the model's own `logistic` flag.
                const bool logistic = plots.kind == workbench::PlotKind::Probability;
                figures.push_back(figure(
                    logistic ? words.probability : words.residuals, 240,
                    [plot = plots.model, culture](QPainter& p, const QRectF& area, double unit) {
                        paint_model(p, area, unit, plot, culture);
                    }));
            }
            break;
    }
    return figures;
}

}  // namespace documents
