#pragma once

#include <cstddef>

namespace stats {

// Two-sided p values of the rank tests and the sign test as R gives them by
// default for data without ties, from a statistic and its sizes: exact
// tails (not mid-p) for small samples, and past R's bounds its normal
// approximations. NaN for sizes too small to test.

// U (the pairs a > b) of samples of n1 and n2: exact while both are below
// 50, else normal with the continuity correction.
double mann_whitney_textbook_p(double u, std::size_t n1, std::size_t n2);

// V (the rank sum of the positive differences) of n nonzero differences:
// exact below 50 pairs, else normal with the continuity correction.
double signed_rank_textbook_p(double v, std::size_t n);

// Spearman's rho of n pairs through S = (n^3 - n)(1 - rho)/6: counted over
// every permutation up to 9 pairs, the Edgeworth series of Best and Roberts
// (algorithm AS 89) up to 1290, Student's t with n - 2 degrees of freedom
// beyond.
double spearman_textbook_p(double rho, std::size_t n);

// Kendall's tau of n pairs: the exact distribution of the concordant pairs
// below 50 pairs, else normal without continuity correction.
double kendall_textbook_p(double tau, std::size_t n);

// The exact binomial test of `above` successes in n trials at one half.
double sign_textbook_p(std::size_t above, std::size_t n);

}  // namespace stats
