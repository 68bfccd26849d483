#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/stats/least_squares.h"
#include "platform/stats/test_outcome.h"

namespace stats {

// One explanatory variable of a regression: numbers, or whole-number codes
// of a category.
struct Predictor {
    std::span<const double> values;
    bool categorical = false;
};

// A predictor in the design: one column, or for a category one indicator
// column for each code but the lowest (which the others are against).
struct Term {
    std::size_t first_column = 0;
    std::size_t columns = 1;
    bool categorical = false;
    std::vector<double> levels;  // a category's codes, ascending; levels[0] is the reference
};

// Why a model is not fitted. `set` counts the outcome as 0 and the
// predictors from 1.
enum class ModelProblem {
    UnequalLengths,      // set differs in length from the outcome
    TooFewObservations,  // fewer than `needed` values
    NotFinite,           // set holds NaN or an infinity
    OutcomeNotBinary,    // the outcome holds `value`, neither 0 nor 1
    OutcomeConstant,     // every outcome is the same
    NotWholeCode,        // the category set holds `value`, no whole number
    OneLevel,            // the category set holds one code only
    Aliased,             // set is spanned by the intercept and the sets before it
    // The predictors foretell every outcome; `set` names one that does so
    // alone, 0 when only several together do.
    CompleteSeparation,
    // They foretell some outcomes exactly; `set` likewise, `level` the code
    // of a category through which it does.
    QuasiSeparation,
    NoConvergence,       // the iterations found no maximum
};

struct ModelRefusal {
    ModelProblem problem = ModelProblem::TooFewObservations;
    std::size_t set = 0;
    std::size_t needed = 0;
    double value = 0;
    // Separation through one category's code alone: that code.
    bool at_level = false;
    double level = 0;
};

struct Design {
    std::vector<Term> terms;
    Columns columns;
    std::size_t rows = 0;
    // The indicator columns' values, which `columns` views.
    std::vector<std::vector<double>> indicators;

    std::size_t coefficients() const { return columns.size() + 1; }
    // The columns without those of one term.
    Columns without(std::size_t term) const;
};

// A coefficient as the reports print it; `statistic` is t or Wald z.
struct Coefficient {
    std::size_t term = 0;  // index into the terms; the intercept has none
    bool intercept = false;
    double level = 0;      // a category's code that its indicator marks
    double estimate = 0;
    double standard_error = 0;
    double statistic = 0;
    double p = 0;
    ValueInterval interval;  // at the confidence asked for
};

// The likelihood-ratio test of dropping one term from the model; for a
// linear model the statistic is n·ln(RSS without / RSS with).
struct TermTest {
    std::size_t term = 0;
    std::size_t degrees_of_freedom = 1;
    double statistic = 0;
    double p = 0;
};

// The checks every regression makes of its sets, in the order given above,
// then the design; the aliasing check is the fit's.
std::variant<Design, ModelRefusal> regression_design(std::span<const double> outcome,
                                                     std::span<const Predictor> predictors);

// Both tails of |statistic| for Student's t (degrees > 0) or the normal.
double two_sided_p(double statistic, double degrees);

// The set of the term holding a column, counted as ModelRefusal counts them.
std::size_t set_of_column(const Design& design, std::size_t column);

}  // namespace stats
