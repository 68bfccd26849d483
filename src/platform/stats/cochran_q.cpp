/*
 * Computes Cochran's Q and its chi-square p-value. One pass over the subjects gathers the row,
 * column and grand totals, which are then combined; input that gives no statistic returns early,
 * before the division.
 */
#include "platform/stats/cochran_q.h"

#include "platform/stats/distributions.h"

namespace stats {

std::optional<CochranQ> cochran_q(std::span<const std::span<const double>> conditions) {
    const std::size_t k = conditions.size();
    if (k < 2) return std::nullopt;
    const std::size_t n = conditions[0].size();
    for (std::span<const double> condition : conditions)
        if (condition.size() != n) return std::nullopt;

    CochranQ result;
    result.subjects = n;
    result.successes.assign(k, 0);
    // Integers throughout: every sum is exact, so no cancellation in the
    // differences of squares.
    std::int64_t row_squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::int64_t row = 0;
        for (std::size_t j = 0; j < k; ++j) {
            if (conditions[j][i] == 1) {
                ++row;
                ++result.successes[j];
            }
        }
        row_squares += row * row;
        result.total += row;
        // A subject with all 0 or all 1 adds k * row - row * row = 0 to the denominator: for k =
        // 3, a row of 3 gives 9 - 9, a row of 2 gives 6 - 4.
        if (row != 0 && row != static_cast<std::int64_t>(k)) ++result.informative;
    }
    // Also catches zero subjects.
    if (result.informative == 0) return std::nullopt;
    const auto conditions_count = static_cast<std::int64_t>(k);
    std::int64_t column_squares = 0;
    for (std::int64_t c : result.successes) column_squares += c * c;
    const auto numerator =
        static_cast<double>(conditions_count * column_squares - result.total * result.total);
    const auto denominator = static_cast<double>(conditions_count * result.total - row_squares);
    // For answers (1,0), (1,0), (0,1): numerator 2 * 5 - 9 = 1, denominator 2 * 3 - 3 = 3, so Q =
    // 1/3.
    result.q = static_cast<double>(k - 1) * numerator / denominator;
    result.degrees_of_freedom = k - 1;
    result.p = chi_squared_tails(result.q, static_cast<double>(k - 1)).at_least;
    return result;
}

}  // namespace stats
