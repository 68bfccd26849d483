#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// White space here is Unicode's White_Space property over UTF-8 text, so a
// pasted no-break space or ideographic space trims like an ASCII blank.
std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);

// Cuts at every `separator`; two in a row give an empty piece.
std::vector<std::string_view> split_at(std::string_view text, char separator);

// Cuts at every U+0020 only; tabs and other white space stay in the pieces.
inline std::vector<std::string_view> split_on_space(std::string_view text) {
    return split_at(text, ' ');
}

}  // namespace platform
