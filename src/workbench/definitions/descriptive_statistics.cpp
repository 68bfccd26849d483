#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// Its report has no p, so it has no method line.
extern constinit const WorkbenchTest kDescriptiveStatistics{
    .list_name = texts::kDescriptiveStatisticsEntry,
    .runner = "Descriptivestatistics",
    .run = [](kod& workbench) { return workbench.Descriptivestatistics(); },
    .panel = "DescriptiveStatistics_panel",
    .data_sets = Requirement::ExactlyOne,
    .inputs = {},
    .guide_page = {},
    .p_source = nullptr,
    .plot = PlotKind::DataSets,
    .run_all_place = 1,
};

}  // namespace workbench::definitions
