#include "workbench/import_content.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "workbench/file_columns.h"
#include "workbench/number_list.h"
#include "workbench/sheet_import.h"
#include "workbench/statistics_file.h"
#include "workbench/texts.h"
#include "workbench/workbook.h"

namespace workbench {
namespace {

using Rows = std::vector<std::vector<WorkbookCell>>;

constexpr std::string_view kMissingShown = "\u2014";
constexpr std::string_view kMissingPiece = "999999999999";

// Numbers in their shortest exact form, so the list reads back the same.
std::string number_text(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// A text cell stays in the list as one piece, so the row's note names it
// among what it did not read.
std::string one_piece(std::string_view text) {
    std::string piece(text);
    for (char& c : piece)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
    return piece;
}

// The text cut after kShownCharacters characters (never inside one), with
// an ellipsis: a long cell keeps the preview readable.
std::string shortened(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts_character = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts_character && characters++ == kShownCharacters)
            return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}

void append_piece(std::string& list, std::string_view piece) {
    if (!list.empty()) list += ' ';
    list += piece;
}

// Whether the next cell of the column is among the ones the preview shows.
bool shows_next(const PreviewColumn& column) {
    return column.numbers + column.missing + column.not_read_count < kPreviewRows;
}

// Adds one cell to the column as the number list will read it: a blank or
// declared missing cell as missing, a piece that reads as a number, any
// other as a text not read. `shown` is what the preview shows of it.
void add_cell(PreviewColumn& column, std::string_view text, std::size_t row,
              std::string_view shown) {
    const bool first = shows_next(column);
    if (text.empty() || declared_missing_text(text)) {
        ++column.missing;
        append_piece(column.values, kMissingPiece);
        if (first) column.first_cells.emplace_back(kMissingShown);
        return;
    }
    // Most cells hold no blank: they go into the list as they stand.
    const bool blanks = text.find_first_of(" \t\n\r") != std::string_view::npos;
    const std::string joined = blanks ? one_piece(text) : std::string();
    const std::string_view piece = blanks ? std::string_view(joined) : text;
    if (read_list_number(piece)) {
        ++column.numbers;
    } else {
        if (column.not_read.size() < kNotReadKept)
            column.not_read.push_back({row, shortened(text)});
        ++column.not_read_count;
    }
    append_piece(column.values, piece);
    if (first) column.first_cells.push_back(shortened(shown));
}

// One sheet's columns, each down to its last cell that holds anything.
PreviewSheet sheet_of(std::string name, const Rows& rows, bool header) {
    PreviewSheet sheet{std::move(name), {}};
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    const std::size_t start = header ? 1 : 0;
    for (std::size_t c = 0; c < width; ++c) {
        PreviewColumn column;
        column.place = column_letters(c);
        if (header && c < rows.front().size()) column.header = rows.front()[c].text;
        std::size_t last = start;
        for (std::size_t r = start; r < rows.size(); ++r)
            if (c < rows[r].size() && rows[r][c].kind != WorkbookCell::Kind::Empty) last = r + 1;
        for (std::size_t r = start; r < last; ++r) {
            const std::string_view text =
                c < rows[r].size() ? std::string_view(rows[r][c].text) : std::string_view();
            add_cell(column, text, r + 1, text);
        }
        if (!column.header.empty() || last > start) sheet.columns.push_back(std::move(column));
    }
    return sheet;
}

// The first row of a sheet names its columns when it holds a text.
bool names_columns(const Rows& rows) {
    if (rows.empty()) return false;
    return std::any_of(rows.front().begin(), rows.front().end(), [](const WorkbookCell& cell) {
        return cell.kind == WorkbookCell::Kind::Text;
    });
}

ImportContent workbook_content(std::string_view bytes, const WorkbookLimits& limits) {
    Workbook book = read_workbook(bytes, limits);
    ImportContent content;
    content.problem = std::move(book.problem);
    for (const WorkbookSheet& each : book.sheets) {
        content.sheets.push_back(sheet_of(each.name, each.rows, names_columns(each.rows)));
    }
    return content;
}

ImportContent text_content(std::string_view bytes, const platform::NumberCulture& culture) {
    SheetGrid grid = read_sheet_grid(bytes, culture);
    ImportContent content;
    content.problem = std::move(grid.problem);
    if (content.problem.empty()) content.sheets.push_back(sheet_of({}, grid.rows, grid.header));
    return content;
}

std::string shown_code(double value, const ImportedColumn& variable) {
    std::string shown = number_text(value);
    for (const auto& [code, label] : variable.value_labels)
        if (code == value) return shown + " (" + label + ")";
    return shown;
}

PreviewColumn statistics_column(const ImportedColumn& variable) {
    PreviewColumn column;
    column.header = variable.name;
    column.place = variable.name;
    column.label = variable.label;
    for (const auto& [code, label] : variable.value_labels)
        column.value_labels.emplace_back(number_text(code), label);
    if (!variable.numeric) {
        for (std::size_t i = 0; i < variable.texts.size(); ++i)
            add_cell(column, variable.texts[i], i + 1, variable.texts[i]);
        return column;
    }
    for (std::size_t i = 0; i < variable.values.size(); ++i) {
        const std::optional<double>& value = variable.values[i];
        if (value) {
            const std::string shown = shows_next(column) ? shown_code(*value, variable) : "";
            add_cell(column, number_text(*value), i + 1, shown);
        } else {
            add_cell(column, {}, i + 1, {});
        }
    }
    return column;
}

ImportContent statistics_content(std::string_view bytes, StatisticsFormat format,
                                 std::size_t max_cells) {
    ImportedTable table = read_statistics_file(bytes, format, max_cells);
    ImportContent content;
    content.problem = std::move(table.problem);
    if (!content.problem.empty()) return content;
    PreviewSheet sheet;
    for (const ImportedColumn& variable : table.columns)
        sheet.columns.push_back(statistics_column(variable));
    content.sheets.push_back(std::move(sheet));
    return content;
}

bool holds_a_number(const ImportContent& content) {
    for (const PreviewSheet& sheet : content.sheets)
        for (const PreviewColumn& column : sheet.columns)
            if (column.numbers > 0) return true;
    return false;
}

}  // namespace

ImportContent read_import_content(std::string_view bytes, const platform::NumberCulture& culture,
                                  const WorkbookLimits& limits) {
    ImportContent content;
    if (auto format = statistics_format_of(bytes))
        content = statistics_content(bytes, *format, limits.max_cells);
    else if (is_zip_archive(bytes))
        content = workbook_content(bytes, limits);
    else
        content = text_content(bytes, culture);
    if (content.problem.empty() && !holds_a_number(content))
        content.problem = texts::kSheetNoNumbers;
    if (!content.problem.empty()) content.sheets.clear();
    return content;
}

}  // namespace workbench
