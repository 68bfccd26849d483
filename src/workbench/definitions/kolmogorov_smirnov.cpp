#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kKolmogorovSmirnov{
    .list_name = texts::kKolmogorovSmirnovEntry,
    .runner = "KolmogorovSmirnovTest",
    .run = &kod::KolmogorovSmirnovTest,
    .panel = "KolmogorovSmirnovTest_panel",
    .panel_field = &kod::KolmogorovSmirnovTest_panel,
    .data_sets = Requirement::ExactlyOne,
    .inputs = {},
    .guide_page = {},
    .p_source = Method::KolmogorovSmirnov,
    .plot = PlotKind::DataSets,
    .run_all_place = 2,
};

}  // namespace workbench::definitions
