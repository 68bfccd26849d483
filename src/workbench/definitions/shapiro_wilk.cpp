/*
 * Ties ShapiroWilkTest to run_shapiro_wilk and shows its data as normal quantiles.
 */
#include "workbench/check_runners.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// Unlike the comparisons of groups, it accepts a single set as well as several.
extern constinit const WorkbenchTest kShapiroWilk{
    .list_name = texts::kShapiroWilkEntry,
    .runner = "ShapiroWilkTest",
    .run = &run_shapiro_wilk,
    .panel = "ShapiroWilkTest_panel",
    .data_sets = Requirement::OneOrMore,
    .inputs = {},
    .guide_page = "2_par",
    .p_source = nullptr,
    .plot = PlotKind::NormalQuantiles,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
