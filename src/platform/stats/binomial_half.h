#pragma once

#include <cstdint>

#include "platform/stats/discrete_tail.h"

namespace stats {

// Binomial(n, 1/2) at w: P(X < w), P(X = w), P(X > w), each computed directly
// (through the regularised incomplete beta function) so that a far tail keeps
// its relative accuracy. w > n gives P(X < w) = 1.
DiscreteTail binomial_half_tail(std::uint64_t n, std::uint64_t w);

}  // namespace stats
