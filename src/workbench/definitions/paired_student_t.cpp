#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kPairedStudentT{
    .list_name = texts::kPairedStudentTEntry,
    .runner = "PairedStudentTTest",
    .run = &kod::PairedStudentTTest,
    .panel = "PairedStudentTTest_panel",
    .panel_field = &kod::PairedStudentTTest_panel,
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "2b_par",
    .p_source = Method::PairedT,
    .plot = PlotKind::DataSets,
    .run_all_place = 12,
};

}  // namespace workbench::definitions
