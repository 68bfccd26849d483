/*
 * Offers run_pairwise_wilcoxon for two or more sets, outside the run-all sequence.
 */
#include "workbench/check_runners.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// It shares the guide page 3_nonpar with Kruskal-Wallis, so a page name does not identify one
// test.
extern constinit const WorkbenchTest kPairwiseWilcoxon{
    .list_name = texts::kPairwiseWilcoxonEntry,
    .runner = "PairwiseWilcoxonTest",
    .run = &run_pairwise_wilcoxon,
    .panel = "PairwiseWilcoxonTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3_nonpar",
    .p_source = nullptr,
    .plot = PlotKind::DataSets,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
