/*
 * Defines the OneWayAnovaTest entry, taking its degrees of freedom from the number of selected
 * sets and their total size.
 */
#include <cstddef>
#include <vector>

#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// k - 1 and N - k degrees of freedom.
constexpr Method kMethod{
    .source =
        [](const DataValues& data) {
            // Three sets of five values give 3 - 1 = 2 and 15 - 3 = 12, the numerator's degrees
            // first.
            return fisher_source(data.size() - 1, total_size(data) - data.size());
        },
    .degrees = [](const DataValues& data) -> std::vector<std::size_t> {
        // Must match the pair given to source; unsigned, so the total may not fall below the
        // number of sets.
        return {data.size() - 1, total_size(data) - data.size()};
    },
    .ranking = {},
    .ties = TieReport::None,
};

}  // namespace

extern constinit const WorkbenchTest kOneWayAnova{
    .list_name = texts::kOneWayAnovaEntry,
    .runner = "OneWayAnovaTest",
    .run = [](kod& workbench) { return workbench.OneWayAnovaTest(); },
    .panel = "OneWayAnovaTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3_par",
    .p_source = &kMethod,
    .plot = PlotKind::DataSets,
    .run_all_place = 5,
};

}  // namespace workbench::definitions
