#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace app {

// The effect-size calculators of the guide pages, for their layouts: the
// placements come from the core, so a page's layout holds no copy of them,
// and the workbench's report reaches the page it links to.
class GuideCalculators : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    explicit GuideCalculators(QObject* parent = nullptr);

    // The calculators of `page` as the page opens, in the page's order. Each
    // is a map: "operation", the operation its button calls; "quantities",
    // what each of the four inputs reads (empty for an input the page does
    // not show); "init", the fields its `effect_size` object starts with
    // (thresholds and input texts); "filled", whether those inputs came from
    // the workbench's report. A report handed to this page is used up here.
    Q_INVOKABLE QVariantList openCalculators(const QString& page) const;

    // The workbench's report goes with the user to the guide page `page`.
    Q_INVOKABLE void handOverReport(const QString& page, const QString& report) const;
};

}  // namespace app
