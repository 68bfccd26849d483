/*
 * Hands the effect-size calculators of a guide page to QML as plain maps, and fills a calculator's
 * inputs from a workbench run. calculators() turns each placement the core lists for a page into
 * an operation, its quantities and the fields its object starts with. fillFromReport() takes the
 * record held by the page's link, lets the core turn it into texts, and writes those into the same
 * numbered girdi fields. The class keeps no state between calls.
 */
#include "guide_calculators.h"

#include <QLocale>
#include <QStringList>
#include <QVariantMap>

#include "behaviour_bridge.h"
#include "effectsize/placements.h"
#include "effectsize/report_inputs.h"
#include "screen_host.h"
#include "workbench/guide_link.h"

namespace app {
namespace {

// The class of the page's link, whose object holds the handed record.
constexpr std::string_view kGuideLinkClass = "GuideLink";

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Thresholds travel as text in the invariant form, which is how a layout's
// numbers reach a field, in their shortest exact form.
QString number_text(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QVariantMap calculator(const effectsize::Placement& placement) {
    QStringList quantities;
    QVariantMap init{{"sinir_alt", number_text(placement.sinir_alt)},
                     {"sinir_ort", number_text(placement.sinir_ort)},
                     {"sinir_ust", number_text(placement.sinir_ust)}};
    for (std::size_t i = 0; i < placement.inputs.size(); ++i) {
        quantities.append(qt(placement.inputs[i]));
        // Inputs count from 0 here but their fields from 1, so an empty quantity at i = 2 presets
        // girdi3. An input that has a quantity gets no preset text.
        if (placement.inputs[i].empty())
            init.insert("girdi" + QString::number(i + 1), qt(effectsize::kUnshownInputText));
    }
    // The note under the calculator names an input by its quantity.
    init.insert("input_names", quantities);
    return {{"operation", qt(placement.operation)}, {"quantities", quantities}, {"init", init}};
}

}  // namespace

GuideCalculators::GuideCalculators(QObject* parent) : QObject(parent) {}

QVariantList GuideCalculators::calculators(const QString& page) const {
    QVariantList list;
    for (const effectsize::Placement& placement : effectsize::placements_of(page.toStdString()))
        list.append(calculator(placement));
    return list;
}

bool GuideCalculators::fillFromReport(BehaviourBridge* calculator, const QString& page, int index,
                                      BehaviourBridge* link) const {
    ScreenHost* host = ScreenHost::instance();
    if (!calculator || !link || !host || index < 0) return false;
    const platform::ObjectRef linked = link->object();
    // The object pointer carries no type of its own, so this name check is what makes the
    // static_cast below valid.
    if (!linked.info || !linked.object || linked.info->name != kGuideLinkClass) return false;
    const auto& record = static_cast<const workbench::GuideLink*>(linked.object)->handed_record;
    if (!record) return false;
    const auto inputs =
        effectsize::page_inputs(page.toStdString(), *record, host->context().culture);
    // The last check before anything is written. A negative index was turned away above, so the
    // cast to size_t cannot wrap round.
    if (std::size_t(index) >= inputs.size() || !inputs[std::size_t(index)]) return false;
    const effectsize::InputTexts& texts = *inputs[std::size_t(index)];
    for (std::size_t i = 0; i < texts.size(); ++i)
        calculator->set("girdi" + QString::number(i + 1), QString::fromStdString(texts[i]));
    return true;
}

}  // namespace app
