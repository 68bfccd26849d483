/*
 * Defines the StudentTTest entry for exactly two sets, with both callbacks working from the two
 * sizes added together.
 */
#include <cstddef>
#include <vector>

#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// Pooled variance: n1 + n2 - 2 degrees of freedom.
constexpr Method kMethod{
    .source = [](const DataValues& data) { return student_source(total_size(data) - 2); },
    .degrees = [](const DataValues& data) -> std::vector<std::size_t> {
        // Sets of 8 and 10 values give 18 - 2 = 16. The total must be at least 2, or the unsigned
        // result would wrap.
        return {total_size(data) - 2};
    },
    .ranking = {},
    .ties = TieReport::None,
};

}  // namespace

extern constinit const WorkbenchTest kStudentT{
    .list_name = texts::kStudentTEntry,
    .runner = "StudentTTest",
    .run = [](kod& workbench) { return workbench.StudentTTest(); },
    .panel = "StudentTTest_panel",
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "2_par",
    .p_source = &kMethod,
    .plot = PlotKind::DataSets,
    .run_all_place = 6,
};

}  // namespace workbench::definitions
