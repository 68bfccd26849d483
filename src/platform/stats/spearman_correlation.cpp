#include "platform/stats/spearman_correlation.h"

#include <array>
#include <bit>
#include <cmath>
#include <mutex>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/discrete_tail.h"
#include "platform/stats/distributions.h"
#include "platform/stats/ranking.h"

namespace stats {
namespace {

std::size_t largest_pairing_sum(std::size_t n) {
    return n * (n + 1) * (2 * n + 1) / 6;
}

// A dynamic programme over the sets of S ranks already paired: the ranks
// R = 1, 2, ... are paired in turn, so a set of c used S ranks has paired
// R = 1..c, and only the partial sums need keeping per set. 2^n sets instead
// of n! pairings.
std::vector<std::uint64_t> count_pairings(std::size_t n) {
    const std::size_t width = largest_pairing_sum(n) + 1;
    const std::size_t sets = std::size_t{1} << n;
    std::vector<std::uint64_t> table(sets * width, 0);
    table[0] = 1;
    for (std::size_t used = 0; used + 1 < sets; ++used) {
        const std::size_t next_r = static_cast<std::size_t>(std::popcount(used)) + 1;
        const std::uint64_t* from = &table[used * width];
        for (std::size_t s_rank = 1; s_rank <= n; ++s_rank) {
            const std::size_t bit = std::size_t{1} << (s_rank - 1);
            if (used & bit) continue;
            std::uint64_t* to = &table[(used | bit) * width];
            const std::size_t step = next_r * s_rank;
            for (std::size_t sum = 0; sum + step < width; ++sum) to[sum + step] += from[sum];
        }
    }
    return {table.end() - static_cast<std::ptrdiff_t>(width), table.end()};
}

double exact_p(std::span<const std::size_t> x_ranks, std::span<const std::size_t> y_ranks) {
    const std::size_t n = x_ranks.size();
    std::uint64_t s = 0;
    for (std::size_t k = 0; k < n; ++k) s += x_ranks[k] * y_ranks[k];
    const DiscreteTail tail = tail_of_counts(spearman_pairing_counts(n), s);
    // The null distribution is symmetric about n(n + 1)²/4.
    const bool below_mean = 4 * s < n * (n + 1) * (n + 1);
    return mid_p(TailKind::TwoTailed, tail.below, tail.equal, tail.above, below_mean);
}

}  // namespace

std::span<const std::uint64_t> spearman_pairing_counts(std::size_t n) {
    static std::array<std::once_flag, kSpearmanExactLimit + 1> built;
    static std::array<std::vector<std::uint64_t>, kSpearmanExactLimit + 1> counts;
    if (n == 0 || n > kSpearmanExactLimit) return {};
    std::call_once(built[n], [n] { counts[n] = count_pairings(n); });
    return counts[n];
}

std::optional<TestOutcome> spearman_correlation(std::span<const double> x,
                                                std::span<const double> y) {
    if (x.size() != y.size() || x.size() < 3) return std::nullopt;
    const std::size_t n = x.size();
    const std::vector<std::size_t> x_ranks = consecutive_ranks(x);
    const std::vector<std::size_t> y_ranks = consecutive_ranks(y);

    // Every term is a multiple of ¼ below n², exact in a double.
    const double centre = (static_cast<double>(n) + 1.0) / 2.0;
    AccurateSum products;
    for (std::size_t k = 0; k < n; ++k) {
        products.add((static_cast<double>(x_ranks[k]) - centre) *
                     (static_cast<double>(y_ranks[k]) - centre));
    }
    const auto size = static_cast<double>(n);
    const double rho = (products.value() / size) / ((size * size - 1.0) / 12.0);

    TestOutcome outcome{.statistic_name = "ρ", .statistic = rho, .tails = TailKind::TwoTailed};
    if (n <= kSpearmanExactLimit) {
        outcome.null_distribution = NullDistributionKind::Discrete;
        outcome.p = exact_p(x_ranks, y_ranks);
    } else {
        outcome.null_distribution = NullDistributionKind::Continuous;
        outcome.p = continuous_p(TailKind::TwoTailed,
                                 normal_tails(rho, 0.0, 1.0 / std::sqrt(size - 1.0)), rho, 0.0);
    }
    return outcome;
}

}  // namespace stats
