/*
 * Builds the pieces of text and the checks that the runners of assumption checks, Welch tests and
 * pairwise comparisons share. The functions read the chosen level, the names in workbench.ad and
 * the number culture from the workbench and return strings for the runner to append or to fail
 * with. Names are matched to sets by position, so workbench.ad and the selected data must be in
 * the same order.
 */
#include "workbench/check_report.h"

#include <algorithm>
#include <cmath>

#include "platform/number_culture.h"
#include "platform/stats/printed_forms.h"
#include "workbench/check_runners.h"
#include "workbench/kod.h"
#include "workbench/texts.h"

namespace workbench {

double chosen_alpha(const kod& workbench) {
    const std::string_view option = workbench.alfa.selected_text();
    for (const texts::AlphaLevel& level : texts::kAlphaLevels)
        if (level.option == option) return level.level;
    return 0.05;
}

std::vector<std::vector<double>> groups_of(const SelectedData& data) {
    std::vector<std::vector<double>> groups;
    groups.reserve(data.size());
    for (const ParsedSet* set : data) groups.push_back(set->values());
    return groups;
}

namespace {

// An empty set counts as finite, so runners that cannot take one must test for it themselves.
bool finite_set(const ParsedSet* set) {
    return std::ranges::all_of(set->values(), [](double x) { return std::isfinite(x); });
}

}  // namespace

bool holds_non_finite(const SelectedData& data) {
    return !std::ranges::all_of(data, finite_set);
}

std::string non_finite_reason(kod& workbench, std::string_view title, const SelectedData& data) {
    std::string reason(title);
    reason += texts::kReasonSeparator;
    reason += texts::kNotFiniteStart;
    // Only the first offending set is named, even when several hold such values. If none is found
    // within the names, the sentence is closed without a name.
    for (std::size_t i = 0; i < data.size() && i < workbench.ad.size(); ++i) {
        if (!finite_set(data[i])) {
            reason += workbench.ad[i];
            break;
        }
    }
    reason += texts::kNotFiniteEnd;
    return reason;
}

std::string pair_heading(const kod& workbench, std::size_t earlier, std::size_t later) {
    std::string heading(texts::kSetHeadingPrefix);
    // A set without a name is shown by its position counted from 1, so index 2 becomes "3".
    heading += later < workbench.ad.size() ? workbench.ad[later] : std::to_string(later + 1);
    heading += texts::kPairSeparator;
    heading += earlier < workbench.ad.size() ? workbench.ad[earlier] : std::to_string(earlier + 1);
    return heading;
}

std::string interval_line(const kod& workbench, const stats::ValueInterval& interval) {
    const platform::NumberCulture& culture = workbench.context().culture;
    std::string line(texts::kIntervalStart);
    // The confidence level is the complement of the chosen alpha: 0.05 gives 100 * (1 - 0.05) =
    // 95. A runner printing this line must compute its interval at the same level.
    line += culture.format_general(100 * (1 - chosen_alpha(workbench)));
    line += texts::kIntervalEnd;
    line += stats::format_interval(interval, culture);
    return line;
}

std::string variance_verdict(const kod& workbench, double p) {
    const std::string_view option = workbench.alfa.selected_text();
    std::string text;
    for (const texts::AlphaLevel& level : texts::kAlphaLevels) {
        // A p equal to the level already counts as unequal variances. Unlike chosen_alpha there is
        // no fallback level: an option that matches none leaves only the option in parentheses.
        if (level.option == option)
            text = p <= level.level ? texts::kUnequalVariances : texts::kEqualVariances;
    }
    text += '(';
    text += option;
    text += ')';
    return text;
}

std::string degrees_pair(const kod& workbench, double first, double second) {
    const platform::NumberCulture& culture = workbench.context().culture;
    // Rounding to four places matters for Welch's fractional degrees of freedom; whole ones pass
    // through unchanged.
    return std::string(texts::kDegreesPairStart) +
           culture.format_general(platform::round_to_four_places(first)) +
           std::string(texts::kDegreesPairSeparator) +
           culture.format_general(platform::round_to_four_places(second));
}

void note_check_method(RunFrame& frame, std::string_view title, std::string_view line) {
    frame.note_method(std::string(title) + std::string(texts::kMethodTitleEnd) + std::string(line));
}

bool related_sizes_met(kod& workbench, RunFrame& frame, const SelectedData& data) {
    // Every set is compared with the first. With no sets the lambda is never called, so front() is
    // not reached on an empty selection.
    const bool equal = std::ranges::all_of(data, [&](const ParsedSet* set) {
        return set->values().size() == data.front()->values().size();
    });
    if (equal) return true;
    frame.append_line(texts::kSizeMessage);
    // The message goes into the result text, so the panel is shown for the user to see it. The
    // caller must end its run on false.
    workbench.sonuc_paneli.show();
    return false;
}

}  // namespace workbench
