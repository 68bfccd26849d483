#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/stats/test_outcome.h"

namespace stats {

// One row of the repeated-measures table: sum of squares, degrees of freedom
// and their mean square.
struct RepeatedRow {
    double sum_of_squares = 0;
    std::int64_t degrees_of_freedom = 0;
    double mean_square = 0;
};

// Mauchly's test of sphericity and the two corrections of the degrees of
// freedom. Undefined (all NaN, `defined` false) when the error covariance of
// the contrasts is singular: fewer subjects than conditions, or no error
// spread in some direction.
struct Sphericity {
    bool defined = false;
    double mauchly_w = 0;
    double chi_square = 0;     // -(n - 1) rho ln W, Box's approximation
    double chi_square_df = 0;  // p(p + 1)/2 - 1 with p = k - 1
    double mauchly_p = 0;
    double greenhouse_geisser = 0;
    // Lecoutre's form of the Huynh-Feldt estimate (with one group the same
    // as the 1976 form), uncapped as estimated; its p takes min(1, epsilon).
    double huynh_feldt = 0;
    double greenhouse_geisser_p = 0;
    double huynh_feldt_p = 0;
};

struct RepeatedMeasuresResult {
    std::int64_t conditions = 0;  // k
    std::int64_t subjects = 0;    // n
    RepeatedRow condition_row;    // k - 1
    RepeatedRow subject_row;      // n - 1
    RepeatedRow error_row;        // (k - 1)(n - 1)
    double total_sum_of_squares = 0;
    TestOutcome f_test;              // "F", right-tailed, Fisher F(k - 1, (k - 1)(n - 1))
    double partial_eta_squared = 0;  // SS_conditions / (SS_conditions + SS_error)
    // With two conditions sphericity holds of itself: W = 1, both epsilons 1.
    Sphericity sphericity;
};

// One-way repeated-measures analysis of variance: `conditions[j][i]` is
// subject i under condition j. Refuses fewer than two conditions, fewer than
// two subjects, and conditions of unequal lengths.
std::optional<RepeatedMeasuresResult> repeated_measures_anova(
    std::span<const std::span<const double>> conditions);

}  // namespace stats
