#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/stats/one_way_anova.h"
#include "platform/stats/test_outcome.h"
#include "workbench/kod.h"
#include "workbench/method_line.h"
#include "workbench/number_list.h"
#include "workbench/parsed_sets.h"

namespace workbench {

struct WorkbenchTest;

// How many selected data sets a runner needs.
// OneOrTwo: a test whose second data set is optional, or that reads its
// data either way.
enum class Requirement { ExactlyOne, ExactlyTwo, TwoOrMore, OneOrMore, OneOrTwo };

enum class Verdict { Difference, Relation, Normality };

// How a sums-of-squares table prints: its three row labels and the text
// between a row's degrees of freedom and its sum of squares.
struct TableLayout {
    std::string_view fit;
    std::string_view residual;
    std::string_view total;
    std::string_view before_sum;
};

// The selected data sets of a run, in selection order.
using SelectedData = std::vector<const ParsedSet*>;

// One run, or run-all with all its runners: what the runs read of the data
// sets (parsed values, moments, sorted values) is shared while it lasts, and
// the notes under the run controls tell of all of it when it ends.
class RunScope {
  public:
    RunScope(kod& workbench, RunKind kind) : kod_(workbench) {
        kod_.parsed_sets.begin_run();
        kod_.run_notes.begin(kind);
    }
    ~RunScope() {
        kod_.run_notes.end();
        kod_.parsed_sets.end_run();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

  private:
    kod& kod_;
};

// What every runner shares: the count check, the paired size check, the
// header, the descriptive blocks and the test values. It appends to the
// workbench's result text and reads its selection.
class RunFrame {
  public:
    // `title` names the test in the note under its run control.
    explicit RunFrame(kod& workbench, std::string_view title = {})
        : kod_(workbench), title_(title), scope_(workbench, RunKind::One) {}

    bool count_met(Requirement requirement) const;
    // Appends the count message when the requirement is not met, and notes
    // how many are selected.
    bool check_count(Requirement requirement);
    // The note of a run that does not go on for its selection.
    void note_count(Requirement requirement);
    // The note of a run that stops short without failing.
    void note_refusal(std::string_view reason);
    void append_count_message(Requirement requirement);
    // Every selected data set, parsed once, in selection order.
    SelectedData selected_data() const;
    // For paired runners: on unequal lengths appends the size message and
    // shows the result panel.
    bool check_equal_sizes(const SelectedData& data);

    void append_header(std::string_view title);
    void append_descriptive_blocks(const SelectedData& data);
    void append_test_values(const stats::TestOutcome& outcome, Verdict verdict);
    // The header, the blocks and the four usual test-values lines.
    void append_report(std::string_view title, const SelectedData& data,
                       const stats::TestOutcome& outcome, Verdict verdict);

    // The fit, residual and total rows, sums of squares unrounded.
    void append_table(const stats::AnovaTable& table, const TableLayout& layout);

    // Every failed run ends here: the report stays as it is, the reason goes
    // to the diagnostic log and, with the test's title in front, to the note
    // under the run control.
    RunStatus fail(std::string_view reason);
    // The statistics operation refused data of fewer than minimum numbers.
    RunStatus refuse(std::string_view title, std::size_t minimum);
    // After check_equal_sizes said no.
    RunStatus fail_unequal_sizes(std::string_view title, const SelectedData& data);

    // The method line of a completed run, added to those beside the report.
    void note_method(const WorkbenchTest& test, std::string_view title, const SelectedData& data,
                     const stats::TestOutcome& outcome);
    void note_method(std::string_view line);

    // A run without a method line of a test kept as completed: the plots
    // follow `run`'s test and its record joins the workbench's; the record
    // is returned for the figures only the runner knows.
    RunRecord& complete(const WorkbenchTest& test, std::string_view title,
                        const SelectedData& data);

    void append_line(std::string_view text);
    void append_result_line(std::string_view label, double value);
    std::string verdict_text(Verdict verdict, double p) const;

  private:
    RunRecord& keep_record(std::string_view runner, std::string_view title,
                           const SelectedData& data);

    kod& kod_;
    std::string_view title_;
    RunScope scope_;
    // The sums of squares the report's table printed, for the record.
    std::optional<stats::AnovaTable> table_;
};

}  // namespace workbench
