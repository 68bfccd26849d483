#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/stats/count_tests.h"

namespace stats {

// Pearson's chi-square of observed counts against expected shares.
struct GoodnessOfFit {
    double chi_square = 0;
    std::size_t degrees_of_freedom = 0;
    double p = 0;
    std::vector<double> expected;  // the expected counts, N times each share
    std::int64_t total = 0;
    // The exact multinomial p (outcomes no more likely than the observed
    // one, summed); none when there are more than kMostExactOutcomes.
    std::optional<double> exact_p;
};

// `shares` are relative (normalised here) and positive; empty means equal
// shares. None for fewer than two categories, a zero total, or shares of
// another length or not all positive and finite. Counts are not negative.
std::optional<GoodnessOfFit> goodness_of_fit(std::span<const std::int64_t> observed,
                                             std::span<const double> shares);

// The number of outcomes of N counts over k categories, C(N + k - 1, k - 1),
// or kMostExactOutcomes + 1 when it is larger.
std::uint64_t multinomial_outcomes(std::int64_t total, std::size_t categories);

// The exact multinomial p, or none when there are too many outcomes.
std::optional<double> exact_multinomial_p(std::span<const std::int64_t> observed,
                                          std::span<const double> probabilities);

}  // namespace stats
