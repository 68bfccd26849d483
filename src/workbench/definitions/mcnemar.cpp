#include "workbench/count_table_tests.h"
#include "workbench/texts.h"

namespace workbench::definitions {

// Two selected sets of paired 0/1 values, or one of the four counts of their
// table; its method line is its own.
extern constinit const WorkbenchTest kMcNemar{
    .list_name = texts::kMcNemarEntry,
    .runner = "McNemarTest",
    .run = run_mcnemar,
    .panel = "McNemarTest_panel",
    .data_sets = Requirement::OneOrTwo,
    .inputs = {},
    .guide_page = "2b_kat",
    .p_source = nullptr,
    .plot = PlotKind::CountBars,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
