/*
 * Fits an intercept and slopes by weighted least squares and evaluates such a fit row by row.
 * least_squares first puts means and scales into a Centred, which the decomposition and the
 * residuals both read, so they share one centring. Reflections then factors its own
 * double-precision copy, and decompose() has to succeed before its solving methods are used. The
 * slopes build up from residuals in scaled units, and the end of least_squares converts them, the
 * covariance and the sums back to the caller's units.
 */
#include "platform/stats/least_squares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace stats {
namespace {

using Wide = long double;

// A column's part outside the span of the earlier ones, as a share of its
// centred length, below which it counts as aliased (the tolerance of the
// usual pivoted decomposition).
constexpr Wide kAliasTolerance = 1e-7L;

// The means stay in the caller's units, while column() and outcome() return centred, scaled
// values. Those values carry no weight: each user multiplies by wᵢ or √wᵢ itself.
struct Centred {
    std::vector<Wide> means;  // of each column, weighted
    Wide mean_y = 0;
    Wide weight_sum = 0;
    // The power of two each centred column (and y) is divided by, and its
    // inverse (a product by it is exact).
    std::vector<int> exponents;
    int exponent_y = 0;
    std::vector<Wide> factors;
    Wide factor_y = 1;

    Wide column(const Columns& columns, std::size_t j, std::size_t i) const {
        return (columns[j][i] - means[j]) * factors[j];
    }
    Wide outcome(std::span<const double> y, std::size_t i) const {
        return (y[i] - mean_y) * factor_y;
    }
};

// The exponent that brings the largest centred magnitude near 1; 0 for
// none or a non-finite one.
int exponent_of(Wide largest) {
    // Dividing by 2^ilogb puts the largest magnitude in [1, 2): 12 gives exponent 3, and 12/8 =
    // 1.5.
    if (!(largest > 0) || !std::isfinite(largest)) return 0;
    return std::ilogb(largest);
}

Wide weight_at(std::span<const double> weights, std::size_t i) {
    return weights.empty() ? 1.0L : static_cast<Wide>(weights[i]);
}

Centred weighted_means(const Columns& columns, std::span<const double> y,
                       std::span<const double> weights) {
    Centred centred;
    centred.means.assign(columns.size(), 0.0L);
    for (std::size_t i = 0; i < y.size(); ++i) {
        const Wide w = weight_at(weights, i);
        centred.weight_sum += w;
        centred.mean_y += w * y[i];
        for (std::size_t j = 0; j < columns.size(); ++j) centred.means[j] += w * columns[j][i];
    }
    centred.mean_y /= centred.weight_sum;
    for (Wide& mean : centred.means) mean /= centred.weight_sum;
    // A second pass over the rows, as centred magnitudes need the final means. A row of weight 0
    // still counts towards the largest.
    std::vector<Wide> largest(columns.size(), 0.0L);
    Wide largest_y = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        largest_y = std::max(largest_y, std::fabs(y[i] - centred.mean_y));
        for (std::size_t j = 0; j < columns.size(); ++j)
            largest[j] = std::max(largest[j], std::fabs(columns[j][i] - centred.means[j]));
    }
    centred.exponent_y = exponent_of(largest_y);
    centred.factor_y = std::ldexp(1.0L, -centred.exponent_y);
    for (Wide l : largest) {
        centred.exponents.push_back(exponent_of(l));
        centred.factors.push_back(std::ldexp(1.0L, -centred.exponents.back()));
    }
    return centred;
}

// The Householder decomposition of the centred, weighted columns, kept in
// place: below the diagonal of column j its reflector, the diagonal of R
// apart.
class Reflections {
  public:
    Reflections(const Columns& columns, std::span<const double> weights, const Centred& centred)
        : rows_(columns.empty() ? 0 : columns[0].size()), cols_(columns.size()),
          a_(rows_ * cols_), diagonal_(cols_), beta_(cols_) {
        for (std::size_t i = 0; i < rows_; ++i) {
            // With row i multiplied by √wᵢ, plain sums of squares over the rows become the
            // weighted ones.
            const Wide root = std::sqrt(weight_at(weights, i));
            for (std::size_t j = 0; j < cols_; ++j)
                at(i, j) = static_cast<double>(root * centred.column(columns, j, i));
        }
    }

