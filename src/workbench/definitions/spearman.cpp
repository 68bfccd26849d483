#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kSpearman{
    .list_name = texts::kSpearmanEntry,
    .runner = "SpearmanRhoTest",
    .run = &kod::SpearmanRhoTest,
    .panel = "SpearmanRhoTest_panel",
    .panel_field = &kod::SpearmanRhoTest_panel,
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "il_nonpar",
    .p_source = Method::Spearman,
    .plot = PlotKind::Pairs,
    .run_all_place = 9,
};

}  // namespace workbench::definitions
