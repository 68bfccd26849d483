/*
 * Runs the repeated-measures analysis of variance and Friedman's test on the selected data sets,
 * reading the values at one position across the sets as one subject. Both runners take the same
 * path: checked_data vets the selection, the stats library computes from views of the parsed
 * values, and the frame appends header, descriptives, test values and verdict. The p behind the
 * verdict is chosen apart from the main test outcome, so it is kept beside it in the record. That
 * record exists only once the frame's complete has been called, and the runner then fills in the
 * figures itself.
 */
#include "workbench/repeated_measures_tests.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/number_culture.h"
#include "platform/stats/friedman.h"
#include "platform/stats/repeated_measures_anova.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

// Matches the selected option's text against the table of levels. No match gives nullopt, which
// verdict_choice treats as having no grounds for a correction.
std::optional<double> alpha_of(const kod& workbench) {
    for (const texts::AlphaLevel& level : texts::kAlphaLevels)
        if (level.option == workbench.alfa.selected_text()) return level.level;
    return std::nullopt;
}

// The spans own nothing: the parsed sets behind `data` must outlive them. Their order is the
// selection order, so condition j is named by workbench.ad[j].
std::vector<std::span<const double>> conditions_of(const SelectedData& data) {
    std::vector<std::span<const double>> conditions;
    conditions.reserve(data.size());
    for (const ParsedSet* set : data) conditions.emplace_back(set->values());
    return conditions;
}

// What both runners check before anything is appended: the count, equal
// lengths (each position is a subject), no missing values (a skipped token
// would move every later subject) and two subjects or more. On a refusal
// the run has failed and `data` is empty.
std::optional<SelectedData> checked_data(RunFrame& frame, kod& workbench, std::string_view title,
                                         RunStatus& status) {
    // A failed count check leaves this value in place: the message is written, yet the runner
    // returns Completed. tum_with_progress ends its sequence at Failed, so a wrong count does not
    // stop it, while the refusals below would.
    status = RunStatus::Completed;
    if (!frame.check_count(Requirement::TwoOrMore)) return std::nullopt;
    SelectedData data = frame.selected_data();
    const std::string prefix = std::string(title) + std::string(texts::kReasonSeparator);
    // A set with no numbers at all has no subjects rather than gaps.
    const auto empty = [](const ParsedSet* set) { return set->values().empty(); };
    // Comes before the check for gaps, or a set made up of nothing but skipped tokens would be
    // reported for its missing values.
    if (std::ranges::any_of(data, empty)) {
        status = frame.fail(prefix + std::string(texts::kFewerThanTwoSubjects));
        return std::nullopt;
    }
    // selected_data makes one entry for each name, so the index also finds the name in
    // workbench.ad. The first set with a gap ends the run and is the one named.
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i]->missing() > 0) {
            status = frame.fail(prefix + std::string(texts::kMissingStart) + workbench.ad[i] +
                                std::string(texts::kMissingEnd));
            return std::nullopt;
        }
    }
    // Comparing with the first set is enough to prove all lengths equal. Sizes 5, 5 and 4 fail at
    // the third set, and the reason then lists all three.
    for (const ParsedSet* set : data) {
        if (set->values().size() != data[0]->values().size()) {
            frame.append_line(texts::kSizeMessage);
            workbench.sonuc_paneli.show();
            status = frame.fail_unequal_sizes(title, data);
            return std::nullopt;
        }
    }
    // The lengths are known to be equal here, so the first set speaks for all; the count check has
    // made sure that it exists.
    if (data[0]->values().size() < 2) {
        status = frame.fail(prefix + std::string(texts::kFewerThanTwoSubjects));
        return std::nullopt;
    }
    return data;
}

// Formats figures for the report. It holds the culture by reference, so the culture must outlive
// it.
class Lines {
  public:
    explicit Lines(const platform::NumberCulture& culture) : culture_(culture) {}
    // Rounds the displayed text alone: the verdict and the record take the unrounded figures.
    std::string number(double value) const {
        return culture_.format_general(platform::round_to_four_places(value));
    }
    std::string whole(std::int64_t value) const { return std::to_string(value); }

  private:
    const platform::NumberCulture& culture_;
};

// Leaves out F and p, which belong to the conditions row alone; append_anova_values adds them
// there.
std::string table_row(const Lines& lines, std::string_view label, const stats::RepeatedRow& row) {
    std::string text(label);
    text += texts::kRepeatedSumOfSquares;
    text += lines.number(row.sum_of_squares);
    text += texts::kRepeatedDegrees;
    text += lines.whole(row.degrees_of_freedom);
    text += texts::kRepeatedMeanSquare;
    text += lines.number(row.mean_square);
    return text;
}

