/*
 * Runs the four analyses of counts: goodness of fit, the r × c table, McNemar's test and Cochran's
 * Q. Each run checks how many sets are selected, refuses missing values, checks the numbers and
 * lengths, computes through a stats function, and then writes the report, the method note and the
 * run record in that order. Refusals leave before append_header, so they add no part of a report.
 * The report and the record are filled from the same result object, which keeps their figures in
 * step.
 */
#include "workbench/count_table_tests.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stats/cochran_q.h"
#include "platform/stats/contingency_table.h"
#include "platform/stats/goodness_of_fit.h"
#include "platform/stats/mcnemar.h"
#include "workbench/count_sets.h"
#include "workbench/method_line.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// Most cells a report lists one by one; a larger table's rest is counted.
constexpr std::size_t kMostListedCells = 60;

std::string titled(std::string_view title, std::string_view reason) {
    return std::string(title) + std::string(texts::kReasonSeparator) + std::string(reason);
}

// Names every length and not just the odd one: sets of 5, 5 and 4 values put all three numbers in
// the sentence.
std::string lengths_differ(const std::vector<std::size_t>& lengths) {
    std::string reason(texts::kLengthsDifferStart);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (i > 0) reason += texts::kSizesDifferAnd;
        reason += std::to_string(lengths[i]);
    }
    return reason + std::string(texts::kSizesDifferEnd);
}

// Measures each set against the first. An empty selection counts as equal, since the loop body
// that reads data[0] is never entered.
bool equal_lengths(const SelectedData& data) {
    for (const ParsedSet* set : data)
        if (set->values().size() != data[0]->values().size()) return false;
    return true;
}

std::vector<std::size_t> lengths_of(const SelectedData& data) {
    std::vector<std::size_t> lengths;
    for (const ParsedSet* set : data) lengths.push_back(set->values().size());
    return lengths;
}

// A figure at four places in the current culture, as yuvarlayaz prints it.
std::string four_places(const kod& workbench, double value) {
    return workbench.context().culture.format_general(platform::round_to_four_places(value));
}

// "category 2: observed 28, expected 30", or with the row and column.
std::string cell_line(const kod& workbench, std::string_view place, std::int64_t observed,
                      double expected) {
    return std::string(place) + std::string(texts::kObservedStart) + std::to_string(observed) +
           std::string(texts::kExpectedStart) + four_places(workbench, expected);
}

// Has to use the same limit as the loops that list the cells: with 75 cells they print 60 and this
// line reports the other 15. At 60 or fewer nothing is added.
void append_more_cells(RunFrame& frame, std::size_t cells) {
    if (cells <= kMostListedCells) return;
    frame.append_line(std::string(texts::kMoreCellsStart) +
                      std::to_string(cells - kMostListedCells) + std::string(texts::kMoreCellsEnd));
}

// The comparison is strict, so an expected count of exactly 5 doesn't count as small.
bool any_below_five(const std::vector<double>& expected) {
    for (double e : expected)
        if (e < 5) return true;
    return false;
}

// With an expected count below 5 the verdict reads the exact p where there
// is one; the method line says which it read.
double verdict_p(double chi_square_p, const std::optional<double>& exact, bool small_expected) {
    // Both conditions are needed: a small expected count without an exact p still falls back on
    // the chi-square p. With p 0.04 and exact p 0.07, the verdict reads 0.07 if an expected count
    // is 4.2, and 0.04 if the lowest is 6.
    return small_expected && exact ? *exact : chi_square_p;
}

// Must test the same condition as verdict_p, or the method line would name a p that the verdict
// didn't read.
std::string_view verdict_sentence(const std::optional<double>& exact, bool small_expected) {
    return small_expected && exact ? texts::kMethodVerdictExact : texts::kMethodVerdictChiSquare;
}

