#include "platform/stats/friedman.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "platform/stats/distributions.h"

namespace stats {
namespace {

using Conditions = std::span<const std::span<const double>>;

// A subject's values as twice their mid-ranks among its k conditions, whole
// numbers from 2 to 2k, and its Σ(t³ - t) over tied groups.
double doubled_ranks(Conditions y, std::size_t subject, std::vector<std::size_t>& order,
                     std::vector<std::int64_t>& ranks) {
    const std::size_t k = y.size();
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return y[a][subject] < y[b][subject]; });
    double ties = 0;
    for (std::size_t first = 0; first < k;) {
        std::size_t last = first + 1;
        while (last < k && y[order[last]][subject] == y[order[first]][subject]) ++last;
        // Positions first..last-1 share the mid-rank (first + 1 + last) / 2.
        const auto doubled = static_cast<std::int64_t>(first + 1 + last);
        for (std::size_t m = first; m < last; ++m) ranks[order[m]] = doubled;
        const auto t = static_cast<double>(last - first);
        ties += t * t * t - t;
        first = last;
    }
    return ties;
}

// The sorted rank sums of the first k - 1 conditions (the last follows
// from the fixed total) packed into one key, `bits` bits each.
struct StateCode {
    std::size_t k = 0;
    unsigned bits = 0;

    std::uint64_t encode(std::span<std::int64_t> sums) const {
        std::sort(sums.begin(), sums.end());
        std::uint64_t key = 0;
        for (std::size_t j = 0; j + 1 < k; ++j)
            key = (key << bits) | static_cast<std::uint64_t>(sums[j]);
        return key;
    }
    void decode(std::uint64_t key, std::int64_t total, std::span<std::int64_t> sums) const {
        const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
        std::int64_t rest = total;
        for (std::size_t j = k - 1; j-- > 0;) {
            sums[j] = static_cast<std::int64_t>(key & mask);
            rest -= sums[j];
            key >>= bits;
        }
        sums[k - 1] = rest;
    }
};

double binomial(double n, double r) {
    double c = 1;
    for (double i = 1; i <= r; ++i) c = c * (n - r + i) / i;
    return c;
}

double factorial(std::size_t k) {
    double f = 1;
    for (std::size_t i = 2; i <= k; ++i) f *= static_cast<double>(i);
    return f;
}

// A first look at the enumeration's work, before it starts: after i subjects
// the doubled rank sums of a condition lie within 2i(k - 1) + 1 values, so
// there are at most C(2i(k - 1) + k - 1, k - 1) sorted states. That count
// runs far above the states met (ranks without ties are all even, and the
// sums add up to a fixed total), so a table may start while it stays within
// kLooseFactor times the bound; the enumeration itself counts its steps and
// stops at the bound.
constexpr double kLooseFactor = 64;

bool within_work(std::size_t k, std::size_t n, std::uint64_t bound) {
    const double orders = factorial(k);
    double work = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const double range = 2.0 * static_cast<double>(i * (k - 1)) + 1;
        work += binomial(range + static_cast<double>(k) - 2, static_cast<double>(k - 1)) * orders;
        if (work > kLooseFactor * static_cast<double>(bound)) return false;
    }
    return true;
}

