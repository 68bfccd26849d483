#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// White space here is Unicode's White_Space property over UTF-8 text, so a
// pasted no-break space or ideographic space trims like an ASCII blank.
std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);

// The ASCII digits 0 to 9: the number forms read here use no others.
constexpr bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

// How many ASCII digits stand in `text` from `from` on.
inline std::size_t digit_run(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && is_ascii_digit(text[end])) ++end;
    return end - from;
}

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

// `pattern` with "{0}" to "{9}" replaced by the value of that number, so a
// translated sentence puts a typed text or a number where its language
// wants it. A number without a value, and any other brace, stays as written.
std::string fill_in(std::string_view pattern, std::span<const std::string_view> values);

// A text as it was typed, for a note that quotes it: cut after at most
// `most` bytes at the start of a character and ended with "…" when it is
// longer, so that a pasted block does not fill the screen.
std::string shortened(std::string_view text, std::size_t most);

}  // namespace platform
