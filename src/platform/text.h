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

// Cuts at every U+0020 only; two blanks in a row give an empty piece.
std::vector<std::string_view> split_on_space(std::string_view text);

}  // namespace platform
