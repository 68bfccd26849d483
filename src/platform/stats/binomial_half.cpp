/*
 * Splits the distribution at w into three probabilities; for n = 4 and w = 1 they are 1/16, 4/16
 * and 11/16.
 */
#include "platform/stats/binomial_half.h"

#include <boost/math/distributions/binomial.hpp>

namespace stats {
namespace {

namespace policies = boost::math::policies;
using Quiet = policies::policy<policies::domain_error<policies::ignore_error>,
                               policies::overflow_error<policies::ignore_error>,
                               policies::evaluation_error<policies::ignore_error>,
                               policies::pole_error<policies::ignore_error>,
                               policies::discrete_quantile<policies::integer_round_nearest>>;

}  // namespace

DiscreteTail binomial_half_tail(std::uint64_t n, std::uint64_t w) {
    if (w > n) return {1.0, 0.0, 0.0};
    const boost::math::binomial_distribution<double, Quiet> distribution(static_cast<double>(n),
                                                                         0.5);
    const double k = static_cast<double>(w);
    DiscreteTail tail;
    // At w = 0 nothing lies below, and k - 1 would be -1, outside the distribution's domain.
    tail.below = w == 0 ? 0.0 : boost::math::cdf(distribution, k - 1);
    tail.equal = boost::math::pdf(distribution, k);
    // The complement gives the upper tail directly; 1 - cdf would round a tail far below 1e-16 to
    // zero.
    tail.above = w == n ? 0.0 : boost::math::cdf(boost::math::complement(distribution, k));
    return tail;
}

}  // namespace stats
