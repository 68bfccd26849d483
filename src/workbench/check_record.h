#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/stats/one_way_anova.h"
#include "platform/stats/pairwise_tests.h"
#include "platform/stats/test_outcome.h"
#include "platform/stats/tukey_hsd.h"
#include "platform/stats/welch.h"

namespace workbench {

// The figures of an assumption check, a Welch test or a comparison of pairs
// of groups, as computed: what follows such a run reads them here.
struct CheckRecord {
    // Shapiro-Wilk: one outcome per selected data set, in selection order.
    std::vector<stats::TestOutcome> normality;
    // Levene (from the means) and Brown-Forsythe (from the medians).
    std::optional<stats::OneWayAnovaResult> levene_mean;
    std::optional<stats::OneWayAnovaResult> levene_median;
    std::optional<stats::WelchTResult> welch_t;
    // Of Welch's t: each sample's variance (divisor n - 1), for Cohen's d
    // with the unpooled standard deviation.
    std::vector<double> variances;
    std::optional<stats::WelchAnovaResult> welch_anova;
    std::optional<stats::TukeyHsdResult> tukey;
    // The pairwise tests: every pair with its Holm-adjusted p.
    std::vector<stats::PairwiseComparison> pairs;
    // The selected data sets' names, in selection order, for whatever names
    // one set or one pair of them.
    std::vector<std::string> names;
};

}  // namespace workbench
