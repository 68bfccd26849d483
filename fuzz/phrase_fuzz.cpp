#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/follow_ups.h"

// A phrase of the text tables filled with names and figures: without values
// it stays as it is; with three values, each of %1, %2 and %3 gives way to
// its value and every other byte stays in order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view phrase(reinterpret_cast<const char*>(data), size);
    if (workbench::fill_phrase(phrase, {}) != phrase) std::abort();
    const std::vector<std::string> values = {"A", "", "ccc"};
    const std::string filled = workbench::fill_phrase(phrase, values);
    // The same filling, place by place.
    std::string expected;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (phrase[i] == '%' && i + 1 < phrase.size() && phrase[i + 1] >= '1' && phrase[i + 1] <= '3') {
            expected += values[static_cast<std::size_t>(phrase[i + 1] - '1')];
            ++i;
        } else {
            expected += phrase[i];
        }
    }
    if (expected != filled) std::abort();
    return 0;
}