// The p kept here is the one the caller passes, which for the goodness of fit and the table is the
// chi-square p even when the verdict read the exact one. The tail is the right one because only
// large values of these statistics speak against the null hypothesis.
void keep_outcome(RunRecord& record, std::string_view name, double statistic, double p,
                  std::size_t degrees) {
    record.outcome =
        stats::TestOutcome{std::string(name), statistic, stats::NullDistributionKind::Continuous,
                           stats::TailKind::RightTailed, p};
    record.degrees_of_freedom = {degrees};
}

// Adds the closing full stop itself, so a body is passed without one.
std::string titled_method(std::string_view title, std::string body) {
    return std::string(title) + std::string(texts::kMethodTitleEnd) + body + '.';
}

// A skipped value would drop a category or shift every pair after it, so a
// set with one is refused rather than read without it.
std::optional<std::string> missing_problem(const kod& workbench, const SelectedData& data) {
    // Reports the first set with a gap and stops. The name is found by position, so the selected
    // data and `ad` have to be in the same order, as the other checks here assume too.
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i]->missing() == 0) continue;
        return std::string(workbench.ad[i]) + std::string(texts::kMissingInSetMiddle) +
               std::to_string(data[i]->missing()) + std::string(texts::kMissingInSetEnd);
    }
    return std::nullopt;
}

// The goodness of fit's report after its header: each category's counts,
// then the test values and the verdict.
void append_fit_report(RunFrame& frame, const kod& workbench,
                       std::span<const std::int64_t> observed, const stats::GoodnessOfFit& fit,
                       double w, bool small) {
    frame.append_line(texts::kCountsHeading);
    // fit.expected is read with the index of `observed`, so it needs one entry per category in the
    // same order.
    for (std::size_t i = 0; i < observed.size() && i < kMostListedCells; ++i)
        frame.append_line(cell_line(workbench,
                                    std::string(texts::kCategoryStart) + std::to_string(i + 1),
                                    observed[i], fit.expected[i]));
    append_more_cells(frame, observed.size());
    frame.append_line(std::string(texts::kTotalLabel) + std::to_string(fit.total));
    frame.append_line(texts::kTestValues);
    frame.append_result_line(texts::kChiSquareLabel, fit.chi_square);
    frame.append_line(std::string(texts::kCountDegreesLabel) + std::to_string(fit.degrees_of_freedom));
    frame.append_result_line(texts::kPLabel, fit.p);
    // The exact p is printed whenever there is one, even if no expected count is small and the
    // verdict below reads the chi-square p.
    if (fit.exact_p) frame.append_result_line(texts::kExactMultinomialLabel, *fit.exact_p);
    frame.append_result_line(texts::kEffectWLabel, w);
    if (small) frame.append_line(texts::kSmallExpectedWarning);
    frame.append_line(
        frame.verdict_text(Verdict::Difference, verdict_p(fit.p, fit.exact_p, small)));
}

// Takes w and the small flag from the caller instead of working them out again, so the record
// holds what the report printed. The fields for McNemar and Cochran keep their defaults.
CountRecord fit_record(const stats::GoodnessOfFit& fit, std::size_t categories, double w,
                       bool small) {
    CountRecord counts;
    counts.analysis = CountAnalysis::GoodnessOfFit;
    counts.statistic = fit.chi_square;
    counts.degrees_of_freedom = fit.degrees_of_freedom;
    counts.p = fit.p;
    counts.exact_p = fit.exact_p;
    counts.total = fit.total;
    counts.rows = 1;
    counts.columns = categories;
    counts.effect = w;
    counts.small_expected = small;
    return counts;
}

