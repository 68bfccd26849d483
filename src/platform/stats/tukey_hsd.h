#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/stats/test_outcome.h"

namespace stats {

// One pair of groups: the mean of `later` less the mean of `earlier`
// (earlier < later, places in the list of groups).
struct TukeyPair {
    std::size_t earlier = 0;
    std::size_t later = 0;
    double difference = 0;
    ValueInterval interval;  // simultaneous, at the confidence asked for
    double p = 0;            // adjusted for all pairs
};

struct TukeyHsdResult {
    std::vector<TukeyPair> pairs;  // (0,1), (0,2), ..., (0,k-1), (1,2), ...
    double residual_df = 0;        // N - k
    double mean_square = 0;        // within groups
};

// Tukey's honestly significant differences, with the Tukey-Kramer standard
// error sqrt(MS/2 (1/n_i + 1/n_j)) for groups of unequal size: each pair's
// interval and p from the studentized range of k means with N - k degrees of
// freedom. Refuses fewer than two groups, an empty group, values that are
// not finite, fewer than two residual degrees of freedom and data without
// spread within groups. `confidence` is the intervals' level, as 0.95.
std::optional<TukeyHsdResult> tukey_hsd(std::span<const std::vector<double>> groups,
                                        double confidence);

}  // namespace stats
