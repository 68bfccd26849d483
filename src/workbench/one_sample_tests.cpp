#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/stats/one_sample.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// A typed reference in the current culture. When it does not read, the
// reason names the field, its text and the culture.
struct Reference {
    std::optional<double> value;
    std::string problem;
};

Reference read_reference(const platform::NumberCulture& culture, std::string_view field_name,
                         const platform::InputField& field) {
    const std::string& text = field.text();
    if (const std::optional<double> value = culture.parse(text)) return {value, {}};
    std::string problem(field_name);
    problem += texts::kReasonSeparator;
    if (text.empty()) {
        problem += texts::kNothingTyped;
    } else {
        problem += "'" + text + std::string(texts::kNotANumberIn) + culture.tag();
    }
    return {std::nullopt, problem};
}

// "NaN" reads by the token rule but is no median to test against: the sign
// test would count no value above it and report a difference that is not
// there. (A NaN in the Z test's references just gives z and p NaN.)
Reference read_median(const platform::NumberCulture& culture, std::string_view field_name,
                      const platform::InputField& field) {
    Reference median = read_reference(culture, field_name, field);
    if (median.value && std::isnan(*median.value)) {
        median.value.reset();
        median.problem = std::string(field_name) + std::string(texts::kReasonSeparator) + "'" +
                         field.text() + std::string(texts::kNoMedian);
    }
    return median;
}

}  // namespace

// The Z test has no count message for a wrong selection, reads both typed
// references before anything else, and uses the one-data-set message when a
// reference is zero.
RunStatus kod::ZTest() {
    RunFrame frame(*this, texts::kZTestTitle);
    if (!frame.count_met(Requirement::ExactlyOne)) {
        // Nothing in the report says so: only the note does.
        frame.note_count(Requirement::ExactlyOne);
        return RunStatus::Completed;
    }
    const SelectedData data = frame.selected_data();
    const Reference mu0_reference = read_reference(context_.culture, "zm", zm);
    if (!mu0_reference.value) return frame.fail(mu0_reference.problem);
    const Reference sigma_reference = read_reference(context_.culture, "zv", zv);
    if (!sigma_reference.value) return frame.fail(sigma_reference.problem);
    const double mu0 = *mu0_reference.value;
    const double sigma = *sigma_reference.value;
    if (mu0 == 0 || sigma == 0) {
        // The count message, although one data set is selected: the note
        // says what it is about.
        frame.append_count_message(Requirement::ExactlyOne);
        const bool mean_is_zero = mu0 == 0;
        frame.note_refusal(std::string(mean_is_zero ? "zm" : "zv") +
                           std::string(texts::kReasonSeparator) + "'" +
                           (mean_is_zero ? zm : zv).text() + std::string(texts::kZeroReference));
        return RunStatus::Completed;
    }
    // The report's descriptive block takes the same moments, so the values
    // are summed once for both.
    const auto outcome = stats::z_test_of_moments(data.front()->moments(), mu0, sigma);
    if (!outcome) return frame.refuse(texts::kZTestTitle, 1);
    frame.append_report(texts::kZTestTitle, data, *outcome, Verdict::Difference);
    frame.note_method(definitions::kZTest, texts::kZTestTitle, data, *outcome);
    return RunStatus::Completed;
}

RunStatus kod::SignTest() {
    RunFrame frame(*this, texts::kSignTestTitle);
    if (!frame.check_count(Requirement::ExactlyOne)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    const Reference m0 = read_median(context_.culture, "singin", singin);
    if (!m0.value) return frame.fail(m0.problem);
    const auto outcome = stats::sign_test(data.front()->values(), *m0.value);
    if (!outcome) return frame.refuse(texts::kSignTestTitle, 1);
    frame.append_report(texts::kSignTestTitle, data, *outcome, Verdict::Difference);
    frame.note_method(definitions::kSignTest, texts::kSignTestTitle, data, *outcome);
    const std::vector<double>& values = data.front()->values();
    run_records.back().at_reference =
        static_cast<std::size_t>(std::ranges::count(values, *m0.value));
    return RunStatus::Completed;
}

RunStatus kod::KolmogorovSmirnovTest() {
    RunFrame frame(*this, texts::kKolmogorovSmirnovTitle);
    if (!frame.check_count(Requirement::ExactlyOne)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    const auto outcome = stats::kolmogorov_smirnov_normal_of_sorted(data.front()->sorted());
    if (!outcome) return frame.refuse(texts::kKolmogorovSmirnovTitle, 1);
    frame.append_report(texts::kKolmogorovSmirnovTitle, data, *outcome, Verdict::Normality);
    frame.note_method(definitions::kKolmogorovSmirnov, texts::kKolmogorovSmirnovTitle, data,
                      *outcome);
    const std::span<const double> sorted = data.front()->sorted();
    run_records.back().repeated_values =
        std::ranges::adjacent_find(sorted) != sorted.end();
    return RunStatus::Completed;
}

}  // namespace workbench
