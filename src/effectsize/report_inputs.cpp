/*
 * Turns the printed text of a workbench result into the input texts of effect-size calculators.
 * report_figures goes through the text once, line by line, and collects the figures of its last
 * report. calculator_inputs then picks the figures one operation needs, or gives nullopt when one
 * of them is absent. page_inputs joins the two: it reads the report once and asks for inputs for
 * each calculator placed on the page. Numbers are read and written through the same culture.
 */
#include "effectsize/report_inputs.h"

#include <numeric>

#include "effectsize/placements.h"
#include "platform/text.h"
#include "workbench/texts.h"

namespace effectsize {
namespace {

namespace report = workbench::texts;

// The statistic names of the reports the calculators read.
constexpr std::string_view kStudentT = "t";
constexpr std::string_view kPearsonR = "r";
constexpr std::string_view kSpearmanRho = "\xCF\x81";  // ρ

// The statistic line after the test-values line: "t -1.2591", "ks: 4.6222",
// " F 1.4898".
void read_statistic(std::string_view line, const platform::NumberCulture& culture,
                    ReportFigures& figures) {
    line = platform::trim(line);
    // The last space is the split point, so a name may itself hold spaces. " F 1.4898" is trimmed
    // first and gives "F" and 1.4898; "ks: 4.6222" keeps its colon in the name.
    const std::size_t space = line.rfind(' ');
    // A line without a space leaves both name and statistic unset, so has_statistic fails later.
    if (space == std::string_view::npos) return;
    figures.statistic_name = std::string(platform::trim(line.substr(0, space)));
    figures.statistic = culture.parse(line.substr(space + 1));
}

// The number after `marker` in `line`, up to `end` (or the line's end).
std::optional<double> after(std::string_view line, std::string_view marker, std::string_view end,
                            const platform::NumberCulture& culture) {
    const std::size_t at = line.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = line.substr(at + marker.size());
    // An empty `end` has to be skipped: find would match it at 0 and cut the number away. An `end`
    // that does not occur gives npos, which keeps the whole rest.
    if (!end.empty()) rest = rest.substr(0, rest.find(end));
    return culture.parse(rest);
}

bool starts_report(std::string_view line) {
    // A results rule that begins like a header would otherwise count as a new report and wipe the
    // figures gathered so far.
    return line.starts_with(report::kHeaderRule) && line != report::kResultsRule;
}

// "---------StudentTTest---------" gives "StudentTTest".
std::string header_title(std::string_view line) {
    // The line must have passed starts_report: remove_prefix does not check the length. The
    // closing rule is looked for only in what remains, so a line that is one bare rule gives an
    // empty title.
    line.remove_prefix(report::kHeaderRule.size());
    if (line.ends_with(report::kHeaderRule)) line.remove_suffix(report::kHeaderRule.size());
    return std::string(line);
}

}  // namespace

ReportFigures report_figures(std::string_view text, const platform::NumberCulture& culture) {
    ReportFigures figures;
    bool statistic_next = false;
    for (std::string_view line : platform::split_at(text, '\n')) {
        // This test comes first, so the line after the test-values line is taken as the statistic
        // whatever it begins with.
        if (statistic_next) {
            read_statistic(line, culture, figures);
            statistic_next = false;
        } else if (starts_report(line)) {
            figures = ReportFigures{};  // only the last report counts
            figures.title = header_title(line);
        } else if (line == report::kTestValues) {
            statistic_next = true;
        } else if (line.starts_with(report::kBlockCount)) {
            // The count ends where the missing-values part begins. Sizes are appended in line
            // order, which calculator_inputs relies on for n[0] and n[1].
            if (auto n = after(line, report::kBlockCount, report::kBlockMissing, culture))
                figures.group_sizes.push_back(*n);
        } else if (line.starts_with(report::kAnovaFitRow)) {
            figures.between_squares = after(line, report::kAnovaSumOfSquares, {}, culture);
        } else if (line.starts_with(report::kAnovaTotalRow)) {
            figures.total_squares = after(line, report::kAnovaSumOfSquares, {}, culture);
        } else if (line.starts_with(report::kPearsonStart)) {
            // The same text selects the line and marks where the number starts; the number stops
            // before the p value's text.
            figures.chi_square = after(line, report::kPearsonStart, report::kHasP, culture);
        } else if (line.starts_with(report::kTotalCounts)) {
            figures.total_count = after(line, report::kTotalCounts, {}, culture);
        }
    }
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

InputTexts texts_of(std::initializer_list<double> values, const platform::NumberCulture& culture) {
    InputTexts texts;
    texts.fill(std::string(kUnshownInputText));
    std::size_t i = 0;
    // There is no bounds check: the array has four places, and the callers below pass at most
    // three values. Places left over keep the filler text.
    for (double value : values) texts[i++] = culture.format_general(value);
    return texts;
}

}  // namespace

std::optional<InputTexts> calculator_inputs(const ReportFigures& f, std::string_view operation,
                                            const platform::NumberCulture& culture) {
    const std::vector<double>& n = f.group_sizes;
    // Each branch tests its figures before it dereferences them. Here the single group size is
    // what rules out a t report on two data sets; the title is not looked at.
    if (operation == "es_one_sample_2" && has_statistic(f, kStudentT) && n.size() == 1)
        return texts_of({*f.statistic, n[0]}, culture);
    // A paired report shows both data sets; the pairs are as many as either.
    if (operation == "es_paired_2" && is_t_report(f, report::kPairedStudentTTitle) && n.size() == 2)
        return texts_of({*f.statistic, n[0]}, culture);
    if (operation == "es_stundet_3" && is_t_report(f, report::kStudentTTitle) && n.size() == 2)
        return texts_of({*f.statistic, n[0], n[1]}, culture);
    if (operation == "es_anova_2" && f.between_squares && f.total_squares)
        return texts_of({*f.between_squares, *f.total_squares}, culture);
    // The calculator takes the overall N: groups of 5, 6 and 7 give 18. The start value 0.0 keeps
    // the sum a double; a plain 0 would make it an int.
    if (operation == "es_kruskal_2" && has_statistic(f, report::kKruskalWallisLabel) && !n.empty())
        return texts_of({*f.statistic, std::accumulate(n.begin(), n.end(), 0.0)}, culture);
    if (operation == "es_ki_kare2" && f.chi_square && f.total_count)
        return texts_of({*f.chi_square, *f.total_count}, culture);
    if (operation == "hesapla" && (has_statistic(f, kPearsonR) || has_statistic(f, kSpearmanRho)))
        return texts_of({*f.statistic}, culture);
    return std::nullopt;
}

std::vector<std::optional<InputTexts>> page_inputs(std::string_view page, std::string_view report,
                                                   const platform::NumberCulture& culture) {
    const ReportFigures figures = report_figures(report, culture);
    std::vector<std::optional<InputTexts>> inputs;
    // A nullopt is appended too, so entry i belongs to placement i.
    for (const Placement& placement : placements_of(page))
        inputs.push_back(calculator_inputs(figures, placement.operation, culture));
    return inputs;
}

}  // namespace effectsize
