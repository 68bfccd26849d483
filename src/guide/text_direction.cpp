#include "guide/text_direction.h"

#include "guide/languages.h"
#include "platform/text.h"

namespace guide {
namespace {

constexpr std::string_view kRightToLeftMark = "\u200F";
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";
constexpr std::string_view kLeftToRightMark = "\u200E";
constexpr std::string_view kMinusSign = "\u2212";

// The length of the sign that starts `rest` ("-", "+" or U+2212), 0 if none.
std::size_t sign_length(std::string_view rest) {
    if (rest.starts_with('-') || rest.starts_with('+')) return 1;
    if (rest.starts_with(kMinusSign)) return kMinusSign.size();
    return 0;
}

// The line, with a left-to-right mark before every sign that opens a
// number ("−2" after a space, a bracket or the line's start): in right-to-left
// text the sign would otherwise stand after the digits ("2−"). A sign
// between two terms ("n − 1", "n-1") is left alone.
void append_marking_signs(std::string& shown, std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool opens = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t' ||
                           line[i - 1] == '(' || line[i - 1] == '[';
        const std::size_t sign = opens ? sign_length(line.substr(i)) : 0;
        if (sign > 0 && i + sign < line.size() && platform::is_ascii_digit(line[i + sign])) {
            shown += kLeftToRightMark;
            shown += line.substr(i, sign);
            i += sign - 1;
            continue;
        }
        shown += line[i];
    }
}

}  // namespace

bool is_right_to_left(int language) {
    const LanguageRow* row = language_of(language);
    return row != nullptr && row->direction == Direction::right_to_left;
}

std::string isolate_lines(std::string_view text) {
    // An empty label stays empty, so a layout still hides it.
    if (text.empty()) return {};
    std::string shown(kRightToLeftMark);
    shown.reserve(text.size() + 8 * (1 + text.size() / 32));
    while (true) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A carriage return ends a paragraph: the isolate closes before it.
        bool carriage_return = !line.empty() && line.back() == '\r';
        if (carriage_return) line.remove_suffix(1);
        // An empty line needs no direction; an isolate there would only
        // add invisible characters.
        if (!line.empty()) {
            shown += kFirstStrongIsolate;
            append_marking_signs(shown, line);
            shown += kPopDirectionalIsolate;
        }
        if (carriage_return) shown += '\r';
        if (end == std::string_view::npos) break;
        shown += '\n';
        text.remove_prefix(end + 1);
    }
    return shown;
}

}  // namespace guide
