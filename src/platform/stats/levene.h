#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/stats/one_way_anova.h"

namespace stats {

// Where each group's absolute deviations are taken from.
enum class LeveneCentre { Mean, Median };

// Levene's test of equal variances: the one-way analysis of variance of the
// absolute deviations of each value from its group's mean (Levene) or
// median (Brown and Forsythe). Refuses fewer than two groups, an empty group,
// values that are not finite, and data whose deviations are all zero (F
// would be 0/0).
std::optional<OneWayAnovaResult> levene_test(std::span<const std::vector<double>> groups,
                                             LeveneCentre centre);

}  // namespace stats
