/*
 * Turns the record of one statistical run into a one-line report in APA style, worded by patterns
 * taken from a language's field list. apa_style reads those patterns once, and apa_line then
 * builds the line from a record and that style. Checks that yield several results become one
 * sentence per set or pair, while other runs go through a dispatcher that picks a writer by the
 * sub-records present and then by the runner's name. The writers append to a shared list of
 * pieces, which is joined at the end, after the verdict piece. The stated p may differ from the
 * report's own, so both are compared with alpha and a disagreement becomes a warning.
 */
#include "workbench/apa_line.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/stats/distributions.h"
#include "platform/stats/kolmogorov.h"
#include "platform/stats/effect_sizes.h"
#include "platform/stats/noncentral_intervals.h"
#include "platform/stats/studentized_range.h"
#include "platform/stats/textbook_p.h"

namespace workbench {
namespace {

// Confidence level of the intervals in the line. The normal quantile 1.959963984540054, written
// out in z_line and counts_line, belongs to this same level, so a change here has to be carried
// over there.
constexpr double kLevel = 0.95;

// Fields of the "apa_line" record, from field 1 on.
enum Field : std::size_t {
    // Numbering starts at 1, so index 0 is not read here. The order is that of the record's
    // fields: a new field goes just before kFieldCount, which then rises and makes apa_style
    // refuse shorter records.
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
    kRankPNote,
    kContinuityNote,
    kSignTiesNote,
    kBootstrapNote,
    kPairwiseNote,
    kFieldCount,
};

// Gives back an owned copy, so a style built from it does not depend on the field views staying
// alive.
std::string trimmed(std::string_view field) {
    const auto first = field.find_first_not_of(" \t\r\n");
    // A blank field has no first character to start from; without this return, substr would throw
    // on npos.
    if (first == std::string_view::npos) return {};
    const auto last = field.find_last_not_of(" \t\r\n");
    return std::string(field.substr(first, last - first + 1));
}

// Replaces {1} and {2} in a single pass from left to right. Inserted text is not scanned again, so
// a "{2}" inside `one` stays as it is. A pattern may repeat a placeholder or leave it out.
std::string filled(std::string_view pattern, std::string_view one, std::string_view two = {}) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 3) == "{1}") {
            // Two steps here and one from the loop pass over the three characters of the
            // placeholder.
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
    // Holds a reference, so the style must outlive this object.
    explicit Numbers(const ApaStyle& style) : style_(style) {}

    // Rounds first and then works on the text. With a decimal comma and no leading zero,
    // fixed(-0.456, 2, true) goes "-0.46", "0.46", ".46", ",46" and comes back with the minus sign
    // in front.
    std::string fixed(double value, int decimals, bool bounded = false) const {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        std::string text = buffer;
        // Tests the rounded text rather than the value: -0.004 at two decimals is already "-0.00"
        // here, made up of nothing but minus, zeros and point.
        if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
            text.erase(0, 1);  // no "−0.00"
        // The sign comes off before the zero is dropped, since "-0.46" does not start with "0.".
        const bool negative = text.starts_with('-');
        if (negative) text.erase(0, 1);
        // Has to run before the decimal mark is replaced, because it looks for a point. A bounded
        // 1.00 keeps its digit.
        if (bounded && !style_.leading_zero && text.starts_with("0.")) text.erase(0, 1);
        // Replaces one character by the whole mark, which may be longer than one byte. Text
        // without a point, such as a figure with no decimals, passes unchanged.
        if (const auto point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, style_.decimal_mark);
        return negative ? "\u2212" + text : text;
    }

    // Below 0.0005 three decimals would show 0.000, so the bound is printed instead; 0.0007 still
    // prints as 0.001. NaN fails the comparison and would be printed as a number, which is why
    // Pieces::p tests for it first.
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
    // The style is kept by reference both here and in numbers_, so it must outlive the pieces.
    Pieces(const ApaStyle& style) : style_(style), numbers_(style) {}

    void add(std::string piece) { pieces_.push_back(std::move(piece)); }

    void statistic(std::string_view name, double value, int decimals, bool bounded = false) {
        add(std::string(name) + " = " + numbers_.fixed(value, decimals, bounded));
    }

    // A p that is NaN becomes the language's "cannot compute" wording, filled with the letter p.
    void p(double value) {
        if (std::isnan(value)) add(filled(style_.cannot_compute, "p"));
        else add(numbers_.p(value));
    }

    // An effect size and its interval; a value that cannot be computed says so.
    void effect(std::string_view name, const stats::EffectEstimate& estimate, bool bounded) {
        // Covers infinity as well as NaN. Such an effect adds its one piece and is not remembered,
        // so a later finite effect can still take its place.
        if (!std::isfinite(estimate.value)) {
            add(filled(style_.cannot_compute, name));
            return;
        }
        statistic(name, estimate.value, 2, bounded);
        // The interval is a piece of its own, placed right after the value, so the join pattern
        // separates the two.
        if (estimate.interval) interval(*estimate.interval, bounded);
        remember(name, estimate);
    }

    // The effect size the line states first, for what draws it beside the line.
    void remember(std::string_view name, const stats::EffectEstimate& estimate) {
        // The first finite effect wins and later calls change nothing. A two-by-two table
        // therefore hands on φ and not OR, unless φ could not be computed.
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
        // Folds from the left: with the pattern "{1}, {2}", pieces a, b and c become "a, b" and
        // then "a, b, c". The first piece is taken as it is, so the line does not open with a
        // separator.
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

// A missing group counts as 0, which callers must allow for before dividing: z_line tests n > 0,
// and tukey_lines drops an interval that is not finite.
double size_at(const RunRecord& record, std::size_t i) {
    return i < record.group_sizes.size() ? static_cast<double>(record.group_sizes[i]) : 0;
}

// The integer twin of size_at, for the functions that take counts.
std::size_t count_at(const RunRecord& record, std::size_t i) {
    return i < record.group_sizes.size() ? record.group_sizes[i] : 0;
}

// Degrees of freedom in parentheses: whole ones as integers, a corrected or
// Welch one to two decimals; where a decimal comma would make ", " ambiguous
// the list is cut by the interval's separator.
std::string with_degrees(std::string_view name, const std::vector<double>& degrees,
                         const Numbers& numbers, const ApaStyle& style) {
    std::string text(name);
    if (degrees.empty()) return text;
    // One fractional value changes the separator for the whole list, though each whole value in it
    // still prints as an integer.
    bool whole = true;
    for (double df : degrees) whole = whole && df == std::floor(df);
    std::string separator = ", ";
    if (!whole && style.decimal_mark == ",") {
        // Takes the text between the placeholders of the interval pattern. For "[{1}; {2}]" they
        // stand at 1 and 6, so two characters from position 4 give "; ", and 1.5 with 12 prints as
        // "(1,50; 12)". The test two > one + 3 keeps the unsigned length from wrapping and the
        // separator from being empty; otherwise ", " stays.
        const auto one = style.interval.find("{1}"), two = style.interval.find("{2}");
        if (one != std::string::npos && two != std::string::npos && two > one + 3)
            separator = style.interval.substr(one + 3, two - one - 3);
    }
    text += '(';
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        if (i > 0) text += separator;
        const double df = degrees[i];
        text += df == std::floor(df) ? std::to_string(static_cast<long long>(df))
                                     : numbers.fixed(df, 2);
    }
    return text + ')';
}

// Counts are whole numbers, so this overload always ends up with integers and the ", " separator.
std::string with_degrees(std::string_view name, const std::vector<std::size_t>& degrees,
                         const Numbers& numbers, const ApaStyle& style) {
    return with_degrees(name, std::vector<double>(degrees.begin(), degrees.end()), numbers, style);
}

// The tests whose line, without ties, restates p as R gives it by default.
bool takes_r_default_p(std::string_view runner) {
    // Must name the same runners as the branches of stated(): line_note relies on it to tell the
    // reader that p was computed anew.
    return runner == "MannWhitneyTest" || runner == "WilcoxonSignedRankTest" ||
           runner == "SpearmanRhoTest" || runner == "KendallTauTest" || runner == "SignTest" ||
           runner == "KolmogorovSmirnovTest";
}

// R's ks.test counts the exact distribution below 100 values without
// repeats; the report's exact count stops sooner.
double kolmogorov_default_p(const RunRecord& record, double d) {
    // Where the record does not say whether values repeat, value_or(true) assumes they do, and the
    // asymptotic p is used whatever the size.
    const std::size_t n = count_at(record, 0);
    if (n < 100 && !record.repeated_values.value_or(true))
        return stats::kolmogorov_exact_at_least(n, d);
    return stats::kolmogorov_asymptotic_at_least(n, d);
}

// The sign test's textbook n: the values equal to the reference median
// left out.
std::size_t sign_trials(const RunRecord& record) {
    // The min keeps the unsigned subtraction from wrapping if more values are reported at the
    // reference than there are. With 20 values and 3 at the reference, 17 remain.
    const std::size_t n = count_at(record, 0);
    return n - std::min(n, record.at_reference.value_or(0));
}

// The figures the line states, as R reports them: the textbook figure where
// a rank test's data hold ties, and without ties the report's statistic
// with R's default p (an exact tail, not the mid-p).
stats::TestOutcome stated(const RunRecord& record) {
    // A tie-corrected figure replaces both statistic and p, whichever runner made it, so this
    // comes before the choice by name.
    if (record.tie_corrected) return *record.tie_corrected;
    // Needs record.outcome to be set. The copy keeps the report's statistic and its name, and the
    // branches below overwrite p alone.
    stats::TestOutcome figure = *record.outcome;
    const std::string& runner = record.runner;
    const std::size_t n1 = count_at(record, 0), n2 = count_at(record, 1);
    if (runner == "MannWhitneyTest")
        figure.p = stats::mann_whitney_textbook_p(figure.statistic, n1, n2);
    else if (runner == "WilcoxonSignedRankTest")
        figure.p = stats::signed_rank_textbook_p(figure.statistic, n1);
    else if (runner == "SpearmanRhoTest")
        figure.p = stats::spearman_textbook_p(figure.statistic, n1);
    else if (runner == "KendallTauTest")
        figure.p = stats::kendall_textbook_p(figure.statistic, n1);
    else if (runner == "KolmogorovSmirnovTest") figure.p = kolmogorov_default_p(record, figure.statistic);
    else if (runner == "SignTest")
        figure.p =
            stats::sign_textbook_p(static_cast<std::size_t>(figure.statistic), sign_trials(record));
    // A runner that matched no branch leaves with the report's own p.
    return figure;
}

// A p equal to alpha counts as significant. NaN compares false and so reads as not significant.
bool significant(double p, double alpha) { return p <= alpha; }

// Serves two runners: the Mann-Whitney line ends inside the first branch, and what follows is for
// the signed-rank test.
void rank_line(Pieces& line, const RunRecord& record) {
    const stats::TestOutcome figure = stated(record);
    const std::size_t n1 = count_at(record, 0), n2 = count_at(record, 1);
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
    // The sum of all ranks, from which the negative ranks' sum follows. With 12 pairs and 2 zero
    // differences, 10 are ranked and the total is 10 * 11 / 2 = 55, so W = 40 leaves 15 for the
    // negative side.
    const double most = static_cast<double>(ranked) * static_cast<double>(ranked + 1) / 2;
    line.statistic("W", figure.statistic, 1);
    line.p(figure.p);
    line.effect("r_rb",
                stats::rank_biserial_paired(figure.statistic, most - figure.statistic, ranked,
                                            kLevel),
                true);
}

// The count above the reference median out of the values that differ from it.
void sign_line(Pieces& line, const RunRecord& record) {
    // The printed n comes from sign_trials, as does the one behind p in stated(), so the two agree
    // when the p was computed there.
    const stats::TestOutcome figure = stated(record);
    line.statistic(figure.statistic_name, figure.statistic, 0);
    line.add("n = " + std::to_string(sign_trials(record)));
    line.p(figure.p);
}

// Needs outcome and the group sizes: one size for the paired test, two for the independent one,
// where at() throws if the second is missing.
void t_line(Pieces& line, const RunRecord& record, const ApaStyle& style) {
    const stats::TestOutcome& t = *record.outcome;
    line.add(with_degrees("t", record.degrees_of_freedom, line.numbers(), style) + " = " +
             line.numbers().fixed(t.statistic, 2));
    line.p(t.p);
    // The paired test is treated as a one-sample test on the differences, so its effect size takes
    // the first group size alone and has its own name.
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
        // Both ends are found on the z scale and divided by sqrt(n). For z = 2.5 and n = 25 the
        // root is 5, so d = 0.50 with an interval from 0.54 / 5 = 0.11 to 4.46 / 5 = 0.89.
        const double root = std::sqrt(n), half = 1.959963984540054;
        d = {z / root, stats::ValueInterval{(z - half) / root, (z + half) / root}};
    }
    line.effect("d", d, false);
}

