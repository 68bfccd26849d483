#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/number_culture.h"
#include "workbench/workbook.h"

// What a data file holds, as the import shows it before anything becomes a
// data set: its sheets, and per column its header, labels, first cells and
// counts, with the number list the column would become. The format follows
// the contents: a statistics program's data file (SPSS, Stata, SAS), a
// workbook (.xlsx, .ods) or comma-separated text.
namespace workbench {

inline constexpr std::size_t kPreviewRows = 5;
// Text cells of a numeric column kept by place; the rest are counted.
inline constexpr std::size_t kNotReadKept = 3;
// A cell shown longer than this many characters ends in an ellipsis.
inline constexpr std::size_t kShownCharacters = 40;

// A text cell that is no number, with its row as the program that wrote
// the file numbers it: a spreadsheet's row (the header's is 1), a
// statistics file's case.
struct UnreadCell {
    std::size_t row = 0;
    std::string text;
    friend bool operator==(const UnreadCell&, const UnreadCell&) = default;
};

struct PreviewColumn {
    // The header or variable name; empty for a sheet without a header row.
    std::string header;
    // Where the column stands: a spreadsheet's letter, or the variable name.
    std::string place;
    // The variable's label (SPSS, Stata, SAS); empty when it has none.
    std::string label;
    // The labels of its codes, in file order ("1" is "control").
    std::vector<std::pair<std::string, std::string>> value_labels;
    // The first rows' cells as shown: a number in the list form, a code
    // with its label beside it, a missing cell as a dash.
    std::vector<std::string> first_cells;
    std::size_t numbers = 0;
    // Declared missing codes, system-missing values, empty cells, "NA".
    std::size_t missing = 0;
    // Text cells that are no numbers: the first kNotReadKept, and how many.
    std::vector<UnreadCell> not_read;
    std::size_t not_read_count = 0;
    // The column as a number list: each missing cell the missing-value mark,
    // each text cell one piece that the list does not read.
    std::string values;
};

struct PreviewSheet {
    std::string name;  // empty for a file of one table
    std::vector<PreviewColumn> columns;
};

struct ImportContent {
    std::vector<PreviewSheet> sheets;
    // Why nothing could be read (the reader's words); empty when it was.
    std::string problem;
};

// `culture` decides a comma-separated file's decimal mark when its cells
// leave it open. `limits` bound a workbook, and with their cells a
// statistics file.
ImportContent read_import_content(std::string_view bytes, const platform::NumberCulture& culture,
                                  const WorkbookLimits& limits = {});

}  // namespace workbench
