#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace workbench {

// The figures of a multiple linear or a logistic regression's report, and
// what its plots need to draw the model again over the data sets (the
// coefficients and each predictor's codes).
struct RegressionRecord {
    bool logistic = false;
    std::size_t observations = 0;
    // Of each coefficient, the intercept first; a category's indicators are
    // named "name=code".
    std::vector<std::string> names;
    std::vector<double> estimates, standard_errors, statistics, p_values;
    // Of each predictor: whether it holds codes, and its codes, lowest first.
    std::vector<bool> categorical;
    std::vector<std::vector<double>> levels;
    // Of each predictor, as the report gives them; empty where there is none.
    std::vector<double> inflation;
    std::vector<double> likelihood_ratio, likelihood_ratio_p;
    // The linear model.
    double r_squared = 0, adjusted_r_squared = 0, f = 0, f_p = 0;
    // The logistic model.
    double null_deviance = 0, residual_deviance = 0, chi_square = 0, chi_square_p = 0;
    double nagelkerke = 0;
    int iterations = 0;
};

}  // namespace workbench
