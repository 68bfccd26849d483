#include "platform/stats/ranking.h"

#include <algorithm>
#include <numeric>

#include "platform/stats/ordering.h"

namespace stats {

std::vector<std::size_t> consecutive_ranks(std::span<const double> values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [values](std::size_t a, std::size_t b) { return total_less(values[a], values[b]); });
    std::vector<std::size_t> ranks(values.size());
    for (std::size_t position = 0; position < order.size(); ++position) ranks[order[position]] = position + 1;
    return ranks;
}

}  // namespace stats