// The r × c table's report after its header: each cell's counts, then the
// test values, the measures of association and the verdict.
void append_table_report(RunFrame& frame, const kod& workbench, const stats::CountTable& table,
                         const stats::Independence& result, bool small) {
    frame.append_line(texts::kCountsHeading);
    // The cells lie row after row, so the index splits into a row and a column. With 3 columns, i
    // = 4 gives row 4 / 3 + 1 = 2 and column 4 % 3 + 1 = 2. run_independence has refused a table
    // with fewer than two columns by now, so the divisor isn't 0.
    for (std::size_t i = 0; i < table.cells.size() && i < kMostListedCells; ++i) {
        const std::string place =
            std::string(texts::kRowStart) + std::to_string(i / table.columns + 1) +
            std::string(texts::kColumnStart) + std::to_string(i % table.columns + 1);
        frame.append_line(cell_line(workbench, place, table.cells[i], result.expected[i]));
    }
    append_more_cells(frame, table.cells.size());
    frame.append_line(std::string(texts::kTotalLabel) + std::to_string(result.total));
    frame.append_line(texts::kTestValues);
    frame.append_result_line(texts::kChiSquareLabel, result.chi_square);
    frame.append_line(std::string(texts::kCountDegreesLabel) +
                      std::to_string(result.degrees_of_freedom));
    frame.append_result_line(texts::kPLabel, result.p);
    if (result.exact_p) frame.append_result_line(texts::kExactTableLabel, *result.exact_p);
    frame.append_result_line(texts::kCramersVLabel, result.cramers_v);
    // phi is optional in the result, so its line is left out when there is none, while Cramér's V
    // is printed for each table.
    if (result.phi) frame.append_result_line(texts::kPhiLabel, *result.phi);
    frame.append_result_line(texts::kContingencyLabel, result.contingency_coefficient);
    if (small) frame.append_line(texts::kSmallExpectedWarning);
    frame.append_line(
        frame.verdict_text(Verdict::Relation, verdict_p(result.p, result.exact_p, small)));
}

// The effect field holds Cramér's V for a table, where fit_record puts w, so a reader of the
// record has to look at `analysis` before it interprets the effect.
CountRecord table_record(const stats::CountTable& table, const stats::Independence& result,
                         bool small) {
    CountRecord counts;
    counts.analysis = CountAnalysis::Independence;
    counts.statistic = result.chi_square;
    counts.degrees_of_freedom = result.degrees_of_freedom;
    counts.p = result.p;
    counts.exact_p = result.exact_p;
    counts.total = result.total;
    counts.rows = table.rows;
    counts.columns = table.columns;
    counts.effect = result.cramers_v;
    counts.phi = result.phi;
    counts.contingency_coefficient = result.contingency_coefficient;
    counts.small_expected = small;
    return counts;
}

}  // namespace

