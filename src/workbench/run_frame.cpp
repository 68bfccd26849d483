/*
 * Carries the steps that test runners share: checking the selection, handing out the parsed data
 * sets, appending the report and recording the run. Report text goes to the workbench's sonuc,
 * refusals and failures to its run_notes, and finished runs to its run_records. A runner checks
 * the count first, then fetches and checks the data, appends its report, and ends with note_method
 * or complete. An analysis of variance table must be appended before that end, because the record
 * copies the table kept by the frame.
 */
#include "workbench/run_frame.h"

#include <string>

#include "platform/stats/descriptive.h"
#include "platform/stats/mid_rank_tests.h"
#include "workbench/selection_fit.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// Runners that accept two or more still ask for 2.
std::string_view required_count(Requirement requirement) {
    switch (requirement) {
        case Requirement::ExactlyOne:
        case Requirement::OneOrMore:
            return "1";
        case Requirement::OneOrTwo:
            return texts::kOneOrTwo;
        case Requirement::ExactlyTwo:
        case Requirement::TwoOrMore:
            // Leaves the switch for the shared "2" below, which also gives the function a result
            // for a value outside the enumeration.
            break;
    }
    return "2";
}

}  // namespace

// Counts names, not values texts, and writes nothing.
bool RunFrame::count_met(Requirement requirement) const {
    return selection_fits(requirement, kod_.ad.size());
}

// A wrong count is noted as refused, not failed: the message goes to the report and the reason to
// the run notes, but fail is not called and nothing is logged.
bool RunFrame::check_count(Requirement requirement) {
    if (count_met(requirement)) return true;
    append_count_message(requirement);
    note_count(requirement);
    return false;
}

// "1 data set selected; 2 needed"
void RunFrame::note_count(Requirement requirement) {
    const std::size_t selected = kod_.ad.size();
    std::string reason;
    if (selected == 0) {
        reason = texts::kNoDataSetSelected;
    } else if (selected == 1) {
        reason = texts::kOneDataSetSelected;
    } else {
        reason = std::to_string(selected) + std::string(texts::kDataSetsSelected);
    }
    reason += texts::kNeededStart;
    reason += required_count(requirement);
    // Added in the note alone; the report's count message gives the bare number even where more
    // are accepted.
    if (requirement == Requirement::TwoOrMore || requirement == Requirement::OneOrMore)
        reason += texts::kOrMore;
    reason += texts::kNeededEnd;
    note_refusal(reason);
}

void RunFrame::note_refusal(std::string_view reason) {
    kod_.run_notes.refused(title_, reason);
}

void RunFrame::append_count_message(Requirement requirement) {
    std::string message(texts::kCountMessageStart);
    message += required_count(requirement);
    message += texts::kCountMessageEnd;
    append_line(message);
}

// One data set for each selected name, as the count check counts them. The
// rows keep the two lists in step; a list set from outside (`call`) may
// not, and then a name without a values text reads as an empty data set.
SelectedData RunFrame::selected_data() const {
    // Static, so one empty text serves every call.
    static const platform::SharedText kNoValues;
    SelectedData data;
    data.reserve(kod_.ad.size());
    for (std::size_t i = 0; i < kod_.ad.size(); ++i)
        data.push_back(
            &kod_.parsed_sets.of(i < kod_.veriler.size() ? kod_.veriler[i] : kNoValues));
    return data;
}

// Meant for tests on exactly two sets: any other number of sets gets the same message as unequal
// sizes. It neither logs nor marks the run as failed; that is left to the caller.
bool RunFrame::check_equal_sizes(const SelectedData& data) {
    if (data.size() == 2 && data[0]->values().size() == data[1]->values().size()) return true;
    append_line(texts::kSizeMessage);
    kod_.sonuc_paneli.show();
    return false;
}

