#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kWilcoxonSignedRank{
    .list_name = texts::kWilcoxonSignedRankEntry,
    .runner = "WilcoxonSignedRankTest",
    .run = &kod::WilcoxonSignedRankTest,
    .panel = "WilcoxonSignedRankTest_panel",
    .panel_field = &kod::WilcoxonSignedRankTest_panel,
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "2b_nonpar",
    .p_source = Method::Wilcoxon,
    .plot = PlotKind::DataSets,
    .run_all_place = 13,
};

}  // namespace workbench::definitions
