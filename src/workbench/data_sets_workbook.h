#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "workbench/exported_sets.h"
#include "workbench/workbook.h"

namespace workbench {

// The most a worksheet holds, as spreadsheet programs open it.
inline constexpr std::size_t kSheetMaxColumns = 16'384;
inline constexpr std::size_t kSheetMaxRows = 1'048'576;
// The longest text a cell holds, in UTF-16 units.
inline constexpr std::size_t kCellMaxLength = 32'767;

// An Office Open XML workbook, or why none was made.
struct DataSetsWorkbook {
    std::string bytes;
    // Empty when the workbook was made.
    std::string problem;
};

// One sheet named `sheet_name` (at most 31 characters, none of []:*?/\):
// a header row of the data sets' names as texts, then one row per value,
// each data set a column, numbers as numbers, a missing value no cell.
DataSetsWorkbook data_sets_workbook(std::span<const ExportColumn> sets,
                                    std::string_view sheet_name);

}  // namespace workbench
