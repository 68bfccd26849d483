/*
 * Defines the WilcoxonSignedRankTest entry for exactly two sets; only the ranking text and the tie
 * report of its Method are filled in.
 */
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// Exact or a normal approximation, as the outcome says.
constexpr Method kMethod{
    .source = nullptr,
    .degrees = nullptr,
    .ranking = texts::kMethodWilcoxonRanks,
    .ties = TieReport::Wilcoxon,
};

}  // namespace

// constinit makes the compiler reject an initializer that would need to run at startup, so no
// other file can see this entry half built.
extern constinit const WorkbenchTest kWilcoxonSignedRank{
    .list_name = texts::kWilcoxonSignedRankEntry,
    .runner = "WilcoxonSignedRankTest",
    .run = [](kod& workbench) { return workbench.WilcoxonSignedRankTest(); },
    .panel = "WilcoxonSignedRankTest_panel",
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "2b_nonpar",
    .p_source = &kMethod,
    .plot = PlotKind::DataSets,
    .run_all_place = 13,
};

}  // namespace workbench::definitions