// An F with its degrees of freedom, and p.
void f_statistic(Pieces& line, const stats::TestOutcome& f, const std::vector<double>& degrees,
                 const ApaStyle& style) {
    line.add(with_degrees("F", degrees, line.numbers(), style) + " = " +
             line.numbers().fixed(f.statistic, 2));
    line.p(f.p);
}

// f_statistic takes doubles because Welch's degrees of freedom are fractional; this converts the
// whole ones for it.
std::vector<double> as_doubles(const std::vector<std::size_t>& degrees) {
    return {degrees.begin(), degrees.end()};
}

void anova_line(Pieces& line, const RunRecord& record, const ApaStyle& style) {
    const stats::TestOutcome& f = *record.outcome;
    const auto& degrees = record.degrees_of_freedom;
    f_statistic(line, f, as_doubles(degrees), style);
    // η² is derived from F and both degrees of freedom, so without exactly two of them the line
    // stops after p.
    if (degrees.size() != 2) return;
    line.effect("η²",
                stats::eta_squared(f.statistic, static_cast<double>(degrees[0]),
                                   static_cast<double>(degrees[1]), kLevel),
                true);
}

// A linear model: F, p, R² with the interval of the noncentral F (R² is the
// η² of the model's F) and, with more than one predictor, the adjusted R².
void linear_model_line(Pieces& line, const RunRecord& record, const ApaStyle& style) {
    const stats::TestOutcome& f = *record.outcome;
    const auto& degrees = record.degrees_of_freedom;
    f_statistic(line, f, as_doubles(degrees), style);
    // The regression record's own R² is preferred; failing that, it is the fit's share of the
    // total sum of squares, so 20 out of 80 gives 0.25. With neither, NaN remains and the line
    // says so.
    double r_squared = NAN;
    if (record.regression)
        r_squared = record.regression->r_squared;
    else if (record.sums_of_squares)
        r_squared = record.sums_of_squares->fit.sum_of_squares /
                    record.sums_of_squares->total.sum_of_squares;
    stats::EffectEstimate r2{r_squared, std::nullopt};
    // Only the interval is taken from eta_squared; the value printed stays the R² found above.
    if (degrees.size() == 2 && std::isfinite(r_squared))
        r2.interval = stats::eta_squared(f.statistic, static_cast<double>(degrees[0]),
                                         static_cast<double>(degrees[1]), kLevel)
                          .interval;
    line.effect("R²", r2, true);
    // Depends on a regression record being there: a LinearRegression run that brought just sums of
    // squares ends with R².
    if (record.regression && !record.regression->logistic)
        line.statistic("R²adj", record.regression->adjusted_r_squared, 2, true);
}

