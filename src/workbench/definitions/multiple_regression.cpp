#include "workbench/regression_tests.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// Its method line is its own: the fit and both kinds of p.
extern constinit const WorkbenchTest kMultipleRegression{
    .list_name = texts::kMultipleRegressionEntry,
    .runner = "MultipleLinearRegression",
    .run = run_multiple_regression,
    .panel = "MultipleLinearRegression_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "il_mul_reg",
    .p_source = nullptr,
    .plot = PlotKind::Residuals,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
