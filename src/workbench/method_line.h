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

// The tie report of a rank test's method line: what its ties are, and the
// textbook figure with mid-ranks and the tie correction.
enum class TieReport { None, MannWhitney, Wilcoxon, KruskalWallis, Spearman, Kendall };

// How a test finds its p, as its method line says it; each test's
// definition holds its own.
struct Method {
    // Where p came from, for a p from a named distribution (see the
    // sentences below); null when p is exact or a normal approximation, as
    // the outcome says.
    std::string (*source)(const DataValues& data) = nullptr;
    // The degrees of freedom of that distribution (one for t and chi-square,
    // two for F); null for an exact, binomial or normal p.
    std::vector<std::size_t> (*degrees)(const DataValues& data) = nullptr;
    // How the rank test ranked its ties; empty for the other tests.
    std::string_view ranking;
    TieReport ties = TieReport::None;
};

// The pieces a definition says where p came from with.
std::size_t first_size(const DataValues& data);
std::size_t total_size(const DataValues& data);
std::string standard_normal_source();
std::string binomial_source();
// Exact below the size the exact distribution is computed for.
std::string kolmogorov_source(std::size_t size);
std::string student_source(std::size_t degrees);
std::string fisher_source(std::size_t first_degrees, std::size_t second_degrees);
// Student's t of the correlation.
std::string pearson_source(std::size_t degrees);
std::string chi_square_source(std::size_t degrees);

// One line for one run, shown beside its report: where p came from (an
// exact null distribution, a named distribution, or a normal or chi-square
// approximation), for the rank tests how ties were ranked, and, when the data
// hold ties, the textbook figure with mid-ranks and the tie correction.
// `data` are the selected data sets as the runner read them, `sorted` the
// same in total order, `outcome` what its test delivered.
std::string method_line(const Method& method, std::string_view title, const DataValues& data,
                        const SortedValues& sorted, const SortedAlready& sorted_already,
                        const stats::TestOutcome& outcome, const platform::NumberCulture& culture);

// The method line with the figures it states, for the run's record.
struct MethodNote {
    std::string line;
    // The textbook figure with mid-ranks and the tie correction; none when
    // the data hold no ties or the test ranks none.
    std::optional<stats::TestOutcome> tie_corrected;
};
MethodNote method_note(const Method& method, std::string_view title, const DataValues& data,
                       const SortedValues& sorted, const SortedAlready& sorted_already,
                       const stats::TestOutcome& outcome, const platform::NumberCulture& culture);

// The degrees of freedom of the distribution p comes from; empty for an
// exact, binomial or normal p.
std::vector<std::size_t> degrees_of_freedom(const Method& method, const DataValues& data);

// The same for the two-by-two table.
std::string two_by_two_method_line();

}  // namespace workbench
