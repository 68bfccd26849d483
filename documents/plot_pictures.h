#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "plot_figures.h"

namespace documents {

// A figure with its title alone in a picture. The SVG keeps it as vector
// drawing at the figure's natural size in points; the PNG is `pixels` in
// size (its width and height), the drawing scaled into it.
QByteArray figure_svg(const Figure& figure);
QByteArray figure_png(const Figure& figure, QSize pixels);

// The size in pixels of a PNG `width` pixels wide, at the figure's shape.
QSize png_size(const Figure& figure, int width);

}  // namespace documents
