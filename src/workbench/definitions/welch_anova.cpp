/*
 * Ties WelchAnovaTest to run_welch_anova for two or more sets.
 */
#include "workbench/check_runners.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// It uses the guide page 3_par of the one-way ANOVA, but unlike it stays out of run-all.
extern constinit const WorkbenchTest kWelchAnova{
    .list_name = texts::kWelchAnovaEntry,
    .runner = "WelchAnovaTest",
    .run = &run_welch_anova,
    .panel = "WelchAnovaTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3_par",
    .p_source = nullptr,
    .plot = PlotKind::DataSets,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
