/*
 * Paints the rows of a BarPileModel as plain rectangles in one colour and keeps no geometry of its
 * own: bar positions are read from the model each time they are needed. The setters and the
 * model's insert and reset signals only schedule a repaint with update(). paint() and barRect() go
 * through the same row-to-rectangle conversion, so a rectangle handed to the layout matches the
 * painted bar.
 */
#include "bar_pile_drawing.h"

#include <QPainter>
#include <algorithm>

namespace app {

BarPileDrawing::BarPileDrawing(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // Bars are measured from the bottom edge, so a new height moves them even when the model stays
    // as it was.
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void BarPileDrawing::setModel(BarPileModel* model) {
    if (model_ == model) return;
    // The old model may live on, and its signals must no longer repaint this item.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        const auto changed = [this] {
            emit countChanged();
            update();
        };
        connect(model_, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model_, &QAbstractItemModel::modelReset, this, changed);
    }
    emit modelChanged();
    emit countChanged();
    update();
}

void BarPileDrawing::setColour(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    emit colourChanged();
    update();
}

void BarPileDrawing::setAcross(double across) {
    if (across_ == across) return;
    across_ = across;
    emit scaleChanged();
    update();
}

void BarPileDrawing::setUp(double up) {
    if (up_ == up) return;
    up_ = up;
    emit scaleChanged();
    update();
}

int BarPileDrawing::count() const {
    return model_ ? model_->rowCount() : 0;
}

int BarPileDrawing::placedIndexAt(int row) const {
    if (!model_ || row < 0 || row >= model_->rowCount()) return -1;
    return model_->data(model_->index(row), BarPileModel::PlacedIndexRole).toInt();
}

// Needs a model and a row within count(); both callers loop inside that range.
QRectF BarPileDrawing::rect_of_row(int row) const {
    const QModelIndex at = model_->index(row);
    const double x = model_->data(at, BarPileModel::PileXRole).toDouble();
    const double y = model_->data(at, BarPileModel::PileYRole).toDouble();
    const double w = model_->data(at, BarPileModel::PileWidthRole).toDouble();
    const double h = model_->data(at, BarPileModel::PileHeightRole).toDouble();
    // World y grows upwards and item y downwards, so the rectangle starts at the bar's upper end:
    // with height 200, up_ 10, y 3 and h 2 the top is 200 - 50 = 150 and the bottom 170.
    return QRectF(x * across_, height() - (y + h) * up_, w * across_, h * up_);
}

QRectF BarPileDrawing::barRect(int placedIndex) const {
    for (int row = 0; row < count(); ++row) {
        if (placedIndexAt(row) == placedIndex) return rect_of_row(row);
    }
    return {};
}

void BarPileDrawing::paint(QPainter* painter) {
    for (int row = 0; row < count(); ++row) painter->fillRect(rect_of_row(row), colour_);
}

}  // namespace app
