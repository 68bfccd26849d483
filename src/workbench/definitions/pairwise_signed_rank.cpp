/*
 * Offers run_pairwise_signed_rank under the runner name PairwiseSignedRankTest; at least two sets
 * must be selected.
 */
#include "workbench/check_runners.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// Here p_source is null, so the entry carries no ranking or tie description either.
extern constinit const WorkbenchTest kPairwiseSignedRank{
    .list_name = texts::kPairwiseSignedRankEntry,
    .runner = "PairwiseSignedRankTest",
    .run = &run_pairwise_signed_rank,
    .panel = "PairwiseSignedRankTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = {},
    .p_source = nullptr,
    .plot = PlotKind::DataSets,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
