#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/stats/test_outcome.h"

namespace stats {

// One row of an analysis-of-variance table.
struct AnovaRow {
    std::int64_t degrees_of_freedom = 0;
    double sum_of_squares = 0;
};

// Between groups (fit), within groups (residual) and total.
struct AnovaTable {
    AnovaRow fit;
    AnovaRow residual;
    AnovaRow total;
};

struct OneWayAnovaResult {
    AnovaTable table;
    TestOutcome f_test;  // "F", right-tailed, Fisher F(k - 1, N - k)
};

// One-way analysis of variance of k independent groups. Refuses fewer than
// two groups. An empty group still counts among the k groups but adds no
// term to any sum.
std::optional<OneWayAnovaResult> one_way_anova(std::span<const std::vector<double>> groups);

}  // namespace stats
