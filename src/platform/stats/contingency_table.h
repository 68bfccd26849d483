#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/stats/count_tests.h"

namespace stats {

// The counts of an r × c table, row by row.
struct CountTable {
    std::size_t rows = 0, columns = 0;
    std::vector<std::int64_t> cells;

    std::int64_t at(std::size_t row, std::size_t column) const {
        return cells[row * columns + column];
    }
};

// Pearson's chi-square test of independence, without continuity correction,
// and the measures of association built on it.
struct Independence {
    double chi_square = 0;
    std::size_t degrees_of_freedom = 0;
    double p = 0;
    std::vector<double> expected;  // row by row, as the cells
    std::int64_t total = 0;
    double cramers_v = 0;
    double contingency_coefficient = 0;
    // φ = (ad − bc) / √(row and column totals' product), signed, for a 2 × 2
    // table only.
    std::optional<double> phi;
    // The Fisher–Freeman–Halton exact p; none when the table has more than
    // kMostExactOutcomes tables with its margins (or is found to have while
    // they are counted).
    std::optional<double> exact_p;
};

// None for fewer than two rows or columns, a cell count that does not match,
// a negative cell, or a row or column whose counts are all zero.
std::optional<Independence> independence_test(const CountTable& table);

// The exact p alone (tables with the same margins no more likely than the
// observed one, summed); none as above.
std::optional<double> freeman_halton_p(const CountTable& table);

}  // namespace stats