void logistic_line(Pieces& line, const RunRecord& record) {
    // Relies on single_line having checked that the regression record exists. The chi-square and
    // its p are the model's, while the degrees of freedom come from the run's list and are left
    // blank if that is empty.
    const RegressionRecord& model = *record.regression;
    const std::string df =
        record.degrees_of_freedom.empty() ? "" : std::to_string(record.degrees_of_freedom.front());
    line.add("χ²(" + df + ", N = " + std::to_string(model.observations) +
             ") = " + line.numbers().fixed(model.chi_square, 2));
    line.p(model.chi_square_p);
    line.effect("Nagelkerke R²", {model.nagelkerke, std::nullopt}, true);
}

void kruskal_line(Pieces& line, const RunRecord& record, const ApaStyle& style) {
    // Statistic, p and ε² all rest on the same H: the tie-corrected one where there is one,
    // otherwise the report's. ε² is given without an interval.
    const stats::TestOutcome h = stated(record);
    line.add(with_degrees("H", record.degrees_of_freedom, line.numbers(), style) + " = " +
             line.numbers().fixed(h.statistic, 2));
    line.p(h.p);
    line.effect("ε²", {stats::epsilon_squared(h.statistic, record.total_size()), std::nullopt},
                true);
}

void correlation_line(Pieces& line, const RunRecord& record) {
    const stats::TestOutcome figure = stated(record);
    const std::size_t n = record.group_sizes.empty() ? 0 : record.group_sizes.front();
    // The degrees of freedom are n - 2, so 25 pairs print "(23)". Below two pairs the brackets are
    // dropped, which also keeps the unsigned subtraction from wrapping.
    const std::string df = n >= 2 ? "(" + std::to_string(n - 2) + ")" : "";
    // Kendall's τ leaves early: it takes no degrees of freedom and is not remembered as an effect.
    if (record.runner == "KendallTauTest") {
        line.statistic("τ", figure.statistic, 2, true);
        line.p(figure.p);
        return;
    }
    const bool pearson = record.runner == "PearsonRTest";
    line.add(std::string(pearson ? "r" : "rₛ") + df + " = " +
             line.numbers().fixed(figure.statistic, 2, true));
    line.p(figure.p);
    // r is its own effect size: its interval follows it.
    if (!pearson) {
        // Spearman's coefficient is remembered without an interval, and none is printed.
        line.remember("r_s", {figure.statistic, std::nullopt});
        return;
    }
    // The interval and the effect are passed on separately here, since Pieces::effect would print
    // the coefficient a second time.
    const stats::EffectEstimate r = stats::correlation_interval(figure.statistic, n, kLevel);
    if (r.interval) line.interval(*r.interval, true);
    line.remember("r", r);
}

