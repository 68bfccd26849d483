#pragma once

namespace stats {

// The studentized range: the range of `means` independent standard normal
// values over an independent estimate of their standard deviation with
// `degrees_of_freedom` degrees of freedom (the largest of `ranges` such
// ranges when `ranges` > 1). Computed by Copenhaver and Holland's Gauss-
// Legendre quadrature, step for step as the usual reference does, so the
// figures agree with it to the last few bits; the method itself is good to
// about eight digits. Bad parameters (means < 2, ranges < 1,
// degrees_of_freedom < 2, NaN) give NaN.
double studentized_range_cdf(double q, double means, double degrees_of_freedom, double ranges = 1);
// P(Q >= q), as 1 - P(Q <= q) (the method holds no more digits there).
double studentized_range_upper(double q, double means, double degrees_of_freedom,
                               double ranges = 1);
// The q with P(Q <= q) = probability, by the secant steps of the reference
// (stopping when two steps are closer than 1e-4). A probability outside
// [0, 1] or a bad parameter gives NaN; 0 gives 0 and 1 infinity.
double studentized_range_quantile(double probability, double means, double degrees_of_freedom,
                                  double ranges = 1);

}  // namespace stats
