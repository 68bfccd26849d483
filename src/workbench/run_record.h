#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/stats/one_way_anova.h"
#include "platform/stats/test_outcome.h"
#include "workbench/repeated_measures_record.h"
#include "workbench/check_record.h"
#include "workbench/count_record.h"
#include "workbench/regression_record.h"

namespace workbench {

// The figures of the two-by-two table's report.
struct TwoByTwoRecord {
    std::array<std::int32_t, 4> counts{};  // at, af, bt, bf
    std::int64_t total = 0;
    double chi_square = 0;
    double chi_square_p = 0;
    double fisher_p = 0;
};

// What one completed run found, kept beside its report text so that readers
// of the figures (the guide pages' calculators, a results line, an export)
// never read them back from the printed words. Every figure is as computed,
// before the report rounds it for print. It holds sizes and figures only,
// never the data sets' values.
struct RunRecord {
    std::string runner;  // the runner that made it ("StudentTTest")
    std::string title;   // the report's header ("Pearson R")
    // Of each selected data set, in report order: the numbers it held and
    // the missing values it skipped.
    std::vector<std::size_t> group_sizes;
    std::vector<std::size_t> missing;
    // The test's outcome as the report prints it (statistic name included);
    // none for the descriptive statistics and the two-by-two table.
    std::optional<stats::TestOutcome> outcome;
    // Of the distribution p came from: one for t, chi-square and the
    // correlation's t, two for F; empty for an exact or normal p.
    std::vector<std::size_t> degrees_of_freedom;
    // The fit, residual and total rows of an analysis of variance or a
    // regression.
    std::optional<stats::AnovaTable> sums_of_squares;
    // When a rank test's data hold ties: the textbook figure with mid-ranks
    // and the tie correction, as its method line states it.
    std::optional<stats::TestOutcome> tie_corrected;
    std::optional<TwoByTwoRecord> two_by_two;
    // Of a paired rank test whose data hold ties or zero differences: the
    // pairs whose difference is zero, which the textbook figure leaves out.
    std::optional<std::size_t> zero_differences;
    // Of the sign test: the values equal to the reference median, which the
    // report keeps in n and the textbook test leaves out.
    std::optional<std::size_t> at_reference;
    // Of the normality check: whether some value repeats, which keeps R from
    // its exact p.
    std::optional<bool> repeated_values;
    // The significance level the run's verdict used; none for an option
    // that names no level.
    std::optional<double> alpha;
    // A repeated-measures analysis of variance or Friedman's test.
    std::optional<RepeatedMeasuresRecord> repeated_measures;
    // An assumption check, a Welch test or a comparison of pairs of groups.
    std::optional<CheckRecord> checks;
    // The analyses of counts.
    std::optional<CountRecord> counts;
    std::optional<RegressionRecord> regression;

    // N: the numbers of every data set together.
    std::size_t total_size() const {
        std::size_t total = 0;
        for (std::size_t n : group_sizes) total += n;
        return total;
    }
};

}  // namespace workbench