void two_by_two_line(Pieces& line, const RunRecord& record) {
    // Relies on single_line having found the table. The single degree of freedom is written out,
    // as a two-by-two table has no other.
    const TwoByTwoRecord& table = *record.two_by_two;
    line.add("χ²(1, N = " + std::to_string(table.total) +
             ") = " + line.numbers().fixed(table.chi_square, 2));
    line.p(table.chi_square_p);
    const auto [at, af, bt, bf] = table.counts;
    // For a table of two rows and two columns Cramér's V equals φ, so the general function serves
    // with 2 and 2.
    line.effect("φ", stats::cramers_v(table.chi_square, static_cast<std::size_t>(table.total), 2, 2, kLevel),
                true);
    // An odds ratio can exceed 1, so it is not bounded and keeps its leading zero in each
    // language.
    line.effect("OR", stats::odds_ratio(at, af, bt, bf, kLevel), false);
}

// Cohen's w of a goodness of fit: sqrt(chi-square / N), its interval from
// the noncentral chi-square.
stats::EffectEstimate cohens_w(double chi_square, double df, double n) {
    // Written as !(n > 0) so that a NaN n is turned away along with zero and negative ones.
    if (!(n > 0) || !std::isfinite(chi_square)) return {NAN, std::nullopt};
    const double w = std::sqrt(chi_square / n);
    auto lambda = stats::chi_squared_noncentrality_interval(chi_square, df, kLevel);
    if (!lambda) return {w, std::nullopt};
    // The noncentrality is n * w², so each bound is divided by n before the root. With n = 100,
    // bounds of 1 and 25 become 0.1 and 0.5. If no noncentrality interval was found, w has already
    // been returned alone.
    return {w, stats::ValueInterval{std::sqrt(lambda->left / n), std::sqrt(lambda->right / n)}};
}

// The p a count analysis's verdict read: the exact one where an expected
// count is small and there is one.
double count_verdict_p(const CountRecord& c) {
    // Both conditions matter: a small expected count without an exact p falls back to the
    // chi-square's p. verdict_p calls this too, so the verdict rests on the p that is printed for
    // these tables.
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
            // w can exceed 1 and is printed unbounded, whereas φ and V cannot and follow the
            // leading-zero rule.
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
            // A zero in either cell would make the ratio or its logarithm infinite or undefined,
            // so the estimate stays NaN and the line says that OR cannot be computed.
            if (b > 0 && cc > 0) {
                // Half the interval's width on the logarithmic scale. For b = 20 and c = 10 the
                // ratio is 2 and half is 1.96 * sqrt(0.05 + 0.1) = 0.76, so the interval runs from
                // exp(0.69 - 0.76) = 0.94 to exp(0.69 + 0.76) = 4.27.
                const double half = 1.959963984540054 * std::sqrt(1 / b + 1 / cc);
                ratio = {b / cc, stats::ValueInterval{std::exp(std::log(b / cc) - half),
                                                       std::exp(std::log(b / cc) + half)}};
            }
            line.effect("OR", ratio, false);
            return;
        }
        case CountAnalysis::CochranQ:
            line.add("Q(" + df + ", N = " + n + ") = " + line.numbers().fixed(c.statistic, 2));
            line.p(c.p);
            line.effect("η²Q", {c.eta_squared_q, std::nullopt}, true);
            return;
    }
}

