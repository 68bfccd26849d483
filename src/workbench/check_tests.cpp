/*
 * Runs the Shapiro-Wilk, Levene, Welch t and Welch ANOVA tests on the selected data sets. Each
 * runner opens a RunFrame, checks the number of sets, refuses unsuitable data, computes, and only
 * then writes the header, descriptive blocks, figures and method line. It ends by completing the
 * frame, which yields the RunRecord that receives the outcome and a CheckRecord with the full
 * figures. Keeping refusals ahead of append_header means that a failed run leaves no half-written
 * report from these runners.
 */
#include <string>
#include <vector>

#include "platform/stats/descriptive.h"
#include "platform/stats/levene.h"
#include "platform/stats/shapiro_wilk.h"
#include "platform/stats/welch.h"
#include "workbench/check_report.h"
#include "workbench/check_runners.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

// "ShapiroWilkTest: the test takes 3 to 5000 numbers; b holds 2"
std::string shapiro_size_reason(const kod& workbench, std::size_t set, std::size_t size) {
    // Serves both the too-few and the too-many refusal: the sentence states the permitted range
    // and then the size found, so one wording fits either case.
    std::string reason(texts::kShapiroWilkTitle);
    reason += texts::kReasonSeparator;
    reason += texts::kShapiroWilkTooFewStart;
    reason += set < workbench.ad.size() ? workbench.ad[set] : std::to_string(set + 1);
    reason += texts::kShapiroWilkHolds;
    reason += std::to_string(size);
    return reason;
}

std::string all_equal_reason(const kod& workbench, std::size_t set) {
    std::string reason(texts::kShapiroWilkTitle);
    reason += texts::kReasonSeparator;
    reason += texts::kAllEqualStart;
    reason += set < workbench.ad.size() ? workbench.ad[set] : std::to_string(set + 1);
    reason += texts::kAllEqualEnd;
    return reason;
}

std::string titled(std::string_view title, std::string_view reason) {
    return std::string(title) + std::string(texts::kReasonSeparator) + std::string(reason);
}

// Levene's two variants differ only in heading and result, so both go through here. The verdict is
// drawn from each variant's own p, and the two blocks can therefore disagree.
void append_levene_block(RunFrame& frame, const kod& workbench, std::string_view heading,
                         const stats::OneWayAnovaResult& result) {
    frame.append_line(heading);
    frame.append_result_line(result.f_test.statistic_name, result.f_test.statistic);
    frame.append_line(degrees_pair(workbench,
                                   static_cast<double>(result.table.fit.degrees_of_freedom),
                                   static_cast<double>(result.table.residual.degrees_of_freedom)));
    frame.append_result_line(texts::kPLabel, result.f_test.p);
    frame.append_line(variance_verdict(workbench, result.f_test.p));
}

}  // namespace

