/*
 * Turns test statistics and counts that are already computed into effect sizes with confidence
 * intervals. Correlations and rank-biserial values go through Fisher's z; t, F and chi-square
 * statistics take an interval for the noncentrality parameter and map its bounds to the effect's
 * scale; the odds ratio works on logarithms. Unusable input gives NaN without an interval, while a
 * failure of the interval alone keeps the estimate.
 */
#include "platform/stats/effect_sizes.h"

#include <cmath>
#include <limits>

#include "platform/stats/distributions.h"
#include "platform/stats/noncentral_intervals.h"

namespace stats {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

EffectEstimate none() { return {kNaN, std::nullopt}; }

// A level of 0.95 leaves 0.025 in the upper tail, so z is about 1.96.
double two_sided_z(double level) { return normal_upper_quantile((1 - level) / 2); }

// An estimate on Fisher's z scale with standard error `se`, back on the
// correlation scale.
EffectEstimate fisher_interval(double r, double se, double level) {
    if (!std::isfinite(r) || !(std::abs(r) <= 1)) return none();
    if (!std::isfinite(se) || !(level > 0 && level < 1)) return {r, std::nullopt};
    // With r = 0.5 and se = 0.2 at level 0.95, z is 0.549 and half 0.392, giving about 0.156 to
    // 0.736: uneven around r but within [-1, 1]. At r = ±1 atanh is infinite and both bounds equal
    // r.
    const double z = std::atanh(r), half = two_sided_z(level) * se;
    return {r, ValueInterval{std::tanh(z - half), std::tanh(z + half)}};
}

// The effect size of a t scaled by `scale`, the interval its noncentrality's.
EffectEstimate scaled_t(double t, double df, double scale, double level) {
    if (!std::isfinite(t) || !(df > 0)) return none();
    std::optional<ValueInterval> delta = t_noncentrality_interval(t, df, level);
    if (!delta) return {t * scale, std::nullopt};
    // The scale must be positive, or the bounds would change places.
    return {t * scale, ValueInterval{delta->left * scale, delta->right * scale}};
}

}  // namespace

EffectEstimate cohens_d_one_sample(double t, std::size_t n, double level) {
    if (n < 2) return none();
    const double size = static_cast<double>(n);
    return scaled_t(t, size - 1, 1 / std::sqrt(size), level);
}

EffectEstimate cohens_d_two_samples(double t, std::size_t n1, std::size_t n2, double level) {
    if (n1 < 1 || n2 < 1 || n1 + n2 < 3) return none();
    const double a = static_cast<double>(n1), b = static_cast<double>(n2);
    return scaled_t(t, a + b - 2, std::sqrt(1 / a + 1 / b), level);
}

// Differences of lgamma stay finite where the gamma functions themselves would overflow. At df = 1
// the last term has a pole, hence the guard. J(10) is about 0.923.
double hedges_correction(double df) {
    if (!(df > 1)) return kNaN;
    return std::exp(std::lgamma(df / 2) - std::log(std::sqrt(df / 2)) - std::lgamma((df - 1) / 2));
}

EffectEstimate hedges_g(const EffectEstimate& d, double df) {
    const double j = hedges_correction(df);
    EffectEstimate g{d.value * j, std::nullopt};
    if (d.interval && std::isfinite(j))
        g.interval = ValueInterval{d.interval->left * j, d.interval->right * j};
    return g;
}

EffectEstimate correlation_interval(double r, std::size_t n, double level) {
    // The standard error 1/√(n − 3) needs n above 3; below that r is still reported.
    if (n < 4) return {std::isfinite(r) ? r : kNaN, std::nullopt};
    return fisher_interval(r, 1 / std::sqrt(static_cast<double>(n) - 3), level);
}

EffectEstimate rank_biserial_independent(double u_first, std::size_t n1, std::size_t n2,
                                         double level) {
    if (n1 < 1 || n2 < 1) return none();
    const double a = static_cast<double>(n1), b = static_cast<double>(n2);
    // U runs from 0 to ab, so this maps it to -1 to 1: U = 15 of 20 gives 0.5.
    const double r = 2 * u_first / (a * b) - 1;
    return fisher_interval(r, std::sqrt((a + b + 1) / (3 * a * b)), level);
}

EffectEstimate rank_biserial_paired(double positive_rank_sum, double negative_rank_sum,
                                    std::size_t nonzero, double level) {
    if (nonzero < 1) return none();
    const double n = static_cast<double>(nonzero);
    const double most = (n * n + n) / 2;
    const double r = (positive_rank_sum - negative_rank_sum) / most;
    // The root is the null standard deviation of the difference of rank sums, from the sum of
    // squared ranks: for n = 4, √30 over most = 10, about 0.548.
    return fisher_interval(r, std::sqrt((2 * n * n * n + 3 * n * n + n) / 6) / most, level);
}

EffectEstimate eta_squared(double f, double numerator_df, double denominator_df, double level) {
    if (!std::isfinite(f) || f < 0 || !(numerator_df > 0) || !(denominator_df > 0)) return none();
    const double value = f * numerator_df / (f * numerator_df + denominator_df);
    std::optional<ValueInterval> lambda =
        f_noncentrality_interval(f, numerator_df, denominator_df, level);
    if (!lambda) return {value, std::nullopt};
    // A noncentrality maps to eta squared as an F of lambda / df1 does, the
    // same function that gives the estimate.
    auto eta = [&](double l) { return l / (l + denominator_df); };
    // eta rises with l, so the bounds keep their order.
    return {value, ValueInterval{eta(lambda->left), eta(lambda->right)}};
}

double epsilon_squared(double h, std::size_t n) {
    if (n < 2 || !std::isfinite(h)) return kNaN;
    return h / (static_cast<double>(n) - 1);
}

EffectEstimate cramers_v(double chi_square, std::size_t n, std::size_t rows, std::size_t columns,
                         double level) {
    const std::size_t smaller = rows < columns ? rows : columns;
    // Requiring two rows and columns also keeps the unsigned subtractions below from wrapping and
    // scale above zero.
    if (n < 1 || smaller < 2 || !std::isfinite(chi_square) || chi_square < 0) return none();
    const double scale = static_cast<double>(n) * static_cast<double>(smaller - 1);
    const double df = static_cast<double>((rows - 1) * (columns - 1));
    const double value = std::sqrt(chi_square / scale);
    std::optional<ValueInterval> lambda = chi_squared_noncentrality_interval(chi_square, df, level);
    if (!lambda) return {value, std::nullopt};
    // A noncentrality bound can exceed scale, so V is capped at 1.
    auto v = [&](double l) { return std::min(1.0, std::sqrt(l / scale)); };
    return {value, ValueInterval{v(lambda->left), v(lambda->right)}};
}

EffectEstimate odds_ratio(double a, double b, double c, double d, double level) {
    if (!(a > 0 && b > 0 && c > 0 && d > 0)) return none();
    // Summing logarithms avoids overflow in the products ad and bc. Cells 10, 5, 4, 8 give a ratio
    // of 4 and, at level 0.95, about 0.80 to 20.
    const double log_ratio = std::log(a) + std::log(d) - std::log(b) - std::log(c);
    const double half = two_sided_z(level) * std::sqrt(1 / a + 1 / b + 1 / c + 1 / d);
    return {std::exp(log_ratio),
            ValueInterval{std::exp(log_ratio - half), std::exp(log_ratio + half)}};
}

}  // namespace stats
