#include "workbench/apa_line.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/stats/effect_sizes.h"
#include "platform/stats/noncentral_intervals.h"

namespace workbench {
namespace {

constexpr double kLevel = 0.95;

// Fields of the "apa_line" record, from field 1 on.
enum Field : std::size_t {
    kDecimalMark = 1,
    kLeadingZero,
    kJoin,
    kInterval,
    kSignificant,
    kNotSignificant,
    kTiesNote,
    kVerdictsDiffer,
    kCannotCompute,
    kIntervalNote,
    kEnd,
    kFieldCount,
};

std::string trimmed(std::string_view field) {
    const auto first = field.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = field.find_last_not_of(" \t\r\n");
    return std::string(field.substr(first, last - first + 1));
}

std::string filled(std::string_view pattern, std::string_view one, std::string_view two = {}) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 3) == "{1}") {
            text += one;
            i += 2;
        } else if (pattern.substr(i, 3) == "{2}") {
            text += two;
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// How the line prints its numbers: fixed decimals, a true minus sign, the
// language's decimal mark, and no leading zero on a figure bounded by 1
// where the language drops it.
class Numbers {
  public:
    explicit Numbers(const ApaStyle& style) : style_(style) {}

    std::string fixed(double value, int decimals, bool bounded = false) const {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        std::string text = buffer;
        if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
            text.erase(0, 1);  // no "−0.00"
        const bool negative = text.starts_with('-');
        if (negative) text.erase(0, 1);
        if (bounded && !style_.leading_zero && text.starts_with("0.")) text.erase(0, 1);
        if (const auto point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, style_.decimal_mark);
        return negative ? "\u2212" + text : text;
    }

    std::string p(double value) const {
        if (value < 0.0005) return "p < " + fixed(0.001, 3, true);
        return "p = " + fixed(value, 3, true);
    }

  private:
    const ApaStyle& style_;
};

// One line's pieces, joined by the language's pattern.
class Pieces {
  public:
    Pieces(const ApaStyle& style) : style_(style), numbers_(style) {}

    void add(std::string piece) { pieces_.push_back(std::move(piece)); }

    void statistic(std::string_view name, double value, int decimals, bool bounded = false) {
        add(std::string(name) + " = " + numbers_.fixed(value, decimals, bounded));
    }

    void p(double value) {
        if (std::isnan(value)) add(filled(style_.cannot_compute, "p"));
        else add(numbers_.p(value));
    }

    // An effect size and its interval; a value that cannot be computed says so.
    void effect(std::string_view name, const stats::EffectEstimate& estimate, bool bounded) {
        if (!std::isfinite(estimate.value)) {
            add(filled(style_.cannot_compute, name));
            return;
        }
        statistic(name, estimate.value, 2, bounded);
        if (estimate.interval) interval(*estimate.interval, bounded);
        remember(name, estimate);
    }

    // The effect size the line states first, for what draws it beside the line.
    void remember(std::string_view name, const stats::EffectEstimate& estimate) {
        if (!effect_ && std::isfinite(estimate.value))
            effect_ = ApaLine::Effect{std::string(name), estimate};
    }
    const std::optional<ApaLine::Effect>& effect() const { return effect_; }

    void interval(const stats::ValueInterval& bounds, bool bounded) {
        add(filled(style_.interval, numbers_.fixed(bounds.left, 2, bounded),
                   numbers_.fixed(bounds.right, 2, bounded)));
    }

    std::string joined() const {
        std::string text;
        for (const std::string& piece : pieces_) text = text.empty() ? piece : filled(style_.join, text, piece);
        return text;
    }

    const Numbers& numbers() const { return numbers_; }

  private:
    const ApaStyle& style_;
    Numbers numbers_;
    std::vector<std::string> pieces_;
    std::optional<ApaLine::Effect> effect_;
};

double size_at(const RunRecord& record, std::size_t i) {
    return i < record.group_sizes.size() ? static_cast<double>(record.group_sizes[i]) : 0;
}

std::string with_degrees(std::string_view name, const std::vector<std::size_t>& degrees) {
    std::string text(name);
    if (degrees.empty()) return text;
    text += '(';
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(degrees[i]);
    }
    return text + ')';
}

// The figures the line states: the textbook figure where a rank test's
// data hold ties.
const stats::TestOutcome& stated(const RunRecord& record) {
    return record.tie_corrected ? *record.tie_corrected : *record.outcome;
}

