#include "workbench/file_columns.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "workbench/number_list.h"
#include "workbench/sheet_import.h"
#include "workbench/statistics_file.h"
#include "workbench/workbook.h"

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

// A text cell stays in the list as one piece, so the run names it among
// what it did not read.
std::string one_piece(std::string text) {
    for (char& c : text)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
    return text;
}

std::string cell_name(const WorkbookCell& cell, std::size_t column) {
    return cell.kind == WorkbookCell::Kind::Empty ? std::to_string(column + 1) : cell.text;
}

// The column `which` names (a header, else its 1-based number) of a grid
// whose first row is a header where `header` says so: every cell down to
// the column's last filled one, a blank or declared missing cell as missing.
FileColumn grid_column(const std::vector<std::vector<WorkbookCell>>& rows, bool header,
                       std::string_view which) {
    const auto& first = rows.front();
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    std::vector<std::string> names;
    for (std::size_t c = 0; c < width; ++c)
        names.push_back(header && c < first.size() ? cell_name(first[c], c) : std::to_string(c + 1));
    const std::optional<std::size_t> found = find_column(names, which);
    if (!found) return no_such_column(which, names);
    const std::size_t column = *found;
    // Down to the column's last cell that holds anything.
    std::size_t last = 0;
    for (std::size_t r = header ? 1 : 0; r < rows.size(); ++r)
        if (column < rows[r].size() &&
            rows[r][column].kind != WorkbookCell::Kind::Empty)
            last = r + 1;
    FileColumn result{header ? names[column] : std::string(), {}, 0, {}};
    for (std::size_t r = header ? 1 : 0; r < last; ++r) {
        const WorkbookCell empty;
        const WorkbookCell& cell = column < rows[r].size() ? rows[r][column] : empty;
        if (cell.kind == WorkbookCell::Kind::Empty || declared_missing_text(cell.text)) {
            append_number(result.values, kMissingValue);
            ++result.missing;
            continue;
        }
        if (!result.values.empty()) result.values += ' ';
        result.values += cell.kind == WorkbookCell::Kind::Number ? cell.text : one_piece(cell.text);
    }
    return result;
}

FileColumn workbook_column(std::string_view bytes, std::string_view which, std::size_t max_cells) {
    WorkbookLimits limits;
    limits.max_cells = std::min(limits.max_cells, max_cells);
    Workbook book = read_workbook(bytes, limits);
    if (!book.problem.empty()) return {{}, {}, 0, book.problem};
    // SHEET#COLUMN, or COLUMN of the first sheet.
    std::string_view sheet_name, column_name = which;
    if (const std::size_t hash = which.find('#'); hash != std::string_view::npos) {
        sheet_name = which.substr(0, hash);
        column_name = which.substr(hash + 1);
    }
    const WorkbookSheet* sheet = &book.sheets.front();
    if (!sheet_name.empty()) {
        std::vector<std::string> names;
        for (const WorkbookSheet& each : book.sheets) names.push_back(each.name);
        const std::optional<std::size_t> found = find_column(names, sheet_name);
        if (!found)
            return {{}, {}, 0,
                    "there is no sheet '" + std::string(sheet_name) + "' (sheets: " +
                        listed(names) + ")"};
        sheet = &book.sheets[*found];
    }
    if (sheet->rows.empty()) return {{}, {}, 0, "the sheet '" + sheet->name + "' is empty"};
    // The first row names the columns when it holds a text.
    const auto& first = sheet->rows.front();
    const bool header = std::any_of(first.begin(), first.end(), [](const WorkbookCell& cell) {
        return cell.kind == WorkbookCell::Kind::Text;
    });
    return grid_column(sheet->rows, header, column_name);
}

// Comma-separated text read as a grid, so that a blank cell keeps its place
// as a missing value: a paired column read beside it stays in step.
FileColumn text_column(std::string_view bytes, std::string_view which,
                       const platform::NumberCulture& culture) {
    SheetGrid grid = read_sheet_grid(bytes, culture);
    if (!grid.problem.empty()) return {{}, {}, 0, grid.problem};
    if (grid.rows.empty()) return {{}, {}, 0, "the file holds no cells"};
    return grid_column(grid.rows, grid.header, which);
}

}  // namespace

bool declared_missing_text(std::string_view text) {
    return text == "NA" || text == "N/A" || text == "na" || text == "n/a" || text == "." ||
           text == "#N/A";
}

FileColumn read_file_column(std::string_view bytes, std::string_view which,
                            const platform::NumberCulture& culture, std::size_t max_cells) {
    if (auto format = statistics_format_of(bytes))
        return statistics_column(bytes, *format, which, max_cells);
    if (is_zip_archive(bytes)) return workbook_column(bytes, which, max_cells);
    return text_column(bytes, which, culture);
}

}  // namespace workbench