RunStatus run_goodness_of_fit(kod& workbench) {
    const std::string_view title = texts::kGoodnessOfFitTitle;
    RunFrame frame(workbench, title);
    // A wrong number of sets ends the run as Completed, while the refusals further down return
    // whatever frame.fail gives.
    if (!frame.check_count(Requirement::OneOrTwo)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (auto problem = missing_problem(workbench, data)) return frame.fail(titled(title, *problem));
    const CountSet counted =
        read_counts(data[0]->values(), workbench.ad[0], workbench.context().culture);
    if (counted.problem) return frame.fail(titled(title, *counted.problem));
    // A reference into `counted`, which therefore has to live until the report and the record are
    // written.
    const std::vector<std::int64_t>& observed = counted.counts;
    if (observed.size() < 2) return frame.fail(titled(title, texts::kFewerThanTwoCategories));
    // Has to come before the statistics: the expected counts would all be 0, and w below divides
    // by the total.
    if (counted.total == 0) return frame.fail(titled(title, texts::kZeroTotal));
    // Stays empty when one set is selected, and goodness_of_fit is then called without shares.
    std::span<const double> shares;
    if (data.size() == 2) {
        shares = data[1]->values();
        if (shares.size() != observed.size())
            return frame.fail(titled(title, lengths_differ(lengths_of(data))));
        // A share of 0 would make an expected count of 0, which the chi-square divides by. Shares
        // may have any positive scale, so 1, 1, 2 are as good as 0.25, 0.25, 0.5.
        for (double share : shares)
            if (!std::isfinite(share) || share <= 0)
                return frame.fail(titled(title, texts::kSharesNotPositive));
    }
    const auto fit = stats::goodness_of_fit(observed, shares);
    if (!fit) return frame.fail(titled(title, texts::kSharesNotPositive));

    const bool small = any_below_five(fit->expected);
    // Cohen's w takes the sample size out of the chi-square: 9 on a total of 100 gives √0.09 =
    // 0.3.
    const double w = std::sqrt(fit->chi_square / static_cast<double>(fit->total));
    frame.append_header(title);
    append_fit_report(frame, workbench, observed, *fit, w, small);

    // The note is put together from what this run did: where the chi-square p comes from, whether
    // there is an exact p, and which of the two the verdict read.
    frame.note_method(titled_method(
        title,
        chi_square_source(fit->degrees_of_freedom) +
            std::string(fit->exact_p ? texts::kMethodExactMultinomial : texts::kMethodNoExact) +
            std::string(verdict_sentence(fit->exact_p, small))));
    // complete hands back the record by reference, so the outcome and the counts can only be
    // filled in after it.
    RunRecord& record = frame.complete(definitions::kGoodnessOfFit, title, data);
    keep_outcome(record, texts::kChiSquareLabel, fit->chi_square, fit->p, fit->degrees_of_freedom);
    record.counts = fit_record(*fit, observed.size(), w, small);
    return RunStatus::Completed;
}

RunStatus run_independence(kod& workbench) {
    const std::string_view title = texts::kIndependenceTitle;
    RunFrame frame(workbench, title);
    if (!frame.check_count(Requirement::TwoOrMore)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (auto problem = missing_problem(workbench, data)) return frame.fail(titled(title, *problem));
    // table.columns is taken from the first set alone and the rows are laid end to end, so one row
    // of another length would shift each cell after it into the wrong column.
    if (!equal_lengths(data)) return frame.fail(titled(title, lengths_differ(lengths_of(data))));
    // The rows go straight into the table's cells: a table of a million
    // cells is read once.
    stats::CountTable table{data.size(), data[0]->values().size(), {}};
    // Room for the whole table at once, such as 3 × 4 = 12 cells, so that the vector doesn't grow
    // and copy itself as the rows come in.
    table.cells.reserve(table.rows * table.columns);
    std::int64_t all = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // append_counts sets the total it is given and doesn't add to it, so each row needs a
        // fresh one that is then added to `all`.
        std::int64_t row_total = 0;
        if (auto problem = append_counts(data[i]->values(), workbench.ad[i],
                                         workbench.context().culture, table.cells, row_total))
            return frame.fail(titled(title, *problem));
        all += row_total;
        // append_counts limits one row only, so the whole table is checked here. Testing after
        // each row keeps the sum at 2^54 or less before the check, far from overflowing 64 bits.
        if (all > kMostCountTotal) return frame.fail(titled(title, texts::kCountsTooLarge));
    }
    if (table.columns < 2) return frame.fail(titled(title, texts::kFewerThanTwoCategories));
    const auto result = stats::independence_test(table);
    // No result is reported as a zero margin: a row or column that adds up to 0 has expected
    // counts of 0, and the chi-square can't divide by them.
    if (!result) return frame.fail(titled(title, texts::kZeroMargin));

    const bool small = any_below_five(result->expected);
    frame.append_header(title);
    append_table_report(frame, workbench, table, *result, small);

    // Built like the goodness of fit's note, but it opens with the sentence for independence and
    // names the exact test of a table.
    frame.note_method(titled_method(
        title,
        std::string(texts::kMethodIndependence) + chi_square_source(result->degrees_of_freedom) +
            std::string(result->exact_p ? texts::kMethodExactTable : texts::kMethodNoExactTable) +
            std::string(verdict_sentence(result->exact_p, small))));
    RunRecord& record = frame.complete(definitions::kIndependence, title, data);
    keep_outcome(record, texts::kChiSquareLabel, result->chi_square, result->p,
                 result->degrees_of_freedom);
    record.counts = table_record(table, *result, small);
    return RunStatus::Completed;
}

namespace {

// The paired table of two sets of 0/1 values, or of one set of its four
// counts; `problem` says why there is none.
struct PairedRead {
    stats::PairedCounts counts;
    std::optional<std::string> problem;
};

PairedRead paired_counts(const kod& workbench, const SelectedData& data) {
    const platform::NumberCulture& culture = workbench.context().culture;
    PairedRead read;
    if (data.size() == 1) {
        const CountSet set = read_counts(data[0]->values(), workbench.ad[0], culture);
        if (set.problem) return {{}, set.problem};
        if (set.counts.size() != 4) return {{}, std::string(texts::kNotFourCounts)};
        // The four numbers go into PairedCounts by position, so reordering the members of that
        // struct would silently change what each typed number means.
        read.counts = {set.counts[0], set.counts[1], set.counts[2], set.counts[3]};
        return read;
    }
    // Values are checked before lengths, so when both are wrong the sentence names the bad value.
    for (std::size_t i = 0; i < 2; ++i)
        if (auto problem = binary_problem(data[i]->values(), workbench.ad[i], culture))
            return {{}, problem};
    if (!equal_lengths(data)) return {{}, lengths_differ(lengths_of(data))};
    const std::vector<double>& first = data[0]->values();
    const std::vector<double>& second = data[1]->values();
    // Pairs are matched by position, and after binary_problem whatever isn't 1 is 0. First values
    // 1 1 0 0 with second values 1 0 1 1 give both = 1, first_only = 1, second_only = 2 and
    // neither = 0.
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] == 1) {
            ++(second[i] == 1 ? read.counts.both : read.counts.first_only);
        } else {
            ++(second[i] == 1 ? read.counts.second_only : read.counts.neither);
        }
    }
    return read;
}

