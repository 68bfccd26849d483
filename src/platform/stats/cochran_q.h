#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace stats {

// Cochran's Q of k conditions over n subjects, each answer 0 or 1:
// Q = (k − 1)(k ΣC² − T²) / (k T − ΣR²) with C the conditions' totals, R
// the subjects' and T the grand total; against chi-square with k − 1 df.
struct CochranQ {
    double q = 0;
    std::size_t degrees_of_freedom = 0;
    double p = 0;
    std::vector<std::int64_t> successes;  // C, per condition
    std::size_t subjects = 0;             // n
    // Subjects whose answers differ between conditions: only they carry Q.
    std::size_t informative = 0;
    std::int64_t total = 0;  // T
};

// `conditions` are of equal length and hold 0 and 1 only (not checked
// here beyond a value other than 1 counting as 0). None for fewer than two
// conditions, unequal lengths, or when no subject's answers
// differ (Q is then 0 / 0).
std::optional<CochranQ> cochran_q(std::span<const std::span<const double>> conditions);

}  // namespace stats
