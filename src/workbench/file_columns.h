#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/number_culture.h"

// One column of a data file as a data set, whatever wrote the file: a
// statistics program's data file (SPSS, Stata, SAS) or comma-separated text,
// told apart by the file's contents rather than its name.
namespace workbench {

struct FileColumn {
    std::string header;  // the column's header or variable name
    std::string values;  // its cells as a number list; a missing one as the missing mark
    std::size_t missing = 0;
    // Why no column could be taken; empty when one was.
    std::string problem;
};

// The column `which` names: a header (or variable name), else its 1-based
// number. `max_cells` bounds what a statistics file may hold.
// Whether a sheet's text cell is one that spreadsheets and statistics
// programs write for a missing value ("NA", "#N/A", ".").
bool declared_missing_text(std::string_view text);

FileColumn read_file_column(std::string_view bytes, std::string_view which,
                            const platform::NumberCulture& culture, std::size_t max_cells);

}  // namespace workbench
