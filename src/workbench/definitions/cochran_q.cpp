#include "workbench/count_table_tests.h"
#include "workbench/texts.h"

namespace workbench::definitions {

// Each selected set is one condition, position i subject i.
extern constinit const WorkbenchTest kCochranQ{
    .list_name = texts::kCochranQEntry,
    .runner = "CochranQTest",
    .run = run_cochran_q,
    .panel = "CochranQTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3b_kar",
    .p_source = nullptr,
    .plot = PlotKind::CountBars,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
