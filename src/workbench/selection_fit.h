#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "workbench/run_frame.h"

namespace workbench {

// "needs 2 data sets": what a test of that requirement takes, in words.
std::string_view needs_of(Requirement requirement);

// Whether `selected` data sets are what a test of that requirement takes.
bool selection_fits(Requirement requirement, std::size_t selected);

// "This test needs 2 data sets; 1 selected." for a selection that does not
// fit; empty when it does, and for a test of typed values only.
std::string selection_needs_text(std::optional<Requirement> requirement, std::size_t selected);

}  // namespace workbench
