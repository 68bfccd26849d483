#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/stats/test_outcome.h"

namespace stats {

// Welch's t test: the first sample's mean less the second's over the
// standard error of the difference with each sample's own variance, against
// Student's t with the Welch-Satterthwaite degrees of freedom; two-tailed.
struct WelchTResult {
    TestOutcome t_test;  // "t"
    double degrees_of_freedom = 0;
    double difference = 0;  // mean of a less mean of b
    double standard_error = 0;
    ValueInterval interval;  // of the difference, at the confidence asked for
};

// Refuses a sample below two values, values that are not finite, and two
// samples without spread (the standard error is zero). `confidence` is the
// interval's level, as 0.95.
std::optional<WelchTResult> welch_t_test(std::span<const double> a, std::span<const double> b,
                                         double confidence);

// Welch's analysis of variance of k groups, each weighted by its size over
// its variance, against Fisher F with k - 1 and the Welch degrees of freedom;
// right-tailed.
struct WelchAnovaResult {
    TestOutcome f_test;  // "F"
    double numerator_df = 0;
    double denominator_df = 0;
};

// Refuses fewer than two groups, a group below two values or without spread
// (its weight would be infinite), and values that are not finite.
std::optional<WelchAnovaResult> welch_anova(std::span<const std::vector<double>> groups);

}  // namespace stats
