#include "workbench/regression_tests.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {

// Its method line is its own: the iterations and where each p came from.
// The page on categorical predictors leads here too.
extern constinit const WorkbenchTest kLogisticRegression{
    .list_name = texts::kLogisticRegressionEntry,
    .runner = "LogisticRegression",
    .run = run_logistic_regression,
    .panel = "LogisticRegression_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "il_loj",
    .p_source = nullptr,
    .plot = PlotKind::Probability,
    .run_all_place = 0,
    .further_guide_page = "il_loj 1",
};

}  // namespace workbench::definitions
