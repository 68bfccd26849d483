/*
 * Turns a rank or sign statistic and its sample sizes into a two-sided p. The public functions
 * answer NaN for sizes they cannot test; the rank tests then choose by sample size between an
 * exact null distribution and an approximation. Both tails count the observed value itself, and
 * the result is twice the nearer tail, capped at 1. Nothing here keeps state between calls.
 */
#include "platform/stats/textbook_p.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "platform/stats/distributions.h"
#include "platform/stats/mann_whitney_distribution.h"
#include "platform/stats/signed_rank_distribution.h"

namespace stats {
namespace {

// A strict bound: 49 is still exact, 50 goes to the normal. Spearman has its own bounds and the
// sign test none.
constexpr std::size_t kExactBelow = 50;

// Twice the nearer tail, at most 1.
double doubled(double lower, double upper) {
    // Both tails hold the observed point, so near the centre twice the smaller can pass 1: 2
    // successes in 4 trials give 11/16 each way, doubled 1.375, hence the cap.
    return std::min(1.0, 2 * std::min(lower, upper));
}

// A statistic against the normal distribution, moved half a unit towards
// its mean first.
double corrected_normal_p(double statistic, double mean, double variance) {
    const double centred = statistic - mean;
    // For u = 1700 with mean 1800, the distance -100 shrinks to -99.5. A statistic exactly on its
    // mean is not moved, which gives z = 0 and p = 1.
    const double correction = centred > 0 ? 0.5 : centred < 0 ? -0.5 : 0.0;
    const double z = (centred - correction) / std::sqrt(variance);
    const Tails tails = normal_tails(z);
    return doubled(tails.at_most, tails.at_least);
}

double spearman_counted_upper(std::size_t n, double s) {
    std::vector<int> order(n);
    // next_permutation reports the end only on wrapping back to ascending order, so the start must
    // be sorted for every order to be counted. The cost is n! rounds, 362880 for n = 9.
    std::iota(order.begin(), order.end(), 1);
    std::uint64_t at_least = 0, all = 0;
    do {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double d = static_cast<double>(order[i]) - static_cast<double>(i + 1);
            sum += d * d;
        }
        ++all;
        if (sum >= s) ++at_least;
    } while (std::next_permutation(order.begin(), order.end()));
    return static_cast<double>(at_least) / static_cast<double>(all);
}

// P(S >= s) by the Edgeworth series of AS 89.
double spearman_series_upper(std::size_t count, double s) {
    constexpr double c1 = 0.2274, c2 = 0.2531, c3 = 0.1745, c4 = 0.0758, c5 = 0.1033, c6 = 0.3932,
                     c7 = 0.0879, c8 = 0.0151, c9 = 0.0072, c10 = 0.0831, c11 = 0.0131,
                     c12 = 4.6e-4;
    const double n = static_cast<double>(count), b = 1 / n;
    // Standardises S by its mean (n^3 - n)/6, with sqrt(1/b - 1) = sqrt(n - 1). Taking s - 1 puts
    // the cut midway between neighbouring even values.
    const double x = (6 * (s - 1) * b / (n * n - 1) - 1) * std::sqrt(1 / b - 1);
    double y = x * x;
    const double u = x * b *
                     (c1 + b * (c2 + c3 * b) +
                      y * (-c4 + b * (c5 + c6 * b) -
                           y * b * (c7 + c8 * b - y * (c9 - c10 * b + y * b * (c11 - c12 * y)))));
    y = u / std::exp(y / 2);
    // The series is a correction to the normal tail and can stray slightly outside [0, 1].
    return std::clamp(y + normal_tails(x).at_least, 0.0, 1.0);
}

// P(S >= s) of the sum of squared rank differences; S only takes even
// values, so an odd s counts from the even value above it.
double spearman_upper(std::size_t n, double s) {
    // An s derived from rho may arrive as 1.9999999; without rounding first, the parity test below
    // would push it to the wrong value.
    s = std::round(s);
    if (std::fmod(s, 2) != 0) s += 1;
    if (s <= 0) return 1;
    // The largest S, reached when one ranking is the reverse of the other: 40 for n = 5.
    const double most = static_cast<double>(n) * (static_cast<double>(n) * n - 1) / 3;
    if (s > most) return 0;
    return n <= 9 ? spearman_counted_upper(n, s) : spearman_series_upper(n, s);
}

// The distribution of the number of inversions of a random permutation of
// n, as probabilities: each new element adds 0 to k - 1 inversions alike.
std::vector<double> inversion_probabilities(std::size_t n) {
    // For n = 3 the list grows from {1} to {1/2, 1/2} to {1/6, 1/3, 1/3, 1/6}; it ends with n(n -
    // 1)/2 + 1 entries, indexed by the inversion count.
    std::vector<double> p{1.0};
    for (std::size_t k = 2; k <= n; ++k) {
        std::vector<double> next(p.size() + k - 1, 0.0);
        for (std::size_t i = 0; i < p.size(); ++i)
            for (std::size_t j = 0; j < k; ++j) next[i + j] += p[i] / static_cast<double>(k);
        p = std::move(next);
    }
    return p;
}

}  // namespace

