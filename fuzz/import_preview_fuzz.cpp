#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "memory_workbench.h"
#include "platform/number_culture.h"
#include "workbench/import_content.h"
#include "workbench/import_preview.h"
#include "workbench/number_list.h"

// Any file picked for import, whatever it claims to be: a statistics file,
// a workbook or comma-separated text. It is read within the limits or
// refused with a reason; each column's counts are the ones its number list
// gives the row; the preview shows it and takes its ticked columns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    workbench::WorkbookLimits limits;
    limits.max_cells = 20'000;
    limits.max_columns = 300;
    limits.max_unpacked = std::size_t{4} << 20;
    const workbench::ImportContent content =
        workbench::read_import_content(bytes, platform::NumberCulture::invariant(), limits);
    if (content.problem.empty() == content.sheets.empty()) std::abort();
    for (const workbench::PreviewSheet& sheet : content.sheets)
        for (const workbench::PreviewColumn& column : sheet.columns) {
            // A column of a header alone: a blank list, which counts nothing.
            if (column.values.empty()) {
                if (column.numbers + column.missing + column.not_read_count > 0) std::abort();
                continue;
            }
            const workbench::NumberList list = workbench::scan_number_list(column.values);
            if (list.values.size() != column.numbers || list.unread != column.not_read_count ||
                list.missing - list.unread != column.missing)
                std::abort();
            if (column.first_cells.size() > workbench::kPreviewRows ||
                column.not_read.size() > workbench::kNotReadKept)
                std::abort();
        }
    fuzzing::MemoryWorkbench screen;
    workbench::ImportPreview preview(screen.platform().context());
    preview.workbench = &screen.kod();
    preview.show("picked", content);
    if (!content.problem.empty() && preview.columns.size() != 0) std::abort();
    const std::size_t rows = screen.kod().deg_parent.size();
    if (!preview.take() && screen.kod().deg_parent.size() != rows) std::abort();
    return 0;
}