// Logs the reason as given, but notes it under the test's title. Returning Failed lets a runner
// end with a single return statement.
RunStatus RunFrame::fail(std::string_view reason) {
    kod_.context().log.write(reason);
    // Most reasons begin with the title already; a typed value's names its
    // field only.
    const std::string titled = std::string(title_) + std::string(texts::kReasonSeparator);
    // The separator is part of the comparison, so a reason that merely starts with the same words
    // as the title still gets its prefix. An empty title adds none, or the note would begin with a
    // bare separator.
    if (title_.empty() || reason.starts_with(titled)) {
        kod_.run_notes.failed(std::string(reason));
    } else {
        kod_.run_notes.failed(titled + std::string(reason));
    }
    return RunStatus::Failed;
}

RunStatus RunFrame::refuse(std::string_view title, std::size_t minimum) {
    return fail(std::string(title) + std::string(texts::kReasonSeparator) +
                std::string(texts::kTooFewStart) + std::to_string(minimum) +
                std::string(texts::kTooFewEnd));
}

// Lists the sizes in selection order. The size message in the report is not written here; callers
// append it first.
RunStatus RunFrame::fail_unequal_sizes(std::string_view title, const SelectedData& data) {
    std::string reason(title);
    reason += texts::kReasonSeparator;
    reason += texts::kSizesDifferStart;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i > 0) reason += texts::kSizesDifferAnd;
        reason += std::to_string(data[i]->values().size());
    }
    reason += texts::kSizesDifferEnd;
    return fail(reason);
}

// Ends a run whose p comes from a single outcome: it writes the method line, marks the test as the
// last run and stores the record.
void RunFrame::note_method(const WorkbenchTest& test, std::string_view title,
                           const SelectedData& data, const stats::TestOutcome& outcome) {
    DataValues values;
    for (const ParsedSet* set : data) values.emplace_back(set->values());
    // The run's sorted copies, which the rank tests have made already.
    const SortedValues sorted = [&data](std::size_t i) { return data[i]->sorted(); };
    const SortedAlready sorted_already = [&data](std::size_t i) { return data[i]->has_sorted(); };
    // Dereferenced unchecked, so a test that ends here must have a p_source. Runners that word
    // their own method line end with complete instead.
    const Method& method = *test.p_source;
    MethodNote note =
        method_note(method, title, values, sorted, sorted_already, outcome, kod_.context().culture);
    note_method(note.line);
    kod_.last_run = std::string(test.runner);
    RunRecord& record = keep_record(test.runner, title, data);
    record.outcome = outcome;
    record.degrees_of_freedom = degrees_of_freedom(method, values);
    record.tie_corrected = std::move(note.tie_corrected);
    // Asks the record, since the note's tie_corrected has just been moved away. Zeros are counted
    // over pairs of the first two sets: (3, 3), (5, 4) and (2, 2) give two.
    if (method.ties == TieReport::Wilcoxon && record.tie_corrected && values.size() >= 2)
        record.zero_differences = stats::difference_ties(values[0], values[1]).zeros;
}

// The caller writes its own method line and fills the outcome and degrees of freedom through the
// returned reference.
RunRecord& RunFrame::complete(const WorkbenchTest& test, std::string_view title,
                              const SelectedData& data) {
    kod_.last_run = std::string(test.runner);
    return keep_record(test.runner, title, data);
}

RunRecord& RunFrame::keep_record(std::string_view runner, std::string_view title,
                                 const SelectedData& data) {
    // Must happen once for a run: follow_results_line notices a new run by the number of records
    // and shows the last one.
    RunRecord& record = kod_.run_records.emplace_back();
    record.runner = std::string(runner);
    record.title = std::string(title);
    record.group_sizes.reserve(data.size());
    record.missing.reserve(data.size());
    for (const ParsedSet* set : data) {
        record.group_sizes.push_back(set->values().size());
        record.missing.push_back(set->missing());
    }
    // Whatever append_table kept last; a table appended after this point would miss the record.
    record.sums_of_squares = table_;
    // Taken now, so a later change of the selected level does not alter what this run is recorded
    // with.
    record.alpha = alpha_level(kod_.alfa.selected_text());
    return record;
}

// Adds to the lines already there, so tests run in sequence gather one below the other. The break
// goes between lines, never before the first.
void RunFrame::note_method(std::string_view line) {
    std::string text(kod_.method_text.text());
    if (!text.empty()) text += texts::kLineBreak;
    text += line;
    kod_.method_text.set_text(text);
}

