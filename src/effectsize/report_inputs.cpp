#include "effectsize/report_inputs.h"

#include <cmath>
#include <numeric>

#include "effectsize/placements.h"
#include "workbench/texts.h"

namespace effectsize {
namespace {

namespace report = workbench::texts;

// The statistic names of the reports the calculators read.
constexpr std::string_view kStudentT = "t";
constexpr std::string_view kPearsonR = "r";
constexpr std::string_view kSpearmanRho = "\xCF\x81";  // ρ

void add_count_figures(const workbench::CountRecord& counts, ReportFigures& figures) {
    using workbench::CountAnalysis;
    switch (counts.analysis) {
        case CountAnalysis::GoodnessOfFit:
        case CountAnalysis::Independence:
            figures.count_chi_square = counts.statistic;
            figures.count_total = static_cast<double>(counts.total);
            break;
        case CountAnalysis::McNemar:
            figures.changed_share = counts.changed_share;
            break;
        case CountAnalysis::CochranQ:
            figures.cochran_q = platform::round_to_four_places(counts.statistic);
            figures.cochran_subjects = static_cast<double>(counts.total);
            figures.cochran_conditions_less_one = static_cast<double>(counts.degrees_of_freedom);
            break;
    }
}

}  // namespace

ReportFigures report_figures(const workbench::RunRecord& record) {
    ReportFigures figures;
    figures.title = record.title;
    if (record.outcome) {
        figures.statistic_name = record.outcome->statistic_name;
        // The report prints the statistic at four places, and so does the
        // calculator take it.
        figures.statistic = platform::round_to_four_places(record.outcome->statistic);
    }
    figures.group_sizes.assign(record.group_sizes.begin(), record.group_sizes.end());
    // The share of variance the calculator takes is the analysis of
    // variance's; a regression's table has never filled it.
    if (record.sums_of_squares && record.title == report::kOneWayAnovaTitle) {
        figures.between_squares = record.sums_of_squares->fit.sum_of_squares;
        figures.total_squares = record.sums_of_squares->total.sum_of_squares;
    }
    if (record.two_by_two) {
        figures.chi_square = record.two_by_two->chi_square;
        figures.total_count = static_cast<double>(record.two_by_two->total);
    }
    figures.repeated_measures = record.repeated_measures;
    if (record.counts) add_count_figures(*record.counts, figures);
    return figures;
}

namespace {

bool has_statistic(const ReportFigures& figures, std::string_view name) {
    // The name must match exactly: "t" does not match "t:".
    return figures.statistic && figures.statistic_name == name;
}

// Student's and the paired t test print the same figures: only the title
// tells their reports apart.
bool is_t_report(const ReportFigures& figures, std::string_view title) {
    return figures.title == title && has_statistic(figures, kStudentT);
}

// The fifteen-digit form, which the calculator reads back; within half a unit
// of the fifteenth digit of the largest double that form rounds past it and
// would no longer read, so the next fifteen-digit number towards zero stands
// in for it.
std::string readable_text(double value, const platform::NumberCulture& culture) {
    std::string text = culture.format_general(value);
    if (std::isfinite(value) && !culture.parse(text))
        text = culture.format_general(value * (1 - 1e-15));
    return text;
}

InputTexts texts_of(std::initializer_list<double> values, const platform::NumberCulture& culture) {
    InputTexts texts;
    texts.fill(std::string(kUnshownInputText));
    std::size_t i = 0;
    for (double value : values) texts[i++] = readable_text(value, culture);
    return texts;
}

}  // namespace

std::optional<InputTexts> calculator_inputs(const ReportFigures& f, std::string_view operation,
                                            const platform::NumberCulture& culture) {
    const std::vector<double>& n = f.group_sizes;
    if (operation == "es_one_sample_2" && has_statistic(f, kStudentT) && n.size() == 1)
        return texts_of({*f.statistic, n[0]}, culture);
    // A paired report shows both data sets; the pairs are as many as either.
    if (operation == "es_paired_2" && is_t_report(f, report::kPairedStudentTTitle) && n.size() == 2)
        return texts_of({*f.statistic, n[0]}, culture);
    if (operation == "es_stundet_3" && is_t_report(f, report::kStudentTTitle) && n.size() == 2)
        return texts_of({*f.statistic, n[0], n[1]}, culture);
    if (operation == "es_anova_2" && f.between_squares && f.total_squares)
        return texts_of({*f.between_squares, *f.total_squares}, culture);
    if (operation == "es_kruskal_2" && has_statistic(f, report::kKruskalWallisLabel) && !n.empty())
        return texts_of({*f.statistic, std::accumulate(n.begin(), n.end(), 0.0)}, culture);
    if (operation == "es_ki_kare2" && f.chi_square && f.total_count)
        return texts_of({*f.chi_square, *f.total_count}, culture);
    if (f.repeated_measures && f.repeated_measures->anova) {
        const stats::RepeatedMeasuresResult& anova = *f.repeated_measures->anova;
        // Partial η² as the report prints it, at four places; the sums of
        // squares as computed, as for the one-way analysis of variance.
        if (operation == "es_ranova_1")
            return texts_of({platform::round_to_four_places(anova.partial_eta_squared)}, culture);
        if (operation == "es_kikare_yeni_3")
            return texts_of({anova.condition_row.sum_of_squares, anova.total_sum_of_squares,
                             anova.subject_row.sum_of_squares},
                            culture);
    }
    if (operation == "es_friedman_1" && f.repeated_measures && f.repeated_measures->friedman)
        return texts_of({platform::round_to_four_places(f.repeated_measures->friedman->kendall_w)},
                        culture);
    if (operation == "es_ki_kare_coklu2" && f.count_chi_square && f.count_total)
        return texts_of({*f.count_chi_square, *f.count_total}, culture);
    // McNemar's g reads P against one half.
    if (operation == "es_mcnemar_2" && f.changed_share)
        return texts_of({*f.changed_share, 0.5}, culture);
    if (operation == "es_cochran_3" && f.cochran_q && f.cochran_subjects &&
        f.cochran_conditions_less_one)
        return texts_of({*f.cochran_q, *f.cochran_subjects, *f.cochran_conditions_less_one},
                        culture);
    if (operation == "hesapla" && (has_statistic(f, kPearsonR) || has_statistic(f, kSpearmanRho)))
        return texts_of({*f.statistic}, culture);
    return std::nullopt;
}

std::vector<std::optional<InputTexts>> page_inputs(std::string_view page,
                                                   const workbench::RunRecord& record,
                                                   const platform::NumberCulture& culture) {
    const ReportFigures figures = report_figures(record);
    std::vector<std::optional<InputTexts>> inputs;
    for (const Placement& placement : placements_of(page))
        inputs.push_back(calculator_inputs(figures, placement.operation, culture));
    return inputs;
}

}  // namespace effectsize
