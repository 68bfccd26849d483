/*
 * Runs the tests that compare the selected data sets two by two: three share one routine that a
 * small record steers, while Tukey's HSD has its own because its report adds the mean square, the
 * residual degrees and an interval for each pair. Both routes keep one order: check the count,
 * take the data, turn away unfit values, compute, and only then write the header and the blocks,
 * so a computation without a result has written none of them. The method note follows the report
 * lines, and the record that frame.complete returns then receives the pair results and the set
 * names.
 */
#include <optional>
#include <string>
#include <vector>

#include "platform/stats/pairwise_tests.h"
#include "platform/stats/tukey_hsd.h"
#include "workbench/check_report.h"
#include "workbench/check_runners.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

using PairOperation = std::optional<std::vector<stats::PairwiseComparison>> (*)(
    std::span<const std::vector<double>> groups);

// What tells one pairwise test from another.
struct PairwiseKind {
    std::string_view title;
    const WorkbenchTest* test;
    std::string_view statistic;
    std::string_view method;
    // True where value i of one set belongs with value i of the others; the sizes must then pass
    // related_sizes_met before anything is computed.
    bool related;
    PairOperation operation;
};

// The title, statistic and method are views and the test is a pointer, so what they refer to must
// outlive the call.
RunStatus run_pairwise(kod& workbench, const PairwiseKind& kind) {
    RunFrame frame(workbench, kind.title);
    if (!frame.check_count(Requirement::TwoOrMore)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (kind.related && !related_sizes_met(workbench, frame, data))
        return frame.fail_unequal_sizes(kind.title, data);
    if (holds_non_finite(data)) return frame.fail(non_finite_reason(workbench, kind.title, data));
    auto pairs = kind.operation(groups_of(data));
    // Sizes and values are fit: only a set below two numbers is left.
    if (!pairs) return frame.refuse(kind.title, 2);
    frame.append_header(kind.title);
    frame.append_descriptive_blocks(data);
    frame.append_line(texts::kTestValues);
    for (const stats::PairwiseComparison& pair : *pairs) {
        frame.append_line(pair_heading(workbench, pair.earlier, pair.later));
        frame.append_result_line(kind.statistic, pair.statistic);
        frame.append_result_line(texts::kPLabel, pair.p);
        frame.append_result_line(texts::kHolmPLabel, pair.adjusted);
        // The verdict goes by the Holm p, not the raw one: the smallest of three p values, 0.02,
        // becomes 0.06 and is judged as 0.06.
        frame.append_line(workbench.testyorumk(pair.adjusted));
    }
    note_check_method(frame, kind.title, kind.method);
    RunRecord& record = frame.complete(*kind.test, kind.title, data);
    CheckRecord checks;
    // Moved only after the loop above has read the pairs; nothing below may use them again.
    checks.pairs = std::move(*pairs);
    checks.names = workbench.ad;
    record.checks = std::move(checks);
    return RunStatus::Completed;
}

}  // namespace

RunStatus run_tukey_hsd(kod& workbench) {
    const std::string_view title = texts::kTukeyHsdTitle;
    RunFrame frame(workbench, title);
    if (!frame.check_count(Requirement::TwoOrMore)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (holds_non_finite(data)) return frame.fail(non_finite_reason(workbench, title, data));
    const std::vector<std::vector<double>> groups = groups_of(data);
    std::size_t total = 0;
    for (const auto& group : groups) {
        // An empty set is named as the reason here, which keeps it out of the two reasons told
        // apart after the computation.
        if (group.empty())
            return frame.fail(std::string(title) + std::string(texts::kReasonSeparator) +
                              std::string(texts::kEmptySet));
        total += group.size();
    }
    // The function takes the level of the intervals, so an alpha of 0.05 goes in as 0.95.
    auto result = stats::tukey_hsd(groups, 1 - chosen_alpha(workbench));
    if (!result) {
        // The residual degrees are the values less the groups, and fewer than two are too few: 3
        // groups with 4 values leave 1 (4 < 5), while 5 values leave 2 and the reason becomes the
        // missing spread.
        const std::string_view why =
            total < groups.size() + 2 ? texts::kTooFewResidual : texts::kNoSpread;
        return frame.fail(std::string(title) + std::string(texts::kReasonSeparator) +
                          std::string(why));
    }
    frame.append_header(title);
    frame.append_descriptive_blocks(data);
    frame.append_line(texts::kTestValues);
    frame.append_result_line(texts::kMeanSquareLabel, result->mean_square);
    frame.append_result_line(texts::kDegreesLabel, result->residual_df);
    for (const stats::TukeyPair& pair : result->pairs) {
        frame.append_line(pair_heading(workbench, pair.earlier, pair.later));
        frame.append_result_line(texts::kDifferenceLabel, pair.difference);
        frame.append_line(interval_line(workbench, pair.interval));
        frame.append_result_line(texts::kAdjustedPLabel, pair.p);
        // This p already allows for all the pairs, so no Holm step comes between it and the
        // verdict.
        frame.append_line(workbench.testyorumk(pair.p));
    }
    note_check_method(frame, title, texts::kMethodTukeyHsd);
    RunRecord& record = frame.complete(definitions::kTukeyHsd, title, data);
    CheckRecord checks;
    checks.tukey = std::move(result);
    checks.names = workbench.ad;
    record.checks = std::move(checks);
    return RunStatus::Completed;
}

RunStatus run_pairwise_wilcoxon(kod& workbench) {
    return run_pairwise(workbench,
                        {texts::kPairwiseWilcoxonTitle, &definitions::kPairwiseWilcoxon, "W",
                         texts::kMethodPairwiseWilcoxon, false, &stats::pairwise_wilcoxon});
}

// Signed ranks come from differences within matched values, so sets of unequal size end the run
// before the computation.
RunStatus run_pairwise_signed_rank(kod& workbench) {
    return run_pairwise(workbench,
                        {texts::kPairwiseSignedRankTitle, &definitions::kPairwiseSignedRank, "V",
                         texts::kMethodPairwiseSignedRank, true, &stats::pairwise_signed_rank});
}

RunStatus run_pairwise_paired_t(kod& workbench) {
    return run_pairwise(workbench,
                        {texts::kPairwisePairedTTitle, &definitions::kPairwisePairedT, "t",
                         texts::kMethodPairwisePairedT, true, &stats::pairwise_paired_t});
}

}  // namespace workbench
