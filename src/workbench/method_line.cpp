#include "workbench/method_line.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/stats/kolmogorov.h"
#include "platform/stats/mid_rank_tests.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

std::string number(double value, const platform::NumberCulture& culture) {
    return culture.format_general(platform::round_to_four_places(value));
}

std::string degrees(std::size_t count) {
    return std::to_string(count) +
           std::string(count == 1 ? texts::kMethodDegreeOfFreedom : texts::kMethodDegreesOfFreedom);
}

std::size_t total_size(const DataValues& data) {
    std::size_t total = 0;
    for (std::span<const double> values : data) total += values.size();
    return total;
}

// Where p came from.
std::string source(Method method, const DataValues& data, const stats::TestOutcome& outcome) {
    const std::size_t first = data.empty() ? 0 : data[0].size();
    const std::size_t groups = data.size();
    const std::size_t total = total_size(data);
    switch (method) {
        case Method::ZTest:
            return std::string(texts::kMethodStandardNormal);
        case Method::SignTest:
            return std::string(texts::kMethodBinomial);
        case Method::KolmogorovSmirnov:
            if (first <= stats::kKolmogorovExactLimit)
                return std::string(texts::kMethodKolmogorovExactStart) + std::to_string(first);
            return std::string(texts::kMethodKolmogorovAsymptotic);
        case Method::StudentT:
            return std::string(texts::kMethodStudentStart) + degrees(total - 2);
        case Method::PairedT:
            return std::string(texts::kMethodStudentStart) + degrees(first - 1);
        case Method::OneWayAnova:
            return std::string(texts::kMethodFisherStart) + std::to_string(groups - 1) +
                   std::string(texts::kMethodAnd) + degrees(total - groups);
        case Method::Regression:
            return std::string(texts::kMethodFisherStart) + "1" + std::string(texts::kMethodAnd) +
                   degrees(first - 2);
        case Method::Pearson:
            return std::string(texts::kMethodPearsonStart) + degrees(first - 2) +
                   std::string(texts::kMethodPearsonEnd);
        case Method::KruskalWallis:
            return std::string(texts::kMethodChiSquareStart) + degrees(groups - 1) +
                   std::string(texts::kMethodNoTieCorrection);
        case Method::MannWhitney:
        case Method::Wilcoxon:
        case Method::Spearman:
        case Method::Kendall:
            break;
    }
    if (outcome.null_distribution == stats::NullDistributionKind::Discrete)
        return std::string(texts::kMethodExactStart) + outcome.statistic_name +
               std::string(texts::kMethodExactEnd);
    return std::string(texts::kMethodNormalApproximation);
}

// How the rank test ranked its ties; empty for the other tests.
std::string_view ranking(Method method) {
    switch (method) {
        case Method::MannWhitney:
            return texts::kMethodMannWhitneyRanks;
        case Method::Wilcoxon:
            return texts::kMethodWilcoxonRanks;
        case Method::KruskalWallis:
        case Method::Spearman:
            return texts::kMethodInTurnRanks;
        case Method::Kendall:
            return texts::kMethodKendallPairs;
        default:
            return {};
    }
}

// What the ties are, and the textbook test that takes them into account.
struct TieReport {
    bool tied = false;
    std::string counts;
    std::string_view textbook;
    std::optional<stats::TestOutcome> figure;
};

