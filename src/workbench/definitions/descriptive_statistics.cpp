#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// Its report has no p, so it has no method line.
extern constinit const WorkbenchTest kDescriptiveStatistics{
    .list_name = texts::kDescriptiveStatisticsEntry,
    .runner = "Descriptivestatistics",
    .run = &kod::Descriptivestatistics,
    .panel = "DescriptiveStatistics_panel",
    .panel_field = &kod::DescriptiveStatistics_panel,
    .data_sets = Requirement::ExactlyOne,
    .inputs = {},
    .guide_page = {},
    .p_source = std::nullopt,
    .plot = PlotKind::DataSets,
    .run_all_place = 1,
};

}  // namespace workbench::definitions
