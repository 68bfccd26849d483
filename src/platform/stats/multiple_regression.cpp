#include "platform/stats/multiple_regression.h"

#include <cmath>

#include "platform/stats/distributions.h"
#include "platform/stats/f_test.h"

namespace stats {
namespace {

// The determinant of a small symmetric positive definite matrix by
// Cholesky; 0 when it is not positive definite.
double spd_determinant(std::vector<long double> a, std::size_t n) {
    long double determinant = 1;
    for (std::size_t j = 0; j < n; ++j) {
        long double d = a[j * n + j];
        for (std::size_t k = 0; k < j; ++k) d -= a[j * n + k] * a[j * n + k];
        if (!(d > 0)) return 0;
        const long double root = std::sqrt(d);
        a[j * n + j] = root;
        determinant *= d;
        for (std::size_t i = j + 1; i < n; ++i) {
            long double s = a[i * n + j];
            for (std::size_t k = 0; k < j; ++k) s -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = s / root;
        }
    }
    return static_cast<double>(determinant);
}

// The correlations among the chosen coefficients.
double correlation_determinant(std::span<const double> covariance, std::size_t size,
                               const std::vector<std::size_t>& chosen) {
    const std::size_t n = chosen.size();
    if (n == 0) return 1;
    std::vector<long double> r(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            const double cij = covariance[chosen[i] * size + chosen[j]];
            const double cii = covariance[chosen[i] * size + chosen[i]];
            const double cjj = covariance[chosen[j] * size + chosen[j]];
            r[i * n + j] = cij / std::sqrt(static_cast<long double>(cii) * cjj);
        }
    }
    return spd_determinant(std::move(r), n);
}

double residual_sum(const Columns& columns, std::span<const double> y) {
    return least_squares(columns, y).residual_sum_of_squares;
}

}  // namespace

std::vector<double> inflation_factors(const std::vector<Term>& terms,
                                      std::span<const double> covariance, std::size_t size) {
    std::vector<double> factors;
    if (terms.size() < 2) return factors;
    std::vector<std::size_t> all;
    for (std::size_t c = 1; c < size; ++c) all.push_back(c);
    const double whole = correlation_determinant(covariance, size, all);
    for (const Term& term : terms) {
        std::vector<std::size_t> inside, outside;
        for (std::size_t c = 1; c < size; ++c) {
            const std::size_t column = c - 1;
            const bool in = column >= term.first_column && column < term.first_column + term.columns;
            (in ? inside : outside).push_back(c);
        }
        factors.push_back(correlation_determinant(covariance, size, inside) *
                          correlation_determinant(covariance, size, outside) / whole);
    }
    return factors;
}

std::variant<MultipleRegressionFit, ModelRefusal> multiple_regression(
    std::span<const double> y, std::span<const Predictor> predictors, double confidence) {
    auto designed = regression_design(y, predictors);
    if (auto* refused = std::get_if<ModelRefusal>(&designed)) return *refused;
    const Design& design = std::get<Design>(designed);
    const LeastSquaresFit fit = least_squares(design.columns, y);
    if (fit.aliased_column)
        return ModelRefusal{.problem = ModelProblem::Aliased,
                            .set = set_of_column(design, *fit.aliased_column)};

    const std::size_t n = design.rows;
    const std::size_t p = fit.size();
    const auto residual_df = static_cast<double>(n - p);
    MultipleRegressionFit result;
    result.terms = design.terms;
    const double rss = fit.residual_sum_of_squares;
    const double sigma_squared = rss / residual_df;
    const double critical = student_t_upper_quantile((1.0 - confidence) / 2.0, residual_df);
    for (std::size_t j = 0; j < p; ++j) {
        Coefficient c;
        c.intercept = j == 0;
        if (j > 0) {
            c.term = set_of_column(design, j - 1) - 1;
            const Term& term = design.terms[c.term];
            if (term.categorical) c.level = term.levels[j - term.first_column];
        }
        c.estimate = fit.coefficients[j];
        c.standard_error = std::sqrt(sigma_squared * fit.covariance(j, j));
        c.statistic = c.estimate / c.standard_error;
        c.p = two_sided_p(c.statistic, residual_df);
        c.interval = {c.estimate - critical * c.standard_error,
                      c.estimate + critical * c.standard_error};
        result.coefficients.push_back(c);
    }
    const double tss = least_squares({}, y).residual_sum_of_squares;
    const auto model_df = static_cast<std::int64_t>(p - 1);
    result.table.fit = {model_df, tss - rss};
    result.table.residual = {static_cast<std::int64_t>(n - p), rss};
    result.table.total = {static_cast<std::int64_t>(n - 1), tss};
    result.r_squared = 1.0 - rss / tss;
    result.adjusted_r_squared =
        1.0 - (rss / residual_df) / (tss / static_cast<double>(n - 1));
    result.residual_standard_error = std::sqrt(sigma_squared);
    result.f_test = right_tailed_f_test(((tss - rss) / static_cast<double>(model_df)) / sigma_squared,
                                        static_cast<double>(model_df), residual_df);

    std::vector<double> covariance(fit.unscaled_covariance);
    for (double& c : covariance) c *= sigma_squared;
    result.inflation = inflation_factors(design.terms, covariance, p);
    for (std::size_t t = 0; t < design.terms.size(); ++t) {
        TermTest test{.term = t, .degrees_of_freedom = design.terms[t].columns};
        test.statistic = static_cast<double>(n) * std::log(residual_sum(design.without(t), y) / rss);
        test.p = chi_squared_tails(test.statistic, static_cast<double>(test.degrees_of_freedom))
                     .at_least;
        result.term_tests.push_back(test);
    }
    result.fitted = fitted_values(design.columns, fit.coefficients, n);
    result.residuals.resize(n);
    for (std::size_t i = 0; i < n; ++i) result.residuals[i] = y[i] - result.fitted[i];
    return result;
}

}  // namespace stats
