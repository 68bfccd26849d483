#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/stats/test_outcome.h"

namespace stats {

// The sizes the Shapiro-Wilk test takes: Royston's approximation of its
// coefficients and of the distribution of W holds from 3 to 5000 values.
inline constexpr std::size_t kShapiroWilkFewest = 3;
inline constexpr std::size_t kShapiroWilkMost = 5000;

// Why the test refuses a sample.
enum class ShapiroWilkRefusal { TooFew, TooMany, NotFinite, AllEqual };

struct ShapiroWilkResult {
    std::optional<TestOutcome> outcome;  // "W", left-tailed (small W is evidence against normality)
    ShapiroWilkRefusal refusal = ShapiroWilkRefusal::TooFew;  // when there is no outcome
};

// W and p by Royston's algorithm (1995): the coefficients from normal
// scores, W as the squared correlation of the sorted data with them, and p
// from Royston's normalising transformation (exact for three values).
ShapiroWilkResult shapiro_wilk(std::span<const double> values);
// The same for values already in ascending order.
ShapiroWilkResult shapiro_wilk_of_sorted(std::span<const double> sorted);

}  // namespace stats
