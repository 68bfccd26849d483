/*
 * Turns an outcome and its predictors into the columns of a regression, or returns the first
 * reason found against it. regression_design checks the lengths and finiteness of all sets before
 * it builds anything, then adds one term per predictor, and tests the row count last because that
 * depends on the number of columns. A numeric column views the caller's values, so these must
 * outlive the design; a category's columns view indicators that the design owns.
 */
#include "platform/stats/regression_design.h"

#include <algorithm>
#include <cmath>

#include "platform/stats/distributions.h"

namespace stats {
namespace {

bool all_finite(std::span<const double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::optional<ModelRefusal> check_set(std::span<const double> values, std::size_t rows,
                                      std::size_t set) {
    if (values.size() != rows) return ModelRefusal{.problem = ModelProblem::UnequalLengths, .set = set};
    if (!all_finite(values)) return ModelRefusal{.problem = ModelProblem::NotFinite, .set = set};
    return std::nullopt;
}

// The category's codes, ascending, or why they are none.
std::variant<std::vector<double>, ModelRefusal> levels_of(std::span<const double> codes,
                                                          std::size_t set) {
    std::vector<double> levels(codes.begin(), codes.end());
    for (double code : levels) {
        // Only whole numbers equal their floor, so 2.5 is refused and -1 passes. An infinity would
        // pass too, but check_set has already refused it.
        if (code != std::floor(code))
            return ModelRefusal{.problem = ModelProblem::NotWholeCode, .set = set, .value = code};
    }
    // unique removes only neighbouring duplicates, so the sort must come first; it also puts the
    // reference code at levels[0].
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    if (levels.size() < 2) return ModelRefusal{.problem = ModelProblem::OneLevel, .set = set};
    return levels;
}

}  // namespace

Columns Design::without(std::size_t term) const {
    Columns kept;
    const Term& dropped = terms[term];
    for (std::size_t j = 0; j < columns.size(); ++j) {
        if (j < dropped.first_column || j >= dropped.first_column + dropped.columns)
            kept.push_back(columns[j]);
    }
    return kept;
}

std::size_t set_of_column(const Design& design, std::size_t column) {
    for (std::size_t t = 0; t < design.terms.size(); ++t) {
        const Term& term = design.terms[t];
        // Terms count from 0 but sets from 1, the outcome being set 0, hence t + 1.
        if (column >= term.first_column && column < term.first_column + term.columns) return t + 1;
    }
    return design.terms.size();
}

std::variant<Design, ModelRefusal> regression_design(std::span<const double> outcome,
                                                     std::span<const Predictor> predictors) {
    const std::size_t rows = outcome.size();
    if (auto refused = check_set(outcome, rows, 0)) return *refused;
    for (std::size_t i = 0; i < predictors.size(); ++i) {
        if (auto refused = check_set(predictors[i].values, rows, i + 1)) return *refused;
    }
    Design design;
    design.rows = rows;
    for (std::size_t i = 0; i < predictors.size(); ++i) {
        Term term;
        term.first_column = design.columns.size();
        term.categorical = predictors[i].categorical;
        if (!term.categorical) {
            design.columns.push_back(predictors[i].values);
            design.terms.push_back(std::move(term));
            continue;
        }
        auto levels = levels_of(predictors[i].values, i + 1);
        if (auto* refused = std::get_if<ModelRefusal>(&levels)) return *refused;
        term.levels = std::move(std::get<std::vector<double>>(levels));
        // Codes {1, 2, 5} give two columns, for 2 and 5; a row with code 1 is 0 in both. A third
        // indicator would make them add up to the intercept's column.
        term.columns = term.levels.size() - 1;
        for (std::size_t l = 1; l < term.levels.size(); ++l) {
            std::vector<double> indicator(rows);
            for (std::size_t r = 0; r < rows; ++r)
                indicator[r] = predictors[i].values[r] == term.levels[l] ? 1.0 : 0.0;
            design.indicators.push_back(std::move(indicator));
        }
        design.terms.push_back(std::move(term));
        // Empty places for now, so that the next term's first_column comes out right.
        design.columns.resize(design.columns.size() + design.terms.back().columns);
    }
    // The indicators are views only once none of them moves any more.
    std::size_t next = 0;
    for (const Term& term : design.terms) {
        if (!term.categorical) continue;
        for (std::size_t c = 0; c < term.columns; ++c)
            design.columns[term.first_column + c] = design.indicators[next++];
    }
    // One numeric predictor and a category of three codes make 3 columns and, with the intercept,
    // 4 coefficients, so 6 rows are needed.
    const std::size_t needed = design.coefficients() + 2;
    if (rows < needed)
        return ModelRefusal{.problem = ModelProblem::TooFewObservations, .needed = needed};
    return design;
}

double two_sided_p(double statistic, double degrees) {
    const double magnitude = std::fabs(statistic);
    if (std::isnan(magnitude)) return magnitude;
    const Tails tails =
        degrees > 0 ? student_t_tails(magnitude, degrees) : normal_tails(magnitude);
    // The upper tail at the magnitude is doubled to cover both sides; the cap keeps rounding from
    // carrying p past 1 when the statistic is near 0.
    return std::min(1.0, 2.0 * tails.at_least);
}

}  // namespace stats
