#pragma once

#include <cstddef>
#include <optional>

#include "platform/stats/test_outcome.h"

namespace stats {

// An effect size and, where it has one, its two-sided confidence interval.
// A value that cannot be computed (zero variance, an empty cell, too few
// observations) is NaN with no interval.
struct EffectEstimate {
    double value = 0;
    std::optional<ValueInterval> interval;
};

// Cohen's d from the t of a one-sample test, or d_z from the t of a paired
// test on n pairs: t / sqrt(n), the interval from the noncentral t.
EffectEstimate cohens_d_one_sample(double t, std::size_t n, double level);
// Cohen's d with the pooled standard deviation, from the t of the
// independent-samples test.
EffectEstimate cohens_d_two_samples(double t, std::size_t n1, std::size_t n2, double level);
// Hedges' g: d (and its interval) times the small-sample correction J(df).
EffectEstimate hedges_g(const EffectEstimate& d, double df);
double hedges_correction(double df);

// A correlation with the interval of Fisher's z (standard error 1/sqrt(n-3)).
EffectEstimate correlation_interval(double r, std::size_t n, double level);

// The rank-biserial correlation of two independent samples from U of the
// first (the sum of its ranks less n1 (n1 + 1) / 2), and of paired samples
// from the signed-rank sums over the n nonzero differences; intervals by
// Fisher's z with the rank statistics' standard errors (over the same n
// nonzero differences for paired samples).
EffectEstimate rank_biserial_independent(double u_first, std::size_t n1, std::size_t n2,
                                         double level);
EffectEstimate rank_biserial_paired(double positive_rank_sum, double negative_rank_sum,
                                    std::size_t nonzero, double level);

// Eta squared (partial eta squared when the F is of one effect among
// others) from F with its degrees of freedom; the interval from the
// noncentral F, each bound lambda as lambda / (lambda + df2).
EffectEstimate eta_squared(double f, double numerator_df, double denominator_df, double level);
// Epsilon squared of the Kruskal-Wallis H over n observations.
double epsilon_squared(double h, std::size_t n);

// Cramer's V of an r x c table (phi for a 2 x 2 one) from its chi-square
// without continuity correction over n observations; the interval from the
// noncentral chi-square.
EffectEstimate cramers_v(double chi_square, std::size_t n, std::size_t rows, std::size_t columns,
                         double level);

// The odds ratio a d / (b c) of a 2 x 2 table with the interval of its
// logarithm (standard error sqrt(1/a + 1/b + 1/c + 1/d)); NaN with an empty
// cell.
EffectEstimate odds_ratio(double a, double b, double c, double d, double level);

}  // namespace stats
