/*
 * Finds confidence bounds for a noncentrality by solving cdf = target twice, once for each tail,
 * with the observed statistic held fixed and the noncentrality as the unknown. Each public
 * function checks its arguments and wraps its distribution in a cdf of one variable; bracket then
 * widens a range until it encloses the target, and solve narrows it to a root. The Quiet policy
 * makes the listed numerical errors come back as values instead of exceptions, so the NaN and
 * finiteness checks along the way are what turn them into an empty result.
 */
#include "platform/stats/noncentral_intervals.h"

#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/non_central_f.hpp>
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <utility>

namespace stats {
namespace {

namespace bm = boost::math;
namespace policies = boost::math::policies;

using Quiet = policies::policy<policies::domain_error<policies::ignore_error>,
                               policies::overflow_error<policies::ignore_error>,
                               policies::evaluation_error<policies::ignore_error>,
                               policies::pole_error<policies::ignore_error>>;

// Far beyond any interval a report shows: a bracket that has not closed by
// then belongs to a statistic too large to invert.
constexpr int kMaxDoublings = 60;
// The solver overwrites its copy with the count it used, so reaching this cap is read as no
// convergence.
constexpr std::uintmax_t kMaxIterations = 200;

// The root of cdf(noncentrality) = target on [low, high], where the cdf
// falls as the noncentrality grows and brackets the target there.
template <class Cdf>
std::optional<double> solve(const Cdf& cdf, double target, double low, double high) {
    auto gap = [&](double noncentrality) { return cdf(noncentrality) - target; };
    std::uintmax_t iterations = kMaxIterations;
    const auto [a, b] = bm::tools::toms748_solve(gap, low, high, bm::tools::eps_tolerance<double>(48),
                                                 iterations, Quiet());
    if (iterations >= kMaxIterations || !std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    // The solver returns a narrow enclosing range, not a point, and its midpoint is taken as the
    // root.
    return (a + b) / 2;
}

// A bracket grown from `start` by `step` in the direction that lowers the
// cdf below the target (up) or raises it above (down).
template <class Cdf>
std::optional<std::pair<double, double>> bracket(const Cdf& cdf, double target, double start,
                                                 double step, bool up, double floor) {
    // The value at `start` is not tested: the caller must pass one on the near side of the target.
    // `near` trails one trial behind `far`, so the range returned spans only the last stretch.
    double near = start;
    for (int i = 0; i < kMaxDoublings; ++i) {
        // Distances are measured from `start`, not from the last trial: start 8 and step 3 going
        // up try 11, 14, 20 and so on.
        double far = up ? start + step : std::max(floor, start - step);
        const double value = cdf(far);
        if (std::isnan(value)) return std::nullopt;
        // The pair is put in ascending order for solve, whichever way the search went.
        if (up ? value <= target : value >= target)
            return up ? std::pair{near, far} : std::pair{far, near};
        // Once clamped to the floor, further doubling would only test the same point again.
        if (!up && far == floor) return std::nullopt;
        near = far;
        step *= 2;
    }
    return std::nullopt;
}

// NaN fails both comparisons and so counts as invalid.
bool valid_level(double level) { return level > 0 && level < 1; }

// For a noncentrality that cannot be negative: each bound is the root where
// there is one, 0 where even no noncentrality leaves that much in the tail.
template <class Cdf>
std::optional<ValueInterval> nonnegative_interval(const Cdf& cdf, double start, double level) {
    const double tail = (1 - level) / 2;
    const double at_zero = cdf(0.0);
    if (std::isnan(at_zero)) return std::nullopt;
    ValueInterval interval{0, 0};
    // The statistic sets the scale of the first step, and the minimum of 1 keeps a statistic near
    // 0 from starting with steps too small to get anywhere.
    const double step = std::max(1.0, start);
    for (const bool lower : {true, false}) {
        const double target = lower ? 1 - tail : tail;
        // The cdf is highest at 0, so a value there at or below the target means no root above 0
        // and the bound stays 0. At level 0.95 the targets are 0.975 and 0.025: a value of 0.5 at
        // 0 gives a left bound of 0 and a right bound from the search. Passing this test also
        // makes 0 a valid start for bracket.
        if (at_zero <= target) continue;
        auto range = bracket(cdf, target, 0.0, step, true, 0.0);
        if (!range) return std::nullopt;
        auto root = solve(cdf, target, range->first, range->second);
        if (!root) return std::nullopt;
        (lower ? interval.left : interval.right) = *root;
    }
    return interval;
}

}  // namespace

std::optional<ValueInterval> t_noncentrality_interval(double t, double df, double level) {
    if (!std::isfinite(t) || !(df > 0) || !std::isfinite(df) || !valid_level(level))
        return std::nullopt;
    auto cdf = [&](double delta) {
        return bm::cdf(bm::non_central_t_distribution<double, Quiet>(df, delta), t);
    };
    const double tail = (1 - level) / 2;
    const double step = 1 + std::abs(t) / 4;
    ValueInterval interval{};
    for (const bool lower : {true, false}) {
        const double target = lower ? 1 - tail : tail;
        // This noncentrality may take either sign, so the search leaves from t in both directions,
        // down for the left bound and up for the right, with no floor.
        auto range = bracket(cdf, target, t, step, !lower, -INFINITY);
        if (!range) return std::nullopt;
        auto root = solve(cdf, target, range->first, range->second);
        if (!root) return std::nullopt;
        (lower ? interval.left : interval.right) = *root;
    }
    return interval;
}

std::optional<ValueInterval> f_noncentrality_interval(double f, double numerator_df,
                                                      double denominator_df, double level) {
    if (!std::isfinite(f) || f < 0 || !(numerator_df > 0) || !(denominator_df > 0) ||
        !std::isfinite(numerator_df) || !std::isfinite(denominator_df) || !valid_level(level))
        return std::nullopt;
    auto cdf = [&](double lambda) {
        return bm::cdf(
            bm::non_central_f_distribution<double, Quiet>(numerator_df, denominator_df, lambda), f);
    };
    // Multiplying by the numerator degrees of freedom brings F to the scale of the noncentrality:
    // F = 4 with 3 degrees of freedom makes the first trial 12.
    return nonnegative_interval(cdf, f * numerator_df, level);
}

std::optional<ValueInterval> chi_squared_noncentrality_interval(double chi_square, double df,
                                                                double level) {
    if (!std::isfinite(chi_square) || chi_square < 0 || !(df > 0) || !std::isfinite(df) ||
        !valid_level(level))
        return std::nullopt;
    auto cdf = [&](double lambda) {
        return bm::cdf(bm::non_central_chi_squared_distribution<double, Quiet>(df, lambda),
                       chi_square);
    };
    // Chi-square is already on the scale of its noncentrality and serves as the first step
    // unchanged.
    return nonnegative_interval(cdf, chi_square, level);
}

}  // namespace stats
