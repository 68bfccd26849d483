/*
 * Defines the SignTest entry, which needs one selected set and one typed figure, the reference
 * median.
 */
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

namespace {

// A pointer to member names the field without an object, so the same entry serves the workbench
// and a copy of it.
constexpr TypedInput kInputs[] = {
    {"singin", texts::kReferenceMedianLabel, &kod::singin, "singin_note", TypedValue::Median},
};

// The callback ignores the data, since binomial_source takes no sizes.
constexpr Method kMethod{
    .source = [](const DataValues&) { return binomial_source(); },
    .degrees = nullptr,
    .ranking = {},
    .ties = TieReport::None,
};

}  // namespace

// Run-all leaves the sign test out.
extern constinit const WorkbenchTest kSignTest{
    .list_name = texts::kSignTestEntry,
    .runner = "SignTest",
    .run = [](kod& workbench) { return workbench.SignTest(); },
    .panel = "sign_panel",
    .data_sets = Requirement::ExactlyOne,
    .inputs = kInputs,
    .guide_page = "1_nonpar",
    .p_source = &kMethod,
    .plot = PlotKind::DataSets,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
