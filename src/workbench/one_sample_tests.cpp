#include <cmath>
#include <optional>
#include <string>

#include "platform/stats/one_sample.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

// A typed reference in the current culture; nullopt when it does not read.
std::optional<double> read_reference(const platform::NumberCulture& culture,
                                     const platform::InputField& field) {
    return culture.parse(field.text());
}

// "NaN" reads by the token rule but is no median to test against: the sign
// test would count no value above it and report a difference that is not
// there. (A NaN in the Z test's references just gives z and p NaN.)
std::optional<double> read_median(const platform::NumberCulture& culture,
                                  const platform::InputField& field) {
    const std::optional<double> value = read_reference(culture, field);
    if (!value || std::isnan(*value)) return std::nullopt;
    return value;
}

}  // namespace

// The Z test has no count message for a wrong selection, reads both typed
// references before anything else, and uses the one-data-set message when a
// reference is zero.
RunStatus kod::ZTest() {
    RunFrame frame(*this);
    if (!frame.count_met(Requirement::ExactlyOne)) return RunStatus::Completed;
    const std::vector<NumberList> data = frame.selected_data();
    const std::optional<double> mu0 = read_reference(context_.culture, zm);
    if (!mu0) return RunStatus::Failed;
    const std::optional<double> sigma = read_reference(context_.culture, zv);
    if (!sigma) return RunStatus::Failed;
    if (*mu0 == 0 || *sigma == 0) {
        frame.append_count_message(Requirement::ExactlyOne);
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
    const std::optional<double> m0 = read_median(context_.culture, singin);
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
