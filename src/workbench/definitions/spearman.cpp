/*
 * Defines the SpearmanRhoTest entry for exactly two sets, with the same ranking text as
 * Kruskal-Wallis but its own tie report.
 */
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// Exact or a normal approximation, as the outcome says.
constexpr Method kMethod{
    .source = nullptr,
    .degrees = nullptr,
    .ranking = texts::kMethodInTurnRanks,
    .ties = TieReport::Spearman,
};

}  // namespace

// Place 9 keeps it between Kendall at 8 and Pearson at 10 in run-all.
extern constinit const WorkbenchTest kSpearman{
    .list_name = texts::kSpearmanEntry,
    .runner = "SpearmanRhoTest",
    .run = [](kod& workbench) { return workbench.SpearmanRhoTest(); },
    .panel = "SpearmanRhoTest_panel",
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "il_nonpar",
    .p_source = &kMethod,
    .plot = PlotKind::Pairs,
    .run_all_place = 9,
};

}  // namespace workbench::definitions
