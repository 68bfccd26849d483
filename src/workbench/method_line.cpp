/*
 * Writes the one-line account of how a run's p was found, from a title, the origin of p, a ranking
 * rule and a report on ties. method_note joins these parts and also hands back the tie-corrected
 * outcome, while method_line keeps only the text. The origin comes from the Method's own function
 * when it has one, else from the kind of null distribution in the outcome. ties_of picks the tie
 * report by the method's TieReport and ties_sentence words it. Sorted values are reached through
 * callbacks, so a sorted copy is asked for only where a tie report needs it.
 */
#include "workbench/method_line.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/stats/kolmogorov.h"
#include "platform/stats/mid_rank_tests.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

// Rounding comes before formatting, so 0.123456 reaches the culture as 0.1235; the statistic and
// the p in a ties sentence both pass through here.
std::string number(double value, const platform::NumberCulture& culture) {
    return culture.format_general(platform::round_to_four_places(value));
}

// Only a count of 1 takes the singular wording; 0 takes the plural.
std::string degrees(std::size_t count) {
    return std::to_string(count) +
           std::string(count == 1 ? texts::kMethodDegreeOfFreedom : texts::kMethodDegreesOfFreedom);
}

// Where p came from.
std::string source(const Method& method, const DataValues& data,
                   const stats::TestOutcome& outcome) {
    // The method's own function wins over the outcome, even when the outcome's null distribution
    // is discrete.
    if (method.source) return method.source(data);
    if (outcome.null_distribution == stats::NullDistributionKind::Discrete)
        return std::string(texts::kMethodExactStart) + outcome.statistic_name +
               std::string(texts::kMethodExactEnd);
    // Every kind but Discrete ends here, so a method whose p has a named distribution must set its
    // source function or the line will call p a normal approximation.
    return std::string(texts::kMethodNormalApproximation);
}

// What the ties are, and the textbook test that takes them into account.
struct Ties {
    bool tied = false;
    std::string counts;
    std::string_view textbook;
    // Empty when the data hold no ties; this is also what method_note passes on as tie_corrected.
    std::optional<stats::TestOutcome> figure;
};

// The selected sets as the method line reads them: in data order, and in
// total order where a tie count needs them.
struct Sets {
    // These refer to the caller's objects, so a Sets must not outlive the call it is built for.
    // The Ties made from it own their counts and keep no reference to it.
    const DataValues& values;
    const SortedValues& sorted;
    const SortedAlready& sorted_already;

    // A set's tied values: from its sorted copy when the run has one, else
    // by going over the values, rather than sorting them for a count.
    std::size_t tied_in(std::size_t i) const {
        return sorted_already(i) ? stats::tied_value_count_of_sorted(sorted(i))
                                 : stats::tied_value_count(values[i]);
    }

    std::vector<std::span<const double>> all_sorted() const {
        std::vector<std::span<const double>> all;
        all.reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) all.push_back(sorted(i));
        return all;
    }
};

// The textbook figures rank the data again; they are computed only for data
// with ties, the only data whose sentence shows them.
Ties paired_ties(const Sets& sets) {
    // The differences pair the two sets by position, so they need data order; the sorted copies
    // would pair the wrong values.
    const std::span<const double> a = sets.values[0];
    const std::span<const double> b = sets.values[1];
    const stats::DifferenceTies ties = stats::difference_ties(a, b);
    // A zero difference is enough to count as tied: zeros 1 and tied 0 still brings the textbook
    // figure.
    Ties report{ties.zeros > 0 || ties.tied > 0,
                std::to_string(ties.zeros) + std::string(texts::kMethodZeroDifferences) +
                    std::to_string(ties.tied) + std::string(texts::kMethodTiedDifferences),
                texts::kMethodWilcoxonTextbook, std::nullopt};
    if (report.tied) report.figure = stats::wilcoxon_mid_rank(a, b);
    return report;
}

// Each variable's ties are counted on its own, and ties in either one are enough to call for the
// textbook figure.
Ties correlation_ties(bool spearman, const Sets& sets) {
    const std::size_t tied_x = sets.tied_in(0);
    const std::size_t tied_y = sets.tied_in(1);
    Ties report{tied_x > 0 || tied_y > 0,
                std::to_string(tied_x) + std::string(texts::kMethodTiedInFirst) +
                    std::to_string(tied_y) + std::string(texts::kMethodTiedInSecond),
                spearman ? texts::kMethodSpearmanTextbook : texts::kMethodKendallTextbook,
                std::nullopt};
    // Leaving here keeps untied data from asking for sorted copies that the run may not have made
    // yet.
    if (!report.tied) return report;
    const std::span<const double> x = sets.values[0];
    const std::span<const double> y = sets.values[1];
    const std::span<const double> sorted_x = sets.sorted(0);
    const std::span<const double> sorted_y = sets.sorted(1);
    report.figure = spearman ? stats::spearman_mid_rank(x, y, sorted_x, sorted_y)
                             : stats::kendall_tau_b(x, y, sorted_x, sorted_y);
    return report;
}

// All sets go into one count, set against the size of all of them together. Unlike the correlation
// count, this one reads the sorted copies even when it then finds no ties.
Ties pooled_ties(bool mann_whitney, const Sets& sets) {
    const std::vector<std::span<const double>> sorted = sets.all_sorted();
    const std::size_t tied = stats::pooled_tied_value_count(sorted);
    Ties report{tied > 0,
                std::to_string(tied) + std::string(texts::kMethodTiedOf) +
                    std::to_string(total_size(sets.values)) + std::string(texts::kMethodTiedValues),
                mann_whitney ? texts::kMethodMidRanks : texts::kMethodKruskalTextbook,
                std::nullopt};
    if (!report.tied) return report;
    // Mann-Whitney reads the first two sets only, Kruskal-Wallis every set.
    report.figure = mann_whitney ? stats::mann_whitney_mid_rank_of_sorted(sorted[0], sorted[1])
                                 : stats::kruskal_wallis_mid_rank_of_sorted(sorted);
    return report;
}

