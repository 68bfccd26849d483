#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>

#include "bar_pile_model.h"

namespace app {

// One pile of the cube and bar drawing, painted whole from its list of
// bars: a new bar or a new scale costs one paint of plain rectangles, not
// an item a bar. The item's bottom edge is the floor; `across` and `up` are
// pixels per world unit.
class BarPileDrawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(app::BarPileModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
    Q_PROPERTY(double across READ across WRITE setAcross NOTIFY scaleChanged)
    Q_PROPERTY(double up READ up WRITE setUp NOTIFY scaleChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    explicit BarPileDrawing(QQuickItem* parent = nullptr);

    BarPileModel* model() const { return model_; }
    void setModel(BarPileModel* model);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);
    double across() const { return across_; }
    void setAcross(double across);
    double up() const { return up_; }
    void setUp(double up);
    int count() const;

    // Where the bar placed `placedIndex`-th among all copies is painted, in
    // this item's coordinates; empty when this pile has no such bar.
    Q_INVOKABLE QRectF barRect(int placedIndex) const;
    // The placed index of this pile's bar at `row`, -1 past its end.
    Q_INVOKABLE int placedIndexAt(int row) const;

    void paint(QPainter* painter) override;

  signals:
    void modelChanged();
    void colourChanged();
    void scaleChanged();
    void countChanged();

  private:
    QRectF rect_of_row(int row) const;

    QPointer<BarPileModel> model_;
    QColor colour_;
    double across_ = 1;
    double up_ = 1;
};

}  // namespace app
