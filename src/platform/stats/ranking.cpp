#include "platform/stats/ranking.h"

#include <cstdint>

namespace stats {

// Sorting (value, position) records in place of positions compared through
// the values keeps the sort in cache; the position breaks ties, so the order
// is that of a stable sort.
std::vector<std::size_t> consecutive_ranks(std::span<const double> values) {
    struct Entry {
        double value;
        std::size_t position;
    };
    std::vector<Entry> entries(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) entries[i] = {values[i], i};
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (total_less(a.value, b.value)) return true;
        if (total_less(b.value, a.value)) return false;
        return a.position < b.position;
    });
    std::vector<std::size_t> ranks(values.size());
    for (std::size_t rank = 0; rank < entries.size(); ++rank) ranks[entries[rank].position] = rank + 1;
    return ranks;
}

}  // namespace stats
