#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace workbench {

enum class CountAnalysis { GoodnessOfFit, McNemar, Independence, CochranQ };

// The figures of a report on counts, as computed: goodness of fit, the
// McNemar test, the r × c table and Cochran's Q. What an analysis does not
// report stays at its default.
struct CountRecord {
    CountAnalysis analysis = CountAnalysis::GoodnessOfFit;
    // χ² (the continuity-corrected one for McNemar) or Q, its df and p.
    double statistic = 0;
    std::size_t degrees_of_freedom = 0;
    double p = 0;
    std::optional<double> exact_p;
    // The counts together (goodness of fit, the table), the pairs
    // (McNemar), the subjects (Cochran).
    std::int64_t total = 0;
    // Goodness of fit: the categories as columns of one row.
    std::size_t rows = 0, columns = 0;
    // Cohen's w = √(χ² / N) (goodness of fit), Cramér's V (the table).
    double effect = 0;
    std::optional<double> phi;
    double contingency_coefficient = 0;
    bool small_expected = false;  // an expected count below 5

    // McNemar: 1 and 1, 1 then 0 (b), 0 then 1 (c), 0 and 0; the chi-square
    // without correction; the proportions of 1 in the first and second sets;
    // P = c / (b + c), the share of one direction among the pairs that changed.
    std::array<std::int64_t, 4> paired{};
    double uncorrected = 0, uncorrected_p = 0;
    double first_proportion = 0, second_proportion = 0;
    double changed_share = 0;

    // Cochran: the successes of each set, the subjects whose values differ,
    // and η²_Q = Q / (n (k − 1)).
    std::vector<std::int64_t> successes;
    std::size_t informative = 0;
    double eta_squared_q = 0;
};

}  // namespace workbench
