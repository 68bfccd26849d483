#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/whole_number.h"

// A typed count that reads prints back, in decimal, to a text that reads to
// the same number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = platform::parse_whole_number(text);
    if (value && platform::parse_whole_number(std::to_string(*value)) != value) std::abort();
    return 0;
}
