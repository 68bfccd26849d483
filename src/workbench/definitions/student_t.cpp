#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kStudentT{
    .list_name = texts::kStudentTEntry,
    .runner = "StudentTTest",
    .run = &kod::StudentTTest,
    .panel = "StudentTTest_panel",
    .panel_field = &kod::StudentTTest_panel,
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "2_par",
    .p_source = Method::StudentT,
    .plot = PlotKind::DataSets,
    .run_all_place = 6,
};

}  // namespace workbench::definitions
