#pragma once

#include <optional>
#include <span>

#include "platform/stats/test_outcome.h"

namespace stats {

// Pearson's r of paired values, two-tailed against the distribution of r for
// independent normal pairs (Student's t with n - 2 degrees of freedom of
// t = r·√((n - 2)/(1 - r²))). Refuses unequal lengths and fewer than three
// pairs.
std::optional<TestOutcome> pearson_correlation(std::span<const double> x,
                                               std::span<const double> y);

}  // namespace stats
