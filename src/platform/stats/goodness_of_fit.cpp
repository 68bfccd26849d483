/*
 * Tests whether counts fit given shares, by Pearson's chi-square and, where the outcomes are few
 * enough, by an exact multinomial p. The shares are first turned into probabilities, which serve
 * both the expected counts and the exact p. Before enumerating, the exact path counts the possible
 * outcomes and gives up above the limit. The enumeration then recurses over the categories in
 * logarithms and adds up the outcomes no likelier than the observed one.
 */
#include "platform/stats/goodness_of_fit.h"

#include <cmath>
#include <numeric>

#include "platform/stats/distributions.h"

namespace stats {
namespace {

// Enumerates every composition of the remaining count over the categories
// from `at` on, carrying the log probability so far.
struct Enumeration {
    // A view and a reference: the logs and the factorial table must outlive the walk.
    std::span<const double> log_probabilities;
    const LogFactorials& log_factorial;
    long double bound = 0;  // the observed log probability, with the tolerance
    long double sum = 0;

    // The first call passes log N!, and each level adds x log p - log x!, so a leaf holds the
    // outcome's full log probability. The last category takes whatever is left, so each outcome is
    // reached once.
    void visit(std::size_t at, std::int64_t left, long double log_p) {
        const std::size_t last = log_probabilities.size() - 1;
        if (at == last) {
            log_p += static_cast<long double>(left) * log_probabilities[at] - log_factorial(left);
            if (log_p <= bound) sum += std::exp(log_p);
            return;
        }
        for (std::int64_t x = 0; x <= left; ++x) {
            visit(at + 1, left - x,
                  log_p + static_cast<long double>(x) * log_probabilities[at] - log_factorial(x));
        }
    }
};

}  // namespace

std::uint64_t multinomial_outcomes(std::int64_t total, std::size_t categories) {
    if (categories == 0 || total < 0) return 0;
    // C(N + k - 1, k - 1) built as a product of ratios, stopping at the bound.
    const std::uint64_t too_many = kMostExactOutcomes + 1;
    // C(n, r) = C(n, n - r), so the shorter product is used. For 3 counts over 3 categories,
    // choose is 2 and top is 5: the loop gives 4, then 4 * 5 / 2 = 10.
    const std::uint64_t choose =
        std::min<std::uint64_t>(categories - 1, static_cast<std::uint64_t>(total));
    const std::uint64_t top = static_cast<std::uint64_t>(total) + categories - 1;
    long double count = 1;
    for (std::uint64_t i = 1; i <= choose; ++i) {
        count = count * static_cast<long double>(top - choose + i) / static_cast<long double>(i);
        // The partial products never fall as i grows, so passing the limit early settles the
        // answer.
        if (count > static_cast<long double>(kMostExactOutcomes)) return too_many;
    }
    return static_cast<std::uint64_t>(std::llround(count));
}

std::optional<double> exact_multinomial_p(std::span<const std::int64_t> observed,
                                          std::span<const double> probabilities) {
    const std::int64_t total = std::accumulate(observed.begin(), observed.end(), std::int64_t{0});
    if (observed.empty() || observed.size() > kMostExactCells ||
        multinomial_outcomes(total, observed.size()) > kMostExactOutcomes)
        return std::nullopt;
    const LogFactorials log_factorial(total);
    std::vector<double> logs(probabilities.size());
    long double observed_log = log_factorial(total);
    for (std::size_t i = 0; i < observed.size(); ++i) {
        logs[i] = std::log(probabilities[i]);
        observed_log +=
            static_cast<long double>(observed[i]) * logs[i] - log_factorial(observed[i]);
    }
    // Adding the log of the tolerance multiplies the observed probability by it.
    Enumeration walk{logs, log_factorial,
                     observed_log + std::log(static_cast<long double>(kExactTolerance)), 0};
    walk.visit(0, total, log_factorial(total));
    return std::min(1.0, static_cast<double>(walk.sum));
}

std::optional<GoodnessOfFit> goodness_of_fit(std::span<const std::int64_t> observed,
                                             std::span<const double> shares) {
    const std::size_t k = observed.size();
    if (k < 2 || (!shares.empty() && shares.size() != k)) return std::nullopt;
    std::vector<double> probabilities(k, 1.0 / static_cast<double>(k));
    if (!shares.empty()) {
        double sum = 0;
        for (double share : shares) {
            if (!std::isfinite(share) || share <= 0) return std::nullopt;
            sum += share;
        }
        // Finite shares can still add up to infinity, which would turn every probability into 0.
        if (!std::isfinite(sum)) return std::nullopt;
        for (std::size_t i = 0; i < k; ++i) probabilities[i] = shares[i] / sum;
    }
    GoodnessOfFit fit;
    fit.total = std::accumulate(observed.begin(), observed.end(), std::int64_t{0});
    if (fit.total <= 0) return std::nullopt;
    fit.expected.resize(k);
    const auto n = static_cast<double>(fit.total);
    for (std::size_t i = 0; i < k; ++i) {
        fit.expected[i] = n * probabilities[i];
        const double difference = static_cast<double>(observed[i]) - fit.expected[i];
        // Shares 1, 1, 2 with counts 4, 2, 2 expect 2, 2, 4 and give 2 + 0 + 1 = 3.
        fit.chi_square += difference * difference / fit.expected[i];
    }
    fit.degrees_of_freedom = k - 1;
    fit.p = chi_squared_tails(fit.chi_square, static_cast<double>(k - 1)).at_least;
    fit.exact_p = exact_multinomial_p(observed, probabilities);
    return fit;
}

}  // namespace stats
