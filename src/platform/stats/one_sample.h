#pragma once

#include <optional>
#include <span>

#include "platform/stats/descriptive.h"
#include "platform/stats/test_outcome.h"

namespace stats {

// One-sample tests. nullopt is a refusal for lack of data (no values).

// z = (mean - mu0) / (sigma / sqrt(n)) against the standard normal,
// two-tailed.
std::optional<TestOutcome> z_test(std::span<const double> values, double mu0, double sigma);
// The same from the sample's moments (central_moments or mean_and_spread),
// whose mean is the exact mean the test takes.
std::optional<TestOutcome> z_test_of_moments(const Moments& moments, double mu0, double sigma);

// W = the number of values strictly above m0, against binomial(n, 1/2) with
// n counting every value (those equal to m0 included); two-tailed mid-p.
std::optional<TestOutcome> sign_test(std::span<const double> values, double m0);

// D = sup |F_n - Φ| against the standard normal distribution function, data
// taken as they are; right-tailed, exact for n <= 31, asymptotic beyond.
// Data holding NaN give D and p NaN.
std::optional<TestOutcome> kolmogorov_smirnov_normal(std::span<const double> values);
// The same for values already in total order (sorted_copy).
std::optional<TestOutcome> kolmogorov_smirnov_normal_of_sorted(std::span<const double> sorted);

}  // namespace stats