bool significant(double p, double alpha) { return p <= alpha; }

void rank_line(Pieces& line, const RunRecord& record) {
    const stats::TestOutcome& figure = stated(record);
    const std::size_t n1 = record.group_sizes.size() > 0 ? record.group_sizes[0] : 0;
    const std::size_t n2 = record.group_sizes.size() > 1 ? record.group_sizes[1] : 0;
    if (record.runner == "MannWhitneyTest") {
        line.statistic("U", figure.statistic, 1);
        line.p(figure.p);
        line.effect("r_rb", stats::rank_biserial_independent(figure.statistic, n1, n2, kLevel),
                    true);
        return;
    }
    // The signed-rank W sums the ranks of the positive differences; the
    // textbook figure leaves the zero differences out.
    const std::size_t ranked = n1 - std::min(n1, record.zero_differences.value_or(0));
    const double most = static_cast<double>(ranked) * static_cast<double>(ranked + 1) / 2;
    line.statistic("W", figure.statistic, 1);
    line.p(figure.p);
    line.effect("r_rb",
                stats::rank_biserial_paired(figure.statistic, most - figure.statistic, ranked,
                                            kLevel),
                true);
}

void t_line(Pieces& line, const RunRecord& record) {
    const stats::TestOutcome& t = *record.outcome;
    line.add(with_degrees("t", record.degrees_of_freedom) + " = " + line.numbers().fixed(t.statistic, 2));
    line.p(t.p);
    if (record.runner == "PairedStudentTTest") {
        line.effect("d_z",
                    stats::cohens_d_one_sample(t.statistic, record.group_sizes.front(), kLevel),
                    false);
        return;
    }
    const stats::EffectEstimate d = stats::cohens_d_two_samples(
        t.statistic, record.group_sizes.at(0), record.group_sizes.at(1), kLevel);
    line.effect("d", d, false);
}

void z_line(Pieces& line, const RunRecord& record) {
    const double z = record.outcome->statistic, n = size_at(record, 0);
    line.statistic("z", z, 2);
    line.p(record.outcome->p);
    // With the population's standard deviation known, d = z / sqrt(n) and
    // its interval is the normal one.
    stats::EffectEstimate d{NAN, std::nullopt};
    if (n > 0 && std::isfinite(z)) {
        const double root = std::sqrt(n), half = 1.959963984540054;
        d = {z / root, stats::ValueInterval{(z - half) / root, (z + half) / root}};
    }
    line.effect("d", d, false);
}

void f_line(Pieces& line, const RunRecord& record, bool regression) {
    const stats::TestOutcome& f = *record.outcome;
    const auto& degrees = record.degrees_of_freedom;
    if (regression && record.sums_of_squares) {
        const auto& table = *record.sums_of_squares;
        line.statistic("R²", table.fit.sum_of_squares / table.total.sum_of_squares, 2, true);
    }
    line.add(with_degrees("F", degrees) + " = " + line.numbers().fixed(f.statistic, 2));
    line.p(f.p);
    if (regression || degrees.size() != 2) return;
    line.effect("η²",
                stats::eta_squared(f.statistic, static_cast<double>(degrees[0]),
                                   static_cast<double>(degrees[1]), kLevel),
                true);
}

void kruskal_line(Pieces& line, const RunRecord& record) {
    const stats::TestOutcome& h = stated(record);
    line.add(with_degrees("H", record.degrees_of_freedom) + " = " + line.numbers().fixed(h.statistic, 2));
    line.p(h.p);
    line.effect("ε²", {stats::epsilon_squared(h.statistic, record.total_size()), std::nullopt},
                true);
}

void correlation_line(Pieces& line, const RunRecord& record) {
    const stats::TestOutcome& figure = stated(record);
    const std::size_t n = record.group_sizes.empty() ? 0 : record.group_sizes.front();
    const std::string df = n >= 2 ? "(" + std::to_string(n - 2) + ")" : "";
    if (record.runner == "KendallTauTest") {
        line.statistic("τ", figure.statistic, 2, true);
        line.p(figure.p);
        return;
    }
    const bool pearson = record.runner == "PearsonRTest";
    line.add(std::string(pearson ? "r" : "r_s") + df + " = " +
             line.numbers().fixed(figure.statistic, 2, true));
    line.p(figure.p);
    // r is its own effect size: its interval follows it.
    if (!pearson) {
        line.remember("r_s", {figure.statistic, std::nullopt});
        return;
    }
    const stats::EffectEstimate r = stats::correlation_interval(figure.statistic, n, kLevel);
    if (r.interval) line.interval(*r.interval, true);
    line.remember("r", r);
}

