#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "workbench/apa_line.h"

namespace workbench {
class kod;
}

namespace cli {

// The documents a run writes beside its report: the report card's PDF, and
// its plots as SVG pictures into a folder.
struct DocumentRequest {
    std::optional<std::string> pdf;
    std::optional<std::string> svg_folder;
    bool any() const { return pdf || svg_folder; }
};

// Whether this build can write them (it has Qt); without, asking for them
// is a usage error.
bool documents_available();

// Writes what was asked of the workbench's last run, each file whole or
// not at all; says on err what was written and why a write was refused
// (false). Makes an offscreen QGuiApplication for the drawing when the
// process has none.
bool write_documents(const workbench::kod& workbench, const DocumentRequest& request,
                     std::optional<workbench::ApaLine> results_line, std::ostream& err);

}  // namespace cli
