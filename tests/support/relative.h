#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {

// Agreement to a relative tolerance: numeric references are never checked
// against a loose absolute bound.
inline void expect_relative(double actual, double expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

}  // namespace testing_support
