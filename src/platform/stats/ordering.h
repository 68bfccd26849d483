#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace stats {

// A strict weak order over every double: NaN first (all NaNs equivalent),
// then the usual order, -0 and +0 equivalent. Plain < is no order at all
// once a NaN is present, and sorting with it is undefined behaviour.
inline bool total_less(double a, double b) {
    if (std::isnan(a)) return !std::isnan(b);
    if (std::isnan(b)) return false;
    return a < b;
}

inline std::vector<double> sorted_copy(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end(), total_less);
    return sorted;
}

}  // namespace stats
