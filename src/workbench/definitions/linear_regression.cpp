/*
 * Defines the LinearRegression entry for exactly two sets and derives both F degrees of freedom
 * from the size of the first.
 */
#include <cstddef>
#include <vector>

#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// 1 and n - 2 degrees of freedom.
constexpr Method kMethod{
    .source = [](const DataValues& data) { return fisher_source(1, first_size(data) - 2); },
    .degrees = [](const DataValues& data) -> std::vector<std::size_t> {
        // Ten pairs give {1, 8}. The subtraction is unsigned, so the first set must hold at least
        // two values, and source must keep to the same pair.
        return {1, first_size(data) - 2};
    },
    .ranking = {},
    .ties = TieReport::None,
};

}  // namespace

extern constinit const WorkbenchTest kLinearRegression{
    .list_name = texts::kRegressionEntry,
    .runner = "LinearRegression",
    .run = [](kod& workbench) { return workbench.LinearRegression(); },
    .panel = "LinearRegression_panel",
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "il_bas_reg",
    .p_source = &kMethod,
    .plot = PlotKind::Pairs,
    .run_all_place = 11,
};

}  // namespace workbench::definitions
