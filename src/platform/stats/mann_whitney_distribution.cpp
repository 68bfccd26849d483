#include "platform/stats/mann_whitney_distribution.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace stats {
namespace {

// __extension__: GCC's 128-bit integers are outside ISO C++.
__extension__ typedef unsigned __int128 Count;

constexpr Count kExactBound = Count{1} << 96;

// C(n1 + n2, n1) when it is at most 2^96. C(small + large, i) grows with i,
// so the first step past the bound ends the search. Every product is checked
// to fit in 128 bits; one that would not is past the bound anyway.
std::optional<Count> arrangements(std::uint64_t n1, std::uint64_t n2) {
    const std::uint64_t small = std::min(n1, n2);
    const std::uint64_t large = std::max(n1, n2);
    Count count = 1;
    for (std::uint64_t i = 1; i <= small; ++i) {
        const Count factor = Count{large} + i;
        if (count > (~Count{0}) / factor) return std::nullopt;
        count =
            count * factor / i;  // exact: C(large + i, i) = C(large + i - 1, i - 1)·(large + i)/i
        if (count > kExactBound) return std::nullopt;
    }
    return count;
}

using Terms =
    std::vector<std::pair<std::uint64_t, Count>>;  // (power, coefficient), powers ascending

// The sparse numerator Π_{i=1..small} (1 - q^(large+i)), terms above `top`
// dropped. Its exponents are sums of distinct large+i, so it has at most
// min(top + 1, 2^small) terms; each factor merges the terms with their copy
// shifted by large+i and negated.
Terms numerator_up_to(std::uint64_t small, std::uint64_t large, std::uint64_t top) {
    Terms terms{{0, 1}};
    Terms merged;
    for (std::uint64_t i = 1; i <= small && large + i <= top; ++i) {
        const std::uint64_t exponent = large + i;
        merged.clear();
        std::size_t a = 0, b = 0;
        while (a < terms.size() || (b < terms.size() && terms[b].first <= top - exponent)) {
            const bool shifted_left = b < terms.size() && terms[b].first <= top - exponent;
            const std::uint64_t shifted = shifted_left ? terms[b].first + exponent : 0;
            if (a < terms.size() && (!shifted_left || terms[a].first < shifted)) {
                merged.push_back(terms[a++]);
            } else if (a < terms.size() && terms[a].first == shifted) {
                merged.emplace_back(shifted, terms[a++].second - terms[b++].second);
            } else {
                merged.emplace_back(shifted, Count{0} - terms[b++].second);
            }
        }
        terms.swap(merged);
    }
    return terms;
}

struct CountsAt {
    Count before;  // Σ_{j < top} c[j]
    Count at;      // c[top]
};

// c[j], the number of arrangements with U = j, is the coefficient of q^j in
// Π_{i=1..small} (1 - q^(large+i)) / (1 - q^i). The denominator's series
// a[j] (partitions of j into parts of at most `small`) is swept once from 0
// to top in cache-sized blocks; the sparse numerator then picks c[top] and
// the running sum out of the few a[j] and Σa it needs, so memory stays small
// whatever the size of U. Wrapping arithmetic modulo 2^128 is exact here:
// every step is a ring operation and the results are at most 2^96.
CountsAt counts_at(std::uint64_t small, std::uint64_t large, std::uint64_t top) {
    const Terms numerator = numerator_up_to(small, large, top);
    // Indices j at which a[j] (for c[top]) and Σ_{j' <= j} a[j'] (for the sum
    // below top) are needed.
    std::vector<std::uint64_t> needed;
    for (const auto& term : numerator) {
        needed.push_back(top - term.first);
        if (top > term.first) needed.push_back(top - 1 - term.first);
    }
    std::sort(needed.begin(), needed.end());
    needed.erase(std::unique(needed.begin(), needed.end()), needed.end());
    std::vector<Count> series_at(needed.size()), running_at(needed.size());

    // Level i of the sweep is the series of Π_{i'<=i} 1/(1 - q^i'), made in
    // place from level i - 1 by a[j] += a[j - i]. The sweep goes block by
    // block, and each level keeps the last i values of its previous block.
    constexpr std::uint64_t kBlock = 4096;
    std::vector<Count> block(kBlock);
    std::vector<std::vector<Count>> history(small + 1);
    for (std::uint64_t i = 1; i <= small; ++i) history[i].assign(i, 0);
    Count running = 0;
    std::size_t next = 0;
    for (std::uint64_t start = 0; start <= top && next < needed.size(); start += kBlock) {
        const std::uint64_t length = std::min(kBlock, top + 1 - start);
        std::fill(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(length), Count{0});
        if (start == 0) block[0] = 1;
        for (std::uint64_t i = 1; i <= small; ++i) {
            Count* const earlier = history[i].data();
            const std::uint64_t head = std::min(i, length);
            for (std::uint64_t t = 0; t < head; ++t) block[t] += earlier[t];
            for (std::uint64_t t = i; t < length; ++t) block[t] += block[t - i];
            // Only the last block can be shorter than i, and none follows it.
            if (length >= i)
                std::copy(block.begin() + static_cast<std::ptrdiff_t>(length - i),
                          block.begin() + static_cast<std::ptrdiff_t>(length), earlier);
        }
        for (std::uint64_t t = 0; t < length && next < needed.size(); ++t) {
            running += block[t];
            if (start + t == needed[next]) {
                series_at[next] = block[t];
                running_at[next] = running;
                ++next;
            }
        }
    }
    auto index_of = [&needed](std::uint64_t j) {
        return static_cast<std::size_t>(std::lower_bound(needed.begin(), needed.end(), j) -
                                        needed.begin());
    };
    CountsAt counts{0, 0};
    for (const auto& [power, coefficient] : numerator) {
        counts.at += coefficient * series_at[index_of(top - power)];
        if (top > power) counts.before += coefficient * running_at[index_of(top - 1 - power)];
    }
    return counts;
}

double ratio(Count numerator, Count denominator) {
    return static_cast<double>(static_cast<long double>(numerator) /
                               static_cast<long double>(denominator));
}

}  // namespace

bool mann_whitney_exact_applies(std::uint64_t n1, std::uint64_t n2) {
    return arrangements(n1, n2).has_value();
}

std::optional<DiscreteTail> mann_whitney_exact_tail(std::uint64_t n1, std::uint64_t n2,
                                                    std::uint64_t u) {
    const std::optional<Count> total = arrangements(n1, n2);
    if (!total) return std::nullopt;
    const std::uint64_t range = n1 * n2;
    if (u > range) return DiscreteTail{1.0, 0.0, 0.0};
    // The distribution is symmetric about range/2: count at the nearer end.
    const bool mirrored = u > range - u;
    const std::uint64_t near = mirrored ? range - u : u;
    const CountsAt counts = counts_at(std::min(n1, n2), std::max(n1, n2), near);
    const Count beyond = *total - counts.before - counts.at;
    DiscreteTail tail{ratio(counts.before, *total), ratio(counts.at, *total),
                      ratio(beyond, *total)};
    if (mirrored) std::swap(tail.below, tail.above);
    return tail;
}

}  // namespace stats
