#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <string>
#include <vector>

#include "behaviour_bridge.h"
#include "platform/shared_text.h"

namespace app {

// The plots beside the workbench report, for a layout: the core computes
// them (workbench::plots_for) and this model hands them to QML as positions
// between 0 and 1 on each plot's axes, with the axis ends as printed
// numbers. refresh() recomputes only when the selection (an edit of a
// selected row's values included), the last run or the two-by-two cells
// changed, so a look while nothing changed costs one compare.
class PlotModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        app::BehaviourBridge* behaviour READ behaviour WRITE setBehaviour NOTIFY behaviourChanged)
    // "sets", "pairs", "table" or "bars"; empty while nothing is selected or run.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QVariantList dataSets READ dataSets NOTIFY changed)
    Q_PROPERTY(QVariantMap scatter READ scatter NOTIFY changed)
    Q_PROPERTY(QVariantMap table READ table NOTIFY changed)
    // The grouped bars of an analysis of counts: title, groups (each its
    // name, its bars' heights between 0 and 1 and their printed values),
    // series names, left out.
    Q_PROPERTY(QVariantMap bars READ bars NOTIFY changed)

  public:
    explicit PlotModel(QObject* parent = nullptr);

    BehaviourBridge* behaviour() const { return behaviour_; }
    void setBehaviour(BehaviourBridge* behaviour);
    QString kind() const { return kind_; }
    QVariantList dataSets() const { return data_sets_; }
    QVariantMap scatter() const { return scatter_; }
    QVariantMap table() const { return table_; }
    QVariantMap bars() const { return bars_; }

    Q_INVOKABLE void refresh();

  signals:
    void behaviourChanged();
    void changed();

  private:
    QPointer<BehaviourBridge> behaviour_;
    // What the plots shown were drawn from: the selected values texts by
    // their buffers (a changed text is a new buffer), the rest as text.
    std::vector<platform::SharedText> shown_texts_;
    std::vector<std::string> shown_key_;
    QString kind_;
    QVariantList data_sets_;
    QVariantMap scatter_;
    QVariantMap table_;
    QVariantMap bars_;
};

}  // namespace app
