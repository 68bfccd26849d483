#include "platform/stats/distributions.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <cmath>
#include <limits>

namespace stats {
namespace {

namespace bm = boost::math;
namespace policies = boost::math::policies;

// Bad arguments give NaN instead of exceptions: a runner on odd data must
// finish with NaN in its report, never throw.
using Quiet = policies::policy<policies::domain_error<policies::ignore_error>,
                               policies::overflow_error<policies::ignore_error>,
                               policies::evaluation_error<policies::ignore_error>,
                               policies::pole_error<policies::ignore_error>>;

// The same in double throughout: Boost otherwise promotes double arguments to
// long double, which costs more than it gives at the digits a report shows.
using QuietDouble =
    policies::policy<policies::domain_error<policies::ignore_error>,
                     policies::overflow_error<policies::ignore_error>,
                     policies::evaluation_error<policies::ignore_error>,
                     policies::pole_error<policies::ignore_error>, policies::promote_double<false>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class Distribution>
Tails tails_of(const Distribution& distribution, double x) {
    if (std::isnan(x)) return {kNaN, kNaN};
    return {bm::cdf(distribution, x), bm::cdf(bm::complement(distribution, x))};
}

template <class Distribution>
double upper_quantile(const Distribution& distribution, double upper_tail) {
    if (!(upper_tail > 0 && upper_tail < 1)) return kNaN;
    return bm::quantile(bm::complement(distribution, upper_tail));
}

}  // namespace

Tails normal_tails(double x, double mean, double standard_deviation) {
    if (!(standard_deviation > 0) || !std::isfinite(mean)) return {kNaN, kNaN};
    return tails_of(bm::normal_distribution<double, Quiet>(mean, standard_deviation), x);
}

Tails student_t_tails(double t, double degrees_of_freedom) {
    if (!(degrees_of_freedom > 0)) return {kNaN, kNaN};
    return tails_of(bm::students_t_distribution<double, Quiet>(degrees_of_freedom), t);
}

Tails fisher_f_tails(double f, double numerator_df, double denominator_df) {
    if (!(numerator_df > 0) || !(denominator_df > 0)) return {kNaN, kNaN};
    if (f < 0) return {0, 1};
    return tails_of(bm::fisher_f_distribution<double, Quiet>(numerator_df, denominator_df), f);
}

Tails chi_squared_tails(double x, double degrees_of_freedom) {
    if (!(degrees_of_freedom > 0)) return {kNaN, kNaN};
    if (x < 0) return {0, 1};
    return tails_of(bm::chi_squared_distribution<double, Quiet>(degrees_of_freedom), x);
}

double normal_cdf(double x) {
    if (std::isnan(x)) return kNaN;
    return bm::cdf(bm::normal_distribution<double, QuietDouble>(), x);
}

double normal_upper_quantile(double upper_tail) {
    return upper_quantile(bm::normal_distribution<double, Quiet>(0, 1), upper_tail);
}

double student_t_upper_quantile(double upper_tail, double degrees_of_freedom) {
    if (!(degrees_of_freedom > 0)) return kNaN;
    return upper_quantile(bm::students_t_distribution<double, Quiet>(degrees_of_freedom),
                          upper_tail);
}

double chi_squared_upper_quantile(double upper_tail, double degrees_of_freedom) {
    if (!(degrees_of_freedom > 0)) return kNaN;
    return upper_quantile(bm::chi_squared_distribution<double, Quiet>(degrees_of_freedom),
                          upper_tail);
}

// Through the inverse of the incomplete beta function, as Boost's own F
// quantile does: with x and y = 1 - x from one call, F = (df2 x) / (df1 y)
// keeps its digits where x is close to 1.
double fisher_f_upper_quantile(double upper_tail, double numerator_df, double denominator_df) {
    if (!(numerator_df > 0) || !(denominator_df > 0)) return kNaN;
    if (!(upper_tail > 0 && upper_tail < 1)) return kNaN;
    double y = kNaN;
    double x = bm::ibetac_inv(numerator_df / 2, denominator_df / 2, upper_tail, &y, Quiet());
    return denominator_df * x / (numerator_df * y);
}

double continuous_p(TailKind tails, const Tails& at_statistic, double statistic, double median) {
    return continuous_p(tails, at_statistic.at_most, at_statistic.at_least, statistic < median);
}

}  // namespace stats
