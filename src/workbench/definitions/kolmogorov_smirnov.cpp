/*
 * Defines the one-set KolmogorovSmirnovTest entry; its p source is worked out from the size of the
 * selected set at call time, through kolmogorov_source.
 */
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// Exact for the sizes the exact distribution is computed for.
constexpr Method kMethod{
    .source = [](const DataValues& data) { return kolmogorov_source(first_size(data)); },
    .degrees = nullptr,
    .ranking = {},
    .ties = TieReport::None,
};

}  // namespace

// The run lambda captures nothing, so it can stand in a constant-initialized object and act on
// whichever kod it is handed.
extern constinit const WorkbenchTest kKolmogorovSmirnov{
    .list_name = texts::kKolmogorovSmirnovEntry,
    .runner = "KolmogorovSmirnovTest",
    .run = [](kod& workbench) { return workbench.KolmogorovSmirnovTest(); },
    .panel = "KolmogorovSmirnovTest_panel",
    .data_sets = Requirement::ExactlyOne,
    .inputs = {},
    .guide_page = {},
    .p_source = &kMethod,
    .plot = PlotKind::DataSets,
    .run_all_place = 2,
};

}  // namespace workbench::definitions
