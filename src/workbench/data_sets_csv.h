#pragma once

#include <span>
#include <string>

#include "platform/number_culture.h"
#include "workbench/exported_sets.h"

namespace workbench {

// How a comma-separated export writes its cells: the standard form (commas,
// decimal points) that every program reads, or the one a spreadsheet of a
// decimal-comma culture expects (semicolons, decimal commas).
struct CsvForm {
    char separator = ',';
    char decimal = '.';
};

// The standard form, unless `in_culture` and the culture writes decimal
// commas.
CsvForm csv_form(const platform::NumberCulture& culture, bool in_culture);

// The data sets as comma-separated text: a header row of their names, then
// one row per value, each data set a column, a missing value an empty cell,
// a shorter column filled out with empty cells. Every row ends in CR LF; a
// header that holds the separator, a double quote or a line break is quoted
// with its quotes doubled.
std::string data_sets_csv(std::span<const ExportColumn> sets, CsvForm form);

}  // namespace workbench
