/*
 * Counts the rank subsets for each possible sum, then divides the counts below, at and above w by
 * 2^n.
 */
#include "platform/stats/signed_rank_distribution.h"

#include <cmath>
#include <limits>
#include <vector>

namespace stats {

DiscreteTail signed_rank_exact_tail(std::size_t n, std::uint64_t w) {
    if (n > 62) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan};
    }
    const std::uint64_t top = static_cast<std::uint64_t>(n) * (n + 1) / 2;
    // Also keeps w a valid index into counts.
    if (w > top) return {1.0, 0.0, 0.0};
    // counts[s] = number of subsets of {1..n} whose sum is s.
    std::vector<std::uint64_t> counts(top + 1, 0);
    counts[0] = 1;
    std::uint64_t reach = 0;
    for (std::uint64_t rank = 1; rank <= n; ++rank) {
        reach += rank;
        // Downwards, so that counts[s - rank] does not yet include this rank and no rank is used
        // twice. For n = 3 the counts end as 1 1 1 2 1 1 1.
        for (std::uint64_t s = reach; s >= rank; --s) counts[s] += counts[s - rank];
    }
    std::uint64_t before = 0;
    for (std::uint64_t s = 0; s < w; ++s) before += counts[s];
    const double total = std::ldexp(1.0, static_cast<int>(n));
    const std::uint64_t beyond = (std::uint64_t{1} << n) - before - counts[w];
    return {static_cast<double>(before) / total, static_cast<double>(counts[w]) / total,
            static_cast<double>(beyond) / total};
}

}  // namespace stats
