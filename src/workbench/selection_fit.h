#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "workbench/run_frame.h"

namespace workbench {

// "needs 2 data sets": what a test of that requirement takes, in words.
std::string_view needs_of(Requirement requirement);

// Where the words of that need stand among the four a screen gives (below).
std::size_t needs_word_of(Requirement requirement);

// Whether `selected` data sets are what a test of that requirement takes.
bool selection_fits(Requirement requirement, std::size_t selected);

// "This test needs 2 data sets; 1 selected." for a selection that does not
// fit; empty when it does, and for a test of typed values only. With four
// words (the needs of one, two and two or more data sets and the sentence
// "This test {0}; {1} selected.") the note is made of them instead.
std::string selection_needs_text(std::optional<Requirement> requirement, std::size_t selected,
                                 std::span<const std::string> words = {});

}  // namespace workbench