// Whether the verdict read the Greenhouse-Geisser p: then the degrees of
// freedom are the corrected ones.
bool sphericity_corrected(const RepeatedMeasuresRecord& r) {
    // Needs r.anova. The choice is recognised by exact equality, so verdict_p has to be an
    // unrounded copy of one of the two p values. Where both are equal the run counts as
    // uncorrected.
    const stats::RepeatedMeasuresResult& a = *r.anova;
    return a.sphericity.defined && r.verdict_p == a.sphericity.greenhouse_geisser_p &&
           r.verdict_p != a.f_test.p;
}

void repeated_line(Pieces& line, const RepeatedMeasuresRecord& r, const ApaStyle& style) {
    if (r.anova) {
        const stats::RepeatedMeasuresResult& a = *r.anova;
        const double df1 = double(a.condition_row.degrees_of_freedom);
        const double df2 = double(a.error_row.degrees_of_freedom);
        const bool corrected = sphericity_corrected(r);
        // Both degrees of freedom are scaled by the same factor: 3 and 57 with an epsilon of 0.7
        // print as 2.10 and 39.90. Without the correction the factor 1 leaves them whole, and they
        // print as integers.
        const double epsilon = corrected ? a.sphericity.greenhouse_geisser : 1.0;
        line.add(with_degrees("F", std::vector<double>{df1 * epsilon, df2 * epsilon},
                              line.numbers(), style) +
                 " = " + line.numbers().fixed(a.f_test.statistic, 2));
        line.p(r.verdict_p);
        if (corrected) line.statistic("ε", a.sphericity.greenhouse_geisser, 2, true);
        // The intervals take the uncorrected degrees of freedom; the
        // generalised η² takes the subjects' spread into its denominator and
        // its interval from the F that η² would have.
        line.effect("ηp²", stats::eta_squared(a.f_test.statistic, df1, df2, kLevel), true);
        const double effect = a.condition_row.sum_of_squares;
        // With sums of squares 30 for the conditions, 50 for the subjects and 20 for the error
        // this is 30 / 100 = 0.30, where the partial η² is 30 / 50 = 0.60.
        const double generalised =
            effect / (effect + a.subject_row.sum_of_squares + a.error_row.sum_of_squares);
        stats::EffectEstimate g{generalised, std::nullopt};
        // Turns the share back into an F: 0.30 with 3 and 57 degrees of freedom gives (0.30 / 3) /
        // (0.70 / 57) = 8.14. A share of 1 or zero degrees of freedom would divide by zero, so the
        // value then stands without an interval.
        if (std::isfinite(generalised) && generalised < 1 && df1 > 0 && df2 > 0)
            g.interval = stats::eta_squared((generalised / df1) / ((1 - generalised) / df2), df1,
                                            df2, kLevel)
                             .interval;
        line.effect("η²G", g, true);
        return;
    }
    if (!r.friedman) return;
    const stats::FriedmanResult& f = *r.friedman;
    // The degrees of freedom are one less than the number of conditions, and N counts subjects
    // rather than single values.
    line.add("χ²(" + std::to_string(f.conditions - 1) + ", N = " + std::to_string(f.subjects) +
             ") = " + line.numbers().fixed(f.chi_square.statistic, 2));
    line.p(f.chi_square.p);
    line.effect("W", {f.kendall_w, std::nullopt}, true);
}

// A set without a name is shown by its position counted from 1.
std::string name_at(const CheckRecord& checks, std::size_t i) {
    return i < checks.names.size() ? checks.names[i] : std::to_string(i + 1);
}

// The later set is named first, joined to the earlier one by an en dash.
std::string pair_name(const CheckRecord& checks, std::size_t earlier, std::size_t later) {
    return name_at(checks, later) + "\u2013" + name_at(checks, earlier) + ": ";
}

// One sentence of a check that reports several: its pieces, the verdict at
// the run's level, the end.
std::string sentence(Pieces& pieces, double p, const RunRecord& record, const ApaStyle& style) {
    // Appends the verdict to the caller's pieces, so it must be called once per sentence and after
    // all other pieces. Without an alpha the sentence ends with its figures.
    if (record.alpha)
        pieces.add(filled(significant(p, *record.alpha) ? style.significant : style.not_significant,
                          pieces.numbers().fixed(*record.alpha, 2, true)));
    return pieces.joined() + style.end;
}

// No sentences give an empty string, which apa_line takes to mean that the run is not one of these
// checks.
std::string joined_sentences(const std::vector<std::string>& sentences) {
    std::string text;
    for (const std::string& one : sentences) text += (text.empty() ? "" : " ") + one;
    return text;
}