std::optional<double> exact_p(const std::vector<std::vector<std::int64_t>>& subjects,
                              std::int64_t observed, std::size_t k, std::uint64_t bound) {
    const std::size_t n = subjects.size();
    if (!within_work(k, n, bound)) return std::nullopt;
    const auto largest = static_cast<std::uint64_t>(2 * k * n);
    unsigned bits = 1;
    while ((std::uint64_t{1} << bits) <= largest) ++bits;
    if (bits * (k - 1) > 64) return std::nullopt;
    const StateCode code{k, bits};

    std::vector<std::int64_t> sums(k, 0);
    std::unordered_map<std::uint64_t, double> states{{code.encode(sums), 1.0}};
    std::int64_t total = 0;
    std::uint64_t work = 0;
    for (const std::vector<std::int64_t>& ranks : subjects) {
        std::vector<std::int64_t> order = ranks;
        std::sort(order.begin(), order.end());
        std::vector<std::vector<std::int64_t>> orders;
        do orders.push_back(order);
        while (std::next_permutation(order.begin(), order.end()));
        const double share = 1.0 / static_cast<double>(orders.size());
        work += states.size() * orders.size();
        if (work > bound) return std::nullopt;

        std::unordered_map<std::uint64_t, double> next;
        next.reserve(states.size() * 2);
        std::vector<std::int64_t> moved(k);
        for (const auto& [key, probability] : states) {
            code.decode(key, total, sums);
            for (const std::vector<std::int64_t>& o : orders) {
                for (std::size_t j = 0; j < k; ++j) moved[j] = sums[j] + o[j];
                next[code.encode(moved)] += probability * share;
            }
        }
        total += std::accumulate(ranks.begin(), ranks.end(), std::int64_t{0});
        states = std::move(next);
    }
    double tail = 0;
    for (const auto& [key, probability] : states) {
        code.decode(key, total, sums);
        std::int64_t s = 0;
        for (std::int64_t c : sums) s += c * c;
        if (s >= observed) tail += probability;
    }
    return std::min(1.0, tail);
}

}  // namespace

std::optional<FriedmanResult> friedman(Conditions y, std::uint64_t exact_work) {
    if (y.size() < 2 || y[0].size() < 2) return std::nullopt;
    for (const std::span<const double> condition : y) {
        if (condition.size() != y[0].size()) return std::nullopt;
        for (double v : condition)
            if (std::isnan(v)) return std::nullopt;
    }
    const std::size_t k = y.size();
    const std::size_t n = y[0].size();

    FriedmanResult r;
    r.conditions = static_cast<std::int64_t>(k);
    r.subjects = static_cast<std::int64_t>(n);
    std::vector<std::int64_t> doubled_sums(k, 0);
    std::vector<std::size_t> order(k);
    std::vector<std::int64_t> ranks(k);
    // The enumeration needs every subject's ranks; past the bound it never
    // runs, so they are kept only while it may.
    const bool may_enumerate = within_work(k, n, exact_work);
    std::vector<std::vector<std::int64_t>> subjects;
    if (may_enumerate) subjects.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        r.tie_sum += doubled_ranks(y, i, order, ranks);
        for (std::size_t j = 0; j < k; ++j) doubled_sums[j] += ranks[j];
        if (may_enumerate) subjects.push_back(ranks);
    }

    const double dk = static_cast<double>(k);
    const double dn = static_cast<double>(n);
    r.rank_sums.resize(k);
    double spread = 0;
    for (std::size_t j = 0; j < k; ++j) {
        r.rank_sums[j] = static_cast<double>(doubled_sums[j]) / 2;
        const double d = r.rank_sums[j] - dn * (dk + 1) / 2;
        spread += d * d;
    }
    const double denominator = dn * dk * (dk + 1) - r.tie_sum / (dk - 1);
    // Every subject tied throughout leaves 0/0: no ranking to test.
    const double chi2 =
        denominator > 0 ? 12 * spread / denominator : std::numeric_limits<double>::quiet_NaN();
    r.chi_square = {.statistic_name = "χ²F",
                    .statistic = chi2,
                    .null_distribution = NullDistributionKind::Continuous,
                    .tails = TailKind::RightTailed,
                    .p = chi_squared_tails(chi2, dk - 1).at_least};
    r.kendall_w = chi2 / (dn * (dk - 1));
    if (may_enumerate && denominator > 0) {
        std::int64_t observed = 0;
        for (std::int64_t c : doubled_sums) observed += c * c;
        r.exact_p = exact_p(subjects, observed, k, exact_work);
    }
    return r;
}

}  // namespace stats
