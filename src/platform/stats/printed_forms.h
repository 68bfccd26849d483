#pragma once

#include <string>

#include "platform/number_culture.h"
#include "platform/stats/test_outcome.h"

namespace stats {

// "{0} ± {1}" and "[{0},{1}]", both numbers unrounded in the general form of
// the culture. With a decimal comma an interval's numbers and its comma run
// together ('[2,5,4,75]'); that is the format.
std::string format_estimate(const EstimatedValue& value, const platform::NumberCulture& culture);
std::string format_interval(const ValueInterval& interval, const platform::NumberCulture& culture);

}  // namespace stats