std::string shapiro_lines(const RunRecord& record, const CheckRecord& checks,
                          const ApaStyle& style) {
    std::vector<std::string> sentences;
    for (std::size_t i = 0; i < checks.normality.size(); ++i) {
        Pieces pieces(style);
        const stats::TestOutcome& w = checks.normality[i];
        // The set's name is put in front only when several sets were tested; a single W needs no
        // label.
        pieces.add((checks.normality.size() > 1 ? name_at(checks, i) + ": " : std::string()) +
                   "W = " + pieces.numbers().fixed(w.statistic, 2, true));
        pieces.p(w.p);
        sentences.push_back(sentence(pieces, w.p, record, style));
    }
    return joined_sentences(sentences);
}

std::string levene_lines(const RunRecord& record, const CheckRecord& checks,
                         const ApaStyle& style) {
    std::vector<std::string> sentences;
    // Pointers to the optionals let both variants share one loop without copying the results; the
    // loop's first * reaches the optional and the second the result. A variant that was not run is
    // skipped.
    const std::pair<std::string_view, const std::optional<stats::OneWayAnovaResult>*> kinds[] = {
        {"Levene", &checks.levene_mean}, {"Brown\u2013Forsythe", &checks.levene_median}};
    for (const auto& [name, result] : kinds) {
        if (!*result) continue;
        const stats::OneWayAnovaResult& r = **result;
        Pieces pieces(style);
        pieces.add(std::string(name) + " " +
                   with_degrees("F",
                                std::vector<double>{double(r.table.fit.degrees_of_freedom),
                                                    double(r.table.residual.degrees_of_freedom)},
                                pieces.numbers(), style) +
                   " = " + pieces.numbers().fixed(r.f_test.statistic, 2));
        pieces.p(r.f_test.p);
        sentences.push_back(sentence(pieces, r.f_test.p, record, style));
    }
    return joined_sentences(sentences);
}

// Cohen's d with the unpooled standard deviation sqrt((s1² + s2²) / 2), its
// interval the noncentral t's at Welch's degrees of freedom, scaled as d is.
void welch_t_line(Pieces& line, const CheckRecord& checks, const ApaStyle& style) {
    const stats::WelchTResult& w = *checks.welch_t;
    line.add(with_degrees("t", std::vector<double>{w.degrees_of_freedom}, line.numbers(), style) +
             " = " + line.numbers().fixed(w.t_test.statistic, 2));
    line.p(w.t_test.p);
    stats::EffectEstimate d{NAN, std::nullopt};
    // The spread needs both variances. With any other number d stays NaN and is reported as not
    // computable.
    if (checks.variances.size() == 2) {
        const double spread = std::sqrt((checks.variances[0] + checks.variances[1]) / 2);
        // Since t = difference / standard error and d = difference / spread, d is t times this
        // factor, and the noncentrality bounds take the same one. With a difference of 4, a
        // standard error of 1.2 and variances 9 and 16, the spread is 3.54, the scale 0.34 and d
        // 1.13.
        const double scale = w.standard_error / spread;
        d.value = w.difference / spread;
        if (const auto ncp = stats::t_noncentrality_interval(w.t_test.statistic,
                                                             w.degrees_of_freedom, kLevel))
            d.interval = stats::ValueInterval{ncp->left * scale, ncp->right * scale};
    }
    line.effect("d", d, false);
}

// η² from Welch's F and its degrees of freedom, as effectsize finds it.
void welch_anova_line(Pieces& line, const stats::WelchAnovaResult& w, const ApaStyle& style) {
    // Welch's denominator degrees of freedom are usually fractional, which with_degrees prints to
    // two decimals.
    f_statistic(line, w.f_test, {w.numerator_df, w.denominator_df}, style);
    line.effect("η²", stats::eta_squared(w.f_test.statistic, w.numerator_df, w.denominator_df, kLevel),
                true);
}

std::string tukey_lines(const RunRecord& record, const CheckRecord& checks, const ApaStyle& style) {
    const stats::TukeyHsdResult& t = *checks.tukey;
    const double means = double(record.group_sizes.size());
    // One critical value serves all pairs, since it depends on the number of means and the
    // residual degrees of freedom and not on the pair.
    const double q = stats::studentized_range_quantile(kLevel, means, t.residual_df);
    std::vector<std::string> sentences;
    for (const stats::TukeyPair& pair : t.pairs) {
        Pieces pieces(style);
        const double ni = size_at(record, pair.earlier), nj = size_at(record, pair.later);
        // The division by sqrt(2) adapts the studentized range to a difference of two means, and
        // unequal sizes enter through 1 / ni + 1 / nj. For q = 3.5, a mean square of 8 and 16
        // values in each group the second root is 1, so half is 2.47.
        const double half = q / std::sqrt(2.0) * std::sqrt(t.mean_square * (1 / ni + 1 / nj));
        pieces.add(pair_name(checks, pair.earlier, pair.later) +
                   "M_diff = " + pieces.numbers().fixed(pair.difference, 2));
        // A group size missing from the record counts as 0 and makes half infinite; the pair is
        // then given without an interval.
        if (std::isfinite(half))
            pieces.interval({pair.difference - half, pair.difference + half}, false);
        // Inserting at position 1 puts the mark right after the letter, turning "p = .012" into
        // "p_adj = .012". It relies on Numbers::p starting with a single p.
        pieces.add(pieces.numbers().p(pair.p).insert(1, "_adj"));
        sentences.push_back(sentence(pieces, pair.p, record, style));
    }
    return joined_sentences(sentences);
}

