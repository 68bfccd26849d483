#include "platform/stats/ranking.h"

namespace stats {

std::vector<std::size_t> consecutive_ranks(std::span<const double> values) {
    const std::vector<std::size_t> order = stable_order(values);
    std::vector<std::size_t> ranks(values.size());
    for (std::size_t position = 0; position < order.size(); ++position) ranks[order[position]] = position + 1;
    return ranks;
}

}  // namespace stats
