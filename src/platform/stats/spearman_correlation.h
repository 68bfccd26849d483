#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/stats/test_outcome.h"

namespace stats {

// Largest number of pairs tested against the exact null distribution.
inline constexpr std::size_t kSpearmanExactLimit = 11;

// Spearman's ρ: the Pearson correlation of the consecutive ranks (ties not
// averaged, taken in data order) of x and of y. For up to eleven pairs p is
// the exact two-tailed mid-p of s = Σ Rₖ·Sₖ over all n! pairings; beyond, ρ
// is taken as normal with standard deviation 1/√(n - 1). Refuses unequal
// lengths and fewer than three pairs.
std::optional<TestOutcome> spearman_correlation(std::span<const double> x,
                                                std::span<const double> y);

// How many of the n! pairings of ranks 1..n give s = Σ k·π(k), indexed by s
// from 0 to Σ k². For n from 1 to kSpearmanExactLimit; built once per n.
std::span<const std::uint64_t> spearman_pairing_counts(std::size_t n);

}  // namespace stats