std::string pairwise_lines(const RunRecord& record, const CheckRecord& checks,
                           const ApaStyle& style) {
    // The letter also decides the decimals below: two for t and one for the rank statistics, which
    // can end in .5 when ranks are shared.
    const std::string_view name = record.runner == "PairwiseWilcoxonTest"     ? "W"
                                  : record.runner == "PairwiseSignedRankTest" ? "V"
                                                                              : "t";
    std::vector<std::string> sentences;
    for (const stats::PairwiseComparison& pair : checks.pairs) {
        Pieces pieces(style);
        pieces.add(pair_name(checks, pair.earlier, pair.later) + std::string(name) + " = " +
                   pieces.numbers().fixed(pair.statistic, name == "t" ? 2 : 1));
        // A missing p goes through Pieces::p to get the "cannot compute" wording, without the Holm
        // mark. The verdict that follows then reads as not significant, because NaN fails the
        // comparison with alpha.
        if (std::isnan(pair.adjusted))
            pieces.p(pair.adjusted);
        else
            pieces.add(pieces.numbers().p(pair.adjusted).insert(1, "_Holm"));
        sentences.push_back(sentence(pieces, pair.adjusted, record, style));
    }
    return joined_sentences(sentences);
}

// The checks that report one sentence per set or pair; empty for the rest.
std::string check_sentences(const RunRecord& record, const ApaStyle& style) {
    // The first kind of result found decides, even if the record holds more. Welch's tests also
    // live in the checks but give one verdict, so they fall through to the empty string and are
    // written by single_line.
    if (!record.checks) return {};
    const CheckRecord& checks = *record.checks;
    if (!checks.normality.empty()) return shapiro_lines(record, checks, style);
    if (checks.levene_mean || checks.levene_median) return levene_lines(record, checks, style);
    if (checks.tukey) return tukey_lines(record, checks, style);
    if (!checks.pairs.empty()) return pairwise_lines(record, checks, style);
    return {};
}

// The p the line's verdict reads, and the report's own.
struct Verdicts {
    // NaN by default, so a p that was not filled in cannot count as significant.
    double stated = NAN;
    double reported = NAN;
};

// The sub-records are looked at before the plain outcome, because such runs may come without one
// and the last line dereferences it. The two values can differ for Friedman's test and where
// stated() replaces the report's figure.
Verdicts verdict_p(const RunRecord& record) {
    if (record.two_by_two) return {record.two_by_two->chi_square_p, record.two_by_two->chi_square_p};
    if (record.counts) return {count_verdict_p(*record.counts), count_verdict_p(*record.counts)};
    if (record.repeated_measures) {
        const RepeatedMeasuresRecord& r = *record.repeated_measures;
        const double reported = r.verdict_p;
        // For Friedman the line prints the chi-square's p, while the report's verdict may rest on
        // another, so the two are kept apart.
        return {r.friedman ? r.friedman->chi_square.p : reported, reported};
    }
    if (record.regression && record.regression->logistic)
        return {record.regression->chi_square_p, record.regression->chi_square_p};
    return {stated(record).p, record.outcome->p};
}

bool is_friedman(const RunRecord& record) {
    return record.repeated_measures && record.repeated_measures->friedman;
}

// How the line's figures were found, where they are not plainly the report's.
std::string line_note(const RunRecord& record, const ApaStyle& style) {
    // The views point into the style, which outlives this call. The order of the pushes is the
    // order in which the notes are printed.
    std::vector<std::string_view> notes;
    const std::string& runner = record.runner;
    // Friedman's ties are read from its own result, as they do not show in tie_corrected.
    const bool friedman_ties =
        is_friedman(record) && record.repeated_measures->friedman->tie_sum > 0;
    if (record.tie_corrected || friedman_ties) notes.push_back(style.ties_note);
    if (record.tie_corrected && (runner == "MannWhitneyTest" || runner == "WilcoxonSignedRankTest"))
        notes.push_back(style.continuity_note);
    if (runner == "SignTest" && record.at_reference.value_or(0) > 0)
        notes.push_back(style.sign_ties_note);
    // The counterpart of the ties note: for these runners the figures are either the tie-corrected
    // ones or the report's statistic with a p found here, and the note says which.
    if ((takes_r_default_p(runner) && !record.tie_corrected) || (is_friedman(record) && !friedman_ties))
        notes.push_back(style.rank_p_note);
    if (is_friedman(record)) notes.push_back(style.bootstrap_note);
    // Kinds of run whose line can give an interval for η², R², φ, V or w. McNemar and Cochran stay
    // out, as their lines have none of these; another writer with such an interval has to be added
    // here too.
    const bool noncentral_interval =
        runner == "OneWayAnovaTest" || runner == "LinearRegression" ||
        (record.checks && record.checks->welch_anova) ||
        (record.regression && !record.regression->logistic) || record.two_by_two.has_value() ||
        (record.repeated_measures && record.repeated_measures->anova) ||
        (record.counts && (record.counts->analysis == CountAnalysis::GoodnessOfFit ||
                           record.counts->analysis == CountAnalysis::Independence));
    if (noncentral_interval) notes.push_back(style.interval_note);
    std::string text;
    for (std::string_view note : notes) {
        // A language may leave a note blank; skipping it also avoids a doubled space.
        if (note.empty()) continue;
        if (!text.empty()) text += ' ';
        text += note;
    }
    return text;
}

