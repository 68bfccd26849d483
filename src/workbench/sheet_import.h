#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/number_culture.h"
#include "workbench/saved_files.h"
#include "workbench/workbook.h"

// Reading a comma-separated file that a spreadsheet program wrote (or this
// app's own sheet export) into data sets: one per column.
namespace workbench {

struct SheetColumns {
    // One per column that holds anything: its header (empty when the file
    // has no header line) and its cells as a number list.
    std::vector<SavedRow> columns;
    // Why nothing could be taken from the file; empty when columns were read.
    std::string problem;
};

// Cells are separated by ',', ';' or tabs, whichever the first line uses
// most; double quotes enclose cells that hold separators or line breaks. The
// first line is a header unless all its cells are numbers. Numbers are
// turned from the file's own decimal form (a decimal point or a decimal
// comma, told from the cells themselves, else from `culture`) into the list
// form; a cell that is no number stays as it is, blank cells are left out.
SheetColumns read_sheet_columns(std::string_view text, const platform::NumberCulture& culture);

// The same file as a grid of cells, each where the file has it: a number in
// the list form, any other cell trimmed as it stands, a blank one empty. The
// header line, when there is one, is the first row, its cells texts.
struct SheetGrid {
    bool header = false;
    std::vector<std::vector<WorkbookCell>> rows;
    // Why nothing could be read; empty when the grid was.
    std::string problem;
};
SheetGrid read_sheet_grid(std::string_view text, const platform::NumberCulture& culture);

}  // namespace workbench
