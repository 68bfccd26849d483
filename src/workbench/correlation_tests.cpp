/*
 * Runs the Pearson, Spearman and Kendall correlations on two selected data sets through one shared
 * routine. Each runner hands that routine its title, its definition, a statistics function and a
 * minimum sample size. The routine checks the selection first, then computes, then writes the
 * report and the method note, so a selection that fails a check never reaches the statistics.
 */
#include <optional>
#include <span>
#include <vector>

#include "platform/stats/kendall_correlation.h"
#include "platform/stats/pearson_correlation.h"
#include "platform/stats/spearman_correlation.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

using CorrelationTest = std::optional<stats::TestOutcome> (*)(std::span<const double>,
                                                              std::span<const double>);

// The three correlation runners differ only in their title and their test.
RunStatus run_correlation(kod& workbench, std::string_view title, const WorkbenchTest& definition,
                          CorrelationTest test, std::size_t minimum) {
    RunFrame frame(workbench, title);
    if (!frame.check_count(Requirement::ExactlyTwo)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (!frame.check_equal_sizes(data)) return frame.fail_unequal_sizes(title, data);
    const auto outcome = test(data[0]->values(), data[1]->values());
    // The test itself decides whether it has a result. `minimum` is only passed on to the refusal,
    // so changing it at a caller doesn't change which samples are accepted.
    if (!outcome) return frame.refuse(title, minimum);
    frame.append_report(title, data, *outcome, Verdict::Relation);
    frame.note_method(definition, title, data, *outcome);
    return RunStatus::Completed;
}

}  // namespace

RunStatus kod::PearsonRTest() {
    return run_correlation(*this, texts::kPearsonTitle, definitions::kPearson,
                           &stats::pearson_correlation, 3);
}

RunStatus kod::SpearmanRhoTest() {
    return run_correlation(*this, texts::kSpearmanTitle, definitions::kSpearman,
                           &stats::spearman_correlation, 3);
}

RunStatus kod::KendallTauTest() {
    return run_correlation(*this, texts::kKendallTitle, definitions::kKendall,
                           &stats::kendall_correlation, 2);
}

}  // namespace workbench
