/*
 * Ties LeveneTest to the free function run_levene for two or more selected sets.
 */
#include "workbench/check_runners.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// No Method is attached, and place 0 keeps it out of run-all.
extern constinit const WorkbenchTest kLevene{
    .list_name = texts::kLeveneEntry,
    .runner = "LeveneTest",
    .run = &run_levene,
    .panel = "LeveneTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "2_par",
    .p_source = nullptr,
    .plot = PlotKind::DataSets,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
