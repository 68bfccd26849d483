/*
 * Turns the workbench rows into one text and back. Writer and reader share a fixed line pattern,
 * one line for the row number and then two per row, so a change to either side must be made to
 * both.
 */
#include "workbench/draft.h"

#include "platform/text.h"
#include "platform/whole_number.h"

namespace workbench {

std::string draft_text(const Draft& draft) {
    std::string text = std::to_string(draft.next_row);
    for (const SavedRow& row : draft.rows) {
        // The break goes before each field, so nothing trails the last one: two rows give five
        // lines.
        text += '\n';
        text += platform::escape_line(row.name);
        text += '\n';
        text += platform::escape_line(row.values);
    }
    return text;
}

std::optional<Draft> read_draft(std::string_view text) {
    std::vector<std::string_view> lines = platform::split_at(text, '\n');
    std::optional<std::int32_t> next = platform::parse_whole_number(lines.front());
    // An even number of lines means a name has lost its values line.
    if (!next || *next < 1 || lines.size() % 2 == 0) return std::nullopt;
    Draft draft;
    draft.next_row = *next;
    for (std::size_t i = 1; i + 1 < lines.size(); i += 2) {
        std::optional<std::string> name = platform::unescape_line(lines[i]);
        std::optional<std::string> values = platform::unescape_line(lines[i + 1]);
        if (!name || !values) return std::nullopt;
        draft.rows.push_back({std::move(*name), std::move(*values)});
    }
    return draft;
}

bool worth_keeping(const Draft& draft) {
    for (const SavedRow& row : draft.rows) {
        if (!platform::trim(row.values).empty()) return true;
    }
    return false;
}

}  // namespace workbench
