#pragma once

#include <optional>

#include "platform/stats/friedman.h"
#include "platform/stats/repeated_measures_anova.h"

namespace workbench {

// The figures of a repeated-measures run, as computed: the analysis of
// variance's table, sphericity and partial η², or Friedman's statistic,
// rank sums, Kendall's W and exact p. Which p the verdict took is kept too.
struct RepeatedMeasuresRecord {
    std::optional<stats::RepeatedMeasuresResult> anova;
    std::optional<stats::FriedmanResult> friedman;
    double verdict_p = 0;
};

}  // namespace workbench
