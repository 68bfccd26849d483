/*
 * Tests whether paired yes/no answers shift one way, using only the pairs that disagree; the
 * agreeing counts are checked for sign and otherwise leave the result untouched.
 */
#include "platform/stats/mcnemar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/stats/binomial_half.h"
#include "platform/stats/distributions.h"

namespace stats {

std::optional<McNemar> mcnemar_test(const PairedCounts& counts) {
    if (counts.both < 0 || counts.first_only < 0 || counts.second_only < 0 || counts.neither < 0)
        return std::nullopt;
    McNemar result;
    result.discordant = counts.first_only + counts.second_only;
    // Must come before the divisions by n below, which would otherwise be 0/0.
    if (result.discordant == 0) return std::nullopt;
    const auto n = static_cast<double>(result.discordant);
    const auto gap = static_cast<double>(std::llabs(counts.first_only - counts.second_only));
    // With counts 8 and 2, n = 10 and gap = 6, giving 3.6 here and 2.5 corrected.
    result.uncorrected = gap * gap / n;
    // Equal b and c leave nothing to correct.
    result.corrected = gap == 0 ? 0.0 : (gap - 1) * (gap - 1) / n;
    result.uncorrected_p = chi_squared_tails(result.uncorrected, 1).at_least;
    result.corrected_p = chi_squared_tails(result.corrected, 1).at_least;
    // Binomial(n, 1/2) is symmetric: twice the tail of the smaller count.
    const auto smaller =
        static_cast<std::uint64_t>(std::min(counts.first_only, counts.second_only));
    const DiscreteTail tail =
        binomial_half_tail(static_cast<std::uint64_t>(result.discordant), smaller);
    // Equal counts put the middle term in twice: 1 and 1 give 2 · (0.25 + 0.5) = 1.5, hence the
    // cap.
    result.exact_p = std::min(1.0, 2 * (tail.below + tail.equal));
    return result;
}

}  // namespace stats
