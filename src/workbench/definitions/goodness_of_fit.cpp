#include "workbench/count_table_tests.h"
#include "workbench/texts.h"

namespace workbench::definitions {

// Its method line is its own: where p came from depends on the expected
// counts and on whether the exact p was enumerated.
extern constinit const WorkbenchTest kGoodnessOfFit{
    .list_name = texts::kGoodnessOfFitEntry,
    .runner = "ChiSquareGoodnessOfFitTest",
    .run = run_goodness_of_fit,
    .panel = "ChiSquareGoodnessOfFitTest_panel",
    .data_sets = Requirement::OneOrTwo,
    .inputs = {},
    .guide_page = "1_kat",
    .p_source = nullptr,
    .plot = PlotKind::CountBars,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
