#pragma once

#include <optional>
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

// One line of a line-based file: backslash, tab, line feed and carriage
// return written as \\, \t, \n and \r, so any text fits on one line.
// unescape_line gives nullopt for an escape it does not know or a lone
// final backslash.
std::string escape_line(std::string_view text);
std::optional<std::string> unescape_line(std::string_view line);

}  // namespace platform
