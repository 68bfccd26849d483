/*
 * Defines the PairedStudentTTest entry for exactly two sets, where the first set's size stands for
 * the number of pairs.
 */
#include <cstddef>
#include <vector>

#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// The differences of the pairs: n - 1 degrees of freedom.
constexpr Method kMethod{
    .source = [](const DataValues& data) { return student_source(first_size(data) - 1); },
    .degrees = [](const DataValues& data) -> std::vector<std::size_t> {
        // The braces build a one-element list: ten pairs give {9}, not a vector of nine zeros as
        // the parenthesized constructor would. The first set must not be empty, as the subtraction
        // is unsigned.
        return {first_size(data) - 1};
    },
    .ranking = {},
    .ties = TieReport::None,
};

}  // namespace

extern constinit const WorkbenchTest kPairedStudentT{
    .list_name = texts::kPairedStudentTEntry,
    .runner = "PairedStudentTTest",
    .run = [](kod& workbench) { return workbench.PairedStudentTTest(); },
    .panel = "PairedStudentTTest_panel",
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "2b_par",
    .p_source = &kMethod,
    .plot = PlotKind::DataSets,
    .run_all_place = 12,
};

}  // namespace workbench::definitions
