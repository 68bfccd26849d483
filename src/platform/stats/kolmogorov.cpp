#include "platform/stats/kolmogorov.h"

#include <boost/math/distributions/kolmogorov_smirnov.hpp>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/stats/double_double.h"

namespace stats {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

namespace policies = boost::math::policies;
using Quiet = policies::policy<policies::domain_error<policies::ignore_error>,
                               policies::overflow_error<policies::ignore_error>,
                               policies::evaluation_error<policies::ignore_error>,
                               policies::pole_error<policies::ignore_error>>;

// n·d exactly, as a double-double, and the band half-width k and offset h of
// the matrix method: n·d = k - h with 0 < h <= 1.
struct Band {
    DoubleDouble nd;
    int k = 0;
    DoubleDouble h;
};

Band band_for(std::size_t n, double d) {
    Band band;
    band.nd = exact_product(static_cast<double>(n), d);
    double whole = std::floor(band.nd.hi);
    if (band.nd.hi == whole && band.nd.lo < 0) whole -= 1;
    band.k = static_cast<int>(whole) + 1;
    band.h = DoubleDouble{static_cast<double>(band.k), 0} - band.nd;
    return band;
}

// One-sided tail by the Birnbaum–Tingey sum, every term positive:
// P(D+ >= d) = d Σ_{j=0}^{⌊n(1-d)⌋} C(n,j) (1 - d - j/n)^(n-j) (d + j/n)^(j-1).
// For d >= 1/2 the two one-sided events are disjoint and P(D >= d) is twice
// this, which keeps full relative accuracy however far out d is.
double one_sided_at_least(std::size_t n, const Band& band) {
    const double nn = static_cast<double>(n);
    const double d = to_double(band.nd) / nn;
    const double last = std::floor(nn - to_double(band.nd));
    double sum = 0;
    double binomial = 1;  // C(n, j)
    for (std::size_t j = 0; static_cast<double>(j) <= last; ++j) {
        const double jj = static_cast<double>(j);
        const double upper = to_double(DoubleDouble{nn - jj, 0} - band.nd) / nn;
        const double lower = to_double(band.nd + DoubleDouble{jj, 0}) / nn;
        sum += binomial * std::pow(upper, nn - jj) * std::pow(lower, jj - 1);
        binomial = binomial * (nn - jj) / (jj + 1);
    }
    return d * sum;
}

// Marsaglia, Tsang and Wang (2003): P(D < d) = n!/n^n · (H^n)[k-1][k-1] for a
// (2k-1)-square matrix H. Carried out in double-double so that 1 - P keeps
// its digits deep into the right tail. H^n is applied to a unit vector n
// times; for n <= 31 no entry comes near overflow.
DoubleDouble below_by_matrix(std::size_t n, const Band& band) {
    const int k = band.k;
    const int m = 2 * k - 1;
    std::vector<DoubleDouble> inverse_factorial(static_cast<std::size_t>(m) + 1);
    inverse_factorial[0] = {1, 0};
    for (int i = 1; i <= m; ++i)
        inverse_factorial[i] = inverse_factorial[i - 1] / static_cast<double>(i);
    std::vector<DoubleDouble> h_power(static_cast<std::size_t>(m) + 1);
    h_power[0] = {1, 0};
    for (int i = 1; i <= m; ++i) h_power[i] = h_power[i - 1] * band.h;

    auto at = [m](int i, int j) { return static_cast<std::size_t>(i * m + j); };
    std::vector<DoubleDouble> matrix(static_cast<std::size_t>(m * m));
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) matrix[at(i, j)] = DoubleDouble{i - j + 1 >= 0 ? 1.0 : 0.0, 0};
    }
    for (int i = 0; i < m; ++i) {
        matrix[at(i, 0)] = matrix[at(i, 0)] - h_power[i + 1];
        matrix[at(m - 1, i)] = matrix[at(m - 1, i)] - h_power[m - i];
    }
    const DoubleDouble corner = band.h + band.h - DoubleDouble{1, 0};
    if (corner.hi > 0) {
        DoubleDouble power{1, 0};
        for (int i = 0; i < m; ++i) power = power * corner;
        matrix[at(m - 1, 0)] = matrix[at(m - 1, 0)] + power;
    }
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            if (i - j + 1 > 0) matrix[at(i, j)] = matrix[at(i, j)] * inverse_factorial[i - j + 1];
        }
    }

    std::vector<DoubleDouble> vector(static_cast<std::size_t>(m)),
        next(static_cast<std::size_t>(m));
    vector[static_cast<std::size_t>(k - 1)] = {1, 0};
    for (std::size_t step = 0; step < n; ++step) {
        for (int i = 0; i < m; ++i) {
            DoubleDouble sum{0, 0};
            // H[i][j] is zero for j > i + 1.
            const int last = i + 1 < m ? i + 1 : m - 1;
            for (int j = 0; j <= last; ++j)
                sum = sum + matrix[at(i, j)] * vector[static_cast<std::size_t>(j)];
            next[static_cast<std::size_t>(i)] = sum;
        }
        vector.swap(next);
    }
    DoubleDouble result = vector[static_cast<std::size_t>(k - 1)];
    const double nn = static_cast<double>(n);
    for (std::size_t i = 1; i <= n; ++i)
        result = result * DoubleDouble{static_cast<double>(i), 0} / nn;
    return result;
}

}  // namespace

double kolmogorov_exact_at_least(std::size_t n, double d) {
    if (n == 0 || std::isnan(d)) return kNaN;
    if (d >= 1) return 0;
    // D is never negative; a d far below zero would give a band wider than
    // an int holds.
    if (d <= 0) return 1;
    const Band band = band_for(n, d);
    // D is never below 1/(2n).
    if (band.nd.hi < 0.5 || (band.nd.hi == 0.5 && band.nd.lo <= 0)) return 1;
    if (d >= 0.5) return 2 * one_sided_at_least(n, band);
    const double p = to_double(DoubleDouble{1, 0} - below_by_matrix(n, band));
    return p < 0 ? 0 : (p > 1 ? 1 : p);
}

double kolmogorov_asymptotic_at_least(std::size_t n, double d) {
    if (n == 0 || std::isnan(d)) return kNaN;
    const boost::math::kolmogorov_smirnov_distribution<double, Quiet> distribution(
        static_cast<double>(n));
    return boost::math::cdf(boost::math::complement(distribution, d));
}

double kolmogorov_at_least(std::size_t n, double d) {
    return n <= kKolmogorovExactLimit ? kolmogorov_exact_at_least(n, d)
                                      : kolmogorov_asymptotic_at_least(n, d);
}

}  // namespace stats
