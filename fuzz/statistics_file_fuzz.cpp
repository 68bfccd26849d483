#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/number_culture.h"
#include "workbench/file_columns.h"
#include "workbench/statistics_file.h"

// The data files of statistics programs through our adapter of ReadStat,
// each format tried on every input (the first byte picks which, so each
// parser sees inputs of its own shape), then the column reader that tells
// the formats apart. A file is read whole or refused with a reason; a read
// column's values are numbers or missing, never infinities.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using workbench::StatisticsFormat;
    constexpr StatisticsFormat kFormats[] = {StatisticsFormat::Spss, StatisticsFormat::SpssPortable,
                                             StatisticsFormat::Stata, StatisticsFormat::Sas};
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const StatisticsFormat format = kFormats[data[0] % 4];
    const workbench::ImportedTable table = workbench::read_statistics_file(bytes, format, 4096);
    if (table.problem.empty() == table.columns.empty()) std::abort();
    for (const workbench::ImportedColumn& column : table.columns) {
        for (const auto& value : column.values)
            if (value && !std::isfinite(*value)) std::abort();
    }
    const workbench::FileColumn column = workbench::read_file_column(
        bytes, "1", platform::NumberCulture::invariant(), 4096);
    if (!column.problem.empty() && !column.values.empty()) std::abort();
    return 0;
}
