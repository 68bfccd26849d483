#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_culture.h"
#include "platform/stats/test_outcome.h"

namespace workbench {

// The values of the selected data sets, in selection order.
using DataValues = std::vector<std::span<const double>>;

// The selected data set at an index, its values in total order: the run's
// own sorted copy, made on first use.
using SortedValues = std::function<std::span<const double>(std::size_t)>;
// Whether the run holds that sorted copy already: a tie count then reads it
// instead of going over the values.
using SortedAlready = std::function<bool(std::size_t)>;

// The tests whose p the method line explains.
enum class Method {
    ZTest,
    SignTest,
    KolmogorovSmirnov,
    StudentT,
    PairedT,
    MannWhitney,
    Wilcoxon,
    OneWayAnova,
    KruskalWallis,
    Pearson,
    Spearman,
    Kendall,
    Regression,
};

// One line for one run, shown beside its report: where p came from (an
// exact null distribution, a named distribution, or a normal or chi-square
// approximation), for the rank tests how ties were ranked, and, when the data
// hold ties, the textbook figure with mid-ranks and the tie correction.
// `data` are the selected data sets as the runner read them, `sorted` the
// same in total order, `outcome` what its test delivered.
std::string method_line(Method method, std::string_view title, const DataValues& data,
                        const SortedValues& sorted, const SortedAlready& sorted_already,
                        const stats::TestOutcome& outcome, const platform::NumberCulture& culture);

// The method line with the figures it states, for the run's record.
struct MethodNote {
    std::string line;
    // The textbook figure with mid-ranks and the tie correction; none when
    // the data hold no ties or the test ranks none.
    std::optional<stats::TestOutcome> tie_corrected;
};
MethodNote method_note(Method method, std::string_view title, const DataValues& data,
                       const SortedValues& sorted, const SortedAlready& sorted_already,
                       const stats::TestOutcome& outcome, const platform::NumberCulture& culture);

// The degrees of freedom of the distribution p comes from (one for t and
// chi-square, two for F); empty for an exact, binomial or normal p.
std::vector<std::size_t> degrees_of_freedom(Method method, const DataValues& data);

// The runner operation of the method's test ("MannWhitneyTest").
std::string_view runner_of(Method method);

// The same for the two-by-two table.
std::string two_by_two_method_line();

}  // namespace workbench