// The break comes before the text, so the report's last line stays open and the next piece has to
// bring its own break.
void RunFrame::append_line(std::string_view text) {
    std::string line(texts::kLineBreak);
    line += text;
    kod_.sonuc.append(line);
}

// Each label carries the text up to the degrees of freedom, and before_sum the text between them
// and the sum of squares. The sums are formatted without rounding here.
void RunFrame::append_table(const stats::AnovaTable& table, const TableLayout& layout) {
    const auto row = [&](std::string_view label, const stats::AnovaRow& values) {
        std::string text(label);
        text += std::to_string(values.degrees_of_freedom);
        text += layout.before_sum;
        text += kod_.context().culture.format_general(values.sum_of_squares);
        append_line(text);
    };
    // Kept for keep_record, which copies it into the run's record.
    table_ = table;
    row(layout.fit, table.fit);
    row(layout.residual, table.residual);
    row(layout.total, table.total);
}

// Appends what yuvarlayaz returns as it is; no line break is added here.
void RunFrame::append_result_line(std::string_view label, double value) {
    kod_.sonuc.append(kod_.yuvarlayaz(label, value));
}

// Names the sets from the live selection, numbered from 1, so the selection must still be the one
// the data was read from.
void RunFrame::append_header(std::string_view title) {
    std::string header(texts::kLineBreak);
    header += texts::kLineBreak;
    header += texts::kHeaderRule;
    header += title;
    header += texts::kHeaderRule;
    header += texts::kLineBreak;
    header += texts::kUsedDataSets;
    for (std::size_t i = 0; i < kod_.ad.size(); ++i) {
        header += texts::kLineBreak;
        header += std::to_string(i + 1);
        header += texts::kUsedDataSetSeparator;
        header += kod_.ad[i];
    }
    header += texts::kLineBreak;
    header += texts::kResultsRule;
    kod_.sonuc.append(header);
}

void RunFrame::append_descriptive_blocks(const SelectedData& data) {
    // Bounded by both lists, so data with more sets than there are names cannot read past the
    // names.
    for (std::size_t i = 0; i < data.size() && i < kod_.ad.size(); ++i) {
        const stats::Moments& moments = data[i]->moments();
        std::string block(texts::kLineBreak);
        block += std::string(texts::kBlockNamePrefix) + kod_.ad[i] +
                 std::string(texts::kDescriptivesSuffix);
        block += kod_.yuvarlayaz(texts::kBlockCount, static_cast<double>(data[i]->values().size()));
        block += std::string(texts::kBlockMissing) + std::to_string(data[i]->missing());
        block += kod_.yuvarlayaz(texts::kBlockMean, moments.mean);
        block += kod_.yuvarlayaz(texts::kBlockDeviation, stats::standard_deviation(moments));
        kod_.sonuc.append(block);
    }
}

std::string RunFrame::verdict_text(Verdict verdict, double p) const {
    switch (verdict) {
        case Verdict::Difference:
            return kod_.testyorumk(p);
        case Verdict::Relation:
            return kod_.testyorumi(p);
        case Verdict::Normality:
            return kod_.testyorumn(p);
    }
    // Reached only by a value outside the enumeration, which then reads as a difference.
    return kod_.testyorumk(p);
}

void RunFrame::append_test_values(const stats::TestOutcome& outcome, Verdict verdict) {
    append_line(texts::kTestValues);
    append_result_line(outcome.statistic_name, outcome.statistic);
    append_result_line(texts::kPLabel, outcome.p);
    append_line(stats::tail_name(outcome.tails));
    // Judges the unrounded p, whatever the line above displays.
    append_line(verdict_text(verdict, outcome.p));
}

// Fits tests whose verdict rests on the outcome's own p. Runners that judge by another p, as the
// repeated-measures ones can, put the same pieces together themselves.
void RunFrame::append_report(std::string_view title, const SelectedData& data,
                             const stats::TestOutcome& outcome, Verdict verdict) {
    append_header(title);
    append_descriptive_blocks(data);
    append_test_values(outcome, verdict);
}

}  // namespace workbench
