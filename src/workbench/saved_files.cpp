#include "workbench/saved_files.h"

#include "platform/text.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

// Sized once: a names file of nothing but separators makes as many pieces
// as it has bytes, and growing the list by doubling would hold it twice.
std::vector<std::string> cut_at_separator(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t count = 1;
    for (std::size_t at = text.find(texts::kFieldSeparator); at != std::string_view::npos;
         at = text.find(texts::kFieldSeparator, at + texts::kFieldSeparator.size()))
        ++count;
    pieces.reserve(count);
    for (;;) {
        std::size_t at = text.find(texts::kFieldSeparator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + texts::kFieldSeparator.size());
    }
}

}  // namespace

std::string data_set_text(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += texts::kFieldSeparator;
        text += fields[i];
    }
    return text;
}

std::vector<SavedRow> data_set_rows(std::string_view file_text) {
    std::vector<std::string> pieces = cut_at_separator(platform::trim(file_text));
    std::vector<SavedRow> rows;
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2)
        rows.push_back({pieces[i], pieces[i + 1]});
    return rows;
}

std::vector<std::string> saved_names(std::string_view names_file_text) {
    return cut_at_separator(platform::trim_end(names_file_text));
}

}  // namespace workbench