// The selected sets as the method line reads them: in data order, and in
// total order where a tie count needs them.
struct Sets {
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
TieReport paired_ties(const Sets& sets) {
    const std::span<const double> a = sets.values[0];
    const std::span<const double> b = sets.values[1];
    const stats::DifferenceTies ties = stats::difference_ties(a, b);
    TieReport report{ties.zeros > 0 || ties.tied > 0,
                     std::to_string(ties.zeros) + std::string(texts::kMethodZeroDifferences) +
                         std::to_string(ties.tied) + std::string(texts::kMethodTiedDifferences),
                     texts::kMethodWilcoxonTextbook, std::nullopt};
    if (report.tied) report.figure = stats::wilcoxon_mid_rank(a, b);
    return report;
}

TieReport correlation_ties(Method method, const Sets& sets) {
    const std::size_t tied_x = sets.tied_in(0);
    const std::size_t tied_y = sets.tied_in(1);
    const bool spearman = method == Method::Spearman;
    TieReport report{tied_x > 0 || tied_y > 0,
                     std::to_string(tied_x) + std::string(texts::kMethodTiedInFirst) +
                         std::to_string(tied_y) + std::string(texts::kMethodTiedInSecond),
                     spearman ? texts::kMethodSpearmanTextbook : texts::kMethodKendallTextbook,
                     std::nullopt};
    if (!report.tied) return report;
    const std::span<const double> x = sets.values[0];
    const std::span<const double> y = sets.values[1];
    const std::span<const double> sorted_x = sets.sorted(0);
    const std::span<const double> sorted_y = sets.sorted(1);
    report.figure = spearman ? stats::spearman_mid_rank(x, y, sorted_x, sorted_y)
                             : stats::kendall_tau_b(x, y, sorted_x, sorted_y);
    return report;
}

TieReport pooled_ties(Method method, const Sets& sets) {
    const std::vector<std::span<const double>> sorted = sets.all_sorted();
    const std::size_t tied = stats::pooled_tied_value_count(sorted);
    const bool mann_whitney = method == Method::MannWhitney;
    TieReport report{
        tied > 0,
        std::to_string(tied) + std::string(texts::kMethodTiedOf) +
            std::to_string(total_size(sets.values)) + std::string(texts::kMethodTiedValues),
        mann_whitney ? texts::kMethodMidRanks : texts::kMethodKruskalTextbook, std::nullopt};
    if (!report.tied) return report;
    report.figure = mann_whitney ? stats::mann_whitney_mid_rank_of_sorted(sorted[0], sorted[1])
                                 : stats::kruskal_wallis_mid_rank_of_sorted(sorted);
    return report;
}

std::optional<TieReport> ties_of(Method method, const Sets& sets) {
    if (sets.values.size() < 2) return std::nullopt;
    switch (method) {
        case Method::MannWhitney:
        case Method::KruskalWallis:
            return pooled_ties(method, sets);
        case Method::Wilcoxon:
            return paired_ties(sets);
        case Method::Spearman:
        case Method::Kendall:
            return correlation_ties(method, sets);
        default:
            return std::nullopt;
    }
}

std::string ties_sentence(const TieReport& ties, const platform::NumberCulture& culture) {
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
    if (std::isnan(ties.figure->p)) {
        sentence += texts::kMethodSentenceEnd;
        sentence += texts::kMethodNotDefined;
    }
    return sentence;
}

}  // namespace

MethodNote method_note(Method method, std::string_view title, const DataValues& data,
                       const SortedValues& sorted, const SortedAlready& sorted_already,
                       const stats::TestOutcome& outcome, const platform::NumberCulture& culture) {
    MethodNote note{std::string(title), std::nullopt};
    std::string& line = note.line;
    line += texts::kMethodTitleEnd;
    line += source(method, data, outcome);
    if (const std::string_view ranks = ranking(method); !ranks.empty()) {
        line += texts::kMethodSentenceEnd;
        line += ranks;
    }
    if (const std::optional<TieReport> ties = ties_of(method, Sets{data, sorted, sorted_already})) {
        line += texts::kMethodSentenceEnd;
        line += ties_sentence(*ties, culture);
        note.tie_corrected = ties->figure;
    }
    line += '.';
    return note;
}

std::string method_line(Method method, std::string_view title, const DataValues& data,
                        const SortedValues& sorted, const SortedAlready& sorted_already,
                        const stats::TestOutcome& outcome, const platform::NumberCulture& culture) {
    return method_note(method, title, data, sorted, sorted_already, outcome, culture).line;
}

std::vector<std::size_t> degrees_of_freedom(Method method, const DataValues& data) {
    const std::size_t first = data.empty() ? 0 : data[0].size();
    const std::size_t groups = data.size();
    const std::size_t total = total_size(data);
    switch (method) {
        case Method::StudentT:
            return {total - 2};
        case Method::PairedT:
            return {first - 1};
        case Method::OneWayAnova:
            return {groups - 1, total - groups};
        case Method::Regression:
            return {1, first - 2};
        case Method::Pearson:
            return {first - 2};
        case Method::KruskalWallis:
            return {groups - 1};
        default:
            return {};
    }
}

std::string_view runner_of(Method method) {
    const WorkbenchTest* test = find_test(method);
    return test ? test->runner : std::string_view();
}

std::string two_by_two_method_line() {
    return std::string(texts::kChiSquareTitle) + std::string(texts::kMethodTitleEnd) +
           std::string(texts::kMethodChiSquareTable) + '.';
}

}  // namespace workbench
