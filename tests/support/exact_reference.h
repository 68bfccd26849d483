/*
 * Computes reference sums of squares for a one-way analysis of variance and for a straight-line
 * regression. Both functions find the means in a first pass and add up deviations from them in a
 * second, and they round to double only when filling the returned struct.
 */
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <vector>

// Sums of squares of given doubles in 100-digit arithmetic: the exact result
// for the double inputs to far more digits than a double holds, so a
// double-precision result can be judged against it.
namespace testing_support {

using Wide = boost::multiprecision::cpp_bin_float_100;

struct WideAnova {
    double between = 0;
    double within = 0;
};

// Every group needs at least one value, as each mean divides by the group size. For {1, 2} and {3,
// 4} the grand mean is 2.5 and the group means are 1.5 and 3.5, so between is 2 * 1 + 2 * 1 = 4
// and within is 4 * 0.25 = 1.
inline WideAnova wide_anova(const std::vector<std::vector<double>>& groups) {
    Wide grand_sum = 0;
    std::size_t count = 0;
    for (const auto& group : groups) {
        for (double x : group) grand_sum += Wide(x);
        count += group.size();
    }
    const Wide grand_mean = grand_sum / count;
    Wide between = 0, within = 0;
    for (const auto& group : groups) {
        Wide sum = 0;
        for (double x : group) sum += Wide(x);
        const Wide mean = sum / group.size();
        between += Wide(group.size()) * (mean - grand_mean) * (mean - grand_mean);
        for (double x : group) within += (Wide(x) - mean) * (Wide(x) - mean);
    }
    return {static_cast<double>(between), static_cast<double>(within)};
}

struct WideRegression {
    double intercept = 0, slope = 0, fit = 0, residual = 0, total = 0;
};

// y must be as long as x, and x needs two different values or sxx is 0 and the slope has no value.
// For x = {1, 2, 3} and y = {1, 2, 4}, sxx is 2 and sxy 3, so the slope is 1.5 and fit 4.5.
inline WideRegression wide_regression(const std::vector<double>& x, const std::vector<double>& y) {
    Wide sx = 0, sy = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sx += Wide(x[k]);
        sy += Wide(y[k]);
    }
    const Wide mx = sx / x.size(), my = sy / y.size();
    Wide sxx = 0, sxy = 0, syy = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sxx += (Wide(x[k]) - mx) * (Wide(x[k]) - mx);
        sxy += (Wide(x[k]) - mx) * (Wide(y[k]) - my);
        syy += (Wide(y[k]) - my) * (Wide(y[k]) - my);
    }
    const Wide slope = sxy / sxx;
    const Wide fit = slope * slope * sxx;
    // On a close fit syy and fit nearly cancel; the subtraction is done in Wide, before rounding,
    // to keep the digits of a small residual.
    return {static_cast<double>(my - slope * mx), static_cast<double>(slope),
            static_cast<double>(fit), static_cast<double>(syy - fit), static_cast<double>(syy)};
}

}  // namespace testing_support
