#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kKruskalWallis{
    .list_name = texts::kKruskalWallisEntry,
    .runner = "KruskalWallisTest",
    .run = &kod::KruskalWallisTest,
    .panel = "KruskalWallisTest_panel",
    .panel_field = &kod::KruskalWallisTest_panel,
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3_nonpar",
    .p_source = Method::KruskalWallis,
    .plot = PlotKind::DataSets,
    .run_all_place = 3,
};

}  // namespace workbench::definitions
