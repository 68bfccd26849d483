/*
 * Fits a straight line through two selected data sets and appends the result to the report. Three
 * checks come first, on the number of sets, their sizes and the fit itself, and each can end the
 * run before the header is written. The p-value of the fit's F test then serves the printed line,
 * the verdict and the method note, so the three agree.
 */
#include "platform/stats/linear_regression.h"

#include <string>
#include <vector>

#include "platform/stats/printed_forms.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
// The first selected data set explains the second. The report gives the
// equation, the share of variance explained and the table of the fit, every
// number unrounded.
RunStatus kod::LinearRegression() {
    RunFrame frame(*this, texts::kRegressionTitle);
    // A wrong number of sets still returns Completed, so a run-all sequence goes on; unequal sizes
    // do not get this treatment.
    if (!frame.check_count(Requirement::ExactlyTwo)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    // Values are paired by position, which needs both sets to be equally long.
    if (!frame.check_equal_sizes(data))
        return frame.fail_unequal_sizes(texts::kRegressionTitle, data);
    const auto fit = stats::linear_regression(data[0]->values(), data[1]->values());
    // fit is dereferenced from here on, so an empty one has to leave now.
    if (!fit) return frame.refuse(texts::kRegressionTitle, 3);

    const auto& culture = context_.culture;
    // Refers into fit, which must outlive it.
    const stats::AnovaTable& table = fit->table;
    frame.append_header(texts::kRegressionTitle);
    frame.append_descriptive_blocks(data);
    frame.append_line(texts::kTestValues);
    frame.append_line(std::string(texts::kRegressionEquationStart) +
                      stats::format_estimate(fit->intercept, culture) +
                      std::string(texts::kRegressionEquationPlus) +
                      stats::format_estimate(fit->slope, culture) +
                      std::string(texts::kRegressionEquationEnd));
    frame.append_line("");
    // The share is printed twice, here as a percentage and next as a fraction: 0.64 reads as 64,
    // then 0.64.
    frame.append_line(std::string(texts::kRegressionExplainsStart) +
                      culture.format_general(fit->r_squared * 100.0) +
                      std::string(texts::kRegressionExplainsEnd));
    frame.append_line(std::string(texts::kRegressionRSquared) +
                      culture.format_general(fit->r_squared));
    frame.append_table(table, {texts::kRegressionFitRow, texts::kRegressionResidualRow,
                               texts::kRegressionTotalRow, texts::kRegressionSumOfSquares});
    frame.append_line(std::string(texts::kRegressionPLabel) +
                      culture.format_general(fit->f_test.p));
    // Regression tests a relation, hence testyorumi and not the verdict on a difference,
    // testyorumk.
    frame.append_line(testyorumi(fit->f_test.p));
    frame.note_method(definitions::kLinearRegression, texts::kRegressionTitle, data, fit->f_test);
    return RunStatus::Completed;
}

}  // namespace workbench