// Tests each selected set on its own, so one set is enough. A single unsuitable set fails the
// whole run, and no results are printed for the others.
RunStatus run_shapiro_wilk(kod& workbench) {
    const std::string_view title = texts::kShapiroWilkTitle;
    RunFrame frame(workbench, title);
    if (!frame.check_count(Requirement::OneOrMore)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    CheckRecord checks;
    // All sets are computed before anything is printed. Outcomes are pushed in selection order
    // without gaps, because a set without an outcome ends the run; normality[i] therefore belongs
    // to data[i].
    for (std::size_t i = 0; i < data.size(); ++i) {
        const stats::ShapiroWilkResult result = stats::shapiro_wilk_of_sorted(data[i]->sorted());
        if (result.outcome) {
            checks.normality.push_back(*result.outcome);
            continue;
        }
        // Each refusal gets a reason that names the set concerned. The non-finite reason searches
        // the data again for the first such set instead of using i.
        switch (result.refusal) {
            case stats::ShapiroWilkRefusal::TooFew:
            case stats::ShapiroWilkRefusal::TooMany:
                return frame.fail(shapiro_size_reason(workbench, i, data[i]->values().size()));
            case stats::ShapiroWilkRefusal::NotFinite:
                return frame.fail(non_finite_reason(workbench, title, data));
            case stats::ShapiroWilkRefusal::AllEqual:
                return frame.fail(all_equal_reason(workbench, i));
        }
    }
    frame.append_header(title);
    frame.append_descriptive_blocks(data);
    frame.append_line(texts::kTestValues);
    // The second bound keeps workbench.ad[i] within range; a set beyond the names would get no
    // block.
    for (std::size_t i = 0; i < checks.normality.size() && i < workbench.ad.size(); ++i) {
        const stats::TestOutcome& outcome = checks.normality[i];
        frame.append_line(std::string(texts::kSetHeadingPrefix) + workbench.ad[i]);
        frame.append_result_line(outcome.statistic_name, outcome.statistic);
        frame.append_result_line(texts::kPLabel, outcome.p);
        frame.append_line(stats::tail_name(outcome.tails));
        frame.append_line(workbench.testyorumn(outcome.p));
    }
    note_check_method(frame, title, texts::kMethodShapiroWilk);
    RunRecord& record = frame.complete(definitions::kShapiroWilk, title, data);
    // The record has room for one main outcome, so it is filled only when a single set was tested.
    // With several sets the outcomes are found in checks.normality alone.
    if (checks.normality.size() == 1) record.outcome = checks.normality.front();
    // Names are copied before checks is moved into the record, since checks must not be used
    // afterwards.
    checks.names = workbench.ad;
    record.checks = std::move(checks);
    return RunStatus::Completed;
}

// Runs the test twice on the same groups, centred on the means and on the medians, and prints
// both. The mean-centred result is the run's main outcome.
RunStatus run_levene(kod& workbench) {
    const std::string_view title = texts::kLeveneTitle;
    RunFrame frame(workbench, title);
    if (!frame.check_count(Requirement::TwoOrMore)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (holds_non_finite(data)) return frame.fail(non_finite_reason(workbench, title, data));
    const std::vector<std::vector<double>> groups = groups_of(data);
    // An empty set passes the finite check above, so it has to be refused separately before the
    // groups reach levene_test.
    for (const auto& group : groups)
        if (group.empty()) return frame.fail(titled(title, texts::kEmptySet));
    auto by_mean = stats::levene_test(groups, stats::LeveneCentre::Mean);
    auto by_median = stats::levene_test(groups, stats::LeveneCentre::Median);
    if (!by_mean || !by_median) {
        // Works out why there is no result. Every group holds at least one value here, so a total
        // no greater than the number of groups means one value each: three groups with three
        // values leave 3 - 3 = 0 residual degrees of freedom. Any larger total is reported as a
        // lack of spread.
        std::size_t total = 0;
        for (const auto& group : groups) total += group.size();
        return frame.fail(titled(title, total <= groups.size() ? texts::kTooFewResidual
                                                                 : texts::kNoSpread));
    }
    frame.append_header(title);
    frame.append_descriptive_blocks(data);
    frame.append_line(texts::kTestValues);
    append_levene_block(frame, workbench, texts::kLeveneMeanHeading, *by_mean);
    append_levene_block(frame, workbench, texts::kLeveneMedianHeading, *by_median);
    note_check_method(frame, title, texts::kMethodLevene);
    RunRecord& record = frame.complete(definitions::kLevene, title, data);
    // The outcome and degrees of freedom are copied out of by_mean before it is moved into checks
    // below; reversing the order would read a moved-from result.
    record.outcome = by_mean->f_test;
    record.degrees_of_freedom = {static_cast<std::size_t>(by_mean->table.fit.degrees_of_freedom),
                                 static_cast<std::size_t>(by_mean->table.residual.degrees_of_freedom)};
    CheckRecord checks;
    checks.levene_mean = std::move(by_mean);
    checks.levene_median = std::move(by_median);
    record.checks = std::move(checks);
    return RunStatus::Completed;
}

// Compares two sets without assuming equal variances. The sign of the difference and the interval
// follow the selection order, as data[0] is passed first.
RunStatus run_welch_t(kod& workbench) {
    const std::string_view title = texts::kWelchTTitle;
    RunFrame frame(workbench, title);
    if (!frame.check_count(Requirement::ExactlyTwo)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (holds_non_finite(data)) return frame.fail(non_finite_reason(workbench, title, data));
    // A sample variance needs two values. This check also keeps the n - 1 divisor further down
    // from being zero.
    if (data[0]->values().size() < 2 || data[1]->values().size() < 2)
        return frame.refuse(title, 2);
    // The confidence level is taken from the chosen alpha here, and interval_line derives its
    // printed percentage from the same choice, so the label and the limits agree.
    auto result =
        stats::welch_t_test(data[0]->values(), data[1]->values(), 1 - chosen_alpha(workbench));
    if (!result) return frame.fail(titled(title, texts::kNoSpread));
    frame.append_header(title);
    frame.append_descriptive_blocks(data);
    frame.append_line(texts::kTestValues);
    frame.append_result_line(result->t_test.statistic_name, result->t_test.statistic);
    // Welch's degrees of freedom are usually fractional, so they are printed as a result figure
    // and kept in checks.welch_t, not cast into the record's whole-number field as Levene's are.
    frame.append_result_line(texts::kDegreesLabel, result->degrees_of_freedom);
    frame.append_result_line(texts::kPLabel, result->t_test.p);
    frame.append_line(stats::tail_name(result->t_test.tails));
    frame.append_result_line(texts::kMeanDifferenceLabel, result->difference);
    frame.append_line(interval_line(workbench, result->interval));
    frame.append_line(workbench.testyorumk(result->t_test.p));
    note_check_method(frame, title, texts::kMethodWelchT);
    RunRecord& record = frame.complete(definitions::kWelchT, title, data);
    record.outcome = result->t_test;
    CheckRecord checks;
    for (const ParsedSet* set : data) {
        const stats::Moments& moments = set->moments();
        const double n = static_cast<double>(moments.n);
        // Turns the variance with divisor n into the one with divisor n - 1. For the values 1 and
        // 3 the first is 1, and 1 * 2 / (2 - 1) = 2.
        checks.variances.push_back(stats::variance(moments) * n / (n - 1));
    }
    // Moved last, after the report and record.outcome have taken what they need from result.
    checks.welch_t = std::move(result);
    record.checks = std::move(checks);
    return RunStatus::Completed;
}

// Compares the means of two or more sets without assuming equal variances. It follows the same
// steps as run_welch_t but prints no difference or interval.
RunStatus run_welch_anova(kod& workbench) {
    const std::string_view title = texts::kWelchAnovaTitle;
    RunFrame frame(workbench, title);
    if (!frame.check_count(Requirement::TwoOrMore)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (holds_non_finite(data)) return frame.fail(non_finite_reason(workbench, title, data));
    // Each group is weighted through its own variance, so every set needs at least two values; one
    // short set refuses the run.
    for (const ParsedSet* set : data)
        if (set->values().size() < 2) return frame.refuse(title, 2);
    auto result = stats::welch_anova(groups_of(data));
    if (!result) return frame.fail(titled(title, texts::kNoSpread));
    frame.append_header(title);
    frame.append_descriptive_blocks(data);
    frame.append_line(texts::kTestValues);
    frame.append_result_line(result->f_test.statistic_name, result->f_test.statistic);
    // The denominator's degrees of freedom are generally not whole, so both stay as computed in
    // checks.welch_anova and are rounded only for this line.
    frame.append_line(degrees_pair(workbench, result->numerator_df, result->denominator_df));
    frame.append_result_line(texts::kPLabel, result->f_test.p);
    frame.append_line(stats::tail_name(result->f_test.tails));
    frame.append_line(workbench.testyorumk(result->f_test.p));
    note_check_method(frame, title, texts::kMethodWelchAnova);
    RunRecord& record = frame.complete(definitions::kWelchAnova, title, data);
    record.outcome = result->f_test;
    CheckRecord checks;
    checks.welch_anova = std::move(result);
    record.checks = std::move(checks);
    return RunStatus::Completed;
}

}  // namespace workbench
