#include "platform/stats/repeated_measures_anova.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/distributions.h"
#include "platform/stats/exact_sum.h"
#include "platform/stats/f_test.h"
#include "platform/stats/wide_sums.h"

namespace stats {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Conditions = std::span<const std::span<const double>>;

struct Centres {
    double shift = 0;
    std::vector<DoubleDouble> condition;  // m_j - shift
    std::vector<DoubleDouble> subject;    // s_i - shift
    DoubleDouble grand;                   // G - shift
};

Centres centres_of(Conditions y) {
    const std::size_t k = y.size();
    const std::size_t n = y[0].size();
    Centres c;
    c.shift = y[0][0];
    c.condition.resize(k);
    c.subject.assign(n, DoubleDouble{});
    DoubleDouble grand_total;
    for (std::size_t j = 0; j < k; ++j) {
        DoubleDouble total;
        for (std::size_t i = 0; i < n; ++i) {
            const DoubleDouble x = exact_difference(y[j][i], c.shift);
            total = total + x;
            c.subject[i] = c.subject[i] + x;
        }
        grand_total = grand_total + total;
        c.condition[j] = total / static_cast<double>(n);
    }
    for (DoubleDouble& s : c.subject) s = s / static_cast<double>(k);
    c.grand = grand_total / static_cast<double>(n * k);
    return c;
}

struct SumsOfSquares {
    DoubleDouble conditions, subjects, error, total;
};

SumsOfSquares sums_of_squares(Conditions y, const Centres& c) {
    const std::size_t k = y.size();
    const std::size_t n = y[0].size();
    SumsOfSquares ss;
    for (std::size_t j = 0; j < k; ++j) {
        const DoubleDouble d = c.condition[j] - c.grand;
        ss.conditions = ss.conditions + d * d;
    }
    ss.conditions = ss.conditions * DoubleDouble{static_cast<double>(n), 0};
    for (std::size_t i = 0; i < n; ++i) {
        const DoubleDouble d = c.subject[i] - c.grand;
        ss.subjects = ss.subjects + d * d;
    }
    ss.subjects = ss.subjects * DoubleDouble{static_cast<double>(k), 0};
    // The error is summed cell by cell, not left as the total's remainder,
    // so that data with no error spread give an error that is zero in all
    // the digits doubles can hold.
    for (std::size_t j = 0; j < k; ++j) {
        const DoubleDouble condition_offset = c.condition[j] - c.grand;
        for (std::size_t i = 0; i < n; ++i) {
            const DoubleDouble x = exact_difference(y[j][i], c.shift) - c.grand;
            const DoubleDouble r = x - condition_offset - (c.subject[i] - c.grand);
            ss.error = ss.error + r * r;
            ss.total = ss.total + x * x;
        }
    }
    // Values held in doubles that differ at all differ by at least an ulp of
    // the largest, so a true error spread is at least about 2^-110 of the
    // total; what is left below 2^-150 is the rounding of the double-double
    // sums, and the error is zero.
    if (to_double(ss.error) < std::ldexp(to_double(ss.total), -150)) ss.error = {};
    return ss;
}

// The error sums of squares and cross-products of the k - 1 orthonormal
// (Helmert) contrasts, upper triangle row by row.
std::vector<double> contrast_cross_products(Conditions y, const Centres& c) {
    const std::size_t k = y.size();
    const std::size_t n = y[0].size();
    const std::size_t p = k - 1;
    std::vector<double> norms(p);
    for (std::size_t l = 1; l <= p; ++l)
        norms[l - 1] = 1.0 / std::sqrt(static_cast<double>(l * (l + 1)));
    std::vector<double> means(k);
    for (std::size_t j = 0; j < k; ++j) means[j] = to_double(c.condition[j]);

    std::vector<AccurateSum> sums(p * (p + 1) / 2);
    std::vector<double> z(p);
    for (std::size_t i = 0; i < n; ++i) {
        // Contrast l compares the mean of the first l conditions with the
        // next one.
        double prefix = 0;
        for (std::size_t l = 1; l <= p; ++l) {
            prefix += (y[l - 1][i] - c.shift) - means[l - 1];
            const double next = (y[l][i] - c.shift) - means[l];
            z[l - 1] = (prefix - static_cast<double>(l) * next) * norms[l - 1];
        }
        std::size_t at = 0;
        for (std::size_t a = 0; a < p; ++a)
            for (std::size_t b = a; b < p; ++b) sums[at++].add(z[a] * z[b]);
    }
    std::vector<double> upper(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i) upper[i] = sums[i].value();
    return upper;
}

// ln det of a symmetric positive definite matrix given by its upper
// triangle; none when a pivot falls to rounding size, as it does for a
// matrix of rank below p.
std::optional<double> log_determinant(std::vector<double> upper, std::size_t p, double scale) {
    std::vector<double> a(p * p);
    std::size_t at = 0;
    for (std::size_t r = 0; r < p; ++r)
        for (std::size_t col = r; col < p; ++col) a[r * p + col] = a[col * p + r] = upper[at++];
    double log_det = 0;
    for (std::size_t j = 0; j < p; ++j) {
        double pivot = a[j * p + j];
        for (std::size_t m = 0; m < j; ++m) pivot -= a[j * p + m] * a[j * p + m];
        // Rank below p leaves pivots of rounding size, some 1e-16 of the
        // matrix's scale; genuine ones are far above 1e-10 of it.
        if (!(pivot > 1e-10 * scale)) return std::nullopt;
        const double root = std::sqrt(pivot);
        a[j * p + j] = root;
        log_det += 2 * std::log(root);
        for (std::size_t r = j + 1; r < p; ++r) {
            double v = a[r * p + j];
            for (std::size_t m = 0; m < j; ++m) v -= a[r * p + m] * a[j * p + m];
            a[r * p + j] = v / root;
        }
    }
    return log_det;
}

// Box's approximation of Mauchly's W as R's mauchly.test (and car) computes
// it: its second-order term takes 3k where Anderson's series has 3(k - 1).
// That term is 0 for three conditions; from four on the two forms part in
// the fourth decimal of p, and R's is kept so that the figures agree with
// what students check them against.
void mauchly_p(Sphericity& s, double log_w, std::size_t k, std::size_t n) {
    const double p = static_cast<double>(k - 1);
    const double df = static_cast<double>(n - 1);
    const double rho = 1 - (2 * p * p + p + 2) / (6 * p * df);
    const double w2 = (p + 2) * (p - 1) * (p - 2) *
                      (2 * p * p * p + 6 * p * p + 3 * static_cast<double>(k) + 2) /
                      (288 * (df * p * rho) * (df * p * rho));
    s.chi_square = -df * rho * log_w;
    s.chi_square_df = p * (p + 1) / 2 - 1;
    const double pr1 = chi_squared_tails(s.chi_square, s.chi_square_df).at_least;
    const double pr2 = chi_squared_tails(s.chi_square, s.chi_square_df + 4).at_least;
    s.mauchly_p = pr1 + w2 * (pr2 - pr1);
}

double corrected_p(double f, double epsilon, double df1, double df2) {
    if (std::isinf(f) && f > 0) return 0;
    return fisher_f_tails(f, epsilon * df1, epsilon * df2).at_least;
}

Sphericity undefined_sphericity() {
    return {.defined = false,
            .mauchly_w = kNaN,
            .chi_square = kNaN,
            .chi_square_df = kNaN,
            .mauchly_p = kNaN,
            .greenhouse_geisser = kNaN,
            .huynh_feldt = kNaN,
            .greenhouse_geisser_p = kNaN,
            .huynh_feldt_p = kNaN};
}

Sphericity sphericity_of(Conditions y, const Centres& c, const RepeatedMeasuresResult& r,
                         bool no_error) {
    const std::size_t k = y.size();
    const std::size_t n = y[0].size();
    const double df1 = static_cast<double>(r.condition_row.degrees_of_freedom);
    const double df2 = static_cast<double>(r.error_row.degrees_of_freedom);
    if (k == 2) {
        return {.defined = true,
                .mauchly_w = 1,
                .chi_square = 0,
                .chi_square_df = 0,
                .mauchly_p = 1,
                .greenhouse_geisser = 1,
                .huynh_feldt = 1,
                .greenhouse_geisser_p = r.f_test.p,
                .huynh_feldt_p = r.f_test.p};
    }
    // The contrasts' error covariance has rank at most n - 1.
    if (n < k || no_error) return undefined_sphericity();
    const std::size_t p = k - 1;
    const std::vector<double> upper = contrast_cross_products(y, c);
    double trace = 0, trace_of_square = 0;
    std::size_t at = 0;
    for (std::size_t a = 0; a < p; ++a) {
        for (std::size_t b = a; b < p; ++b, ++at) {
            if (a == b) trace += upper[at];
            trace_of_square += (a == b ? 1 : 2) * upper[at] * upper[at];
        }
    }
    const auto log_det = log_determinant(upper, p, trace / static_cast<double>(p));
    if (!log_det) return undefined_sphericity();

    Sphericity s;
    s.defined = true;
    const double dp = static_cast<double>(p);
    const double log_w = *log_det - dp * std::log(trace / dp);
    s.mauchly_w = std::exp(log_w);
    mauchly_p(s, log_w, k, n);
    s.greenhouse_geisser = trace * trace / (dp * trace_of_square);
    const double error_df = static_cast<double>(n - 1);
    s.huynh_feldt = (static_cast<double>(n) * dp * s.greenhouse_geisser - 2) /
                    (dp * (error_df - dp * s.greenhouse_geisser));
    s.greenhouse_geisser_p = corrected_p(r.f_test.statistic, s.greenhouse_geisser, df1, df2);
    // An estimate above 1 (or a denominator at or below 0, which makes it
    // meaningless) stands for no correction.
    const double used = s.huynh_feldt > 0 && s.huynh_feldt < 1 ? s.huynh_feldt : 1.0;
    s.huynh_feldt_p = corrected_p(r.f_test.statistic, used, df1, df2);
    return s;
}

// A sum of squares of values scaled by 2^-exponent, scaled back: infinite
// where it passes the largest double.
RepeatedRow row_of(DoubleDouble sum, std::int64_t df, int exponent) {
    const double ss = std::ldexp(to_double(sum), 2 * exponent);
    return {ss, df, ss / static_cast<double>(df)};
}

int scale_of(Conditions y) {
    double largest = 0;
    for (const std::span<const double> condition : y)
        for (double v : condition)
            if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    return scale_exponent(std::span<const double>(&largest, 1));
}

}  // namespace

