#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/stats/test_outcome.h"

namespace stats {

// Kruskal–Wallis H of k independent groups over the consecutive ranks of all
// values together (the groups in their given order, then the position within
// a group, decide among ties); no tie correction. Right-tailed against
// chi-square with k - 1 degrees of freedom. Refuses fewer than two groups.
std::optional<TestOutcome> kruskal_wallis(std::span<const std::vector<double>> groups);

}  // namespace stats
