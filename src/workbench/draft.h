#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/saved_files.h"

// The draft of the rows that the workbench keeps in its data folder, so that
// the next start can offer the rows again. Its own form, not a saved set's:
// the number of the next new row on the first line, then each row's name and
// values on a line each, a backslash escaping line breaks and itself, so any
// text comes back as it was.
namespace workbench {

struct Draft {
    std::vector<SavedRow> rows;
    std::int32_t next_row = 1;
};

std::string draft_text(const Draft& draft);

// nullopt for a text that is not a draft (an empty one included).
std::optional<Draft> read_draft(std::string_view text);

// A draft worth offering: some row holds values.
bool worth_keeping(const Draft& draft);

}  // namespace workbench
