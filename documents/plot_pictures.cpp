/*
 * Turns one figure with its title into the bytes of a picture file held in memory. Both formats
 * take their shape from titled_size and draw through paint_titled; they differ in the device under
 * the painter and in the length of a point.
 */
#include "plot_pictures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace documents {

QByteArray figure_svg(const Figure& figure) {
    const QSizeF size = titled_size(figure);
    // Whole units are rounded up, so a fractional size is not cut off at the right or bottom edge.
    const QSize whole(static_cast<int>(std::ceil(size.width())),
                      static_cast<int>(std::ceil(size.height())));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(whole);
    generator.setViewBox(QRect(QPoint(0, 0), whole));
    generator.setTitle(QString::fromStdString(figure.title));
    generator.setResolution(72);
    QPainter painter(&generator);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paint_titled(painter, figure, QRectF(QPointF(0, 0), size), 1.0);
    // Ending the painter completes the SVG, so it has to come before the bytes are returned.
    painter.end();
    return bytes;
}

QSize png_size(const Figure& figure, int width) {
    const QSizeF size = titled_size(figure);
    // A titled size of 400 by 320 points at width 1000 gives height 800; a very flat figure still
    // gets one row.
    return {width,
            std::max(1, static_cast<int>(std::lround(width * size.height() / size.width())))};
}

QByteArray figure_png(const Figure& figure, QSize pixels) {
    const QSizeF size = titled_size(figure);
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The drawing keeps its shape, centred where the picture's differs.
    const double unit = std::min(pixels.width() / size.width(), pixels.height() / size.height());
    // For 400 by 320 points in 800 by 800 pixels the unit is min(2, 2.5) = 2: 800 by 640 drawn, 80
    // pixels blank above and below.
    const QSizeF drawn = size * unit;
    const QRectF area(
        QPointF((pixels.width() - drawn.width()) / 2, (pixels.height() - drawn.height()) / 2),
        drawn);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        paint_titled(painter, figure, area, unit);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace documents
