/*
 * Trims the text, takes off one sign, checks the digits, then converts in 64 bits and narrows
 * last.
 */
#include "platform/whole_number.h"

#include <charconv>

#include "platform/text.h"

namespace platform {

std::optional<std::int32_t> parse_whole_number(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        // from_chars would itself accept a minus, so without this check "+-5" would read.
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Catches digit strings too long even for 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace platform
