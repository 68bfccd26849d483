/*
 * Carries input texts drawn from a report to the calculators of one guide page by way of the
 * host's screen memory. Both functions share a single key, so one hand-over is held at a time,
 * tagged with the page it is meant for.
 */
#include "effectsize/report_handover.h"

#include <any>
#include <utility>

#include "effectsize/placements.h"

namespace effectsize {
namespace {

constexpr std::string_view kHandoverKey = "effect_size.report_inputs";

// Only the few input texts travel, never the report itself, which can be
// long.
struct HandedInputs {
    std::string page;
    std::vector<std::optional<InputTexts>> inputs;
};

}  // namespace

void hand_over_report(platform::ScreenMemory& memory, std::string_view page,
                      std::string_view report, const platform::NumberCulture& culture) {
    const ReportFigures figures = report_figures(report, culture);
    HandedInputs handed{std::string(page), {}};
    // An entry is pushed even when it is nullopt, which keeps positions in step with the page's
    // placements.
    for (const Placement& placement : placements_of(page))
        handed.inputs.push_back(calculator_inputs(figures, placement.operation, culture));
    memory.keep(std::string(kHandoverKey), std::move(handed));
}

std::vector<std::optional<InputTexts>> take_report_inputs(platform::ScreenMemory& memory,
                                                          std::string_view page) {
    std::any kept = memory.take(kHandoverKey);
    // The pointer form of any_cast gives null for an empty value as well as for another type, so
    // one check covers both.
    auto* handed = std::any_cast<HandedInputs>(&kept);
    if (!handed) return {};
    if (handed->page != page) {
        // The take above already removed the entry, so it is put back for its own page.
        memory.keep(std::string(kHandoverKey), std::move(kept));
        return {};
    }
    return std::move(handed->inputs);
}

}  // namespace effectsize
