#pragma once

#include <cmath>
#include <span>

namespace stats {

// The first finite value, or 0: a shift that makes the differences of close
// doubles exact.
inline double first_finite(std::span<const double> values) {
    for (double x : values) {
        if (std::isfinite(x)) return x;
    }
    return 0.0;
}

}  // namespace stats
