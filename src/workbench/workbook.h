#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reading the sheets of a spreadsheet workbook: Office Open XML (.xlsx) and
// OpenDocument (.ods), both zip archives of XML parts.
namespace workbench {

// A cell as the file keeps it: a number in the list form ("1.5"), a text,
// or nothing. A formula cell holds the value the program that wrote the
// file computed last; formulas are never evaluated.
struct WorkbookCell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    std::string text;
};

struct WorkbookSheet {
    std::string name;
    // Rows from the top, each from column A; rows and cells past the last
    // one that holds anything are left out.
    std::vector<std::vector<WorkbookCell>> rows;
};

struct Workbook {
    std::vector<WorkbookSheet> sheets;
    // Why nothing could be read; empty when the sheets were read.
    std::string problem;
};

struct WorkbookLimits {
    std::size_t max_cells = 10'000'000;  // cells of every sheet together
    std::size_t max_columns = 16'384;    // the widest a spreadsheet program makes
    std::size_t max_unpacked = std::size_t{512} << 20;  // bytes of XML unpacked in all
};

// Whether the bytes are a zip archive (a workbook, or another kind).
bool is_zip_archive(std::string_view bytes);

Workbook read_workbook(std::string_view bytes, const WorkbookLimits& limits);

// A spreadsheet's name of the column at `column` from 0: "A" for 0, "Z" for
// 25, "AA" for 26, ... "XFD" for the last a workbook holds.
std::string column_letters(std::size_t column);

}  // namespace workbench