void two_by_two_line(Pieces& line, const RunRecord& record) {
    const TwoByTwoRecord& table = *record.two_by_two;
    line.add("χ²(1, N = " + std::to_string(table.total) +
             ") = " + line.numbers().fixed(table.chi_square, 2));
    line.p(table.chi_square_p);
    const auto [at, af, bt, bf] = table.counts;
    line.effect("φ", stats::cramers_v(table.chi_square, static_cast<std::size_t>(table.total), 2, 2, kLevel),
                true);
    line.effect("OR", stats::odds_ratio(at, af, bt, bf, kLevel), false);
}

// Cohen's w of a goodness of fit: sqrt(chi-square / N), its interval from
// the noncentral chi-square.
stats::EffectEstimate cohens_w(double chi_square, double df, double n) {
    if (!(n > 0) || !std::isfinite(chi_square)) return {NAN, std::nullopt};
    const double w = std::sqrt(chi_square / n);
    auto lambda = stats::chi_squared_noncentrality_interval(chi_square, df, kLevel);
    if (!lambda) return {w, std::nullopt};
    return {w, stats::ValueInterval{std::sqrt(lambda->left / n), std::sqrt(lambda->right / n)}};
}

// The p a count analysis's verdict read: the exact one where an expected
// count is small and there is one.
double count_verdict_p(const CountRecord& c) {
    return c.small_expected && c.exact_p ? *c.exact_p : c.p;
}

void counts_line(Pieces& line, const CountRecord& c) {
    const std::string n = std::to_string(c.total);
    const std::string df = std::to_string(c.degrees_of_freedom);
    switch (c.analysis) {
        case CountAnalysis::GoodnessOfFit:
        case CountAnalysis::Independence:
            line.add("χ²(" + df + ", N = " + n + ") = " + line.numbers().fixed(c.statistic, 2));
            line.p(count_verdict_p(c));
            if (c.analysis == CountAnalysis::GoodnessOfFit)
                line.effect("w", cohens_w(c.statistic, double(c.degrees_of_freedom), double(c.total)),
                            false);
            else
                line.effect(c.phi ? "φ" : "V",
                            stats::cramers_v(c.statistic, static_cast<std::size_t>(c.total), c.rows,
                                             c.columns, kLevel),
                            true);
            return;
        case CountAnalysis::McNemar: {
            line.add("χ²(1, N = " + n + ") = " + line.numbers().fixed(c.statistic, 2));
            line.p(count_verdict_p(c));
            // The odds ratio of the pairs that changed, b / c, with the
            // interval of its logarithm.
            const double b = double(c.paired[1]), cc = double(c.paired[2]);
            stats::EffectEstimate ratio{NAN, std::nullopt};
            if (b > 0 && cc > 0) {
                const double half = 1.959963984540054 * std::sqrt(1 / b + 1 / cc);
                ratio = {b / cc, stats::ValueInterval{std::exp(std::log(b / cc) - half),
                                                       std::exp(std::log(b / cc) + half)}};
            }
            line.effect("OR", ratio, false);
            return;
        }
        case CountAnalysis::CochranQ:
            line.add("Q(" + df + ") = " + line.numbers().fixed(c.statistic, 2));
            line.p(c.p);
            return;
    }
}

void repeated_line(Pieces& line, const RepeatedMeasuresRecord& r) {
    if (r.anova) {
        const stats::RepeatedMeasuresResult& a = *r.anova;
        const double df1 = double(a.condition_row.degrees_of_freedom);
        const double df2 = double(a.error_row.degrees_of_freedom);
        line.add("F(" + std::to_string(a.condition_row.degrees_of_freedom) + ", " +
                 std::to_string(a.error_row.degrees_of_freedom) +
                 ") = " + line.numbers().fixed(a.f_test.statistic, 2));
        line.p(r.verdict_p);
        // The verdict read the Greenhouse-Geisser p: its epsilon goes beside it.
        if (a.sphericity.defined && r.verdict_p == a.sphericity.greenhouse_geisser_p &&
            r.verdict_p != a.f_test.p)
            line.statistic("ε", a.sphericity.greenhouse_geisser, 2, true);
        line.effect("ηp²", stats::eta_squared(a.f_test.statistic, df1, df2, kLevel), true);
        return;
    }
    if (!r.friedman) return;
    const stats::FriedmanResult& f = *r.friedman;
    line.add("χ²F(" + std::to_string(f.conditions - 1) + ", N = " + std::to_string(f.subjects) +
             ") = " + line.numbers().fixed(f.chi_square.statistic, 2));
    line.p(r.verdict_p);
    line.effect("W", {f.kendall_w, std::nullopt}, true);
}

