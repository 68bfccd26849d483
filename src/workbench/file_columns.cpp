#include "workbench/file_columns.h"

#include <charconv>
#include <optional>
#include <vector>

#include "workbench/number_list.h"
#include "workbench/sheet_import.h"
#include "workbench/statistics_file.h"

namespace workbench {
namespace {

// A 1-based column number, when `which` is one.
std::optional<std::size_t> column_number(std::string_view which) {
    std::size_t number = 0;
    auto [end, error] = std::from_chars(which.data(), which.data() + which.size(), number);
    if (error != std::errc() || end != which.data() + which.size() || number == 0)
        return std::nullopt;
    return number - 1;
}

template <class Names>
std::optional<std::size_t> find_column(const Names& names, std::string_view which) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == which) return i;
    if (auto number = column_number(which); number && *number < names.size()) return number;
    return std::nullopt;
}

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += ", ";
        text += names[i].empty() ? std::to_string(i + 1) : names[i];
    }
    return text;
}

FileColumn no_such_column(std::string_view which, const std::vector<std::string>& names) {
    return {{}, {}, 0,
            "there is no column '" + std::string(which) + "' (columns: " + listed(names) + ")"};
}

// Numbers in their shortest exact form, so the list reads back the same.
void append_number(std::string& list, double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (!list.empty()) list += ' ';
    list.append(buffer, error == std::errc() ? end : buffer);
}

FileColumn statistics_column(std::string_view bytes, StatisticsFormat format,
                             std::string_view which, std::size_t max_cells) {
    ImportedTable table = read_statistics_file(bytes, format, max_cells);
    if (!table.problem.empty()) return {{}, {}, 0, table.problem};
    std::vector<std::string> names;
    for (const ImportedColumn& column : table.columns) names.push_back(column.name);
    const std::optional<std::size_t> found = find_column(names, which);
    if (!found) return no_such_column(which, names);
    const ImportedColumn& column = table.columns[*found];
    if (!column.numeric)
        return {{}, {}, 0, "the variable '" + column.name + "' holds text, not numbers"};
    FileColumn result{column.name, {}, 0, {}};
    for (const std::optional<double>& value : column.values) {
        append_number(result.values, value.value_or(kMissingValue));
        if (!value) ++result.missing;
    }
    return result;
}

FileColumn text_column(std::string_view bytes, std::string_view which,
                       const platform::NumberCulture& culture) {
    SheetColumns sheet = read_sheet_columns(bytes, culture);
    if (!sheet.problem.empty()) return {{}, {}, 0, sheet.problem};
    std::vector<std::string> names;
    for (const SavedRow& column : sheet.columns) names.push_back(column.name);
    const std::optional<std::size_t> found = find_column(names, which);
    if (!found) return no_such_column(which, names);
    SavedRow& column = sheet.columns[*found];
    return {std::move(column.name), std::move(column.values), 0, {}};
}

}  // namespace

FileColumn read_file_column(std::string_view bytes, std::string_view which,
                            const platform::NumberCulture& culture, std::size_t max_cells) {
    if (auto format = statistics_format_of(bytes))
        return statistics_column(bytes, *format, which, max_cells);
    if (bytes.starts_with("PK\x03\x04"))
        return {{}, {}, 0,
                "it is a workbook or another zip archive; columns are read from comma-separated "
                "text and from SPSS, Stata and SAS data files"};
    return text_column(bytes, which, culture);
}

}  // namespace workbench
