/*
 * Turns the numbers of a data set into whole counts, or into a sentence naming the value that
 * stopped it. read_counts is append_counts on a fresh set, and binary_problem is the matching
 * check for 0 and 1; both stop at the first bad value and word it through value_problem. Callers
 * have to look at the problem before they use the counts.
 */
#include "workbench/count_sets.h"

#include <cmath>

#include "workbench/texts.h"

namespace workbench {
namespace {

std::string value_problem(double value, std::string_view name, std::string_view end,
                          const platform::NumberCulture& culture) {
    std::string problem(texts::kNotACountStart);
    if (std::isnan(value)) {
        problem += texts::kNaNWord;
    } else if (std::isinf(value)) {
        problem += value < 0 ? texts::kMinusInfinityWord : texts::kInfinityWord;
    } else {
        problem += culture.format_general(value);
    }
    problem += texts::kInSet;
    problem += name;
    // NaN and infinity get their own ending, whichever rule the caller was checking.
    problem += std::isfinite(value) ? end : texts::kCountNotFiniteEnd;
    return problem;
}

}  // namespace

std::optional<std::string> append_counts(std::span<const double> values, std::string_view name,
                                         const platform::NumberCulture& culture,
                                         std::vector<std::int64_t>& counts, std::int64_t& total) {
    // On a problem, counts appended before the bad value stay in `counts` while `total` keeps its
    // old value, so a caller should give up both.
    counts.reserve(counts.size() + values.size());
    std::int64_t sum = 0;
    for (double value : values) {
        // These tests come before the cast, because converting NaN or a double outside the 64-bit
        // range is undefined.
        if (!std::isfinite(value) || value < 0 || value != std::floor(value) ||
            value > static_cast<double>(kMostCountTotal))
            return value_problem(value, name, texts::kNotACountEnd, culture);
        const auto count = static_cast<std::int64_t>(value);
        // The sum and the new count are each at most 2^53 here, so the addition can't overflow
        // before the check below.
        sum += count;
        if (sum > kMostCountTotal)
            return std::string(name) + std::string(texts::kReasonSeparator) +
                   std::string(texts::kCountsTooLarge);
        counts.push_back(count);
    }
    total = sum;
    return std::nullopt;
}

CountSet read_counts(std::span<const double> values, std::string_view name,
                     const platform::NumberCulture& culture) {
    CountSet set;
    set.problem = append_counts(values, name, culture, set.counts, set.total);
    return set;
}

std::optional<std::string> binary_problem(std::span<const double> values, std::string_view name,
                                          const platform::NumberCulture& culture) {
    for (double value : values) {
        if (value != 0 && value != 1)
            return value_problem(value, name, texts::kNotBinaryEnd, culture);
    }
    return std::nullopt;
}

}  // namespace workbench
