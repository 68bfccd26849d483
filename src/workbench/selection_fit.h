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

// How many words a screen gives for the needs (below): one a requirement,
// then the sentence around them.
inline constexpr std::size_t kNeedsWords = 6;

// Where the words of that need stand among those a screen gives.
std::size_t needs_word_of(Requirement requirement);

// Whether `selected` data sets are what a test of that requirement takes.
bool selection_fits(Requirement requirement, std::size_t selected);

// "This test needs 2 data sets; 1 selected." for a selection that does not
// fit; empty when it does, and for a test of typed values only. With the
// screen's words (the needs of one, two, two or more, one or more and one or
// two data sets, and the sentence "This test {0}; {1} selected.") the note is
// made of them instead.
std::string selection_needs_text(std::optional<Requirement> requirement, std::size_t selected,
                                 std::span<const std::string> words = {});

}  // namespace workbench
