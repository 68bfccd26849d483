#include "platform/stats/mann_whitney_distribution.h"

#include <algorithm>
#include <vector>

namespace stats {
namespace {

// __extension__: GCC's 128-bit integers are outside ISO C++.
__extension__ typedef unsigned __int128 Count;

constexpr Count kExactBound = Count{1} << 96;

// C(n1 + n2, n1) when it is at most 2^96. C(small + large, i) grows with i,
// so the first step past the bound ends the search; every product stays below
// within 128 bits (a product that would not is past the bound anyway).
std::optional<Count> arrangements(std::uint64_t n1, std::uint64_t n2) {
    const std::uint64_t small = std::min(n1, n2);
    const std::uint64_t large = std::max(n1, n2);
    Count count = 1;
    for (std::uint64_t i = 1; i <= small; ++i) {
        const Count factor = Count{large} + i;
        if (count > (~Count{0}) / factor) return std::nullopt;
        count = count * factor / i;  // exact: C(large + i, i) = C(large + i - 1, i - 1)·(large + i)/i
        if (count > kExactBound) return std::nullopt;
    }
    return count;
}

// Coefficients 0..top of Π_{i=1..small} (1 - q^(large+i)) / (1 - q^i).
// Multiplying first can make coefficients negative; unsigned arithmetic wraps
// modulo 2^128 and every step is a ring operation, so once divided the
// counts (all at most 2^96) come out exact.
std::vector<Count> counts_up_to(std::uint64_t small, std::uint64_t large, std::uint64_t top) {
    std::vector<Count> c(top + 1, 0);
    c[0] = 1;
    for (std::uint64_t i = 1; i <= small; ++i) {
        const std::uint64_t shift = large + i;
        for (std::uint64_t j = top; top >= shift; --j) {
            c[j] -= c[j - shift];
            if (j == shift) break;
        }
        for (std::uint64_t j = i; j <= top; ++j) c[j] += c[j - i];
    }
    return c;
}

double ratio(Count numerator, Count denominator) {
    return static_cast<double>(static_cast<long double>(numerator) / static_cast<long double>(denominator));
}

}  // namespace

bool mann_whitney_exact_applies(std::uint64_t n1, std::uint64_t n2) { return arrangements(n1, n2).has_value(); }

std::optional<DiscreteTail> mann_whitney_exact_tail(std::uint64_t n1, std::uint64_t n2, std::uint64_t u) {
    const std::optional<Count> total = arrangements(n1, n2);
    if (!total) return std::nullopt;
    const std::uint64_t range = n1 * n2;
    if (u > range) return DiscreteTail{1.0, 0.0, 0.0};
    // The distribution is symmetric about range/2: count at the nearer end.
    const bool mirrored = u > range - u;
    const std::uint64_t near = mirrored ? range - u : u;
    const std::vector<Count> c = counts_up_to(std::min(n1, n2), std::max(n1, n2), near);
    Count before = 0;
    for (std::uint64_t j = 0; j < near; ++j) before += c[j];
    const Count at = c[near];
    const Count beyond = *total - before - at;
    DiscreteTail tail{ratio(before, *total), ratio(at, *total), ratio(beyond, *total)};
    if (mirrored) std::swap(tail.below, tail.above);
    return tail;
}

}  // namespace stats
