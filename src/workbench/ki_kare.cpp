/*
 * Reports on a two-by-two table whose four counts are typed into the workbench's own fields
 * instead of coming from selected data sets. The fields pass two checks, first for empty texts and
 * then for non-negative whole numbers, and the first cell at fault ends the run before any figure
 * is worked out. The accepted counts then feed the totals, both tests and the log odds ratio,
 * which are appended to the report in a fixed order. Completing the frame comes last and stores
 * the main figures as numbers beside the text.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/stats/distributions.h"
#include "platform/stats/printed_forms.h"
#include "platform/stats/two_by_two.h"
#include "platform/text.h"
#include "platform/whole_number.h"
#include "workbench/kod.h"
#include "workbench/method_line.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// The total is 64-bit because sums of counts can outgrow 32 bits: two cells of 2147483647 already
// make 4294967294.
std::string total_line(std::string_view label, std::string_view name, std::int64_t total) {
    return std::string(label) + std::string(name) + std::string(texts::kNameSeparator) +
           std::to_string(total);
}

// Same order as the cells array in Ki_kare, which uses one index for both; reordering only one
// would blame the wrong cell in a message.
constexpr std::array<std::string_view, 4> kCellNames = {"at", "af", "bt", "bf"};

// Why a cell's text is no count: parse_whole_number refuses a text that is
// not sign and digits, or one outside the 32-bit range.
std::string count_problem(std::string_view cell, const std::string& text,
                          std::optional<std::int32_t> count) {
    // The message quotes the text as typed; only the checks below look at the trimmed view.
    std::string problem = std::string(cell) + std::string(texts::kReasonSeparator) + "'" + text;
    std::string_view digits = platform::trim(text);
    const bool negative = !digits.empty() && digits.front() == '-';
    // At most one sign is dropped, so "+-5" leaves "-5" and is reported as no whole number.
    if (!digits.empty() && (digits.front() == '+' || negative)) digits.remove_prefix(1);
    // all_of is true for an empty range, so a lone sign or a text of blanks needs the separate
    // emptiness test.
    const bool whole = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    // Ki_kare passes a parsed count only when it is negative. The second half catches negatives
    // too large to parse: "-3000000000" is called negative, while "3000000000" goes on to the
    // range message.
    if (count || (whole && negative)) return problem + std::string(texts::kNegativeCount);
    if (whole) return problem + std::string(texts::kBeyondCountRange);
    return problem + std::string(texts::kNotAWholeNumber);
}

}  // namespace

// The two-by-two table of the four typed counts: totals, estimated
// probabilities, Pearson's chi-square, Fisher's exact test and the log odds
// ratio, every figure unrounded.
RunStatus kod::Ki_kare() {
    RunFrame frame(*this, texts::kChiSquareTitle);
    const std::array<const platform::InputField*, 4> cells = {&at, &af, &bt, &bf};
    // The emptiness pass covers the four cells before one is parsed, so an empty bf is reported
    // ahead of a malformed at.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]->text().empty()) {
            frame.append_line(texts::kFillMessage);
            return frame.fail(std::string(kCellNames[i]) + std::string(texts::kReasonSeparator) +
                              std::string(texts::kEmptyCount));
        }
    }
    std::array<std::int32_t, 4> counts{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::optional<std::int32_t> count = platform::parse_whole_number(cells[i]->text());
        // The order matters: count may be read only once it is known to hold a value. Zero is
        // accepted, so the statistics below can receive a table with an empty row or column.
        if (!count || *count < 0)
            return frame.fail(count_problem(kCellNames[i], cells[i]->text(), count));
        counts[i] = *count;
    }
    // Filled by position: A true, A false, B true, B false, the order of the cells array.
    const stats::TwoByTwoCounts table{counts[0], counts[1], counts[2], counts[3]};
    const stats::TwoByTwoTotals t = stats::totals(table);
    const auto& culture = context_.culture;
    auto general = [&culture](double value) { return culture.format_general(value); };
    // Row and column totals are both set against the grand total t.all, not against each other.
    auto estimate = [&culture, &t](std::int64_t total) {
        return stats::format_estimate(stats::estimated_probability(total, t.all), culture);
    };

    frame.append_line("");
    frame.append_line(std::string(texts::kHeaderRule) + std::string(texts::kChiSquareTitle) +
                      std::string(texts::kHeaderRule));
    frame.append_line(texts::kResultsRule);
    frame.append_line(total_line(texts::kTotalCountOf, texts::kRowA, t.row_a));
    frame.append_line(total_line(texts::kTotalCountOf, texts::kRowB, t.row_b));
    frame.append_line(total_line(texts::kTotalCountOf, texts::kColumnTrue, t.column_true));
    frame.append_line(total_line(texts::kTotalCountOf, texts::kColumnFalse, t.column_false));
    frame.append_line(std::string(texts::kTotalCounts) + std::to_string(t.all));
    for (auto [name, total] :
         {std::pair{texts::kRowA, t.row_a}, std::pair{texts::kRowB, t.row_b}}) {
        frame.append_line(std::string(texts::kRowProbabilityOf) + std::string(name) +
                          std::string(texts::kNameSeparator) + estimate(total));
    }
    for (auto [name, total] : {std::pair{texts::kColumnTrue, t.column_true},
                               std::pair{texts::kColumnFalse, t.column_false}}) {
        frame.append_line(std::string(texts::kColumnProbabilityOf) + std::string(name) +
                          std::string(texts::kNameSeparator) + estimate(total));
    }
    const double chi_square = stats::pearson_chi_square(table);
    // A two-by-two table has (2-1)*(2-1) = 1 degree of freedom. The upper tail is the p-value: a
    // chi-square of about 3.84 gives about 0.05.
    const double chi_square_p = stats::chi_squared_tails(chi_square, 1).at_least;
    const double fisher_p = stats::fisher_exact_p(table);
    frame.append_line(std::string(texts::kPearsonStart) + general(chi_square) +
                      std::string(texts::kHasP) + general(chi_square_p));
    frame.append_line(std::string(texts::kFisherStart) + general(fisher_p));
    frame.append_line(std::string(texts::kLogOddsStart) +
                      stats::format_estimate(stats::log_odds_ratio(table), culture));
    frame.note_method(two_by_two_method_line());
    // The record takes the numbers themselves, so its readers need not parse figures back out of
    // the culture-formatted report.
    frame.complete(definitions::kChiSquare, texts::kChiSquareTitle, {}).two_by_two =
        TwoByTwoRecord{counts, t.all, chi_square, chi_square_p, fisher_p};
    return RunStatus::Completed;
}

}  // namespace workbench
