#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace stats {

// The three probabilities of a discrete null distribution at its statistic
// that the mid-p rule needs: P(X < x), P(X = x) and P(X > x).
struct DiscreteTail {
    double below = 0;
    double equal = 0;
    double above = 0;
};

// The tail at `value` of a distribution given as exact counts of the values
// 0, 1, 2, ...; the sums stay in integers and only the three shares round.
inline DiscreteTail tail_of_counts(std::span<const std::uint64_t> counts, std::size_t value) {
    std::uint64_t below = 0, above = 0, total = 0;
    for (std::size_t v = 0; v < counts.size(); ++v) {
        total += counts[v];
        if (v < value) below += counts[v];
        if (v > value) above += counts[v];
    }
    const std::uint64_t equal = value < counts.size() ? counts[value] : 0;
    const auto share = [total](std::uint64_t count) {
        return static_cast<double>(count) / static_cast<double>(total);
    };
    return {share(below), share(equal), share(above)};
}

}  // namespace stats
