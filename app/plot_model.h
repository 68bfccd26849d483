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
#include "workbench/plot_data.h"

namespace app {

// The plots beside the workbench report, for a layout: the core computes
// them (workbench::plots_for) and this model hands them to QML as positions
// between 0 and 1 on each plot's axes (which the core ticks), with the
// ticks as printed numbers. refresh() recomputes only when the selection (an edit of a
// selected row's values included), the last run or the two-by-two cells
// changed, so a look while nothing changed costs one compare.
class PlotModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        app::BehaviourBridge* behaviour READ behaviour WRITE setBehaviour NOTIFY behaviourChanged)
    // "sets", "pairs", "table", "profile", "bars", "residuals" or
    // "probability"; empty while nothing is selected or run.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QVariantList dataSets READ dataSets NOTIFY changed)
    Q_PROPERTY(QVariantMap scatter READ scatter NOTIFY changed)
    // The ticks of the value axis that every histogram and box plot shares,
    // each {at: its share of the axis, label: its number as printed}.
    Q_PROPERTY(QVariantList valueTicks READ valueTicks NOTIFY changed)
    // Whether the means with their intervals are drawn, and their axis.
    Q_PROPERTY(bool means READ means NOTIFY changed)
    Q_PROPERTY(QVariantList meansTicks READ meansTicks NOTIFY changed)
    // How many ticks the axes across the plots may have, from their width
    // and the text size (at least 2).
    Q_PROPERTY(int mostTicks READ mostTicks WRITE setMostTicks NOTIFY mostTicksChanged)
    Q_PROPERTY(QVariantMap table READ table NOTIFY changed)
    // After a repeated-measures run: the condition means with their
    // intervals and the subjects' lines, as shares of the value axis.
    Q_PROPERTY(QVariantMap profile READ profile NOTIFY changed)
    // After a normality test: a normal quantile-quantile plot of each data
    // set, in the form of the scatter plot with its name; empty otherwise.
    Q_PROPERTY(QVariantList quantiles READ quantiles NOTIFY changed)
    // The grouped bars of an analysis of counts: title, groups (each its
    // name, its bars' heights between 0 and 1 and their printed values),
    // series names, left out.
    Q_PROPERTY(QVariantMap bars READ bars NOTIFY changed)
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
    QVariantList valueTicks() const { return value_ticks_; }
    bool means() const { return means_; }
    QVariantList meansTicks() const { return means_ticks_; }
    int mostTicks() const { return most_ticks_; }
    void setMostTicks(int most);
    QVariantMap table() const { return table_; }
    QVariantMap profile() const { return profile_; }
    QVariantList quantiles() const { return quantiles_; }
    QVariantMap bars() const { return bars_; }
    QVariantMap model() const { return model_; }

    Q_INVOKABLE void refresh();

  signals:
    void behaviourChanged();
    void changed();
    void mostTicksChanged();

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
    QVariantMap profile_;
    QVariantList quantiles_;
    QVariantList value_ticks_;
    bool means_ = false;
    int most_ticks_ = static_cast<int>(workbench::kMostTicks);
    // The count the plots shown were drawn with.
    int shown_most_ticks_ = 0;
    QVariantList means_ticks_;
    QVariantMap bars_;
    QVariantMap model_;
};

}  // namespace app
