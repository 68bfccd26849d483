#include "platform/stats/ranking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace stats {
namespace {

// Least-significant-digit radix sort of the keys, a byte at a time, with the
// positions carried along. Every pass is stable, so equal keys stay in
// position order: the order of a stable sort, in linear time. Passes whose
// byte is the same for every key are skipped. Keys and positions are kept
// apart so that a position takes four bytes, not a padded eight.
template <class Position>
void radix_sort(std::vector<std::uint64_t>& keys, std::vector<Position>& positions) {
    constexpr int kPasses = 8;
    std::array<std::array<std::size_t, 256>, kPasses> counts{};
    for (const std::uint64_t key : keys) {
        for (int pass = 0; pass < kPasses; ++pass) ++counts[pass][(key >> (8 * pass)) & 0xFF];
    }
    std::vector<std::uint64_t> key_buffer(keys.size());
    std::vector<Position> position_buffer(keys.size());
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<std::size_t, 256>& count = counts[pass];
        const std::uint64_t first_byte = (keys.front() >> (8 * pass)) & 0xFF;
        if (count[first_byte] == keys.size()) continue;
        std::size_t start = 0;
        for (std::size_t& c : count) {
            const std::size_t size = c;
            c = start;
            start += size;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::size_t to = count[(keys[i] >> (8 * pass)) & 0xFF]++;
            key_buffer[to] = keys[i];
            position_buffer[to] = positions[i];
        }
        keys.swap(key_buffer);
        positions.swap(position_buffer);
    }
}

// The positions 0 to n - 1 in ascending total order of value(position),
// ties in position order: entry r holds the position of rank r + 1.
template <class Position, class Value>
std::vector<Position> positions_in_rank_order(std::size_t n, Value value) {
    std::vector<std::uint64_t> keys(n);
    std::vector<Position> positions(n);
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = order_key(value(i));
        positions[i] = static_cast<Position>(i);
    }
    // Below a few hundred values the radix counts cost more than a sort.
    if (n < 256) {
        std::sort(positions.begin(), positions.end(), [&keys](Position a, Position b) {
            return keys[a] < keys[b] || (keys[a] == keys[b] && a < b);
        });
    } else if (n > 0) {
        radix_sort(keys, positions);
    }
    return positions;
}

// Calls visit(rank, position) for ranks 1 to n in order, positions of four
// bytes wherever they fit.
template <class Value, class Visit>
void for_each_in_rank_order(std::size_t n, Value value, Visit visit) {
    const auto walk = [&](const auto& positions) {
        for (std::size_t rank = 0; rank < positions.size(); ++rank)
            visit(rank + 1, static_cast<std::size_t>(positions[rank]));
    };
    if (n <= std::numeric_limits<std::uint32_t>::max()) {
        walk(positions_in_rank_order<std::uint32_t>(n, value));
    } else {
        walk(positions_in_rank_order<std::size_t>(n, value));
    }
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
    std::vector<std::size_t> ranks;
    // The ranks are made once the keys are gone, so the two never add up.
    for_each_in_rank_order(
        values.size(), [values](std::size_t i) { return values[i]; },
        [&ranks, n = values.size()](std::size_t rank, std::size_t position) {
            if (ranks.empty()) ranks.resize(n);
            ranks[position] = rank;
        });
    return ranks;
}

std::uint64_t positive_rank_sum(std::span<const double> differences) {
    std::uint64_t sum = 0;
    for_each_in_rank_order(
        differences.size(), [differences](std::size_t i) { return std::fabs(differences[i]); },
        [&sum, differences](std::size_t rank, std::size_t position) {
            if (differences[position] > 0) sum += rank;
        });
    return sum;
}

}  // namespace stats
