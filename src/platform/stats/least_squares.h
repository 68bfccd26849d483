#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace stats {

// The predictor columns of a model with an intercept, the intercept left out.
using Columns = std::vector<std::span<const double>>;

// A weighted least-squares fit with an intercept. The columns are centred on
// their weighted means first, which takes the intercept's collinearity out
// of the decomposition, each (and y) scaled by a power of two to a largest
// magnitude near 1, which changes no digit and keeps data near the edges of
// the double range in it, and then decomposed by Householder reflections,
// never through the normal equations; one step of iterative refinement on
// the residuals, summed in extended precision, recovers the digits the
// decomposition lost.
struct LeastSquaresFit {
    // Intercept first, then one for each column.
    std::vector<double> coefficients;
    // (X'WX)⁻¹, row-major, in the order of the coefficients: times σ² it is
    // the covariance of the coefficients. Near the edges of the double range
    // its entries may not be representable; the two figures below are.
    std::vector<double> unscaled_covariance;
    // √((X'WX)⁻¹)ⱼⱼ of each coefficient: times σ its standard error.
    std::vector<double> unit_errors;
    // The correlations of the slopes (the intercept left out), row-major.
    std::vector<double> slope_correlations;
    // Σ wᵢ (yᵢ − ŷᵢ)², and its square root.
    double residual_sum_of_squares = 0;
    double residual_root = 0;
    // The first column that the intercept and the columns before it already
    // span (its part outside them at most 1e-7 of its centred length); no
    // fit is made then.
    std::optional<std::size_t> aliased_column;

    std::size_t size() const { return coefficients.size(); }
    double covariance(std::size_t i, std::size_t j) const {
        return unscaled_covariance[i * coefficients.size() + j];
    }
};

// `weights` empty: every weight 1. Every column as long as `y`.
LeastSquaresFit least_squares(const Columns& columns, std::span<const double> y,
                              std::span<const double> weights = {});

// b₀ + Σ bⱼ xᵢⱼ for every row.
std::vector<double> fitted_values(const Columns& columns, std::span<const double> coefficients,
                                  std::size_t rows);

}  // namespace stats
