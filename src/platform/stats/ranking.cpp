#include "platform/stats/ranking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace stats {
namespace {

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

// The positions 0 to n - 1 in ascending total order of value(position),
// ties in position order: entry r holds the position of rank r + 1.
template <class Value>
std::vector<Entry> in_rank_order(std::size_t n, Value value) {
    std::vector<Entry> entries(n);
    for (std::size_t i = 0; i < n; ++i) entries[i] = {order_key(value(i)), i};
    // Below a few hundred values the radix counts cost more than a sort.
    if (entries.size() < 256) {
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.key < b.key || (a.key == b.key && a.position < b.position);
        });
    } else {
        radix_sort(entries);
    }
    return entries;
}

}  // namespace

// NaN lowest (all NaNs alike), -0 as +0, then the numbers in order.
std::uint64_t order_key(double value) {
    if (std::isnan(value)) return 0;
    if (value == 0) value = 0.0;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    return (bits & kSign) ? ~bits : bits | kSign;
}

std::vector<std::size_t> consecutive_ranks(std::span<const double> values) {
    std::vector<std::size_t> ranks(values.size());
    if (values.empty()) return ranks;
    const std::vector<Entry> entries =
        in_rank_order(values.size(), [values](std::size_t i) { return values[i]; });
    for (std::size_t rank = 0; rank < entries.size(); ++rank)
        ranks[entries[rank].position] = rank + 1;
    return ranks;
}

std::uint64_t positive_rank_sum(std::span<const double> differences) {
    if (differences.empty()) return 0;
    const std::vector<Entry> entries = in_rank_order(
        differences.size(), [differences](std::size_t i) { return std::fabs(differences[i]); });
    std::uint64_t sum = 0;
    for (std::size_t rank = 0; rank < entries.size(); ++rank) {
        if (differences[entries[rank].position] > 0) sum += rank + 1;
    }
    return sum;
}

}  // namespace stats
