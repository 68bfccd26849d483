#pragma once

#include <QDate>
#include <optional>
#include <string>
#include <vector>

#include "document_words.h"
#include "plot_figures.h"
#include "workbench/apa_line.h"

namespace workbench {
class kod;
}

namespace documents {

// What a report document holds, gathered from the workbench as it stands:
// the same for the app's export and the command line's.
struct ReportContent {
    DocumentWords words;
    std::vector<std::string> data_sets;
    QDate date;
    // The date as the screen's language writes it; empty: the ISO form alone.
    std::string local_date;
    std::string report;
    std::string method;
    // The results line with the warning above it and the note under it;
    // empty for a run without one.
    std::optional<workbench::ApaLine> results_line;
    std::vector<Figure> figures;
};

ReportContent report_content(const workbench::kod& workbench,
                             std::optional<workbench::ApaLine> results_line,
                             const DocumentWords& words = {});

}  // namespace documents
