#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "workbench/number_list.h"

// Both readers and the one-pass scan must agree on any text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto values = workbench::read_number_list(text);
    auto missing = workbench::missing_tokens(text);
    auto scanned = workbench::scan_number_list(text);
    if (scanned.values.size() != values.size() || scanned.missing != missing.size()) std::abort();
    for (std::size_t i = 0; i < values.size(); ++i) {
        bool same = scanned.values[i] == values[i] ||
                    (std::isnan(values[i]) && std::isnan(scanned.values[i]));
        if (!same) std::abort();
    }
    return 0;
}
