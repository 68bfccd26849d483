/*
 * Defines the MannWhitneyTest entry for exactly two sets, with ranking and tie wording fixed in
 * advance and no source or degrees callback.
 */
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// Exact or a normal approximation, as the outcome says.
constexpr Method kMethod{
    .source = nullptr,
    .degrees = nullptr,
    .ranking = texts::kMethodMannWhitneyRanks,
    .ties = TieReport::MannWhitney,
};

}  // namespace

// A const object at namespace scope has internal linkage by default; extern lets other files refer
// to this one.
extern constinit const WorkbenchTest kMannWhitney{
    .list_name = texts::kMannWhitneyEntry,
    .runner = "MannWhitneyTest",
    .run = [](kod& workbench) { return workbench.MannWhitneyTest(); },
    .panel = "MannWhitneyTest_panel",
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "2_nonpar",
    .p_source = &kMethod,
    .plot = PlotKind::DataSets,
    .run_all_place = 4,
};

}  // namespace workbench::definitions
