#include <optional>
#include <string>

#include "platform/stats/one_sample.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"

namespace workbench {

// The Z test has no count message for a wrong selection, reads both typed
// references before anything else, and uses the one-data-set message when a
// reference is zero.
RunStatus kod::ZTest() {
    RunFrame frame(*this);
    if (!frame.count_met(Requirement::ExactlyOne)) return RunStatus::Completed;
    const std::vector<NumberList> data = frame.selected_data();
    const std::optional<double> mu0 = context_.culture.parse(zm.text());
    if (!mu0) return RunStatus::Failed;
    const std::optional<double> sigma = context_.culture.parse(zv.text());
    if (!sigma) return RunStatus::Failed;
    if (*mu0 == 0 || *sigma == 0) {
        frame.append_line(std::string(texts::kCountMessageStart) + "1" + std::string(texts::kCountMessageEnd));
        return RunStatus::Completed;
    }
    const auto outcome = stats::z_test(data.front().values, *mu0, *sigma);
    if (!outcome) return RunStatus::Failed;
    frame.append_report(texts::kZTestTitle, data, *outcome, Verdict::Difference);
    return RunStatus::Completed;
}

RunStatus kod::SignTest() {
    RunFrame frame(*this);
    if (!frame.check_count(Requirement::ExactlyOne)) return RunStatus::Completed;
    const std::vector<NumberList> data = frame.selected_data();
    const std::optional<double> m0 = context_.culture.parse(singin.text());
    if (!m0) return RunStatus::Failed;
    const auto outcome = stats::sign_test(data.front().values, *m0);
    if (!outcome) return RunStatus::Failed;
    frame.append_report(texts::kSignTestTitle, data, *outcome, Verdict::Difference);
    return RunStatus::Completed;
}

RunStatus kod::KolmogorovSmirnovTest() {
    RunFrame frame(*this);
    if (!frame.check_count(Requirement::ExactlyOne)) return RunStatus::Completed;
    const std::vector<NumberList> data = frame.selected_data();
    const auto outcome = stats::kolmogorov_smirnov_normal(data.front().values);
    if (!outcome) return RunStatus::Failed;
    frame.append_report(texts::kKolmogorovSmirnovTitle, data, *outcome, Verdict::Normality);
    return RunStatus::Completed;
}

}  // namespace workbench
