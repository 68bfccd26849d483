#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "workbench/run_record.h"

namespace workbench {

// What the workbench screen hands to the host's memory when it leaves: the
// rows with their selection, the chosen test and level, the typed values and
// the report, so that coming back loses nothing.
struct WorkbenchState {
    struct Row {
        std::string name;
        std::string values;
        std::string indicator;
        platform::Colour colour;
        bool selected = false;
        bool categorical = false;
    };
    std::vector<Row> rows;
    std::vector<platform::SharedText> veriler;
    std::vector<std::string> ad;
    // For each entry of the lists, the row it came from; nullopt for none.
    std::vector<std::optional<std::size_t>> owners;
    bool owners_known = false;
    std::string selection_text;
    std::int32_t next_row = 1;
    std::size_t test = 0;
    std::optional<std::size_t> shown_panel;
    std::size_t alpha = 0;
    // The typed values, in the order of the tests' rows.
    std::vector<std::string> typed;
    std::string result;
    // Beside the report: its method lines and the runner the plots follow.
    std::string method_text;
    std::string last_run;
    std::vector<RunRecord> run_records;
    std::string confirmation;
    std::string save_name;
    bool agreement_shown = true;
    bool usage_shown = true;
    bool result_panel_shown = false;
    bool draft_offered = false;
    std::string import_note;
};

}  // namespace workbench
