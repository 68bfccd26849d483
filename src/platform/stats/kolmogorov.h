#pragma once

#include <cstddef>

namespace stats {

// The largest sample size for which the exact distribution of the Kolmogorov
// statistic is used; larger samples take the asymptotic distribution.
inline constexpr std::size_t kKolmogorovExactLimit = 31;

// P(D_n >= d) for the two-sided Kolmogorov statistic of a sample of n values
// from a continuous distribution: exact for n <= 31, from the limiting
// distribution of sqrt(n)·D otherwise. NaN for a NaN d or n = 0.
double kolmogorov_at_least(std::size_t n, double d);

// The exact P(D_n >= d), any n >= 1 (the cost grows like n·(n·d)²).
double kolmogorov_exact_at_least(std::size_t n, double d);

// The limiting P(sqrt(n)·D >= sqrt(n)·d).
double kolmogorov_asymptotic_at_least(std::size_t n, double d);

}  // namespace stats
