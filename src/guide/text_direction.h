#pragma once

#include <string>
#include <string_view>

// Which way a language's pages run, and how their texts keep what is written
// left to right (numbers, formulas, R commands, data lines, the statistics
// of a report sentence) readable inside right-to-left text.
namespace guide {

bool is_right_to_left(int language);

// The text as a right-to-left page shows it: a right-to-left mark first, so
// that the whole text reads from the right, and every line in an isolate of
// its own. A line that holds right-to-left letters reads from the right
// (U+2067 ... U+2069), and each formula or number run in it ("t(9) = 3.47,
// p = .007", "95% CI [71.46, 76.94]") is isolated left to right (U+2066 ...
// U+2069), so that its brackets and figures stay in the order written. Any
// other line takes its direction from its first letter (U+2068 ... U+2069):
// without that a line such as "t.test(x, mu = 3)" would show its closing
// bracket at its left end, and a sign that opens a number there gets a
// left-to-right mark before it, so that "−2" does not show as "2−". Lines
// are cut at line feeds; a carriage return before one stays outside the
// line's isolate. An empty text stays empty.
std::string isolate_lines(std::string_view text);

}  // namespace guide
