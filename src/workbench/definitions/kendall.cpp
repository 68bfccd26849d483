#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kKendall{
    .list_name = texts::kKendallEntry,
    .runner = "KendallTauTest",
    .run = &kod::KendallTauTest,
    .panel = "KendallTauTest_panel",
    .panel_field = &kod::KendallTauTest_panel,
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = {},
    .p_source = Method::Kendall,
    .plot = PlotKind::Pairs,
    .run_all_place = 8,
};

}  // namespace workbench::definitions
