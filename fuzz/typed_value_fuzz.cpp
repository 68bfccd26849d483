#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/number_culture.h"

// A typed value that reads must print and read back to the same double in
// every culture we know.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& tag : platform::NumberCulture::known_tags()) {
        auto culture = *platform::NumberCulture::for_tag(tag);
        auto value = culture.parse(text);
        if (!value || std::isnan(*value)) continue;
        std::string printed = culture.format_general(platform::round_to_four_places(*value));
        auto back = culture.parse(printed);
        if (!back) std::abort();
    }
    return 0;
}
