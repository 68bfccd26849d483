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

// total_less as a type, so that std::sort inlines it; a function passed by
// pointer is called out of line for every comparison.
struct TotalLess {
    bool operator()(double a, double b) const { return total_less(a, b); }
};

// Sorts in total_less order. Without a NaN, < decides every pair exactly as
// total_less does, so the result is the same permutation, ties and signed
// zeros included, at the speed of the plain comparison.
inline void sort_in_total_order(std::span<double> values) {
    if (std::none_of(values.begin(), values.end(), [](double x) { return std::isnan(x); }))
        std::sort(values.begin(), values.end());
    else
        std::sort(values.begin(), values.end(), TotalLess{});
}

inline std::vector<double> sorted_copy(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    sort_in_total_order(sorted);
    return sorted;
}

}  // namespace stats
