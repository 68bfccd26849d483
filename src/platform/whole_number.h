#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A typed whole number: optional white space, an optional "+" or "-", ASCII
// decimal digits, optional white space; no decimal point and no group
// separator. Every culture the app knows writes whole numbers so. nullopt
// when the text does not read or lies outside the 32-bit signed range.
std::optional<std::int32_t> parse_whole_number(std::string_view text);

}  // namespace platform