// McNemar's report after its header: the paired table and its proportions,
// then the test values and the verdict, which reads the corrected p.
void append_paired_report(RunFrame& frame, const kod& workbench, const stats::PairedCounts& c,
                          const stats::McNemar& result, double first, double second) {
    frame.append_line(texts::kPairedTableHeading);
    frame.append_line(std::string(texts::kBothYes) + std::to_string(c.both));
    frame.append_line(std::string(texts::kFirstOnly) + std::to_string(c.first_only));
    frame.append_line(std::string(texts::kSecondOnly) + std::to_string(c.second_only));
    frame.append_line(std::string(texts::kBothNo) + std::to_string(c.neither));
    // The total is the number of pairs, not of values: each pair sits in exactly one of the four
    // cells.
    frame.append_line(std::string(texts::kTotalLabel) +
                      std::to_string(c.both + c.first_only + c.second_only + c.neither));
    frame.append_line(std::string(texts::kFirstProportion) + four_places(workbench, first));
    frame.append_line(std::string(texts::kSecondProportion) + four_places(workbench, second));
    // Without a change from 1 to 0 the ratio has no finite value to print.
    if (c.first_only > 0)
        frame.append_line(std::string(texts::kChangeOddsRatio) +
                          four_places(workbench, static_cast<double>(c.second_only) /
                                                     static_cast<double>(c.first_only)));
    frame.append_line(texts::kTestValues);
    frame.append_result_line(texts::kCorrectedLabel, result.corrected);
    frame.append_result_line(texts::kCorrectedPLabel, result.corrected_p);
    frame.append_result_line(texts::kUncorrectedLabel, result.uncorrected);
    frame.append_result_line(texts::kUncorrectedPLabel, result.uncorrected_p);
    frame.append_result_line(texts::kExactBinomialLabel, result.exact_p);
    // The exact p printed above is for the reader: unlike the goodness of fit and the table, this
    // verdict doesn't switch to it.
    frame.append_line(frame.verdict_text(Verdict::Difference, result.corrected_p));
}

