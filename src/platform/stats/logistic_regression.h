#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <variant>
#include <vector>

#include "platform/stats/regression_design.h"
#include "platform/stats/test_outcome.h"

namespace stats {

// A logistic regression of a 0/1 outcome, fitted by iteratively reweighted
// least squares until the deviance changes by less than 1e-12 of itself
// (at most 50 steps).
struct LogisticFit {
    std::vector<Term> terms;
    // The intercept first; Wald z tests; `interval` bounds the coefficient.
    std::vector<Coefficient> coefficients;
    // e^b and e^interval of each coefficient.
    std::vector<double> odds_ratios;
    std::vector<ValueInterval> odds_ratio_intervals;
    double null_deviance = 0;
    double residual_deviance = 0;
    double aic = 0;
    TestOutcome likelihood_ratio;  // "χ²": null minus residual deviance, p − 1 df
    std::size_t model_df = 0;
    double mcfadden = 0;
    double nagelkerke = 0;
    // Observed 0 predicted 0, observed 0 predicted 1, observed 1 predicted
    // 0, observed 1 predicted 1, predicting 1 where the fitted probability
    // is at least 0.5.
    std::array<std::size_t, 4> classification{};
    int iterations = 0;
    std::vector<TermTest> term_tests;
    std::vector<double> fitted;  // probabilities
};

std::variant<LogisticFit, ModelRefusal> logistic_regression(std::span<const double> outcome,
                                                            std::span<const Predictor> predictors,
                                                            double confidence);

}  // namespace stats
