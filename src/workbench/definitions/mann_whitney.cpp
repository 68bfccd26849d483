#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kMannWhitney{
    .list_name = texts::kMannWhitneyEntry,
    .runner = "MannWhitneyTest",
    .run = &kod::MannWhitneyTest,
    .panel = "MannWhitneyTest_panel",
    .panel_field = &kod::MannWhitneyTest_panel,
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "2_nonpar",
    .p_source = Method::MannWhitney,
    .plot = PlotKind::DataSets,
    .run_all_place = 4,
};

}  // namespace workbench::definitions
