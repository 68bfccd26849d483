/*
 * Runs two tests on two or more selected data sets, an analysis of variance and a rank test, and
 * writes their reports. Each opens a RunFrame, checks the count, regroups the selected sets for
 * the statistics library, then appends the report and notes the method. The first hands over
 * copied values and lays out its report line by line; the second hands over views of sorted values
 * and leaves the layout to append_report.
 */
#include <span>
#include <string>
#include <vector>

#include "platform/stats/kruskal_wallis.h"
#include "platform/stats/one_way_anova.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// The analysis of variance takes the groups as copies.
std::vector<std::vector<double>> groups_of(const SelectedData& data) {
    std::vector<std::vector<double>> groups;
    groups.reserve(data.size());
    for (const ParsedSet* set : data) groups.push_back(set->values());
    return groups;
}

// Just the outer vector is built here. The spans refer to values held elsewhere, which must stay
// alive and unchanged until the test has returned.
std::vector<std::span<const double>> sorted_groups_of(const SelectedData& data) {
    std::vector<std::span<const double>> groups;
    groups.reserve(data.size());
    for (const ParsedSet* set : data) groups.push_back(set->sorted());
    return groups;
}

}  // namespace

// The analysis of variance prints its own test values: F, p unrounded and the
// table, with no tail-kind line.
RunStatus kod::OneWayAnovaTest() {
    RunFrame frame(*this, texts::kOneWayAnovaTitle);
    // A selection that does not pass the count check ends the run as Completed, not as a failure.
    if (!frame.check_count(Requirement::TwoOrMore)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    const auto result = stats::one_way_anova(groups_of(data));
    // Tested before the first append call, so a refusal leaves no header without values under it.
    if (!result)
        return frame.fail(std::string(texts::kOneWayAnovaTitle) +
                          std::string(texts::kReasonSeparator) + std::string(texts::kTooFewGroups));

    const auto& culture = context_.culture;
    const stats::AnovaTable& table = result->table;
    frame.append_header(texts::kOneWayAnovaTitle);
    frame.append_descriptive_blocks(data);
    frame.append_line(texts::kTestValues);
    frame.append_result_line(texts::kAnovaStatisticLabel, result->f_test.statistic);
    frame.append_line(std::string(texts::kAnovaPLabel) + culture.format_general(result->f_test.p));
    frame.append_table(table, {texts::kAnovaFitRow, texts::kAnovaResidualRow, texts::kAnovaTotalRow,
                               texts::kAnovaSumOfSquares});
    frame.append_line(testyorumk(result->f_test.p));
    frame.note_method(definitions::kOneWayAnova, texts::kOneWayAnovaTitle, data, result->f_test);
    return RunStatus::Completed;
}

RunStatus kod::KruskalWallisTest() {
    RunFrame frame(*this, texts::kKruskalWallisTitle);
    if (!frame.check_count(Requirement::TwoOrMore)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    // Not const, unlike the result above: its statistic name is replaced before append_report and
    // note_method read it.
    auto outcome = stats::kruskal_wallis_of_sorted(sorted_groups_of(data));
    if (!outcome)
        return frame.fail(std::string(texts::kKruskalWallisTitle) +
                          std::string(texts::kReasonSeparator) + std::string(texts::kTooFewGroups));
    // The report labels H "ks:" rather than by its name.
    outcome->statistic_name = texts::kKruskalWallisLabel;
    frame.append_report(texts::kKruskalWallisTitle, data, *outcome, Verdict::Difference);
    frame.note_method(definitions::kKruskalWallis, texts::kKruskalWallisTitle, data, *outcome);
    return RunStatus::Completed;
}

}  // namespace workbench
