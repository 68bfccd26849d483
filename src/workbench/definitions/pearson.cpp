#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kPearson{
    .list_name = texts::kPearsonEntry,
    .runner = "PearsonRTest",
    .run = &kod::PearsonRTest,
    .panel = "PearsonRTest_panel",
    .panel_field = &kod::PearsonRTest_panel,
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "il_par",
    .p_source = Method::Pearson,
    .plot = PlotKind::Pairs,
    .run_all_place = 10,
};

}  // namespace workbench::definitions
