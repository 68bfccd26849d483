#include <string>
#include <vector>

#include "platform/text.h"
#include "workbench/apa_line.h"
#include "workbench/kod.h"

// The results line under the report: the last run's record written as a
// thesis writes it, in the language whose style the screen gave.
namespace workbench {

void kod::give_results_style(std::string fields) {
    std::vector<std::string_view> parts = platform::split_at(fields, '@');
    // The record's name first, as the text table holds it.
    parts.insert(parts.begin(), "apa_line");
    results_style_ = apa_style(parts);
    results_shown_for_ = kNoLineShown;
    follow_results_line();
}

// A run adds one record; clearing the report removes them all. The line is
// made again only when their number changes, or when a new style came (which
// marks no count as shown).
void kod::follow_results_line() {
    if (run_records.size() == results_shown_for_) return;
    results_shown_for_ = run_records.size();
    std::optional<ApaLine> line;
    if (results_style_ && !run_records.empty()) line = apa_line(run_records.back(), *results_style_);
    results_line.set_text(line ? line->line : std::string());
    results_warning.set_text(line ? line->warning : std::string());
    results_note.set_text(line ? line->note : std::string());
    results_effect_ = line ? line->effect : std::nullopt;
}

void kod::copy_results_line() {
    if (!results_line.text().empty()) context_.system.copy_text(results_line.text());
}

}  // namespace workbench
