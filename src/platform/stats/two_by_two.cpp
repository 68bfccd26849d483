#include "platform/stats/two_by_two.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace stats {
namespace {

// The weights below are products of up to some 10^5 ratios; an 80-bit (or
// wider) mantissa keeps their accumulated rounding below 1e-14.
static_assert(std::numeric_limits<long double>::digits >= 64, "the Fisher weights need an extended mantissa");

// The hypergeometric law of the count in (A, True) given the margins, as
// weights relative to the mode (weight 1 there), built by the ratio of
// neighbours p(k+1)/p(k) = (r(A)-k)(c(True)-k) / ((k+1)(r(B)-c(True)+k+1)).
// Walking stops where a weight underflows: everything beyond is zero.
struct Hypergeometric {
    std::int64_t low = 0;            // smallest count of the range
    std::vector<long double> weight;  // weight[i] belongs to the count low + i
};

long double up_ratio(std::int64_t k, const TwoByTwoTotals& t) {
    return static_cast<long double>(t.row_a - k) * static_cast<long double>(t.column_true - k) /
           (static_cast<long double>(k + 1) * static_cast<long double>(t.row_b - t.column_true + k + 1));
}

Hypergeometric hypergeometric(const TwoByTwoTotals& t) {
    std::int64_t low = std::max<std::int64_t>(0, t.column_true - t.row_b);
    std::int64_t high = std::min(t.row_a, t.column_true);
    // The mode of the hypergeometric law, clamped into the range.
    std::int64_t mode = t.all == 0 ? low
                                   : static_cast<std::int64_t>(
                                         std::floor(static_cast<long double>(t.row_a + 1) *
                                                    static_cast<long double>(t.column_true + 1) /
                                                    static_cast<long double>(t.all + 2)));
    mode = std::clamp(mode, low, high);

    std::vector<long double> below;  // weights of mode-1, mode-2, ... downward
    long double w = 1;
    for (std::int64_t k = mode - 1; k >= low; --k) {
        w /= up_ratio(k, t);
        if (w == 0) break;
        below.push_back(w);
    }
    Hypergeometric law;
    law.low = mode - static_cast<std::int64_t>(below.size());
    law.weight.assign(below.rbegin(), below.rend());
    law.weight.push_back(1);
    w = 1;
    for (std::int64_t k = mode; k < high; ++k) {
        w *= up_ratio(k, t);
        if (w == 0) break;
        law.weight.push_back(w);
    }
    return law;
}

long double weight_of(const Hypergeometric& law, std::int64_t k) {
    if (k < law.low || k - law.low >= static_cast<std::int64_t>(law.weight.size())) return 0;
    return law.weight[static_cast<std::size_t>(k - law.low)];
}

long double total_weight(const std::vector<long double>& weights) {
    long double sum = 0;
    for (long double w : weights) sum += w;
    return sum;
}

double symmetric_p(const Hypergeometric& law, std::int64_t observed, std::int64_t low, std::int64_t high) {
    if (2 * observed == low + high) return 1;
    std::int64_t tail_end = std::min(observed, low + high - observed);
    long double tail = 0;
    for (std::int64_t k = law.low; k <= tail_end; ++k) tail += weight_of(law, k);
    double p = static_cast<double>(2 * tail / total_weight(law.weight));
    return std::min(p, 1.0);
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
    std::int64_t low = std::max<std::int64_t>(0, t.column_true - t.row_b);
    std::int64_t high = std::min(t.row_a, t.column_true);
    Hypergeometric law = hypergeometric(t);
    if (t.row_a == t.row_b || t.column_true == t.column_false) return symmetric_p(law, c.at, low, high);

    long double observed = weight_of(law, c.at);
    long double tail = 0;
    for (long double w : law.weight) {
        if (w <= observed) tail += w;
    }
    // Counts whose weight underflowed are zero and not above the observed
    // weight; they add nothing to the sum.
    double p = static_cast<double>(tail / total_weight(law.weight));
    return std::min(p, 1.0);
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
        log_ratio = std::log1p(static_cast<double>(straight - crossed) / static_cast<double>(crossed));
    } else {
        log_ratio = -std::log1p(static_cast<double>(crossed - straight) / static_cast<double>(straight));
    }
    auto inverse = [](std::int32_t count) { return 1.0 / static_cast<double>(count); };
    double uncertainty = std::sqrt(inverse(c.at) + inverse(c.af) + inverse(c.bt) + inverse(c.bf));
    return {log_ratio, uncertainty};
}

}  // namespace stats
