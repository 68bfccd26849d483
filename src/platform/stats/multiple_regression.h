#pragma once

#include <span>
#include <variant>
#include <vector>

#include "platform/stats/one_way_anova.h"
#include "platform/stats/regression_design.h"
#include "platform/stats/test_outcome.h"

namespace stats {

// Ordinary least squares of y on several predictors with an intercept.
struct MultipleRegressionFit {
    std::vector<Term> terms;
    // The intercept first, then each term's columns in order; t tests with
    // n − p degrees of freedom.
    std::vector<Coefficient> coefficients;
    double r_squared = 0;
    double adjusted_r_squared = 0;
    double residual_standard_error = 0;
    AnovaTable table;    // regression p − 1, residual n − p, total n − 1
    TestOutcome f_test;  // "F", right-tailed
    // The (generalised) variance inflation factor of each term, from the
    // correlations of the coefficients: det(R₁₁)·det(R₂₂)/det(R); empty with
    // one term.
    std::vector<double> inflation;
    // Dropping each term in turn.
    std::vector<TermTest> term_tests;
    std::vector<double> fitted;
    std::vector<double> residuals;
};

// `confidence` is the level of the coefficients' intervals (0.95).
std::variant<MultipleRegressionFit, ModelRefusal> multiple_regression(
    std::span<const double> y, std::span<const Predictor> predictors, double confidence);

// The generalised inflation factor of each term from the correlations of
// the slopes (row-major, `slopes` of them).
std::vector<double> inflation_factors(const std::vector<Term>& terms,
                                      std::span<const double> correlations, std::size_t slopes);

}  // namespace stats
