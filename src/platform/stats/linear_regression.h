#pragma once

#include <optional>
#include <span>

#include "platform/stats/one_way_anova.h"
#include "platform/stats/test_outcome.h"

namespace stats {

// Ordinary least squares of y on x: y = intercept + slope·x.
struct LinearRegressionResult {
    EstimatedValue intercept;
    EstimatedValue slope;
    double r_squared = 0;
    AnovaTable table;    // fit 1, residual n - 2, total n - 1
    TestOutcome f_test;  // "F", right-tailed, Fisher F(1, n - 2)
};

// Refuses unequal lengths and fewer than three pairs.
std::optional<LinearRegressionResult> linear_regression(std::span<const double> x,
                                                        std::span<const double> y);

}  // namespace stats