    // The first aliased column, if any.
    std::optional<std::size_t> decompose() {
        std::vector<Wide> lengths(cols_);
        for (std::size_t j = 0; j < cols_; ++j) lengths[j] = std::sqrt(squares_from(j, 0));
        for (std::size_t j = 0; j < cols_; ++j) {
            const Wide rest = std::sqrt(squares_from(j, j));
            // rest is what the earlier reflections left of column j. The negated comparison also
            // returns a zero column and one holding a NaN. Once j reaches the row count, rest is
            // an empty sum, 0, so this return comes before at(j, j) could leave the column.
            if (!(rest > kAliasTolerance * lengths[j])) return j;
            const Wide head = at(j, j);
            // alpha takes the sign opposite to head, so head - alpha adds magnitudes and cannot
            // cancel. For a column (3, 4): rest 5, alpha -5, v = (8, 4), beta = 1/(5·8) = 1/40;
            // v·(3, 4) = 40 makes the factor 1, and (3, 4) - v = (-5, 0).
            const Wide alpha = head > 0 ? -rest : rest;
            // The head of v replaces the column's own head, which is why the diagonal of R goes to
            // diagonal_; the entries below already equal those of v.
            at(j, j) = static_cast<double>(head - alpha);
            // vᵀv = 2·rest·(rest + |head|)
            beta_[j] = 1.0L / (rest * (rest + std::fabs(head)));
            diagonal_[j] = alpha;
            for (std::size_t k = j + 1; k < cols_; ++k) reflect(j, &at(0, k));
        }
        return std::nullopt;
    }

    // Qᵀ applied to a vector of the rows' length.
    void apply_transpose(std::vector<double>& v) const {
        // The reflections must run in the order decompose() made them, and v must already carry
        // √wᵢ as the columns do.
        for (std::size_t j = 0; j < cols_; ++j) reflect(j, v.data());
    }

    // R b = c for the first cols_ entries of c.
    std::vector<Wide> back_solve(const std::vector<double>& c) const {
        std::vector<Wide> b(cols_);
        // Last row first, since b[j] needs each later b[k].
        for (std::size_t j = cols_; j-- > 0;) {
            Wide sum = c[j];
            for (std::size_t k = j + 1; k < cols_; ++k) sum -= r(j, k) * b[k];
            b[j] = sum / diagonal_[j];
        }
        return b;
    }

    // (RᵀR)⁻¹ = R⁻¹R⁻ᵀ, row-major.
    std::vector<Wide> inverse_gram() const {
        std::vector<Wide> inverse(cols_ * cols_, 0.0L);  // R⁻¹, upper triangular
        for (std::size_t j = cols_; j-- > 0;) {
            inverse[j * cols_ + j] = 1.0L / diagonal_[j];
            for (std::size_t k = j + 1; k < cols_; ++k) {
                Wide sum = 0;
                for (std::size_t m = j + 1; m <= k; ++m) sum += r(j, m) * inverse[m * cols_ + k];
                inverse[j * cols_ + k] = -sum / diagonal_[j];
            }
        }
        std::vector<Wide> gram(cols_ * cols_, 0.0L);
        for (std::size_t i = 0; i < cols_; ++i) {
            for (std::size_t k = i; k < cols_; ++k) {
                Wide sum = 0;
                // Starts at k because row k of R⁻¹ is zero before its diagonal, and i <= k.
                for (std::size_t m = k; m < cols_; ++m)
                    sum += inverse[i * cols_ + m] * inverse[k * cols_ + m];
                gram[i * cols_ + k] = gram[k * cols_ + i] = sum;
            }
        }
        return gram;
    }

  private:
    double& at(std::size_t i, std::size_t j) { return a_[j * rows_ + i]; }
    double at(std::size_t i, std::size_t j) const { return a_[j * rows_ + i]; }
    // Meant for entries above the diagonal: at(j, j) holds the reflector's head instead.
    Wide r(std::size_t i, std::size_t j) const { return at(i, j); }

    Wide squares_from(std::size_t column, std::size_t first) const {
        Wide sum = 0;
        const double* c = &a_[column * rows_];
        for (std::size_t i = first; i < rows_; ++i) sum += static_cast<Wide>(c[i]) * c[i];
        return sum;
    }

    // Subtracts beta·(vᵀtarget)·v from target. Entries before row j stay as they are, since v is
    // zero there; for later columns they are finished entries of R.
    void reflect(std::size_t j, double* target) const {
        const double* v = &a_[j * rows_];
        Wide dot = 0;
        for (std::size_t i = j; i < rows_; ++i) dot += static_cast<Wide>(v[i]) * target[i];
        const Wide factor = beta_[j] * dot;
        for (std::size_t i = j; i < rows_; ++i)
            target[i] = static_cast<double>(target[i] - factor * v[i]);
    }

    std::size_t rows_, cols_;
    std::vector<double> a_;
    std::vector<Wide> diagonal_, beta_;
};

// √wᵢ times the residual of row i in centred, scaled form, in extended
// precision; `squares` their sum.
std::vector<double> weighted_residuals(const Columns& columns, std::span<const double> y,
                                       std::span<const double> weights, const Centred& centred,
                                       const std::vector<Wide>& slopes, Wide* squares) {
    std::vector<double> residuals(y.size());
    Wide sum = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        // Worked from the caller's columns rather than the decomposed copy, so the rounding in
        // that copy stays out of the residuals that the refinement relies on.
        Wide off = centred.outcome(y, i);
        for (std::size_t j = 0; j < columns.size(); ++j)
            off -= slopes[j] * centred.column(columns, j, i);
        const Wide w = weight_at(weights, i);
        sum += w * off * off;
        residuals[i] = static_cast<double>(std::sqrt(w) * off);
    }
    *squares = sum;
    return residuals;
}

}  // namespace

