#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "guide/text_direction.h"

namespace {

constexpr std::string_view kMarks[] = {"\u200E", "\u200F", "\u2066", "\u2067", "\u2068"};
constexpr std::string_view kPop = "\u2069";

// The text without direction marks and isolates, and how many isolates it
// opens and closes.
struct Plain {
    std::string text;
    long opened = 0;
    long closed = 0;
};

Plain plain(std::string_view text) {
    Plain out;
    for (std::size_t i = 0; i < text.size();) {
        bool mark = false;
        for (std::string_view m : kMarks) {
            if (!text.substr(i).starts_with(m)) continue;
            out.opened += m != kMarks[0] && m != kMarks[1];
            i += m.size();
            mark = true;
            break;
        }
        if (!mark && text.substr(i).starts_with(kPop)) {
            ++out.closed;
            i += kPop.size();
            mark = true;
        }
        if (!mark) out.text += text[i++];
    }
    return out;
}

}  // namespace

// Isolating a text's lines and runs only adds marks: without them it is the
// text itself, and every isolate it opens it closes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shown = guide::isolate_lines(text);
    const Plain before = plain(text), after = plain(shown);
    if (after.text != before.text) std::abort();
    if (after.opened - before.opened != after.closed - before.closed) std::abort();
    return 0;
}