double mann_whitney_textbook_p(double u, std::size_t n1, std::size_t n2) {
    if (n1 == 0 || n2 == 0 || !std::isfinite(u)) return NAN;
    const double n1n2 = static_cast<double>(n1) * static_cast<double>(n2);
    if (n1 < kExactBelow && n2 < kExactBelow) {
        const auto tail =
            mann_whitney_exact_tail(n1, n2, static_cast<std::uint64_t>(std::round(u)));
        // When no exact tail is delivered, control falls through to the normal approximation.
        if (tail) return doubled(tail->below + tail->equal, tail->above + tail->equal);
    }
    const double total = static_cast<double>(n1 + n2);
    return corrected_normal_p(u, n1n2 / 2, n1n2 * (total + 1) / 12);
}

double signed_rank_textbook_p(double v, std::size_t n) {
    if (n == 0 || !std::isfinite(v)) return NAN;
    if (n < kExactBelow) {
        const DiscreteTail tail =
            signed_rank_exact_tail(n, static_cast<std::uint64_t>(std::round(v)));
        return doubled(tail.below + tail.equal, tail.above + tail.equal);
    }
    const double size = static_cast<double>(n);
    return corrected_normal_p(v, size * (size + 1) / 4, size * (size + 1) * (2 * size + 1) / 24);
}

double spearman_textbook_p(double rho, std::size_t n) {
    if (n < 3 || !std::isfinite(rho)) return NAN;
    const double size = static_cast<double>(n);
    if (n > 1290) {
        const double t = rho / std::sqrt((1 - rho * rho) / (size - 2));
        const Tails tails = student_t_tails(t, size - 2);
        return doubled(tails.at_most, tails.at_least);
    }
    const double cube = size * (size * size - 1);
    const double s = cube * (1 - rho) / 6;
    // Above the mean of S the correlation is negative: the upper tail of S.
    const double one_tail =
        s > cube / 6 ? spearman_upper(n, s) : 1 - spearman_upper(n, std::round(s) + 2);
    return std::min(1.0, 2 * one_tail);
}

double kendall_textbook_p(double tau, std::size_t n) {
    if (n < 2 || !std::isfinite(tau)) return NAN;
    const double size = static_cast<double>(n), pairs = size * (size - 1) / 2;
    if (n < kExactBelow) {
        const std::vector<double> p = inversion_probabilities(n);
        // Concordant and discordant pairs add up to `pairs`, so tau = 2/3 with n = 4 gives 5 of 6.
        // The inversion distribution is symmetric and serves for concordant pairs as well.
        const auto concordant = static_cast<std::size_t>(std::round((tau + 1) * pairs / 2));
        double at_most = 0, at_least = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (i <= concordant) at_most += p[i];
            if (i >= concordant) at_least += p[i];
        }
        return doubled(at_most, at_least);
    }
    // tau * pairs is concordant less discordant pairs, and the root is the standard deviation of
    // that difference, not of tau.
    const double z = tau * pairs / std::sqrt(size * (size - 1) * (2 * size + 5) / 18);
    const Tails tails = normal_tails(z);
    return doubled(tails.at_most, tails.at_least);
}

double sign_textbook_p(std::size_t above, std::size_t n) {
    if (n == 0 || above > n) return NAN;
    const boost::math::binomial_distribution<double> trials(static_cast<double>(n), 0.5);
    const double k = static_cast<double>(above);
    const double at_most = boost::math::cdf(trials, k);
    // P(X >= k) is the complement of P(X <= k - 1). For k = 0 that argument would be -1, outside
    // the distribution's domain, so the tail is set to 1 directly.
    const double at_least =
        above == 0 ? 1.0 : boost::math::cdf(boost::math::complement(trials, k - 1));
    return doubled(at_most, at_least);
}

}  // namespace stats
