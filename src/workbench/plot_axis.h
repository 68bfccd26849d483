#pragma once

#include <cstddef>
#include <vector>

namespace workbench {

// An axis with "nice" ticks: steps of 1, 2 or 5 times a power of ten, the
// axis running from the last tick at or below the smallest value to the
// first at or above the largest, so that both ends carry a label. Each tick
// is the double nearest its decimal (k·m / 10^e, never a sum of steps), so
// it prints short. An empty range is widened around its one value; a range
// with a NaN or an infinite end gives no ticks.
struct Axis {
    double low = 0;
    double high = 0;
    double step = 0;
    std::vector<double> ticks;
};

// At most `most_ticks` ticks (at least two); at least two unless the range
// is not finite.
Axis nice_axis(double low, double high, std::size_t most_ticks);
// A count axis from zero: whole-number steps only.
Axis count_axis(double tallest, std::size_t most_ticks);

// Where value stands between the axis's ends, as a share of it (clamped to
// [0, 1]; 0.5 on an axis without length).
double share_of(const Axis& axis, double value);

}  // namespace workbench
