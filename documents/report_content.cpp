/*
 * Collects the workbench's present texts, data sets and figures, with today's date, into one value
 * that a document can be made from.
 */
#include "report_content.h"

#include <utility>

#include "workbench/kod.h"

namespace documents {

ReportContent report_content(const workbench::kod& workbench,
                             std::optional<workbench::ApaLine> results_line,
                             const DocumentWords& words) {
    ReportContent content;
    content.words = words;
    content.data_sets = workbench.ad;
    content.date = QDate::currentDate();
    content.report = workbench.sonuc.text();
    content.method = workbench.method_text.text();
    // A result whose line is empty is dropped whole, its warning and note included.
    if (results_line && !results_line->line.empty()) content.results_line = std::move(results_line);
    content.figures = report_figures(workbench, workbench.context().culture, words);
    return content;
}

}  // namespace documents
