#include "guide_calculators.h"

#include <QLocale>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "effectsize/placements.h"
#include "effectsize/report_handover.h"
#include "screen_host.h"

namespace app {
namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Thresholds travel as text in the invariant form, which is how a layout's
// numbers reach a field, in their shortest exact form.
QString number_text(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QVariantMap calculator(const effectsize::Placement& placement,
                       const std::optional<effectsize::InputTexts>& handed) {
    QStringList quantities;
    QVariantMap init{{"sinir_alt", number_text(placement.sinir_alt)},
                     {"sinir_ort", number_text(placement.sinir_ort)},
                     {"sinir_ust", number_text(placement.sinir_ust)}};
    for (std::size_t i = 0; i < placement.inputs.size(); ++i) {
        const bool shown = !placement.inputs[i].empty();
        quantities.append(qt(placement.inputs[i]));
        QString text = shown ? QString() : qt(effectsize::kUnshownInputText);
        if (handed && shown) text = QString::fromStdString((*handed)[i]);
        init.insert("girdi" + QString::number(i + 1), text);
    }
    return {{"operation", qt(placement.operation)},
            {"quantities", quantities},
            {"init", init},
            {"filled", handed.has_value()}};
}

}  // namespace

GuideCalculators::GuideCalculators(QObject* parent) : QObject(parent) {}

QVariantList GuideCalculators::openCalculators(const QString& page) const {
    const std::string name = page.toStdString();
    std::vector<std::optional<effectsize::InputTexts>> handed;
    ScreenHost* host = ScreenHost::instance();
    if (host && host->context().memory)
        handed = effectsize::take_report_inputs(*host->context().memory, name);
    QVariantList calculators;
    std::size_t index = 0;
    for (const effectsize::Placement& placement : effectsize::placements_of(name)) {
        calculators.append(
            calculator(placement, index < handed.size() ? handed[index] : std::nullopt));
        ++index;
    }
    return calculators;
}

void GuideCalculators::handOverReport(const QString& page, const QString& report) const {
    ScreenHost* host = ScreenHost::instance();
    if (!host || !host->context().memory) return;
    effectsize::hand_over_report(*host->context().memory, page.toStdString(), report.toStdString(),
                                 host->context().culture);
}

}  // namespace app
