#include "platform/stats/two_by_two.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stats {
namespace {

// The weights below are products of up to some 10^5 ratios; an 80-bit (or
// wider) mantissa keeps their accumulated rounding below 1e-14.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "the Fisher weights need an extended mantissa");

// The hypergeometric law of the count in (A, True) given the margins, as
// weights relative to the mode (weight 1 there), built outward by the ratio
// of neighbours p(k+1)/p(k) = (r(A)-k)(c(True)-k) / ((k+1)(r(B)-c(True)+k+1)).
// A weight below kNegligible cannot move any P that a double can hold (the
// total weight is at least 1), so the walk stops there; this also keeps
// huge tables to some 43 standard deviations either side of the mode.
constexpr long double kNegligible = 1e-400L;

struct Range {
    std::int64_t low = 0, high = 0;
};

Range range_of(const TwoByTwoTotals& t) {
    return {std::max<std::int64_t>(0, t.column_true - t.row_b), std::min(t.row_a, t.column_true)};
}

long double up_ratio(std::int64_t k, const TwoByTwoTotals& t) {
    return static_cast<long double>(t.row_a - k) * static_cast<long double>(t.column_true - k) /
           (static_cast<long double>(k + 1) *
            static_cast<long double>(t.row_b - t.column_true + k + 1));
}

std::int64_t mode_of(const TwoByTwoTotals& t, Range range) {
    if (t.all == 0) return range.low;
    auto mode = static_cast<std::int64_t>(std::floor(static_cast<long double>(t.row_a + 1) *
                                                     static_cast<long double>(t.column_true + 1) /
                                                     static_cast<long double>(t.all + 2)));
    return std::clamp(mode, range.low, range.high);
}

// Calls visit(k, weight) for every count whose weight is not negligible.
template <class Visit>
void for_each_weight(const TwoByTwoTotals& t, Visit visit) {
    Range range = range_of(t);
    std::int64_t mode = mode_of(t, range);
    visit(mode, 1.0L);
    long double w = 1;
    for (std::int64_t k = mode - 1; k >= range.low; --k) {
        w /= up_ratio(k, t);
        if (w < kNegligible) break;
        visit(k, w);
    }
    w = 1;
    for (std::int64_t k = mode; k < range.high; ++k) {
        w *= up_ratio(k, t);
        if (w < kNegligible) break;
        visit(k + 1, w);
    }
}

struct Weights {
    long double total = 0;
    long double observed = 0;  // 0 when negligible
};

Weights weights(const TwoByTwoTotals& t, std::int64_t observed) {
    Weights found;
    for_each_weight(t, [&](std::int64_t k, long double w) {
        found.total += w;
        if (k == observed) found.observed = w;
    });
    return found;
}

double symmetric_p(const TwoByTwoTotals& t, std::int64_t observed) {
    Range range = range_of(t);
    if (2 * observed == range.low + range.high) return 1;
    std::int64_t tail_end = std::min(observed, range.low + range.high - observed);
    long double tail = 0, total = 0;
    for_each_weight(t, [&](std::int64_t k, long double w) {
        total += w;
        if (k <= tail_end) tail += w;
    });
    return std::min(static_cast<double>(2 * tail / total), 1.0);
}

}  // namespace

TwoByTwoTotals totals(const TwoByTwoCounts& c) {
    TwoByTwoTotals t;
    t.row_a = std::int64_t{c.at} + c.af;
    t.row_b = std::int64_t{c.bt} + c.bf;
    t.column_true = std::int64_t{c.at} + c.bt;
    t.column_false = std::int64_t{c.af} + c.bf;
    t.all = t.row_a + t.row_b;
    return t;
}

EstimatedValue estimated_probability(std::int64_t total, std::int64_t all) {
    double n = static_cast<double>(all);
    double p = static_cast<double>(total) / n;
    return {p, std::sqrt(p * static_cast<double>(all - total)) / n};
}

double pearson_chi_square(const TwoByTwoCounts& c) {
    TwoByTwoTotals t = totals(c);
    // Each product is below 2^62, so their difference fits in 64 bits.
    std::int64_t cross = std::int64_t{c.at} * c.bf - std::int64_t{c.af} * c.bt;
    double d = static_cast<double>(cross);
    double margins = static_cast<double>(t.row_a) * static_cast<double>(t.row_b) *
                     static_cast<double>(t.column_true) * static_cast<double>(t.column_false);
    return static_cast<double>(t.all) * d * d / margins;
}

double fisher_exact_p(const TwoByTwoCounts& c) {
    TwoByTwoTotals t = totals(c);
    if (t.row_a == t.row_b || t.column_true == t.column_false) return symmetric_p(t, c.at);
    Weights found = weights(t, c.at);
    long double tail = 0;
    // A negligible observed weight leaves the tail at 0: P is below what a
    // double holds.
    for_each_weight(t, [&](std::int64_t, long double w) {
        if (w <= found.observed) tail += w;
    });
    return std::min(static_cast<double>(tail / found.total), 1.0);
}

EstimatedValue log_odds_ratio(const TwoByTwoCounts& c) {
    std::int64_t straight = std::int64_t{c.at} * c.bf;
    std::int64_t crossed = std::int64_t{c.af} * c.bt;
    double log_ratio;
    if (straight == 0 && crossed == 0) {
        log_ratio = std::numeric_limits<double>::quiet_NaN();
    } else if (straight == 0) {
        log_ratio = -std::numeric_limits<double>::infinity();
    } else if (crossed == 0) {
        log_ratio = std::numeric_limits<double>::infinity();
    } else if (straight >= crossed) {
        // ln(1 + x) with x = (straight - crossed) / crossed >= 0: the exact
        // difference keeps every digit when the ratio is close to 1.
        log_ratio =
            std::log1p(static_cast<double>(straight - crossed) / static_cast<double>(crossed));
    } else {
        log_ratio =
            -std::log1p(static_cast<double>(crossed - straight) / static_cast<double>(straight));
    }
    auto inverse = [](std::int32_t count) { return 1.0 / static_cast<double>(count); };
    double uncertainty = std::sqrt(inverse(c.at) + inverse(c.af) + inverse(c.bt) + inverse(c.bf));
    return {log_ratio, uncertainty};
}

}  // namespace stats
