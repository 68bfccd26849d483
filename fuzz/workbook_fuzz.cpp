#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/number_culture.h"
#include "workbench/file_columns.h"
#include "workbench/workbook.h"

// Workbooks from outside: the zip archive, the XML parts of .xlsx and .ods,
// and the cells they hold, then a column of the first sheet. Every input is
// read within the limits or refused with a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    workbench::WorkbookLimits limits;
    limits.max_cells = 20'000;
    limits.max_columns = 300;
    limits.max_unpacked = std::size_t{4} << 20;
    const workbench::Workbook book = workbench::read_workbook(bytes, limits);
    if (book.problem.empty() == book.sheets.empty()) std::abort();
    std::size_t cells = 0;
    for (const workbench::WorkbookSheet& sheet : book.sheets)
        for (const auto& row : sheet.rows) {
            if (row.size() > limits.max_columns) std::abort();
            cells += row.size();
        }
    (void)cells;
    const workbench::FileColumn column = workbench::read_file_column(
        bytes, "1", platform::NumberCulture::invariant(), limits.max_cells);
    if (!column.problem.empty() && !column.values.empty()) std::abort();
    return 0;
}
