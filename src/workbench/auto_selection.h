#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "workbench/run_frame.h"

namespace workbench {

// A data-set row as the automatic selection weighs it.
struct RowStanding {
    // Its values text reads at least one number.
    bool holds_values = false;
    bool selected = false;
    // The user put it into the selection with its toggle.
    bool picked = false;
    // The user took it out of the selection with its toggle.
    bool declined = false;
};

// Whether a values text reads at least one number. It stops at the first
// piece that reads, so that a long list costs no more than its start.
bool holds_values(std::string_view values);

// The rows to select, in row order, so that a test taking `requirement` data
// sets has them without a tap on each: the rows holding values that are not
// selected yet, when the rows holding values are as many as the test takes.
// Nothing when a selection the user had a hand in fits the test already (one
// made here alone grows as rows are typed), when a row the user declined
// would come in, or when the selection with them would not fit (a row
// without values selected by hand). Nothing is ever taken out.
std::vector<std::size_t> rows_to_select(Requirement requirement, std::span<const RowStanding> rows);

}  // namespace workbench
