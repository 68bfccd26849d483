#include "workbench/repeated_measures_tests.h"
#include "workbench/texts.h"

namespace workbench::definitions {

// Its method line is its own: whether the exact p was reached decides
// which p the verdict takes.
extern constinit const WorkbenchTest kFriedman{
    .list_name = texts::kFriedmanEntry,
    .runner = "FriedmanTest",
    .run = run_friedman,
    .panel = "FriedmanTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3b_nonpar",
    .p_source = nullptr,
    .plot = PlotKind::Profile,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
