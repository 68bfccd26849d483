#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/stats/two_sample.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

using TwoSampleOperation = std::optional<stats::TestOutcome> (*)(std::span<const double>,
                                                                 std::span<const double>);

// The shared run of the four: count check, the size check for paired data,
// the operation (which may refuse), then the report.
RunStatus run_two_sample(kod& workbench, std::string_view title, Method method, bool paired,
                         TwoSampleOperation operation) {
    RunFrame frame(workbench);
    if (!frame.check_count(Requirement::ExactlyTwo)) return RunStatus::Completed;
    const std::vector<NumberList> data = frame.selected_data();
    if (paired && !frame.check_equal_sizes(data)) return frame.fail_unequal_sizes(title, data);
    const auto outcome = operation(data[0].values, data[1].values);
    // Each of the four needs two numbers in every sample.
    if (!outcome) return frame.refuse(title, 2);
    frame.append_report(title, data, *outcome, Verdict::Difference);
    frame.note_method(method, title, data, *outcome);
    return RunStatus::Completed;
}

}  // namespace

RunStatus kod::StudentTTest() {
    return run_two_sample(*this, texts::kStudentTTitle, Method::StudentT, false,
                          &stats::student_t_test);
}

RunStatus kod::MannWhitneyTest() {
    return run_two_sample(*this, texts::kMannWhitneyTitle, Method::MannWhitney, false,
                          &stats::mann_whitney_test);
}

RunStatus kod::PairedStudentTTest() {
    return run_two_sample(*this, texts::kPairedStudentTTitle, Method::PairedT, true,
                          &stats::paired_t_test);
}

RunStatus kod::WilcoxonSignedRankTest() {
    return run_two_sample(*this, texts::kWilcoxonSignedRankTitle, Method::Wilcoxon, true,
                          &stats::wilcoxon_signed_rank_test);
}

}  // namespace workbench
