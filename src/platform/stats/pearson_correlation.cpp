#include "platform/stats/pearson_correlation.h"

#include <algorithm>
#include <cmath>

#include "platform/stats/distributions.h"
#include "platform/stats/exact_sum.h"
#include "platform/stats/wide_sums.h"

namespace stats {

std::optional<TestOutcome> pearson_correlation(std::span<const double> x,
                                               std::span<const double> y) {
    if (x.size() != y.size() || x.size() < 3) return std::nullopt;
    // r is the same for each list scaled by a power of two; near the edges of
    // the double range the scaled lists keep their squares finite.
    const ScaledList sx(x, scale_exponent(x));
    const ScaledList sy(y, scale_exponent(y));
    const PairedSums sums = paired_sums(sx.values(), sy.values());
    double r =
        to_double(sums.sxy) / (std::sqrt(to_double(sums.sxx)) * std::sqrt(to_double(sums.syy)));
    // Rounding can carry a perfect correlation a step past ±1.
    if (!std::isnan(r)) r = std::clamp(r, -1.0, 1.0);
    const double degrees_of_freedom = static_cast<double>(x.size()) - 2.0;
    const double t = r * std::sqrt(degrees_of_freedom / ((1.0 - r) * (1.0 + r)));

    TestOutcome outcome{.statistic_name = "r",
                        .statistic = r,
                        .null_distribution = NullDistributionKind::Continuous,
                        .tails = TailKind::TwoTailed};
    outcome.p = continuous_p(TailKind::TwoTailed, student_t_tails(t, degrees_of_freedom), t, 0.0);
    return outcome;
}

}  // namespace stats
