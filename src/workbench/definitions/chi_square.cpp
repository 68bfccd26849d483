#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

namespace {

constexpr TypedInput kInputs[] = {
    {"at", texts::kATrueLabel, &kod::at, "at_note", TypedValue::Count},
    {"af", texts::kAFalseLabel, &kod::af, "af_note", TypedValue::Count},
    {"bt", texts::kBTrueLabel, &kod::bt, "bt_note", TypedValue::Count},
    {"bf", texts::kBFalseLabel, &kod::bf, "bf_note", TypedValue::Count},
};

}  // namespace

// The two-by-two table reads its four typed cells, not the selection; its
// method line is its own, and run-all leaves it out.
extern constinit const WorkbenchTest kChiSquare{
    .list_name = texts::kChiSquareEntry,
    .runner = "Ki_kare",
    .run = [](kod& workbench) { return workbench.Ki_kare(); },
    .panel = "ki_kare_panel",
    .data_sets = std::nullopt,
    .inputs = kInputs,
    .guide_page = "2_kat",
    .p_source = nullptr,
    .plot = PlotKind::Table,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
