#include "guide/text_direction.h"

#include "guide/texts.h"

namespace guide {
namespace {

constexpr std::string_view kRightToLeftMark = "\u200F";
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

}  // namespace

bool is_right_to_left(int language) {
    return language == texts::kArabicLanguage;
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
            shown += line;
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