// The statistic and p are the corrected ones, the same pair that keep_outcome gets, with the
// uncorrected figures in fields of their own.
CountRecord paired_record(const stats::PairedCounts& c, const stats::McNemar& result, double first,
                          double second) {
    CountRecord counts;
    counts.analysis = CountAnalysis::McNemar;
    counts.statistic = result.corrected;
    // A paired 2 × 2 table has one degree of freedom whatever its counts, so it is written out
    // here and in run_mcnemar.
    counts.degrees_of_freedom = 1;
    counts.p = result.corrected_p;
    counts.exact_p = result.exact_p;
    counts.total = c.both + c.first_only + c.second_only + c.neither;
    counts.rows = counts.columns = 2;
    counts.paired = {c.both, c.first_only, c.second_only, c.neither};
    counts.uncorrected = result.uncorrected;
    counts.uncorrected_p = result.uncorrected_p;
    counts.first_proportion = first;
    counts.second_proportion = second;
    // With 10 pairs going from 1 to 0 and 30 from 0 to 1, the share is 30 / 40 = 0.75. The divisor
    // is the number of changed pairs; run_mcnemar stops before this point when the test has no
    // result for want of them.
    counts.changed_share =
        static_cast<double>(c.second_only) / static_cast<double>(result.discordant);
    return counts;
}

// Cochran's report after its header: the successes of each set, the
// subjects, then the test values and the verdict.
void append_cochran_report(RunFrame& frame, const kod& workbench, const stats::CochranQ& result) {
    frame.append_line(texts::kSuccessesHeading);
    // successes[i] is printed under the name ad[i], which holds because run_cochran_q passes the
    // sets on in the order of the selection.
    for (std::size_t i = 0; i < result.successes.size(); ++i)
        frame.append_line(std::string(workbench.ad[i]) + std::string(texts::kReasonSeparator) +
                          std::to_string(result.successes[i]) + std::string(texts::kOutOf) +
                          std::to_string(result.subjects));
    frame.append_line(std::string(texts::kSubjectsLabel) + std::to_string(result.subjects));
    // Only they carry Q; with few of them its chi-square p is rough.
    frame.append_line(std::string(texts::kInformativeLabel) + std::to_string(result.informative));
    frame.append_line(texts::kTestValues);
    frame.append_result_line(texts::kCochranLabel, result.q);
    frame.append_line(std::string(texts::kCountDegreesLabel) +
                      std::to_string(result.degrees_of_freedom));
    frame.append_result_line(texts::kPLabel, result.p);
    frame.append_line(frame.verdict_text(Verdict::Difference, result.p));
}

// Only `columns` is set, to the number of sets; `rows` keeps its default, and exact_p stays empty
// since this test reports none.
CountRecord cochran_record(const stats::CochranQ& result) {
    CountRecord counts;
    counts.analysis = CountAnalysis::CochranQ;
    counts.statistic = result.q;
    counts.degrees_of_freedom = result.degrees_of_freedom;
    counts.p = result.p;
    counts.total = static_cast<std::int64_t>(result.subjects);
    counts.columns = result.successes.size();
    counts.successes = result.successes;
    counts.informative = result.informative;
    // The degrees of freedom are k − 1 for k sets, so they stand in for that factor: Q = 6 from 20
    // subjects and 3 sets gives 6 / (20 × 2) = 0.15.
    counts.eta_squared_q = result.q / (static_cast<double>(result.subjects) *
                                       static_cast<double>(result.degrees_of_freedom));
    return counts;
}

}  // namespace

