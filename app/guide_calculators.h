#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace app {

class BehaviourBridge;

// The effect-size calculators of the guide pages, for their layouts: the
// placements come from the core, so a page's layout holds no copy of them,
// and so does what the workbench's report fills in.
class GuideCalculators : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    explicit GuideCalculators(QObject* parent = nullptr);

    // The calculators of `page`, in the page's order. Each is a map:
    // "operation", the operation its button calls; "quantities", what each
    // of the four inputs reads (empty for an input the page does not show);
    // "init", the fields its `effect_size` object starts with (thresholds,
    // the quantities as the inputs' names, and the texts of the inputs the
    // page does not show).
    Q_INVOKABLE QVariantList calculators(const QString& page) const;

    // Fills calculator `index` of `page` (its `effect_size` object) with
    // the figures it reads from the record of the workbench's run that the
    // page's `link` (its `GuideLink`) was handed, in the current culture's
    // number form; false, and nothing changed, when the run holds nothing
    // for it or nothing was handed.
    Q_INVOKABLE bool fillFromReport(app::BehaviourBridge* calculator, const QString& page,
                                    int index, app::BehaviourBridge* link) const;
};

}  // namespace app
