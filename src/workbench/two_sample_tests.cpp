/*
 * Runs four two-sample tests through one shared sequence. Each public method hands run_two_sample
 * its title, its definition, a flag for paired data and a small adapter. The adapter picks the
 * form of the parsed sets its statistic works on, and an empty result from it becomes a refusal
 * instead of a report.
 */
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/stats/two_sample.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

using TwoSampleOperation = std::optional<stats::TestOutcome> (*)(const ParsedSet&,
                                                                 const ParsedSet&);

// The shared run of the four: count check, the size check for paired data,
// the operation (which may refuse), then the report.
RunStatus run_two_sample(kod& workbench, std::string_view title, const WorkbenchTest& test,
                         bool paired, TwoSampleOperation operation) {
    RunFrame frame(workbench, title);
    // Must come before the indexing of data[0] and data[1] below, which has no check of its own. A
    // wrong count still returns Completed.
    if (!frame.check_count(Requirement::ExactlyTwo)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    // With paired set, samples of 5 and 7 values end here; without it they go on to the operation.
    if (paired && !frame.check_equal_sizes(data)) return frame.fail_unequal_sizes(title, data);
    const auto outcome = operation(*data[0], *data[1]);
    // Each of the four needs two numbers in every sample.
    if (!outcome) return frame.refuse(title, 2);
    frame.append_report(title, data, *outcome, Verdict::Difference);
    frame.note_method(test, title, data, *outcome);
    return RunStatus::Completed;
}

// Each test from what the run has read of the two sets already.
std::optional<stats::TestOutcome> student_t(const ParsedSet& a, const ParsedSet& b) {
    return stats::student_t_test(a.values(), b.values(), a.moments(), b.moments());
}

std::optional<stats::TestOutcome> mann_whitney(const ParsedSet& a, const ParsedSet& b) {
    // Ranks in the pooled samples don't depend on the order within each one, so sorted values
    // serve here.
    return stats::mann_whitney_test_of_sorted(a.sorted(), b.sorted());
}

std::optional<stats::TestOutcome> paired_t(const ParsedSet& a, const ParsedSet& b) {
    // Values pair up by index, so both sets stay in their entered order; sorted() would match the
    // wrong partners.
    return stats::paired_t_test(a.values(), b.values());
}

std::optional<stats::TestOutcome> wilcoxon(const ParsedSet& a, const ParsedSet& b) {
    // Ranks the differences within pairs, so unlike mann_whitney it can't take sorted values.
    return stats::wilcoxon_signed_rank_test(a.values(), b.values());
}

}  // namespace

RunStatus kod::StudentTTest() {
    return run_two_sample(*this, texts::kStudentTTitle, definitions::kStudentT, false, &student_t);
}

RunStatus kod::MannWhitneyTest() {
    return run_two_sample(*this, texts::kMannWhitneyTitle, definitions::kMannWhitney, false,
                          &mann_whitney);
}

RunStatus kod::PairedStudentTTest() {
    return run_two_sample(*this, texts::kPairedStudentTTitle, definitions::kPairedStudentT, true,
                          &paired_t);
}

RunStatus kod::WilcoxonSignedRankTest() {
    return run_two_sample(*this, texts::kWilcoxonSignedRankTitle, definitions::kWilcoxonSignedRank,
                          true, &wilcoxon);
}

}  // namespace workbench
