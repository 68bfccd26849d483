#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace stats {

// Most outcomes (or tables) an exact p enumerates; beyond it the exact p is
// left out and the chi-square p stands alone. A million terms take some
// tens of milliseconds.
inline constexpr std::uint64_t kMostExactOutcomes = 1'000'000;

// Most categories (or table cells) an exact p enumerates over: the depth of
// its walk.
inline constexpr std::size_t kMostExactCells = 400;

// Probabilities up to this factor above the observed one count as equal to
// it, so that outcomes tied in exact arithmetic are not split by rounding.
inline constexpr double kExactTolerance = 1 + 1e-7;

}  // namespace stats
