#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text forms of the data-set file and the names file.
namespace workbench {

struct SavedRow {
    std::string name;
    std::string values;
};

// The field texts joined by "@".
std::string data_set_text(const std::vector<std::string>& fields);

// The rows of a data-set file: the trimmed text cut at every "@", pieces
// taken in pairs (name, values); an unpaired last piece is ignored.
std::vector<SavedRow> data_set_rows(std::string_view file_text);

// The most memory opening a data-set file of this text can take: its text,
// the pieces it is cut into and the numbers they are read into, and a row
// of the screen for each pair of pieces.
std::uintmax_t data_set_memory_need(std::string_view file_text);

// The options of the saved-names list: the text with trailing white space
// removed, cut at every "@", empty pieces kept.
std::vector<std::string> saved_names(std::string_view names_file_text);

}  // namespace workbench
