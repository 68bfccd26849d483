#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

extern constinit const WorkbenchTest kLinearRegression{
    .list_name = texts::kRegressionEntry,
    .runner = "LinearRegression",
    .run = &kod::LinearRegression,
    .panel = "LinearRegression_panel",
    .panel_field = &kod::LinearRegression_panel,
    .data_sets = Requirement::ExactlyTwo,
    .inputs = {},
    .guide_page = "il_bas_reg",
    .p_source = Method::Regression,
    .plot = PlotKind::Pairs,
    .run_all_place = 11,
};

}  // namespace workbench::definitions