std::string value_with_p(const Lines& lines, std::string_view label, double value, double p) {
    return std::string(label) + " " + lines.number(value) + std::string(texts::kRepeatedP) +
           lines.number(p);
}

// The p the verdict takes, and the method line's sentence on why.
struct VerdictChoice {
    double p;
    std::string_view why;
};

// Picks the p in a fixed order of cases. With three conditions and an alpha of 0.05, a Mauchly p
// of 0.03 gives the Greenhouse-Geisser p, and one of 0.20 the uncorrected F test's.
VerdictChoice verdict_choice(const stats::RepeatedMeasuresResult& r, std::optional<double> alpha) {
    const stats::Sphericity& s = r.sphericity;
    // Two conditions have a single set of differences, so sphericity cannot be violated. Asked
    // first, so that this reason is given whatever `defined` says.
    if (r.conditions == 2) return {r.f_test.p, texts::kMethodVerdictTwoConditions};
    // Must precede the comparison below, which would otherwise read a Mauchly p that was never
    // defined.
    if (!s.defined) return {r.f_test.p, texts::kMethodVerdictUntestable};
    // A p equal to alpha counts as a violation. Without a known alpha the uncorrected p is kept.
    if (alpha && s.mauchly_p <= *alpha)
        return {s.greenhouse_geisser_p, texts::kMethodVerdictGreenhouse};
    return {r.f_test.p, texts::kMethodVerdictUncorrected};
}

void append_anova_values(RunFrame& frame, const Lines& lines,
                         const stats::RepeatedMeasuresResult& r) {
    std::string conditions = table_row(lines, texts::kRepeatedConditionsRow, r.condition_row);
    conditions += texts::kRepeatedF;
    conditions += lines.number(r.f_test.statistic);
    conditions += texts::kRepeatedP;
    conditions += lines.number(r.f_test.p);
    frame.append_line(conditions);
    frame.append_line(table_row(lines, texts::kRepeatedSubjectsRow, r.subject_row));
    frame.append_line(table_row(lines, texts::kRepeatedErrorRow, r.error_row));
    frame.append_line(std::string(texts::kPartialEtaSquaredLabel) + " " +
                      lines.number(r.partial_eta_squared));
    const stats::Sphericity& s = r.sphericity;
    // One sentence stands in for the three sphericity lines, whose figures have no meaning here.
    if (!s.defined) {
        frame.append_line(texts::kSphericityNotTestable);
        return;
    }
    frame.append_line(value_with_p(lines, texts::kMauchlyLabel, s.mauchly_w, s.mauchly_p));
    frame.append_line(value_with_p(lines, texts::kGreenhouseGeisserLabel, s.greenhouse_geisser,
                                   s.greenhouse_geisser_p));
    // Shown for the reader: verdict_choice never takes the Huynh-Feldt p.
    frame.append_line(value_with_p(lines, texts::kHuynhFeldtLabel, s.huynh_feldt, s.huynh_feldt_p));
}

std::string degrees_text(std::int64_t df) {
    return std::to_string(df) +
           std::string(df == 1 ? texts::kMethodDegreeOfFreedom : texts::kMethodDegreesOfFreedom);
}

// Gives both degrees of freedom of F. Three conditions and ten subjects give 2 and (3 - 1) * (10 -
// 1) = 18; the error's number alone decides between singular and plural.
std::string anova_method_line(const stats::RepeatedMeasuresResult& r, std::string_view why) {
    std::string line(texts::kRepeatedMeasuresAnovaTitle);
    line += texts::kMethodTitleEnd;
    line += texts::kMethodRepeatedStart;
    line += std::to_string(r.condition_row.degrees_of_freedom);
    line += texts::kMethodAnd;
    line += degrees_text(r.error_row.degrees_of_freedom);
    line += texts::kMethodRepeatedCorrections;
    line += why;
    return line;
}

