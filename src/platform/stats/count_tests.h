#pragma once

#include <algorithm>
#include <cmath>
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

// ln(n!) for the enumerations, which take it millions of times: from a
// table up to a total of kMostTabledFactorial, from lgamma beyond.
class LogFactorials {
  public:
    static constexpr std::int64_t kMostTabledFactorial = 100'000;

    explicit LogFactorials(std::int64_t most) {
        const std::int64_t tabled = std::min(most, kMostTabledFactorial);
        table_.resize(static_cast<std::size_t>(std::max<std::int64_t>(tabled, 0) + 1));
        for (std::size_t n = 1; n < table_.size(); ++n)
            table_[n] = table_[n - 1] + std::log(static_cast<long double>(n));
    }

    long double operator()(std::int64_t n) const {
        if (n >= 0 && static_cast<std::size_t>(n) < table_.size())
            return table_[static_cast<std::size_t>(n)];
        return std::lgamma(static_cast<long double>(n) + 1);
    }

  private:
    std::vector<long double> table_;
};

}  // namespace stats
