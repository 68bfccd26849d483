#pragma once

#include <string>
#include <string_view>

// Which way a language's pages run, and how their texts keep lines that are
// wholly left to right (numbers, formulas, R commands, data lines) readable
// inside right-to-left text.
namespace guide {

bool is_right_to_left(int language);

// The text as a right-to-left page shows it: a right-to-left mark first, so
// that the whole text reads from the right, and every line in a first-strong
// isolate, so that each line takes its direction from its own first letter.
// Without the isolates a line such as "t.test(x, mu = 3)" would show its
// closing bracket at its left end. Lines are cut at line feeds; a carriage
// return before one stays outside the line's isolate. A sign that opens a
// number gets a left-to-right mark before it, so that "−2" does not show as
// "2−" in right-to-left text. An empty text stays empty.
std::string isolate_lines(std::string_view text);

}  // namespace guide