// The line of a run with one test and one verdict.
void single_line(Pieces& line, const RunRecord& record, const ApaStyle& style) {
    // The order of the tests matters. Sub-records come before runner names, and the logistic model
    // comes before the linear one, because both carry a regression record and the later branch
    // would accept either.
    const std::string& runner = record.runner;
    if (record.two_by_two)
        two_by_two_line(line, record);
    else if (record.counts)
        counts_line(line, *record.counts);
    else if (record.repeated_measures)
        repeated_line(line, *record.repeated_measures, style);
    else if (record.regression && record.regression->logistic)
        logistic_line(line, record);
    else if (record.regression || runner == "LinearRegression")
        linear_model_line(line, record, style);
    else if (record.checks && record.checks->welch_t) welch_t_line(line, *record.checks, style);
    else if (record.checks && record.checks->welch_anova)
        welch_anova_line(line, *record.checks->welch_anova, style);
    else if (runner == "StudentTTest" || runner == "PairedStudentTTest")
        t_line(line, record, style);
    else if (runner == "ZTest")
        z_line(line, record);
    else if (runner == "OneWayAnovaTest")
        anova_line(line, record, style);
    else if (runner == "MannWhitneyTest" || runner == "WilcoxonSignedRankTest")
        rank_line(line, record);
    else if (runner == "SignTest")
        sign_line(line, record);
    else if (runner == "KruskalWallisTest")
        kruskal_line(line, record, style);
    else if (runner == "PearsonRTest" || runner == "SpearmanRhoTest" || runner == "KendallTauTest")
        correlation_line(line, record);
    else {
        // Runners without a line of their own, the Kolmogorov-Smirnov test among them, print the
        // statistic under its own name. D cannot exceed 1, so it follows the leading-zero rule.
        const stats::TestOutcome figure = stated(record);
        const bool bounded = figure.statistic_name == "D";
        line.statistic(figure.statistic_name, figure.statistic, 2, bounded);
        line.p(figure.p);
    }
}

}  // namespace

std::optional<ApaStyle> apa_style(std::span<const std::string_view> fields) {
    // The count includes index 0, so at least 17 entries are needed. Further ones are ignored, and
    // a shorter record gives no style at all instead of a half-filled one.
    if (fields.size() < kFieldCount) return std::nullopt;
    ApaStyle style;
    style.decimal_mark = trimmed(fields[kDecimalMark]);
    // Just the exact word "yes" keeps the leading zero; other text, or a blank field, drops it.
    style.leading_zero = trimmed(fields[kLeadingZero]) == "yes";
    // Blanks at either end are lost, so the space of a separator has to stand between the
    // placeholders, as in "{1}, {2}".
    style.join = trimmed(fields[kJoin]);
    style.interval = trimmed(fields[kInterval]);
    style.significant = trimmed(fields[kSignificant]);
    style.not_significant = trimmed(fields[kNotSignificant]);
    style.ties_note = trimmed(fields[kTiesNote]);
    style.verdicts_differ = trimmed(fields[kVerdictsDiffer]);
    style.cannot_compute = trimmed(fields[kCannotCompute]);
    style.interval_note = trimmed(fields[kIntervalNote]);
    style.end = trimmed(fields[kEnd]);
    style.rank_p_note = trimmed(fields[kRankPNote]);
    style.continuity_note = trimmed(fields[kContinuityNote]);
    style.sign_ties_note = trimmed(fields[kSignTiesNote]);
    style.bootstrap_note = trimmed(fields[kBootstrapNote]);
    style.pairwise_note = trimmed(fields[kPairwiseNote]);
    return style;
}

std::optional<ApaLine> apa_line(const RunRecord& record, const ApaStyle& style) {
    ApaLine result;
    // These sentences already carry their own verdicts and full stops, so the function returns
    // here without an effect or a warning.
    if (std::string several = check_sentences(record, style); !several.empty()) {
        result.line = std::move(several);
        if (record.runner == "PairwiseWilcoxonTest" || record.runner == "PairwiseSignedRankTest")
            result.note = style.pairwise_note;
        return result;
    }
    // Nothing to state, so no line. This also protects what follows: stated() and verdict_p
    // dereference the outcome when no other result is there.
    if (!record.outcome && !record.two_by_two && !record.counts && !record.repeated_measures)
        return std::nullopt;
    Pieces line(style);
    single_line(line, record, style);
    const Verdicts p = verdict_p(record);
    // Without an alpha the line gives its figures and no verdict, and there is nothing to warn
    // about.
    if (record.alpha) {
        const std::string alpha = line.numbers().fixed(*record.alpha, 2, true);
        const bool stated = significant(p.stated, *record.alpha);
        line.add(filled(stated ? style.significant : style.not_significant, alpha));
        // Compares decisions and not p values. At alpha 0.05 a stated p of 0.048 against a
        // reported 0.052 sets the warning, while 0.012 against 0.020 does not. The line itself
        // keeps the verdict of the p it prints.
        if (stated != significant(p.reported, *record.alpha))
            result.warning = filled(style.verdicts_differ, alpha);
    }
    // Joining comes after the verdict was added, so the verdict is the last piece before the
    // closing mark.
    result.line = line.joined() + style.end;
    result.effect = line.effect();
    result.note = line_note(record, style);
    return result;
}

}  // namespace workbench
