/*
 * Means and sums of squares are built in two steps: a data value, the shift, is subtracted first,
 * then the mean of what remains, the centre. squared_deviations therefore needs the centre that
 * shifted_mean gives for the same shift, while paired_sums takes both steps itself for each list.
 */
#include "platform/stats/shifted_sums.h"

#include <algorithm>
#include <limits>

#include "platform/stats/accurate_sum.h"

namespace stats {

double common_shift(std::span<const std::vector<double>> lists) {
    for (const std::vector<double>& list : lists) {
        if (!list.empty()) return list.front();
    }
    return 0;
}

double shifted_mean(std::span<const double> values, double shift) {
    if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
    AccurateSum sum;
    for (double x : values) sum.add(x - shift);
    return sum.value() / static_cast<double>(values.size());
}

double squared_deviations(std::span<const double> values, double shift, double centre) {
    AccurateSum sum;
    for (double x : values) {
        double d = (x - shift) - centre;
        sum.add(d * d);
    }
    return sum.value();
}

PairedSums paired_sums(std::span<const double> x, std::span<const double> y) {
    PairedSums sums;
    // Surplus values at the end of the longer list are ignored.
    sums.n = std::min(x.size(), y.size());
    if (sums.n == 0) {
        // Without pairs only the means become NaN; the sums, shifts and centres stay 0.
        sums.mean_x = sums.mean_y = std::numeric_limits<double>::quiet_NaN();
        return sums;
    }
    x = x.first(sums.n);
    y = y.first(sums.n);
    const double shift_x = x.front();
    const double shift_y = y.front();
    const double centre_x = shifted_mean(x, shift_x);
    const double centre_y = shifted_mean(y, shift_y);
    AccurateSum sxx, syy, sxy;
    for (std::size_t k = 0; k < sums.n; ++k) {
        // The shift must go first: for 1e9 + 1 and 1e9 + 3 it is 1e9 + 1, the centre is 1, and dx
        // is -1, then 1.
        double dx = (x[k] - shift_x) - centre_x;
        double dy = (y[k] - shift_y) - centre_y;
        sxx.add(dx * dx);
        syy.add(dy * dy);
        sxy.add(dx * dy);
    }
    sums.shift_x = shift_x;
    sums.centre_x = centre_x;
    sums.shift_y = shift_y;
    sums.centre_y = centre_y;
    sums.mean_x = shift_x + centre_x;
    sums.mean_y = shift_y + centre_y;
    sums.sxx = sxx.value();
    sums.syy = syy.value();
    sums.sxy = sxy.value();
    return sums;
}

}  // namespace stats
