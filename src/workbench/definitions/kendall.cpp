/*
 * Describes KendallTauTest for exactly two selected sets, with a method description whose two
 * callbacks are null, so nothing about p is worked out from the set sizes.
 */
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// Exact or a normal approximation, as the outcome says.
constexpr Method kMethod{
    .source = nullptr,
    .degrees = nullptr,
    .ranking = texts::kMethodKendallPairs,
    .ties = TieReport::Kendall,
};

}  // namespace

// Place 8 puts it between the z test and Spearman.
extern constinit const WorkbenchTest kKendall{
    .list_name = texts::kKendallEntry,
    .runner = "KendallTauTest",
    .run = [](kod& workbench) { return workbench.KendallTauTest(); },
    .panel = "KendallTauTest_panel",
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = {},
    .p_source = &kMethod,
    .plot = PlotKind::Pairs,
    .run_all_place = 8,
};

}  // namespace workbench::definitions
