/*
 * Joins two numbers, each formatted by the given culture, into one display string; the plus-minus
 * sign is written as its two UTF-8 bytes.
 */
#include "platform/stats/printed_forms.h"

namespace stats {

std::string format_estimate(const EstimatedValue& value, const platform::NumberCulture& culture) {
    return culture.format_general(value.estimate) + " \xC2\xB1 " +
           culture.format_general(value.uncertainty);
}

std::string format_interval(const ValueInterval& interval, const platform::NumberCulture& culture) {
    return "[" + culture.format_general(interval.left) + "," +
           culture.format_general(interval.right) + "]";
}

}  // namespace stats