std::optional<Ties> ties_of(TieReport kind, const Sets& sets) {
    // The reports index sets 0 and 1 without checking. With fewer than two sets the line says
    // nothing about ties, which differs from saying that there are none.
    if (sets.values.size() < 2) return std::nullopt;
    switch (kind) {
        case TieReport::MannWhitney:
            return pooled_ties(true, sets);
        case TieReport::KruskalWallis:
            return pooled_ties(false, sets);
        case TieReport::Wilcoxon:
            return paired_ties(sets);
        case TieReport::Spearman:
            return correlation_ties(true, sets);
        case TieReport::Kendall:
            return correlation_ties(false, sets);
        case TieReport::None:
            break;
    }
    return std::nullopt;
}

// The sentence is left without its closing period, which method_note adds.
std::string ties_sentence(const Ties& ties, const platform::NumberCulture& culture) {
    if (!ties.tied) return std::string(texts::kMethodNoTies);
    std::string sentence(texts::kMethodTiesStart);
    sentence += ties.counts;
    sentence += texts::kMethodTextbookStart;
    sentence += ties.textbook;
    if (!ties.figure) return sentence;
    sentence += texts::kMethodFigureStart;
    sentence += ties.figure->statistic_name + " " + number(ties.figure->statistic, culture);
    sentence += texts::kMethodFigureP;
    sentence += number(ties.figure->p, culture);
    // An undefined p is still written by number above; this adds a further sentence saying that it
    // is not defined.
    if (std::isnan(ties.figure->p)) {
        sentence += texts::kMethodSentenceEnd;
        sentence += texts::kMethodNotDefined;
    }
    return sentence;
}

}  // namespace

// An empty selection gives 0 rather than reading a first set that is not there.
std::size_t first_size(const DataValues& data) {
    return data.empty() ? 0 : data[0].size();
}

std::size_t total_size(const DataValues& data) {
    std::size_t total = 0;
    for (std::span<const double> values : data) total += values.size();
    return total;
}

std::string standard_normal_source() {
    return std::string(texts::kMethodStandardNormal);
}

std::string binomial_source() {
    return std::string(texts::kMethodBinomial);
}

std::string kolmogorov_source(std::size_t size) {
    // The limit itself still counts as exact, and only the exact wording names the size.
    if (size <= stats::kKolmogorovExactLimit)
        return std::string(texts::kMethodKolmogorovExactStart) + std::to_string(size);
    return std::string(texts::kMethodKolmogorovAsymptotic);
}

std::string student_source(std::size_t degrees_count) {
    return std::string(texts::kMethodStudentStart) + degrees(degrees_count);
}

// Only the second count carries the unit, and it alone decides singular or plural: 3 and 1 ends in
// the singular.
std::string fisher_source(std::size_t first_degrees, std::size_t second_degrees) {
    return std::string(texts::kMethodFisherStart) + std::to_string(first_degrees) +
           std::string(texts::kMethodAnd) + degrees(second_degrees);
}

std::string pearson_source(std::size_t degrees_count) {
    return std::string(texts::kMethodPearsonStart) + degrees(degrees_count) +
           std::string(texts::kMethodPearsonEnd);
}

std::string chi_square_source(std::size_t degrees_count) {
    return std::string(texts::kMethodChiSquareStart) + degrees(degrees_count);
}

MethodNote method_note(const Method& method, std::string_view title, const DataValues& data,
                       const SortedValues& sorted, const SortedAlready& sorted_already,
                       const stats::TestOutcome& outcome, const platform::NumberCulture& culture) {
    // The title is copied, so the note does not depend on the caller's text. `line` is an alias,
    // so each append below goes straight into the returned note.
    MethodNote note{std::string(title), std::nullopt};
    std::string& line = note.line;
    line += texts::kMethodTitleEnd;
    line += source(method, data, outcome);
    // Each optional part first closes the sentence before it, so any of them can be left out
    // without disturbing the punctuation.
    if (!method.ranking.empty()) {
        line += texts::kMethodSentenceEnd;
        line += method.ranking;
    }
    if (const std::optional<Ties> ties = ties_of(method.ties, Sets{data, sorted, sorted_already})) {
        line += texts::kMethodSentenceEnd;
        line += ties_sentence(*ties, culture);
        note.tie_corrected = ties->figure;
    }
    // Closes whichever part came last; the parts themselves must not end in a period.
    line += '.';
    return note;
}

std::string method_line(const Method& method, std::string_view title, const DataValues& data,
                        const SortedValues& sorted, const SortedAlready& sorted_already,
                        const stats::TestOutcome& outcome, const platform::NumberCulture& culture) {
    // Any textbook figure is computed here too and then dropped, so a caller that wants both the
    // line and the figure should call method_note once.
    return method_note(method, title, data, sorted, sorted_already, outcome, culture).line;
}

std::vector<std::size_t> degrees_of_freedom(const Method& method, const DataValues& data) {
    // A null function means that p has no degrees of freedom to state, and the empty list says so.
    if (!method.degrees) return {};
    return method.degrees(data);
}

std::string two_by_two_method_line() {
    return std::string(texts::kChiSquareTitle) + std::string(texts::kMethodTitleEnd) +
           std::string(texts::kMethodChiSquareTable) + '.';
}

}  // namespace workbench
