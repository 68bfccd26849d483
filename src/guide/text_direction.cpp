#include "guide/text_direction.h"

#include <algorithm>
#include <vector>

#include "guide/languages.h"
#include "platform/text.h"

namespace guide {
namespace {

constexpr std::string_view kRightToLeftMark = "\u200F";
constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kRightToLeftIsolate = "\u2067";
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

// One character of a line: its code point and where its bytes start.
struct Character {
    char32_t code;
    std::size_t at;
};

// The characters of a line, read as UTF-8; a byte that starts no valid
// sequence stands for itself, so nothing of the line is lost and no mark
// lands inside a character.
std::vector<Character> characters_of(std::string_view line) {
    std::vector<Character> read;
    read.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 1;
        if (i + length > line.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) length = 1;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        read.push_back({code, i});
        i += length;
    }
    return read;
}

// Letters, digits and marks of the scripts that run right to left (Hebrew,
// Arabic and their presentation forms), the Arabic comma included.
bool runs_right_to_left(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

// What a formula or a number is made of: Latin, Greek and Cyrillic letters,
// digits and fractions, super- and subscripts, and the marks written over a letter (the
// bar of x̄). Brackets, operators, spaces and punctuation take their
// direction from around them.
bool runs_left_to_right(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (c == 0xB2 || c == 0xB3 || c == 0xB9 || c == 0xB5) return true;          // ² ³ ¹ µ
    if ((c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215F)) return true;  // ½ and the like
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;                 // not × ÷
    return (c >= 0x0300 && c <= 0x052F) || (c >= 0x1D00 && c <= 0x1FFF) ||
           (c >= 0x2070 && c <= 0x209F) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0x2100 && c <= 0x214F) || (c >= 0x2C60 && c <= 0x2C7F) ||  // ⱼ
           (c >= 0xA720 && c <= 0xA7FF) || (c >= 0x1D400 && c <= 0x1D7FF);
}

char32_t opener_of(char32_t closer) {
    return closer == ')' ? '(' : closer == ']' ? '[' : closer == '}' ? '{' : 0;
}

bool is_opener(char32_t c) {
    return c == '(' || c == '[' || c == '{';
}

// Characters that belong to the number or formula they touch: a sign or a
// decimal point before it (".007", "−2.77"), a root, a per cent or degree
// sign after it.
bool leads_a_run(char32_t c) {
    return c == '-' || c == '+' || c == 0x2212 || c == '.' || c == 0x221A || c == 0xB1;
}

bool ends_a_run(char32_t c) {
    return c == '%' || c == 0xB0 || c == 0x2032 || c == 0x2033;
}

// A left-to-right run of a right-to-left line, as character positions
// [first, last), with the brackets it opens closed inside it: a bracket
// whose partner lies outside the run belongs to the sentence around it.
class Run {
  public:
    Run(const std::vector<Character>& line, std::size_t first, std::size_t last)
        : line_(line), first_(first), last_(last) {}

    std::size_t first() const { return first_; }
    std::size_t last() const { return last_; }

    // Takes in the closing brackets, bars, quotes and signs right after the
    // run that close or finish what it holds, and the opening ones and signs
    // right before it, not before `floor`.
    void take_in_neighbours(std::size_t limit, std::size_t floor) {
        while (last_ < limit && takes_in(line_[last_].code, true)) ++last_;
        while (first_ > floor && takes_in(line_[first_ - 1].code, false)) --first_;
    }

    // Ends the run before its first bracket whose partner lies outside it;
    // false when nothing of the run is left.
    bool cut_at_unpaired_bracket() {
        std::vector<std::size_t> open;
        std::size_t cut = last_;
        for (std::size_t i = first_; i < last_ && cut == last_; ++i) {
            const char32_t c = line_[i].code;
            if (is_opener(c)) open.push_back(i);
            if (opener_of(c) == 0) continue;
            if (open.empty() || line_[open.back()].code != opener_of(c))
                cut = i;
            else
                open.pop_back();
        }
        if (!open.empty()) cut = std::min(cut, open.front());
        if (cut == last_) return true;
        last_ = cut;
        while (last_ > first_ && !runs_left_to_right(line_[last_ - 1].code)) --last_;
        return last_ > first_;
    }

  private:
    // How many of `c`'s brackets the run leaves open (> 0) or closes
    // without opening (< 0).
    int balance_of(char32_t opener) const {
        int balance = 0;
        for (std::size_t i = first_; i < last_; ++i) {
            if (line_[i].code == opener) ++balance;
            if (opener_of(line_[i].code) == opener) --balance;
        }
        return balance;
    }

    // Bars and straight quotes open and close alike: the run takes in one
    // that it holds an odd number of.
    bool holds_odd(char32_t mark) const {
        int marks = 0;
        for (std::size_t i = first_; i < last_; ++i) marks += line_[i].code == mark;
        return marks % 2 == 1;
    }

    bool takes_in(char32_t c, bool after) const {
        if (c == '|' || c == '"') return holds_odd(c);
        if (after) {
            if (opener_of(c) != 0) return balance_of(opener_of(c)) > 0;
            return ends_a_run(c);
        }
        if (is_opener(c)) return balance_of(c) < 0;
        return leads_a_run(c);
    }

    const std::vector<Character>& line_;
    std::size_t first_;
    std::size_t last_;
};

bool has_right_to_left(const std::vector<Character>& line) {
    for (const Character& c : line)
        if (runs_right_to_left(c.code)) return true;
    return false;
}

// A line that holds right-to-left letters reads from the right, and each
// formula or number in it ("p = .039", "t(9) = 3.47", "95% CI [71.46,
// 76.94]") is isolated left to right: without the isolates the algorithm
// would let brackets and the figures of two runs trade places. A run ends at
// the next right-to-left letter or Arabic comma; it takes in the brackets it
// opens and closes and the signs that touch it.
void append_right_to_left_line(std::string& shown, std::string_view line) {
    const std::vector<Character> characters = characters_of(line);
    const std::size_t count = characters.size();
    auto byte_at = [&](std::size_t i) { return i < count ? characters[i].at : line.size(); };
    shown += kRightToLeftIsolate;
    std::size_t copied = 0;  // characters before this one are in `shown`
    std::size_t i = 0;
    while (i < count) {
        if (!runs_left_to_right(characters[i].code)) {
            ++i;
            continue;
        }
        std::size_t stop = i;  // the next right-to-left character, or the end
        std::size_t last = i;  // the last left-to-right character before it
        for (; stop < count && !runs_right_to_left(characters[stop].code); ++stop)
            if (runs_left_to_right(characters[stop].code)) last = stop;
        Run run(characters, i, last + 1);
        run.take_in_neighbours(stop, copied);
        if (!run.cut_at_unpaired_bracket()) {
            i = last + 1;
            continue;
        }
        shown += line.substr(byte_at(copied), byte_at(run.first()) - byte_at(copied));
        shown += kLeftToRightIsolate;
        shown += line.substr(byte_at(run.first()), byte_at(run.last()) - byte_at(run.first()));
        shown += kPopDirectionalIsolate;
        copied = i = run.last();
    }
    shown += line.substr(byte_at(copied));
    shown += kPopDirectionalIsolate;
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
            if (has_right_to_left(characters_of(line))) {
                append_right_to_left_line(shown, line);
            } else {
                shown += kFirstStrongIsolate;
                append_marking_signs(shown, line);
                shown += kPopDirectionalIsolate;
            }
        }
        if (carriage_return) shown += '\r';
        if (end == std::string_view::npos) break;
        shown += '\n';
        text.remove_prefix(end + 1);
    }
    return shown;
}

}  // namespace guide
