#pragma once

#include <cstdint>
#include <optional>

namespace stats {

// The paired 2 × 2 table: both yes, yes then no (b), no then yes (c), both no.
struct PairedCounts {
    std::int64_t both = 0, first_only = 0, second_only = 0, neither = 0;
};

struct McNemar {
    std::int64_t discordant = 0;  // b + c
    // (|b − c| − 1)² / (b + c), 0 when b = c, and (b − c)² / (b + c), each
    // against chi-square with 1 df.
    double corrected = 0, corrected_p = 0;
    double uncorrected = 0, uncorrected_p = 0;
    // Two-sided binomial p of b among the b + c discordant pairs at 1/2.
    double exact_p = 0;
};

// None when no pair is discordant (b + c = 0) or a count is negative.
std::optional<McNemar> mcnemar_test(const PairedCounts& counts);

}  // namespace stats
