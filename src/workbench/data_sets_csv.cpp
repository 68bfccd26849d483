#include "workbench/data_sets_csv.h"

#include <algorithm>
#include <vector>

namespace workbench {
namespace {

constexpr std::string_view kRowEnd = "\r\n";

// A file that starts with "ID" is taken for another format (SYLK) by a
// widely used spreadsheet program, which then will not open it: a first
// header such as "ID" or "IDs" is quoted, which every reader takes alike.
bool needs_quotes(std::string_view name, char separator, bool first) {
    return name.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos ||
           (first && name.starts_with("ID"));
}

void append_header(std::string& out, std::string_view name, char separator, bool first) {
    if (!needs_quotes(name, separator, first)) {
        out += name;
        return;
    }
    out += '"';
    for (const char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void append_cell(std::string& out, ExportCell cell, char decimal) {
    if (cell.kind == ExportCell::Kind::Special) {
        out += special_text(cell.value);
    } else if (cell.kind == ExportCell::Kind::Number) {
        char text[kNumberTextRoom];
        out.append(text, number_text(cell.value, decimal, text));
    }
}

}  // namespace

CsvForm csv_form(const platform::NumberCulture& culture, bool in_culture) {
    if (in_culture && culture.decimal_separator() == ",") return CsvForm{';', ','};
    return CsvForm{};
}

std::string data_sets_csv(std::span<const ExportColumn> sets, CsvForm form) {
    std::vector<ExportCells> columns;
    columns.reserve(sets.size());
    std::size_t rows = 0;
    std::size_t expected = 0;
    for (const ExportColumn& set : sets) {
        columns.emplace_back(set.values);
        rows = std::max(rows, columns.back().count());
        // A cell takes about as many bytes as its piece of the values text.
        expected += set.name.size() + set.values.size() + 2;
    }
    std::string out;
    out.reserve(expected + (rows + 1) * (sets.size() + kRowEnd.size()));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (i > 0) out += form.separator;
        append_header(out, sets[i].name, form.separator, i == 0);
    }
    out += kRowEnd;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) out += form.separator;
            append_cell(out, columns[i].next(), form.decimal);
        }
        out += kRowEnd;
    }
    return out;
}

}  // namespace workbench
