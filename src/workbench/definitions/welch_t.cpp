/*
 * Ties WelchTTest to run_welch_t for exactly two sets.
 */
#include "workbench/check_runners.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// It has no fixed Method, unlike the pooled Student test, whose degrees follow from the sizes
// alone.
extern constinit const WorkbenchTest kWelchT{
    .list_name = texts::kWelchTEntry,
    .runner = "WelchTTest",
    .run = &run_welch_t,
    .panel = "WelchTTest_panel",
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "2_par",
    .p_source = nullptr,
    .plot = PlotKind::DataSets,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
