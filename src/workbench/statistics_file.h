#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading the data files of statistics programs: SPSS (.sav, .zsav, .por),
// Stata (.dta) and SAS (.sas7bdat), told apart by their contents.
namespace workbench {

enum class StatisticsFormat { Spss, SpssPortable, Stata, Sas };

// The format the file's first bytes name; none for any other file.
std::optional<StatisticsFormat> statistics_format_of(std::string_view bytes);

// One variable of the file: its name, its label, and its values in row
// order, each missing one (system-missing, or a value the file declares
// missing, such as an SPSS user-missing code) as none.
struct ImportedColumn {
    std::string name;
    std::string label;
    bool numeric = true;
    std::vector<std::optional<double>> values;
    // The labels of the variable's codes ("1" is "female"), in file order.
    std::vector<std::pair<double, std::string>> value_labels;
    // Of a text variable: its cells, which no test reads as numbers.
    std::vector<std::string> texts;
};

struct ImportedTable {
    std::vector<ImportedColumn> columns;
    // Why nothing could be read; empty when the columns were read.
    std::string problem;
};

// Reads the whole file from memory. `max_cells` bounds rows times columns
// (a file claiming more is refused before its values are read).
ImportedTable read_statistics_file(std::string_view bytes, StatisticsFormat format,
                                   std::size_t max_cells);

}  // namespace workbench