// Near the edges of the double range the values are scaled by a power of two
// (see scale_exponent), as for the one-way analysis: F, p, W and the epsilons
// stay as they are, and the sums of squares are scaled back.
std::optional<RepeatedMeasuresResult> repeated_measures_anova(Conditions unscaled) {
    if (unscaled.size() < 2 || unscaled[0].size() < 2) return std::nullopt;
    for (const std::span<const double> condition : unscaled)
        if (condition.size() != unscaled[0].size()) return std::nullopt;
    const auto k = static_cast<std::int64_t>(unscaled.size());
    const auto n = static_cast<std::int64_t>(unscaled[0].size());
    const int exponent = scale_of(unscaled);
    std::vector<std::vector<double>> copies;
    std::vector<std::span<const double>> scaled;
    if (exponent != 0) {
        for (const std::span<const double> condition : unscaled)
            copies.push_back(scaled_copy(condition, exponent));
        scaled.assign(copies.begin(), copies.end());
    }
    const Conditions y = exponent == 0 ? unscaled : Conditions(scaled);

    const Centres c = centres_of(y);
    const SumsOfSquares ss = sums_of_squares(y, c);
    RepeatedMeasuresResult r;
    r.conditions = k;
    r.subjects = n;
    r.condition_row = row_of(ss.conditions, k - 1, exponent);
    r.subject_row = row_of(ss.subjects, n - 1, exponent);
    r.error_row = row_of(ss.error, (k - 1) * (n - 1), exponent);
    r.total_sum_of_squares = std::ldexp(to_double(ss.total), 2 * exponent);
    // F from the scaled sums, which stay finite.
    const double f = (to_double(ss.conditions) / static_cast<double>(k - 1)) /
                     (to_double(ss.error) / static_cast<double>((k - 1) * (n - 1)));
    r.f_test =
        right_tailed_f_test(f, static_cast<double>(k - 1), static_cast<double>((k - 1) * (n - 1)));
    r.partial_eta_squared = to_double(ss.conditions) / to_double(ss.conditions + ss.error);
    r.sphericity = sphericity_of(y, c, r, to_double(ss.error) == 0);
    return r;
}

}  // namespace stats
