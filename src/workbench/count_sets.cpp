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
    problem += std::isfinite(value) ? end : texts::kNotFiniteEnd;
    return problem;
}

}  // namespace

CountSet read_counts(std::span<const double> values, std::string_view name,
                     const platform::NumberCulture& culture) {
    CountSet set;
    set.counts.reserve(values.size());
    for (double value : values) {
        if (!std::isfinite(value) || value < 0 || value != std::floor(value) ||
            value > static_cast<double>(kMostCountTotal)) {
            set.problem = value_problem(value, name, texts::kNotACountEnd, culture);
            return set;
        }
        const auto count = static_cast<std::int64_t>(value);
        set.total += count;
        if (set.total > kMostCountTotal) {
            set.problem = std::string(name) + std::string(texts::kReasonSeparator) +
                          std::string(texts::kCountsTooLarge);
            return set;
        }
        set.counts.push_back(count);
    }
    return set;
}

std::optional<std::string> binary_problem(std::span<const double> values, std::string_view name,
                                          const platform::NumberCulture& culture) {
    for (double value : values) {
        if (value != 0 && value != 1) return value_problem(value, name, texts::kNotBinaryEnd, culture);
    }
    return std::nullopt;
}

}  // namespace workbench
