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
// The same for groups each already in total order (sorted_copy): the ranks
// come from merging the groups, with no pooled copy and no rank list.
std::optional<TestOutcome> kruskal_wallis_of_sorted(
    std::span<const std::span<const double>> sorted_groups);

}  // namespace stats
