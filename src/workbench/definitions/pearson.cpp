/*
 * Defines the PearsonRTest entry for exactly two sets, with both callbacks counting pairs by the
 * first set alone.
 */
#include <cstddef>
#include <vector>

#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// The t of r with n - 2 degrees of freedom.
constexpr Method kMethod{
    .source = [](const DataValues& data) { return pearson_source(first_size(data) - 2); },
    .degrees = [](const DataValues& data) -> std::vector<std::size_t> {
        // Twelve pairs give the single figure 10. At least two pairs are required for the unsigned
        // subtraction to hold, and source must use the same figure.
        return {first_size(data) - 2};
    },
    .ranking = {},
    .ties = TieReport::None,
};

}  // namespace

extern constinit const WorkbenchTest kPearson{
    .list_name = texts::kPearsonEntry,
    .runner = "PearsonRTest",
    .run = [](kod& workbench) { return workbench.PearsonRTest(); },
    .panel = "PearsonRTest_panel",
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "il_par",
    .p_source = &kMethod,
    .plot = PlotKind::Pairs,
    .run_all_place = 10,
};

}  // namespace workbench::definitions
