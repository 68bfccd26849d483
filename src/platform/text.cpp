/*
 * Trims, splits, escapes, fills in and shortens UTF-8 text, working on bytes throughout. Trimming
 * and splitting return views into the caller's text, so that text must outlive the results, while
 * the other functions build new strings. The trim functions repeatedly measure one white space
 * character at an end and drop it until none is left there.
 */
#include "platform/text.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

// Multi-byte White_Space code points, UTF-8 encoded. Every one of them is
// two or three bytes long.
constexpr std::array<std::string_view, 19> kWideWhiteSpace = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

// Tab to carriage return is a run of five codes, 9 to 13, which takes in line feed, vertical tab
// and form feed.
bool is_ascii_space(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Length of the White_Space character that starts text, or 0.
std::size_t space_prefix(std::string_view text) {
    if (text.empty()) return 0;
    auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return is_ascii_space(lead) ? 1 : 0;
    for (std::string_view ws : kWideWhiteSpace) {
        if (text.starts_with(ws)) return ws.size();
    }
    return 0;
}

// Mirrors space_prefix from the other end. Each table entry begins with a lead byte, so in valid
// UTF-8 a match cannot start in the middle of a character.
std::size_t space_suffix(std::string_view text) {
    if (text.empty()) return 0;
    auto last = static_cast<unsigned char>(text.back());
    if (last < 0x80) return is_ascii_space(last) ? 1 : 0;
    for (std::string_view ws : kWideWhiteSpace) {
        if (text.ends_with(ws)) return ws.size();
    }
    return 0;
}

}  // namespace

std::string_view trim_start(std::string_view text) {
    while (std::size_t n = space_prefix(text)) text.remove_prefix(n);
    return text;
}

std::string_view trim_end(std::string_view text) {
    while (std::size_t n = space_suffix(text)) text.remove_suffix(n);
    return text;
}

std::string_view trim(std::string_view text) {
    return trim_end(trim_start(text));
}

// The result has one piece more than there are separators: "a,,b" cut at a comma gives "a", "" and
// "b", and an empty text gives one empty piece.
std::vector<std::string_view> split_at(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t cut = text.find(separator, start);
        if (cut == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, cut - start));
        // After a final separator this equals the text's size, where find reports nothing and
        // substr still validly gives the empty last piece.
        start = cut + 1;
    }
}

std::string escape_line(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            // The backslash must be escaped as well, or a typed backslash followed by t would read
            // back as a tab.
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescape_line(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        // Steps on to the character after the backslash; the check must come before it is read.
        if (++i == line.size()) return std::nullopt;
        switch (line[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// A single pass over the pattern: inserted values are not scanned again, so a value containing
// "{1}" appears as it is.
std::string fill_in(std::string_view pattern, std::span<const std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && is_ascii_digit(pattern[i + 1]) &&
            pattern[i + 2] == '}') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (number < values.size()) {
                out += values[number];
                // Skips the digit and the closing brace's predecessor position; the loop's own
                // increment completes the three characters.
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string shortened(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    // The text is longer than the limit here, so the byte at this index exists. With "añb" and a
    // limit of 2, the cut falls on the second byte of ñ and moves back to 1, giving "a…". The
    // ellipsis adds three bytes beyond the limit.
    std::size_t cut = most;
    // A continuation byte (10xxxxxx) is inside a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "\xE2\x80\xA6";
}

}  // namespace platform
