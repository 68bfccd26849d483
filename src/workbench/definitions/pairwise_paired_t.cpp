/*
 * Ties PairwisePairedTTest to run_pairwise_paired_t for two or more sets.
 */
#include "workbench/check_runners.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// It names no guide page, and place 0 leaves it out of run-all.
extern constinit const WorkbenchTest kPairwisePairedT{
    .list_name = texts::kPairwisePairedTEntry,
    .runner = "PairwisePairedTTest",
    .run = &run_pairwise_paired_t,
    .panel = "PairwisePairedTTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = {},
    .p_source = nullptr,
    .plot = PlotKind::DataSets,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