// The p the line's verdict reads, and the report's own.
struct Verdicts {
    double stated = NAN;
    double reported = NAN;
};

Verdicts verdict_p(const RunRecord& record) {
    if (record.two_by_two) return {record.two_by_two->chi_square_p, record.two_by_two->chi_square_p};
    if (record.counts) return {count_verdict_p(*record.counts), count_verdict_p(*record.counts)};
    if (record.repeated_measures)
        return {record.repeated_measures->verdict_p, record.repeated_measures->verdict_p};
    return {stated(record).p, record.outcome->p};
}

}  // namespace

std::optional<ApaStyle> apa_style(std::span<const std::string_view> fields) {
    if (fields.size() < kFieldCount) return std::nullopt;
    ApaStyle style;
    style.decimal_mark = trimmed(fields[kDecimalMark]);
    style.leading_zero = trimmed(fields[kLeadingZero]) == "yes";
    style.join = trimmed(fields[kJoin]);
    style.interval = trimmed(fields[kInterval]);
    style.significant = trimmed(fields[kSignificant]);
    style.not_significant = trimmed(fields[kNotSignificant]);
    style.ties_note = trimmed(fields[kTiesNote]);
    style.verdicts_differ = trimmed(fields[kVerdictsDiffer]);
    style.cannot_compute = trimmed(fields[kCannotCompute]);
    style.interval_note = trimmed(fields[kIntervalNote]);
    style.end = trimmed(fields[kEnd]);
    return style;
}

std::optional<ApaLine> apa_line(const RunRecord& record, const ApaStyle& style) {
    if (!record.outcome && !record.two_by_two && !record.counts && !record.repeated_measures)
        return std::nullopt;
    Pieces line(style);
    const std::string& runner = record.runner;
    if (record.two_by_two) two_by_two_line(line, record);
    else if (record.counts) counts_line(line, *record.counts);
    else if (record.repeated_measures) repeated_line(line, *record.repeated_measures);
    else if (runner == "StudentTTest" || runner == "PairedStudentTTest") t_line(line, record);
    else if (runner == "ZTest") z_line(line, record);
    else if (runner == "OneWayAnovaTest" || runner == "LinearRegression")
        f_line(line, record, runner == "LinearRegression");
    else if (runner == "MannWhitneyTest" || runner == "WilcoxonSignedRankTest")
        rank_line(line, record);
    else if (runner == "KruskalWallisTest") kruskal_line(line, record);
    else if (runner == "PearsonRTest" || runner == "SpearmanRhoTest" || runner == "KendallTauTest")
        correlation_line(line, record);
    else {
        const bool bounded = record.outcome->statistic_name == "D";
        line.statistic(record.outcome->statistic_name, record.outcome->statistic, 2, bounded);
        line.p(record.outcome->p);
    }

    ApaLine result;
    const Verdicts p = verdict_p(record);
    if (record.alpha) {
        const std::string alpha = line.numbers().fixed(*record.alpha, 2, true);
        line.add(filled(significant(p.stated, *record.alpha) ? style.significant
                                                              : style.not_significant,
                        alpha));
        if (record.tie_corrected &&
            significant(p.stated, *record.alpha) != significant(p.reported, *record.alpha))
            result.warning = filled(style.verdicts_differ, alpha);
    }
    result.line = line.joined() + style.end;
    result.effect = line.effect();
    if (record.tie_corrected) result.note = style.ties_note;
    const bool noncentral_interval =
        runner == "OneWayAnovaTest" || record.two_by_two.has_value() ||
        (record.repeated_measures && record.repeated_measures->anova) ||
        (record.counts && (record.counts->analysis == CountAnalysis::GoodnessOfFit ||
                           record.counts->analysis == CountAnalysis::Independence));
    if (noncentral_interval) {
        if (!result.note.empty()) result.note += ' ';
        result.note += style.interval_note;
    }
    return result;
}

}  // namespace workbench
