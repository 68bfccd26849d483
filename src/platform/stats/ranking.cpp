#include "platform/stats/ranking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace stats {
namespace {

// An unsigned key in the same total order as total_less: NaN lowest (all
// NaNs alike), -0 as +0, then the numbers in order.
std::uint64_t order_key(double value) {
    if (std::isnan(value)) return 0;
    if (value == 0) value = 0.0;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    return (bits & kSign) ? ~bits : bits | kSign;
}

struct Entry {
    std::uint64_t key;
    std::size_t position;
};

// Least-significant-digit radix sort by key, a byte at a time. Every pass is
// stable, so entries with equal keys stay in position order: the order of a
// stable sort, in linear time. Passes whose byte is the same for every key
// are skipped.
void radix_sort(std::vector<Entry>& entries) {
    constexpr int kPasses = 8;
    std::array<std::array<std::size_t, 256>, kPasses> counts{};
    for (const Entry& entry : entries) {
        for (int pass = 0; pass < kPasses; ++pass) ++counts[pass][(entry.key >> (8 * pass)) & 0xFF];
    }
    std::vector<Entry> buffer(entries.size());
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<std::size_t, 256>& count = counts[pass];
        const std::uint64_t first_byte = (entries.front().key >> (8 * pass)) & 0xFF;
        if (count[first_byte] == entries.size()) continue;
        std::size_t start = 0;
        for (std::size_t& c : count) {
            const std::size_t size = c;
            c = start;
            start += size;
        }
        for (const Entry& entry : entries)
            buffer[count[(entry.key >> (8 * pass)) & 0xFF]++] = entry;
        entries.swap(buffer);
    }
}

}  // namespace

std::vector<std::size_t> consecutive_ranks(std::span<const double> values) {
    std::vector<std::size_t> ranks(values.size());
    if (values.empty()) return ranks;
    std::vector<Entry> entries(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) entries[i] = {order_key(values[i]), i};
    // Below a few hundred values the radix counts cost more than a sort.
    if (entries.size() < 256) {
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.key < b.key || (a.key == b.key && a.position < b.position);
        });
    } else {
        radix_sort(entries);
    }
    for (std::size_t rank = 0; rank < entries.size(); ++rank)
        ranks[entries[rank].position] = rank + 1;
    return ranks;
}

}  // namespace stats
