#include <array>
#include <string>

#include "platform/stats/distributions.h"
#include "platform/stats/printed_forms.h"
#include "platform/stats/two_by_two.h"
#include "platform/whole_number.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

std::string total_line(std::string_view label, std::string_view name, std::int64_t total) {
    return std::string(label) + std::string(name) + std::string(texts::kNameSeparator) +
           std::to_string(total);
}

}  // namespace

// The two-by-two table of the four typed counts: totals, estimated
// probabilities, Pearson's chi-square, Fisher's exact test and the log odds
// ratio, every figure unrounded.
RunStatus kod::Ki_kare() {
    RunFrame frame(*this);
    const std::array<const platform::InputField*, 4> cells = {&at, &af, &bt, &bf};
    for (const platform::InputField* cell : cells) {
        if (cell->text().empty()) {
            frame.append_line(texts::kFillMessage);
            return RunStatus::Failed;
        }
    }
    std::array<std::int32_t, 4> counts{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::optional<std::int32_t> count = platform::parse_whole_number(cells[i]->text());
        if (!count || *count < 0) {
            context_.log.write("Ki_kare: '" + cells[i]->text() + "' is not a count");
            return RunStatus::Failed;
        }
        counts[i] = *count;
    }
    const stats::TwoByTwoCounts table{counts[0], counts[1], counts[2], counts[3]};
    const stats::TwoByTwoTotals t = stats::totals(table);
    const auto& culture = context_.culture;
    auto general = [&culture](double value) { return culture.format_general(value); };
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
    const double chi_square_p = stats::chi_squared_tails(chi_square, 1).at_least;
    frame.append_line(std::string(texts::kPearsonStart) + general(chi_square) +
                      std::string(texts::kHasP) + general(chi_square_p));
    frame.append_line(std::string(texts::kFisherStart) + general(stats::fisher_exact_p(table)));
    frame.append_line(std::string(texts::kLogOddsStart) +
                      stats::format_estimate(stats::log_odds_ratio(table), culture));
    return RunStatus::Completed;
}

}  // namespace workbench