RunStatus run_mcnemar(kod& workbench) {
    const std::string_view title = texts::kMcNemarTitle;
    RunFrame frame(workbench, title);
    if (!frame.check_count(Requirement::OneOrTwo)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (auto problem = missing_problem(workbench, data)) return frame.fail(titled(title, *problem));
    const PairedRead read = paired_counts(workbench, data);
    // Has to be looked at before the counts: when there is a problem, paired_counts returns them
    // at their defaults, not as a partial tally.
    if (read.problem) return frame.fail(titled(title, *read.problem));
    const stats::PairedCounts& c = read.counts;
    const auto result = stats::mcnemar_test(c);
    // McNemar's chi-square divides by the number of pairs that changed, so when both sets agree on
    // each pair there is nothing to compute.
    if (!result) return frame.fail(titled(title, texts::kNoDiscordantPairs));

    const std::int64_t pairs = c.both + c.first_only + c.second_only + c.neither;
    // Each proportion counts the ones of its own set over all pairs. With both = 40, first_only =
    // 10, second_only = 20 and neither = 30, the first is 50 / 100 = 0.5 and the second 60 / 100 =
    // 0.6. They are worked out once, for the report and the record alike.
    const double first = static_cast<double>(c.both + c.first_only) / static_cast<double>(pairs);
    const double second = static_cast<double>(c.both + c.second_only) / static_cast<double>(pairs);
    frame.append_header(title);
    append_paired_report(frame, workbench, c, *result, first, second);

    frame.note_method(titled_method(title, std::string(texts::kMethodMcNemar)));
    RunRecord& record = frame.complete(definitions::kMcNemar, title, data);
    // Keeps the corrected figures, so the stored p is the one the verdict read.
    keep_outcome(record, texts::kCorrectedLabel, result->corrected, result->corrected_p, 1);
    record.counts = paired_record(c, *result, first, second);
    return RunStatus::Completed;
}

RunStatus run_cochran_q(kod& workbench) {
    const std::string_view title = texts::kCochranQTitle;
    RunFrame frame(workbench, title);
    if (!frame.check_count(Requirement::TwoOrMore)) return RunStatus::Completed;
    const SelectedData data = frame.selected_data();
    if (auto problem = missing_problem(workbench, data)) return frame.fail(titled(title, *problem));
    // The whole selection is checked for 0 and 1 before the lengths are compared, the same order
    // as in paired_counts.
    for (std::size_t i = 0; i < data.size(); ++i)
        if (auto problem =
                binary_problem(data[i]->values(), workbench.ad[i], workbench.context().culture))
            return frame.fail(titled(title, *problem));
    if (!equal_lengths(data)) return frame.fail(titled(title, lengths_differ(lengths_of(data))));
    // One span per set, with a subject's values at the same position in each, which is why unequal
    // lengths were refused above. A span owns no numbers, so the selected sets have to outlive the
    // call to cochran_q.
    std::vector<std::span<const double>> conditions;
    for (const ParsedSet* set : data) conditions.emplace_back(set->values());
    const auto result = stats::cochran_q(conditions);
    // Q divides by k × L − L² summed over the subjects, where L is a subject's number of ones in k
    // sets. With 3 sets, a subject with L = 0 or L = 3 adds 0 (3 × 3 − 9), so if no subject
    // differs the divisor is 0.
    if (!result) return frame.fail(titled(title, texts::kNoSubjectDiffers));

    frame.append_header(title);
    append_cochran_report(frame, workbench, *result);

    // There is no exact p to choose here, so the note needs only the source of the chi-square p
    // and no sentence on what the verdict read.
    frame.note_method(titled_method(title, chi_square_source(result->degrees_of_freedom)));
    RunRecord& record = frame.complete(definitions::kCochranQ, title, data);
    keep_outcome(record, texts::kCochranLabel, result->q, result->p, result->degrees_of_freedom);
    record.counts = cochran_record(*result);
    return RunStatus::Completed;
}

}  // namespace workbench
