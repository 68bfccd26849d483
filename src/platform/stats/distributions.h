#pragma once

#include "platform/stats/test_outcome.h"

namespace stats {

// Both tails of a continuous distribution at x: P(X <= x) and P(X >= x), each
// computed directly (a far tail taken as 1 - cdf would lose its digits).
// Arguments outside a distribution's domain, NaN included, give NaN tails.
struct Tails {
    double at_most = 0;
    double at_least = 0;
};

Tails normal_tails(double x, double mean = 0, double standard_deviation = 1);
Tails student_t_tails(double t, double degrees_of_freedom);
Tails fisher_f_tails(double f, double numerator_df, double denominator_df);
Tails chi_squared_tails(double x, double degrees_of_freedom);

double normal_cdf(double x);

// Critical values: the x with P(X >= x) = upper_tail. A probability outside
// (0, 1) or a bad parameter gives NaN.
double normal_upper_quantile(double upper_tail);
double student_t_upper_quantile(double upper_tail, double degrees_of_freedom);
double chi_squared_upper_quantile(double upper_tail, double degrees_of_freedom);
double fisher_f_upper_quantile(double upper_tail, double numerator_df, double denominator_df);

// p of a statistic under a continuous null distribution with the given
// median, by the run frame's rule for the tail kind.
double continuous_p(TailKind tails, const Tails& at_statistic, double statistic, double median);

}  // namespace stats
