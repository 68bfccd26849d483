#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <string>
#include <vector>

#include "document_words.h"
#include "platform/number_culture.h"

namespace workbench {
class kod;
}

namespace documents {

// One plot beside the report, drawn with a QPainter: on a PDF page or into
// an SVG it stays a vector drawing, into a QImage it becomes pixels.
struct Figure {
    std::string title;
    // Its natural size in points; a drawing scales to any rectangle.
    QSizeF size;
    // `unit` is the device's length of one point: lines and text scale by it.
    using Paint = std::function<void(QPainter& painter, const QRectF& area, double unit)>;
    Paint paint;
};

// The plots the report card shows for the workbench's selection and its
// last run, from the core's plot data; none before a run.
std::vector<Figure> report_figures(const workbench::kod& workbench,
                                   const platform::NumberCulture& culture,
                                   const DocumentWords& words = {});

// A figure with its title above it, as it stands on a page or alone in a
// picture: kTitlePoints of title, then the drawing.
inline constexpr double kTitlePoints = 20;
QSizeF titled_size(const Figure& figure);
void paint_titled(QPainter& painter, const Figure& figure, const QRectF& area, double unit);

}  // namespace documents
