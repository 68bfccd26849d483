#pragma once

#include <cstdint>

#include "platform/stats/test_outcome.h"

namespace stats {

// The four counts of a two-by-two table: rows A and B, columns True and False.
struct TwoByTwoCounts {
    std::int32_t at = 0, af = 0, bt = 0, bf = 0;
};

// Totals in 64 bits: four 32-bit counts may add up beyond the 32-bit range.
struct TwoByTwoTotals {
    std::int64_t row_a = 0, row_b = 0, column_true = 0, column_false = 0, all = 0;
};

// Counts must not be negative.
TwoByTwoTotals totals(const TwoByTwoCounts& counts);

// total / N with its standard error sqrt(p (N - total)) / N.
EstimatedValue estimated_probability(std::int64_t total, std::int64_t all);

// Pearson's X² without continuity correction, as
// N (at bf - af bt)² / (r(A) r(B) c(True) c(False)) with the cross-product
// difference in exact integers: no cancellation, and exactly 0 for
// independent counts. NaN when a total is 0.
double pearson_chi_square(const TwoByTwoCounts& counts);

// Two-sided Fisher exact test: the probabilities of every table with the
// same margins not above the observed one's, summed, with no tolerance. When
// the row totals or the column totals are equal the distribution is
// symmetric: 1 at its centre, otherwise twice the tail up to the observed
// count or its mirror image.
double fisher_exact_p(const TwoByTwoCounts& counts);

// ln(at bf / (af bt)) from the integer cross products (exactly 0 for an odds
// ratio of 1; -inf, +inf or NaN when a product is 0), with the uncertainty
// sqrt(1/at + 1/af + 1/bt + 1/bf).
EstimatedValue log_odds_ratio(const TwoByTwoCounts& counts);

}  // namespace stats
