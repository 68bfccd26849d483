#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace stats {

// Ranks 1 to n in ascending total order (NaN first). Tied values are not
// averaged: they receive consecutive ranks in the order in which they stand
// in the data, so every ranking is reproducible.
std::vector<std::size_t> consecutive_ranks(std::span<const double> values);

}  // namespace stats
