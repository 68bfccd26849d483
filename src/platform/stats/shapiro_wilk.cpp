#include "platform/stats/shapiro_wilk.h"

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/stats/distributions.h"

namespace stats {
namespace {

namespace policies = boost::math::policies;
using Quiet = policies::policy<policies::domain_error<policies::ignore_error>,
                               policies::overflow_error<policies::ignore_error>,
                               policies::evaluation_error<policies::ignore_error>>;

double normal_quantile(double probability) {
    return boost::math::quantile(boost::math::normal_distribution<double, Quiet>(), probability);
}

// c[0] + c[1] x + ... + c[size - 1] x^(size - 1), summed as Royston does.
template <std::size_t size>
double polynomial(const double (&c)[size], double x) {
    double result = c[0];
    if constexpr (size > 1) {
        double p = x * c[size - 1];
        for (std::size_t j = size - 2; j > 0; --j) p = (p + c[j]) * x;
        result += p;
    }
    return result;
}

// The first half of the coefficients, 1-based (a[0] unused), for n values:
// the extreme ones from Royston's polynomials, the others normal scores
// scaled to keep the sum of squares one.
std::vector<double> coefficients(std::size_t n) {
    constexpr double c1[6] = {0., .221157, -.147981, -2.07119, 4.434685, -2.706056};
    constexpr double c2[6] = {0., .042981, -.293762, -1.752461, 5.682633, -3.582633};
    const std::size_t half = n / 2;
    std::vector<double> a(half + 1, 0.0);
    if (n == 3) {
        a[1] = std::sqrt(0.5);
        return a;
    }
    const double an = static_cast<double>(n);
    const double an25 = an + .25;
    double summ2 = 0.0;
    for (std::size_t i = 1; i <= half; ++i) {
        a[i] = normal_quantile((static_cast<double>(i) - .375) / an25);
        summ2 += a[i] * a[i];
    }
    summ2 *= 2.;
    const double ssumm2 = std::sqrt(summ2);
    const double rsn = 1. / std::sqrt(an);
    const double a1 = polynomial(c1, rsn) - a[1] / ssumm2;

    std::size_t first_scaled = 2;
    double fac = 0;
    if (n > 5) {
        first_scaled = 3;
        const double a2 = -a[2] / ssumm2 + polynomial(c2, rsn);
        fac = std::sqrt((summ2 - 2. * (a[1] * a[1]) - 2. * (a[2] * a[2])) /
                        (1. - 2. * (a1 * a1) - 2. * (a2 * a2)));
        a[2] = a2;
    } else {
        fac = std::sqrt((summ2 - 2. * (a[1] * a[1])) / (1. - 2. * (a1 * a1)));
    }
    a[1] = a1;
    for (std::size_t i = first_scaled; i <= half; ++i) a[i] /= -fac;
    return a;
}

// The coefficient of the value at 0-based place i of n: minus a[i + 1] in
// the lower half, a[n - i] in the upper, zero at the middle of an odd n.
double coefficient_at(const std::vector<double>& a, std::size_t i, std::size_t n) {
    const std::size_t j = n - 1 - i;
    if (i == j) return 0.0;
    return i < j ? -a[i + 1] : a[j + 1];
}

// 1 - W, computed as such so that W near one keeps its digits.
double one_minus_w(std::span<const double> x, const std::vector<double>& a) {
    const std::size_t n = x.size();
    const double range = x[n - 1] - x[0];
    double sa = 0.0;
    double sx = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sa += coefficient_at(a, i, n);
        sx += x[i] / range;
    }
    const double dn = static_cast<double>(n);
    sa /= dn;
    sx /= dn;
    double ssa = 0.0, ssx = 0.0, sax = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double asa = coefficient_at(a, i, n) - sa;
        const double xsx = x[i] / range - sx;
        ssa += asa * asa;
        ssx += xsx * xsx;
        sax += asa * xsx;
    }
    const double ssassx = std::sqrt(ssa * ssx);
    return (ssassx - sax) * (ssassx + sax) / (ssa * ssx);
}

// Royston's approximation of P(W' <= w) for n >= 4 by a normal
// distribution of a transform of 1 - W.
double p_of(double w1, std::size_t n) {
    constexpr double g[2] = {-2.273, .459};
    constexpr double c3[4] = {.544, -.39978, .025054, -6.714e-4};
    constexpr double c4[4] = {1.3822, -.77857, .062767, -.0020322};
    constexpr double c5[4] = {-1.5861, -.31082, -.083751, .0038915};
    constexpr double c6[3] = {-.4803, -.082676, .0030302};
    const double an = static_cast<double>(n);
    double y = std::log(w1);
    double m = 0, s = 0;
    if (n <= 11) {
        const double gamma = polynomial(g, an);
        // Beyond the transform's range W is as small as it comes.
        if (y >= gamma) return 1e-99;
        y = -std::log(gamma - y);
        m = polynomial(c3, an);
        s = std::exp(polynomial(c4, an));
    } else {
        const double log_n = std::log(an);
        m = polynomial(c5, log_n);
        s = std::exp(polynomial(c6, log_n));
    }
    return normal_tails(y, m, s).at_least;
}

// For three values W has a known distribution: p = 6/pi (asin(sqrt W) - pi/3).
double p_of_three(double w) {
    constexpr double six_over_pi = 1.90985931710274;
    constexpr double third_of_pi = 1.04719755119660;
    const double p = six_over_pi * (std::asin(std::sqrt(w)) - third_of_pi);
    return p < 0. ? 0. : p;
}

ShapiroWilkResult refused(ShapiroWilkRefusal why) { return {std::nullopt, why}; }

// The first reason the test cannot take these values, if any.
std::optional<ShapiroWilkRefusal> refusal_of(std::span<const double> values) {
    if (values.size() < kShapiroWilkFewest) return ShapiroWilkRefusal::TooFew;
    if (values.size() > kShapiroWilkMost) return ShapiroWilkRefusal::TooMany;
    if (!std::ranges::all_of(values, [](double x) { return std::isfinite(x); }))
        return ShapiroWilkRefusal::NotFinite;
    return std::nullopt;
}

}  // namespace

ShapiroWilkResult shapiro_wilk_of_sorted(std::span<const double> sorted) {
    if (const auto why = refusal_of(sorted)) return refused(*why);
    const std::size_t n = sorted.size();
    // Values near the largest double may span more than it: W does not
    // change with the scale, so halve them.
    if (std::isinf(sorted[n - 1] - sorted[0])) {
        std::vector<double> halved(sorted.begin(), sorted.end());
        for (double& x : halved) x /= 2;
        return shapiro_wilk_of_sorted(halved);
    }
    if (!(sorted[n - 1] - sorted[0] > 0)) return refused(ShapiroWilkRefusal::AllEqual);

    const std::vector<double> a = coefficients(n);
    const double w1 = one_minus_w(sorted, a);
    const double w = 1. - w1;
    const double p = n == 3 ? p_of_three(w) : p_of(w1, n);
    return {TestOutcome{"W", w, NullDistributionKind::Continuous, TailKind::LeftTailed, p},
            ShapiroWilkRefusal::TooFew};
}

ShapiroWilkResult shapiro_wilk(std::span<const double> values) {
    // NaN does not sort: refuse before the order matters.
    if (const auto why = refusal_of(values)) return refused(*why);
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    return shapiro_wilk_of_sorted(sorted);
}

}  // namespace stats
