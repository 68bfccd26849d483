#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_culture.h"
#include "workbench/run_record.h"

namespace effectsize {

// The figures of a workbench run that a guide page's calculator reads, as
// its report shows them.
struct ReportFigures {
    std::string title;           // the report's header: "StudentTTest", "Pearson R", ...
    std::string statistic_name;  // as the report prints it: "t", "ks:", "F", "r", ...
    std::optional<double> statistic;
    std::vector<double> group_sizes;        // the n of each data set, in report order
    std::optional<double> between_squares;  // one-way ANOVA
    std::optional<double> total_squares;
    std::optional<double> chi_square;  // two-by-two table
    std::optional<double> total_count;
    // A repeated-measures analysis of variance or Friedman's test.
    std::optional<workbench::RepeatedMeasuresRecord> repeated_measures;
    // The analyses of counts: χ² and N of the goodness of fit and of the
    // r × c table; McNemar's P = c / (b + c); Cochran's Q, n and k − 1.
    std::optional<double> count_chi_square;
    std::optional<double> count_total;
    std::optional<double> changed_share;
    std::optional<double> cochran_q;
    std::optional<double> cochran_subjects;
    std::optional<double> cochran_conditions_less_one;
};

// The figures of a run's record, as the report prints them: the statistic
// at four places, sums of squares and chi-square unrounded.
ReportFigures report_figures(const workbench::RunRecord& record);

// The texts of girdi1 to girdi4 of one calculator.
using InputTexts = std::array<std::string, 4>;

// The texts of girdi1 to girdi4 for the calculator operation `operation`,
// from the figures, in `culture`'s number form; nullopt when the figures do
// not hold what the operation reads (or the operation reads none of a
// report's figures). Inputs the operation does not read hold "0".
std::optional<InputTexts> calculator_inputs(const ReportFigures& figures,
                                            std::string_view operation,
                                            const platform::NumberCulture& culture);

// What the record of a workbench run fills in on the calculators of the
// guide page `page`: one entry per calculator, in the order of
// placements_of(page), nullopt for a calculator the run holds nothing for.
std::vector<std::optional<InputTexts>> page_inputs(std::string_view page,
                                                   const workbench::RunRecord& record,
                                                   const platform::NumberCulture& culture);

}  // namespace effectsize
