#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kOneWayAnova{
    .list_name = texts::kOneWayAnovaEntry,
    .runner = "OneWayAnovaTest",
    .run = &kod::OneWayAnovaTest,
    .panel = "OneWayAnovaTest_panel",
    .panel_field = &kod::OneWayAnovaTest_panel,
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3_par",
    .p_source = Method::OneWayAnova,
    .plot = PlotKind::DataSets,
    .run_all_place = 5,
};

}  // namespace workbench::definitions
