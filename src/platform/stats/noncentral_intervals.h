#pragma once

#include <optional>

#include "platform/stats/test_outcome.h"

namespace stats {

// Two-sided confidence intervals for the noncentrality of the distribution a
// statistic came from, by inverting its cumulative distribution: the bounds
// are the noncentralities at which the observed statistic cuts off
// (1 - level) / 2 in the upper and in the lower tail. `level` is in (0, 1).
// A statistic or parameter that is not finite, or a level outside (0, 1),
// gives no interval.

// Of the noncentral t with `df` degrees of freedom, at an observed t.
std::optional<ValueInterval> t_noncentrality_interval(double t, double df, double level);

// Of the noncentral F and the noncentral chi-square: the noncentrality is
// never below 0, so a bound that no noncentrality reaches is 0 (a small F
// gives [0, 0]).
std::optional<ValueInterval> f_noncentrality_interval(double f, double numerator_df,
                                                      double denominator_df, double level);
std::optional<ValueInterval> chi_squared_noncentrality_interval(double chi_square, double df,
                                                                double level);

}  // namespace stats