// Most figures go through the frame's own result lines; `lines` serves for the degrees of freedom,
// a whole number.
void append_friedman_values(RunFrame& frame, const Lines& lines, const kod& workbench,
                            const stats::FriedmanResult& r) {
    frame.append_result_line(r.chi_square.statistic_name, r.chi_square.statistic);
    frame.append_line(std::string(texts::kFriedmanDegreesLabel) + " " +
                      lines.whole(r.conditions - 1));
    frame.append_result_line(texts::kPLabel, r.chi_square.p);
    if (r.exact_p) {
        frame.append_result_line(texts::kFriedmanExactLabel, *r.exact_p);
    } else {
        frame.append_line(texts::kFriedmanNoExact);
    }
    frame.append_result_line(texts::kKendallWLabel, r.kendall_w);
    // Rank sums come in the order of the conditions passed in, which is the selection order, so j
    // finds the matching name.
    for (std::size_t j = 0; j < r.rank_sums.size(); ++j)
        frame.append_result_line(
            std::string(texts::kRankSumStart) + workbench.ad[j] + std::string(texts::kRankSumEnd),
            r.rank_sums[j]);
    frame.append_line(stats::tail_name(r.chi_square.tails));
}

std::string friedman_method_line(const stats::FriedmanResult& r) {
    std::string line(texts::kFriedmanTitle);
    line += texts::kMethodTitleEnd;
    line += texts::kMethodFriedmanRanks;
    line += degrees_text(r.conditions - 1);
    // Hangs on the same condition as the verdict's p in run_friedman, so the sentence and the
    // verdict agree.
    line += r.exact_p ? texts::kMethodFriedmanExact : texts::kMethodFriedmanNoExact;
    return line;
}

}  // namespace

RunStatus run_repeated_measures_anova(kod& workbench) {
    const std::string_view title = texts::kRepeatedMeasuresAnovaTitle;
    RunFrame frame(workbench, title);
    RunStatus status = RunStatus::Completed;
    const auto data = checked_data(frame, workbench, title, status);
    if (!data) return status;
    const auto result = stats::repeated_measures_anova(conditions_of(*data));
    // Nothing has been appended yet, so a refusal by the computation leaves no half-written
    // report.
    if (!result)
        return frame.fail(std::string(title) + std::string(texts::kReasonSeparator) +
                          std::string(texts::kFewerThanTwoSubjects));

    const Lines lines(workbench.context().culture);
    // Chosen once and used for the verdict, the method line and the record, so the three cannot
    // disagree.
    const VerdictChoice choice = verdict_choice(*result, alpha_of(workbench));
    frame.append_header(title);
    frame.append_descriptive_blocks(*data);
    frame.append_line(texts::kTestValues);
    append_anova_values(frame, lines, *result);
    frame.append_line(workbench.testyorumk(choice.p));

    frame.note_method(anova_method_line(*result, choice.why));
    RunRecord& record = frame.complete(definitions::kRepeatedMeasuresAnova, title, *data);
    // Stays the uncorrected F test even when the verdict took the Greenhouse-Geisser p; verdict_p
    // below tells which was used.
    record.outcome = result->f_test;
    // Numerator first, then denominator, both without the sphericity correction.
    record.degrees_of_freedom = {static_cast<std::size_t>(result->condition_row.degrees_of_freedom),
                                 static_cast<std::size_t>(result->error_row.degrees_of_freedom)};
    record.repeated_measures =
        RepeatedMeasuresRecord{.anova = *result, .friedman = {}, .verdict_p = choice.p};
    return RunStatus::Completed;
}

RunStatus run_friedman(kod& workbench) {
    const std::string_view title = texts::kFriedmanTitle;
    RunFrame frame(workbench, title);
    RunStatus status = RunStatus::Completed;
    const auto data = checked_data(frame, workbench, title, status);
    if (!data) return status;
    const auto result = stats::friedman(conditions_of(*data));
    if (!result)
        return frame.fail(std::string(title) + std::string(texts::kReasonSeparator) +
                          std::string(texts::kFewerThanTwoSubjects));

    const Lines lines(workbench.context().culture);
    // The exact p wins over the chi-square approximation whenever it was computed.
    const double verdict_p = result->exact_p.value_or(result->chi_square.p);
    frame.append_header(title);
    frame.append_descriptive_blocks(*data);
    frame.append_line(texts::kTestValues);
    append_friedman_values(frame, lines, workbench, *result);
    frame.append_line(workbench.testyorumk(verdict_p));

    frame.note_method(friedman_method_line(*result));
    RunRecord& record = frame.complete(definitions::kFriedman, title, *data);
    // Holds the chi-square p, which can differ from the verdict's when an exact p exists.
    record.outcome = result->chi_square;
    record.degrees_of_freedom = {static_cast<std::size_t>(result->conditions - 1)};
    record.repeated_measures =
        RepeatedMeasuresRecord{.anova = {}, .friedman = *result, .verdict_p = verdict_p};
    return RunStatus::Completed;
}

}  // namespace workbench