LeastSquaresFit least_squares(const Columns& columns, std::span<const double> y,
                              std::span<const double> weights) {
    const std::size_t k = columns.size();
    const Centred centred = weighted_means(columns, y, weights);
    Reflections qr(columns, weights, centred);
    LeastSquaresFit fit;
    fit.aliased_column = qr.decompose();
    // The result then carries the column's index alone, and its lists stay empty.
    if (fit.aliased_column) return fit;

    std::vector<Wide> slopes(k, 0.0L);
    Wide squares = 0;
    // The first pass solves from zero; the second corrects by the fit of
    // what the first left over.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<double> residuals =
            weighted_residuals(columns, y, weights, centred, slopes, &squares);
        // Without columns the residuals are the centred y, and squares is already final.
        if (k == 0) break;
        qr.apply_transpose(residuals);
        const std::vector<Wide> step = qr.back_solve(residuals);
        for (std::size_t j = 0; j < k; ++j) slopes[j] += step[j];
    }
    // squares still belongs to the slopes before the last step, so it is taken again for the final
    // ones; the returned residuals are not needed.
    if (k > 0) weighted_residuals(columns, y, weights, centred, slopes, &squares);

    // Back from the scaled units: a slope by 2^(ey − ej), (X'WX)⁻¹ by
    // 2^(−ei − ej), the sum of squares by 2^(2ey).
    const std::vector<Wide> gram = qr.inverse_gram();
    const std::size_t p = k + 1;
    const auto& e = centred.exponents;
    std::vector<Wide> true_slopes(k), gram_true(k * k);
    for (std::size_t j = 0; j < k; ++j) true_slopes[j] = std::ldexp(slopes[j], centred.exponent_y - e[j]);
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j)
            gram_true[i * k + j] = std::ldexp(gram[i * k + j], -e[i] - e[j]);
    fit.coefficients.resize(p);
    fit.unscaled_covariance.assign(p * p, 0.0);
    fit.unit_errors.assign(p, 0.0);
    fit.slope_correlations.assign(k * k, 0.0);
    // The means were not scaled, so they pair with the slopes in the caller's units.
    Wide intercept = centred.mean_y;
    for (std::size_t j = 0; j < k; ++j) {
        intercept -= true_slopes[j] * centred.means[j];
        fit.coefficients[j + 1] = static_cast<double>(true_slopes[j]);
        fit.unit_errors[j + 1] = static_cast<double>(std::sqrt(gram_true[j * k + j]));
        // The scaled gram serves here, as the powers of two cancel between numerator and root.
        for (std::size_t m = 0; m < k; ++m)
            fit.slope_correlations[j * k + m] = static_cast<double>(
                gram[j * k + m] / std::sqrt(gram[j * k + j] * gram[m * k + m]));
    }
    fit.coefficients[0] = static_cast<double>(intercept);
    // With centred columns: var(b₀) = 1/Σw + mᵀCm and cov(b₀, b) = −Cm.
    Wide intercept_variance = 1.0L / centred.weight_sum;
    for (std::size_t i = 0; i < k; ++i) {
        Wide cm = 0;
        for (std::size_t j = 0; j < k; ++j) {
            cm += gram_true[i * k + j] * centred.means[j];
            fit.unscaled_covariance[(i + 1) * p + j + 1] = static_cast<double>(gram_true[i * k + j]);
        }
        intercept_variance += centred.means[i] * cm;
        fit.unscaled_covariance[i + 1] = fit.unscaled_covariance[(i + 1) * p] =
            static_cast<double>(-cm);
    }
    fit.unscaled_covariance[0] = static_cast<double>(intercept_variance);
    fit.unit_errors[0] = static_cast<double>(std::sqrt(intercept_variance));
    fit.residual_sum_of_squares = static_cast<double>(std::ldexp(squares, 2 * centred.exponent_y));
    // The root is taken before scaling back: with an exponent of 600 the sum is multiplied by
    // 2^1200, a factor beyond the double range, but the root by 2^600.
    fit.residual_root = static_cast<double>(std::ldexp(std::sqrt(squares), centred.exponent_y));
    return fit;
}

// coefficients must hold the intercept and then a slope for each column, so the empty list of an
// aliased fit does not qualify; each column needs at least n values.
std::vector<double> fitted_values(const Columns& columns, std::span<const double> coefficients,
                                  std::size_t n) {
    std::vector<double> fitted(n, coefficients[0]);
    for (std::size_t j = 0; j < columns.size(); ++j) {
        const double b = coefficients[j + 1];
        const std::span<const double> x = columns[j];
        for (std::size_t i = 0; i < n; ++i) fitted[i] += b * x[i];
    }
    return fitted;
}

}  // namespace stats
