#pragma once

#include "platform/stats/test_outcome.h"

namespace stats {

// The right-tailed F test of a variance ratio: "F", continuous, p = P(F ≥ f)
// for Fisher F(numerator_df, denominator_df). An infinite ratio (a perfect
// fit, no residual spread) has p = 0.
TestOutcome right_tailed_f_test(double f, double numerator_df, double denominator_df);

}  // namespace stats
