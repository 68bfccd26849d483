#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_culture.h"
#include "platform/text.h"
#include "workbench/number_list.h"

constexpr std::size_t kKeptUnread = 5;

bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The list reader only narrows the English form: what it reads, the culture
// reader reads the same, and a comma in it stands before exactly three
// digits, which are followed by no further digit.
void check_commas(std::string_view piece) {
    piece = platform::trim(piece);
    const std::optional<double> listed = workbench::read_list_number(piece);
    if (!listed) return;
    const std::optional<double> typed = platform::NumberCulture::invariant().parse(piece);
    if (!typed || !same(*listed, *typed)) std::abort();
    for (std::size_t at = piece.find(','); at != std::string_view::npos;
         at = piece.find(',', at + 1)) {
        if (at == 0 || !platform::is_ascii_digit(piece[at - 1])) std::abort();
        if (platform::digit_run(piece, at + 1) != 3) std::abort();
    }
}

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
    bool unread_comma = false;
    for (const std::string& token : missing) {
        if (!token.empty() && !workbench::read_list_number(token)) {
            unread.push_back(token);
            unread_comma = unread_comma || token.find(',') != std::string::npos;
        }
    }
    if (scanned.unread != unread.size() || scanned.unread_comma != unread_comma) std::abort();
    for (std::string_view piece : platform::split_on_space(text)) check_commas(piece);
    unread.resize(std::min(unread.size(), kKeptUnread));
    if (scanned.first_unread != unread) std::abort();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!same(scanned.values[i], values[i])) std::abort();
    }
    return 0;
}
