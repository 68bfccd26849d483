#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/stats/effect_sizes.h"
#include "workbench/run_record.h"

namespace workbench {

// How a language writes a results line, from its text table's "apa_line"
// record. Templates hold {1} and {2} where their pieces go.
struct ApaStyle {
    std::string decimal_mark;  // "." or ","
    // Whether a figure that cannot exceed 1 (p, r, eta squared) keeps its
    // leading zero ("0.003" in Russian, ".003" in English).
    bool leading_zero = false;
    std::string join;      // two statistics side by side: "{1}, {2}"
    std::string interval;  // "95% CI [{1}, {2}]"
    std::string significant;      // "significant at α = {1}"
    std::string not_significant;  // "not significant at α = {1}"
    std::string ties_note;        // the line uses the tie-corrected figures
    std::string verdicts_differ;  // the report's verdict and the line's differ at α = {1}
    std::string cannot_compute;   // "{1} cannot be computed from these data"
    std::string interval_note;    // the intervals are two-sided
    std::string end;              // what ends the line: "." or "。"
    // The p of a rank test without ties is R's default, not the report's.
    std::string rank_p_note;
    // The two Wilcoxon tests' tie-corrected figures carry no continuity
    // correction, which R's default would subtract.
    std::string continuity_note;
    // The sign test leaves out the values equal to the reference median.
    std::string sign_ties_note;
    // Kendall's W has no interval: R's effectsize finds one by bootstrap.
    std::string bootstrap_note;
    // The pairwise rank tests take the normal approximation without
    // continuity correction.
    std::string pairwise_note;
};

// The style of the record's fields (field 0 its name); none when a field
// is missing.
std::optional<ApaStyle> apa_style(std::span<const std::string_view> fields);

// The results line of one run: the statistic with its degrees of freedom,
// p, the effect size with its two-sided 95% interval where it has one, and
// the verdict at the run's level; beside it the notes the line needs.
struct ApaLine {
    std::string line;
    // Above the line: where the report's verdict and the textbook figures'
    // differ at the run's level; empty otherwise.
    std::string warning;
    // Under the line: how its figures were found.
    std::string note;
    // The first effect size the line states with a value, as computed: its
    // symbol as the line writes it ("d", "η²") and its interval where it
    // has one; none when the line states none or it could not be computed.
    struct Effect {
        std::string symbol;
        stats::EffectEstimate estimate;
    };
    std::optional<Effect> effect;
};

// None for a run without a test (the descriptive statistics) or one that
// ended without an outcome.
std::optional<ApaLine> apa_line(const RunRecord& record, const ApaStyle& style);

}  // namespace workbench
