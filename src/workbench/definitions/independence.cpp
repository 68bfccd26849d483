#include "workbench/count_table_tests.h"
#include "workbench/texts.h"

namespace workbench::definitions {

// Each selected set is one row of the table; its method line is its own.
extern constinit const WorkbenchTest kIndependence{
    .list_name = texts::kIndependenceEntry,
    .runner = "ChiSquareIndependenceTest",
    .run = run_independence,
    .panel = "ChiSquareIndependenceTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3_kat",
    .p_source = nullptr,
    .plot = PlotKind::CountBars,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
