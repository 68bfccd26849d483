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
    // "sets", "pairs", "table", "residuals" or "probability"; empty while nothing is selected or run.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QVariantList dataSets READ dataSets NOTIFY changed)
    Q_PROPERTY(QVariantMap scatter READ scatter NOTIFY changed)
    Q_PROPERTY(QVariantMap table READ table NOTIFY changed)
    // After a regression ("residuals" or "probability"): its points, the
    // line at 0 or the fitted probability curve, and the axis ends.
    Q_PROPERTY(QVariantMap model READ model NOTIFY changed)

  public:
    explicit PlotModel(QObject* parent = nullptr);

    BehaviourBridge* behaviour() const { return behaviour_; }
    void setBehaviour(BehaviourBridge* behaviour);
    QString kind() const { return kind_; }
    QVariantList dataSets() const { return data_sets_; }
    QVariantMap scatter() const { return scatter_; }
    QVariantMap table() const { return table_; }
    QVariantMap model() const { return model_; }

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
    QVariantMap model_;
};

}  // namespace app
