#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_culture.h"
#include "workbench/number_list.h"

constexpr std::size_t kKeptUnread = 5;

// Both readers and the one-pass scan must agree on any text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto values = workbench::read_number_list(text);
    auto missing = workbench::missing_tokens(text);
    auto scanned = workbench::scan_number_list(text, kKeptUnread);
    if (scanned.values.size() != values.size() || scanned.missing != missing.size()) std::abort();
    // The unread pieces are the missing ones that are neither blank nor the
    // missing-value mark, the first few kept as written.
    std::vector<std::string> unread;
    for (const std::string& token : missing) {
        if (!token.empty() && !platform::NumberCulture::invariant().parse(token))
            unread.push_back(token);
    }
    if (scanned.unread != unread.size()) std::abort();
    unread.resize(std::min(unread.size(), kKeptUnread));
    if (scanned.first_unread != unread) std::abort();
    for (std::size_t i = 0; i < values.size(); ++i) {
        bool same = scanned.values[i] == values[i] ||
                    (std::isnan(values[i]) && std::isnan(scanned.values[i]));
        if (!same) std::abort();
    }
    return 0;
}
