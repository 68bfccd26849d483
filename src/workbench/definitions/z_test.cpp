/*
 * Defines the ZTest entry, which sets one selected data set against two typed population figures.
 */
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

namespace {

// Each cell is named twice, once as text and once as a member pointer; the compiler checks only
// the pointer, so a rename must change both.
constexpr TypedInput kInputs[] = {
    {"zm", texts::kPopulationMeanLabel, &kod::zm, "zm_note", TypedValue::Number},
    {"zv", texts::kPopulationDeviationLabel, &kod::zv, "zv_note", TypedValue::Number},
};

// p from the standard normal distribution.
constexpr Method kMethod{
    .source = [](const DataValues&) { return standard_normal_source(); },
    .degrees = nullptr,
    .ranking = {},
    .ties = TieReport::None,
};

}  // namespace

// Place 7 runs it between Student's t and Kendall.
extern constinit const WorkbenchTest kZTest{
    .list_name = texts::kZTestEntry,
    .runner = "ZTest",
    .run = [](kod& workbench) { return workbench.ZTest(); },
    .panel = "ZTest_panel",
    .data_sets = Requirement::ExactlyOne,
    .inputs = kInputs,
    .guide_page = {},
    .p_source = &kMethod,
    .plot = PlotKind::DataSets,
    .run_all_place = 7,
};

}  // namespace workbench::definitions
