/*
 * Fits y on the design columns by least squares and builds the regression's figures from that fit
 * and from refits on fewer columns: one with no slopes gives the total sum of squares, and one
 * without a given term gives that term's test. The design comes first and can refuse; an aliased
 * column also ends in a refusal, before any statistic is computed. Standard errors and ratios of
 * sums of squares have a second path through square roots, for data whose squares leave the double
 * range.
 */
#include "platform/stats/multiple_regression.h"

#include <cmath>

#include "platform/stats/distributions.h"
#include "platform/stats/f_test.h"

namespace stats {
namespace {

// The determinant of a small symmetric positive definite matrix by
// Cholesky; 0 when it is not positive definite.
double spd_determinant(std::vector<long double> a, std::size_t n) {
    // The determinant is the product of the pivots d, the squares of the factor's diagonal,
    // gathered while the factor overwrites the lower triangle; the upper one is not read. For the
    // rows (1, 0.6) and (0.6, 1) the pivots are 1 and 1 - 0.36 = 0.64, so the result is 0.64.
    long double determinant = 1;
    for (std::size_t j = 0; j < n; ++j) {
        long double d = a[j * n + j];
        for (std::size_t k = 0; k < j; ++k) d -= a[j * n + k] * a[j * n + k];
        // The negated test also catches a NaN pivot, which a plain d <= 0 would let through to the
        // square root.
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

// The determinant of the correlations among the chosen slopes.
double correlation_determinant(std::span<const double> correlations, std::size_t size,
                               const std::vector<std::size_t>& chosen) {
    const std::size_t n = chosen.size();
    // An empty matrix has determinant 1, which leaves the product it enters unchanged.
    if (n == 0) return 1;
    std::vector<long double> r(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) r[i * n + j] = correlations[chosen[i] * size + chosen[j]];
    return spd_determinant(std::move(r), n);
}

// σ·√((X'X)⁻¹)ⱼⱼ, from the roots where σ² or the entry is not representable
// (data near the edges of the double range).
double standard_error(const LeastSquaresFit& fit, std::size_t j, double residual_df) {
    const double direct = std::sqrt(fit.residual_sum_of_squares / residual_df * fit.covariance(j, j));
    // Zero is turned away too, because a product that underflowed cannot be told from an exact fit
    // here; the roots settle which it was.
    if (std::isfinite(direct) && direct > 0) return direct;
    return fit.residual_root / std::sqrt(residual_df) * fit.unit_errors[j];
}

// RSS of one fit over that of another, likewise.
double squares_ratio(const LeastSquaresFit& numerator, const LeastSquaresFit& denominator) {
    const double direct = numerator.residual_sum_of_squares / denominator.residual_sum_of_squares;
    if (std::isfinite(direct)) return direct;
    // Dividing before squaring keeps the intermediate values in range where both sums of squares
    // overflow or both vanish.
    const double roots = numerator.residual_root / denominator.residual_root;
    return roots * roots;
}

}  // namespace

std::vector<double> inflation_factors(const std::vector<Term>& terms,
                                      std::span<const double> correlations, std::size_t slopes) {
    std::vector<double> factors;
    if (terms.size() < 2) return factors;
    std::vector<std::size_t> all;
    for (std::size_t c = 0; c < slopes; ++c) all.push_back(c);
    const double whole = correlation_determinant(correlations, slopes, all);
    for (const Term& term : terms) {
        std::vector<std::size_t> inside, outside;
        for (std::size_t c = 0; c < slopes; ++c) {
            const bool in = c >= term.first_column && c < term.first_column + term.columns;
            (in ? inside : outside).push_back(c);
        }
        // With two single-column terms whose slopes correlate at 0.6, both partial determinants
        // are 1 and the whole is 0.64, so each factor is 1 / 0.64 = 1.5625.
        factors.push_back(correlation_determinant(correlations, slopes, inside) *
                          correlation_determinant(correlations, slopes, outside) / whole);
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
    // p counts the intercept, which least_squares adds itself, so the design's columns are the p -
    // 1 slopes and coefficient j belongs to column j - 1.
    const std::size_t p = fit.size();
    const auto residual_df = static_cast<double>(n - p);
    MultipleRegressionFit result;
    result.terms = design.terms;
    const double rss = fit.residual_sum_of_squares;
    const double critical = student_t_upper_quantile((1.0 - confidence) / 2.0, residual_df);
    for (std::size_t j = 0; j < p; ++j) {
        Coefficient c;
        c.intercept = j == 0;
        if (j > 0) {
            // Set numbers run one above term indexes, hence the second subtraction.
            c.term = set_of_column(design, j - 1) - 1;
            const Term& term = design.terms[c.term];
            // The slope's column is j - 1, so this index is one past its place within the term:
            // levels[0] has no coefficient and serves as the reference. With first_column 2,
            // coefficient 3 takes levels[1].
            if (term.categorical) c.level = term.levels[j - term.first_column];
        }
        c.estimate = fit.coefficients[j];
        c.standard_error = standard_error(fit, j, residual_df);
        c.statistic = c.estimate / c.standard_error;
        c.p = two_sided_p(c.statistic, residual_df);
        c.interval = {c.estimate - critical * c.standard_error,
                      c.estimate + critical * c.standard_error};
        result.coefficients.push_back(c);
    }
    // With no columns only the intercept is fitted, so the residual sum of squares is the one
    // about the mean of y.
    const LeastSquaresFit total = least_squares({}, y);
    const double tss = total.residual_sum_of_squares;
    const auto model_df = static_cast<std::int64_t>(p - 1);
    result.table.fit = {model_df, tss - rss};
    result.table.residual = {static_cast<std::int64_t>(n - p), rss};
    result.table.total = {static_cast<std::int64_t>(n - 1), tss};
    const double unexplained = squares_ratio(fit, total);
    result.r_squared = 1.0 - unexplained;
    result.adjusted_r_squared =
        1.0 - unexplained * static_cast<double>(n - 1) / residual_df;
    result.residual_standard_error = fit.residual_root / std::sqrt(residual_df);
    // F is formed from the unexplained share, as the total cancels out of the two mean squares.
    // With a share of 0.25, 2 model and 12 residual degrees of freedom it is (0.75 / 2) / (0.25 /
    // 12) = 18.
    result.f_test = right_tailed_f_test(
        ((1.0 - unexplained) / static_cast<double>(model_df)) / (unexplained / residual_df),
        static_cast<double>(model_df), residual_df);

    result.inflation = inflation_factors(design.terms, fit.slope_correlations, p - 1);
    for (std::size_t t = 0; t < design.terms.size(); ++t) {
        TermTest test{.term = t, .degrees_of_freedom = design.terms[t].columns};
        // A likelihood-ratio test: the model is refitted without the term, and n times the log of
        // the growth in residual sum of squares is compared with chi-square on the term's column
        // count. For n = 20 and a ratio of 1.5 this is about 8.11.
        test.statistic = static_cast<double>(n) *
                         std::log(squares_ratio(least_squares(design.without(t), y), fit));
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
