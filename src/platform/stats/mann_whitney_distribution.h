#pragma once

#include <cstdint>
#include <optional>

#include "platform/stats/discrete_tail.h"

namespace stats {

// Whether C(n1 + n2, n1) <= 2^96, the bound up to which the exact null
// distribution of U is counted.
bool mann_whitney_exact_applies(std::uint64_t n1, std::uint64_t n2);

// The exact null distribution of the Mann–Whitney U (all C(n1 + n2, n1)
// arrangements equally likely) at u: P(U < u), P(U = u), P(U > u).
// nullopt when C(n1 + n2, n1) exceeds 2^96.
//
// The counts are the coefficients of the Gaussian binomial coefficient
// Π_{i=1..n1} (1 - q^(n2+i)) / (1 - q^i), in 128-bit integers. Only
// coefficients up to the nearer end of the symmetric range are needed, so the
// cost is about min(n1, n2) · min(u, n1·n2 - u), in little memory.
std::optional<DiscreteTail> mann_whitney_exact_tail(std::uint64_t n1, std::uint64_t n2,
                                                    std::uint64_t u);

}  // namespace stats
