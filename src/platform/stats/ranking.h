#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <span>
#include <vector>

#include "platform/stats/ordering.h"

namespace stats {

// Positions of the keys in ascending total order (NaN first). The sort is
// stable: tied keys keep the order in which they stand, so ranks that do not
// average ties are reproducible.
inline std::vector<std::size_t> stable_order(std::span<const double> keys) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [keys](std::size_t a, std::size_t b) { return total_less(keys[a], keys[b]); });
    return order;
}

// Ranks 1 to n in ascending total order (NaN first). Tied values are not
// averaged: they receive consecutive ranks in the order in which they stand
// in the data, so every ranking is reproducible.
std::vector<std::size_t> consecutive_ranks(std::span<const double> values);

}  // namespace stats
