/*
 * Packs a variance ratio and its upper Fisher F tail into one test outcome, settling an infinite
 * ratio before the distribution is evaluated.
 */
#include "platform/stats/f_test.h"

#include <cmath>

#include "platform/stats/distributions.h"

namespace stats {

TestOutcome right_tailed_f_test(double f, double numerator_df, double denominator_df) {
    TestOutcome outcome{.statistic_name = "F",
                        .statistic = f,
                        .null_distribution = NullDistributionKind::Continuous,
                        .tails = TailKind::RightTailed};
    const bool degrees_valid = numerator_df > 0 && denominator_df > 0;
    // Invalid degrees skip this shortcut, so even an infinite f then gets NaN from fisher_f_tails;
    // a negative f, minus infinity included, gets p = 1.
    if (degrees_valid && std::isinf(f) && f > 0) {
        outcome.p = 0;
    } else {
        outcome.p = fisher_f_tails(f, numerator_df, denominator_df).at_least;
    }
    return outcome;
}

}  // namespace stats
