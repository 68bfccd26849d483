#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

namespace {

constexpr TypedInput kInputs[] = {
    {"zm", texts::kPopulationMeanLabel, &kod::zm, "zm_note", &kod::zm_note, TypedValue::Number},
    {"zv", texts::kPopulationDeviationLabel, &kod::zv, "zv_note", &kod::zv_note,
     TypedValue::Number},
};

}  // namespace

extern constinit const WorkbenchTest kZTest{
    .list_name = texts::kZTestEntry,
    .runner = "ZTest",
    .run = &kod::ZTest,
    .panel = "ZTest_panel",
    .panel_field = &kod::ZTest_panel,
    .data_sets = Requirement::ExactlyOne,
    .inputs = kInputs,
    .guide_page = {},
    .p_source = Method::ZTest,
    .plot = PlotKind::DataSets,
    .run_all_place = 7,
};

}  // namespace workbench::definitions
