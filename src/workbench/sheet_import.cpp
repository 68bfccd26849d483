/*
 * Turns the text of a separated-values file into one named number list per column, or into a grid
 * of typed cells. Both readings start with parse_sheet, which strips the byte order mark, refuses
 * unusable text, picks the separator, splits the records and derives the layout, each step needing
 * the ones before it. The layout is one decision for the whole file, and in_list_form applies its
 * decimal mark to each numeric cell. A reader that meets a problem returns its text and no cells.
 */
#include "workbench/sheet_import.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/text.h"
#include "workbench/number_list.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

using Record = std::vector<std::string>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The separator the first line uses most, outside quotes; ',' when it uses
// none (a single column).
char separator_of(std::string_view text) {
    // The order settles ties, since max_element returns the first of equal counts: "a,b;c" is
    // split at the comma.
    std::array<std::pair<char, std::size_t>, 3> counts = {{{',', 0}, {';', 0}, {'\t', 0}}};
    bool quoted = false;
    for (char c : text) {
        // A doubled quote inside a quoted cell flips the state twice and so changes nothing. A
        // line break within quotes does not end the first line.
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) break;
        if (quoted) continue;
        for (auto& [separator, count] : counts) count += c == separator;
    }
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return most->second > 0 ? most->first : ',';
}

// Records of cells; nullopt when a quote is left open at the end.
std::optional<std::vector<Record>> records_of(std::string_view text, char separator) {
    std::vector<Record> records;
    Record record;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                // Steps over the second quote of the pair, which would otherwise close the cell:
                // "a""b" gives a"b.
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            // A quote opens quoting in mid-cell too, and the text before it is kept: ab"c,d"
            // becomes the single cell abc,d.
            quoted = true;
        } else if (c == separator) {
            record.push_back(std::move(cell));
            // A moved-from string has no specified content, so it is cleared before the next cell
            // is built in it.
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line end; taken as two, it would add a record with one blank
            // cell after each line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            record.push_back(std::move(cell));
            cell.clear();
            records.push_back(std::move(record));
            record.clear();
        } else {
            cell += c;
        }
    }
    if (quoted) return std::nullopt;
    // Keeps a last line that has no line break. After a final break both are empty, so no extra
    // record appears.
    if (!cell.empty() || !record.empty()) {
        record.push_back(std::move(cell));
        records.push_back(std::move(record));
    }
    return records;
}

// A cell that could be a number in either decimal form: an optional sign,
// digits with '.' and ',' among them, an optional exponent.
bool looks_numeric(std::string_view cell) {
    // Checks the shape alone, so "1.234,56" and "1,234,567" pass alike; which mark is the decimal
    // one is settled later for the whole file.
    std::size_t i = cell.empty() || (cell[0] != '+' && cell[0] != '-') ? 0 : 1;
    bool digit = false;
    for (;
         i < cell.size() && (platform::is_ascii_digit(cell[i]) || cell[i] == '.' || cell[i] == ',');
         ++i)
        digit = digit || platform::is_ascii_digit(cell[i]);
    // Refuses a lone sign or mark, such as "-" or ".".
    if (!digit) return false;
    if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
        ++i;
        if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) ++i;
        // An exponent needs something after it: "1e" and "1e+" are no numbers.
        if (i >= cell.size()) return false;
        while (i < cell.size() && platform::is_ascii_digit(cell[i])) ++i;
    }
    return i == cell.size();
}

// +1 when the cell shows a decimal comma, -1 a decimal point, 0 neither: a
// mark that comes twice groups thousands, the last of two different marks is
// the decimal one, and a single mark not followed by three digits cannot be
// a thousands separator.
int decimal_vote(std::string_view cell) {
    const std::size_t comma = cell.rfind(','), point = cell.rfind('.');
    const bool has_comma = comma != std::string_view::npos;
    const bool has_point = point != std::string_view::npos;
    // In "1.234,56" the comma stands at 5 and the point at 1, so the vote is +1.
    if (has_comma && has_point) return comma > point ? 1 : -1;
    if (!has_comma && !has_point) return 0;
    const char mark = has_comma ? ',' : '.';
    const std::size_t at = has_comma ? comma : point;
    // "1,234,567" votes -1: its commas group digits, which leaves the point as the decimal mark.
    if (std::count(cell.begin(), cell.end(), mark) > 1) return has_comma ? -1 : 1;
    // "12,5" has one digit after the comma and votes +1. "1,234" fits both forms and falls through
    // to 0.
    if (platform::digit_run(cell, at + 1) != 3) return has_comma ? 1 : -1;
    return 0;
}

// The cell in the list form: group marks dropped, the decimal mark a point.
std::string in_list_form(std::string_view cell, bool decimal_comma) {
    // With a decimal comma, "1.234,56" becomes "1234.56". Sign and exponent pass through
    // unchanged.
    const char decimal = decimal_comma ? ',' : '.';
    std::string out;
    for (char c : cell) {
        if (c == decimal) {
            out += '.';
        } else if (c != ',' && c != '.') {
            out += c;
        }
    }
    return out;
}

// A cell that is no number keeps its text, without blanks that would cut it.
std::string kept_as_is(std::string_view cell) {
    std::string out;
    for (char c : cell) {
        if (c != ' ') out += c;
    }
    return out;
}

struct Layout {
    bool header = false;
    bool decimal_comma = false;
};

// The records must not be empty, because the first is read unconditionally; parse_sheet makes sure
// of that.
Layout layout_of(const std::vector<Record>& records, char separator,
                 const platform::NumberCulture& culture) {
    Layout layout;
    // One filled cell that is no number makes the line a header. Blank cells do not count either
    // way.
    for (const std::string& cell : records.front()) {
        std::string_view text = platform::trim(cell);
        if (!text.empty() && !looks_numeric(text)) layout.header = true;
    }
    // Clear cells decide for the unclear ones: "12,5" and "1,234" add up to 1 + 0, so the second
    // is read as 1.234. Votes that cancel out fall back to the separator and the culture.
    int votes = 0;
    for (std::size_t r = layout.header ? 1 : 0; r < records.size(); ++r) {
        for (const std::string& cell : records[r]) {
            std::string_view text = platform::trim(cell);
            if (looks_numeric(text)) votes += decimal_vote(text);
        }
    }
    if (votes != 0) {
        layout.decimal_comma = votes > 0;
    } else {
        // Spreadsheets of decimal-comma cultures separate cells with ';'.
        layout.decimal_comma = separator == ';' || culture.decimal_separator() == ",";
    }
    return layout;
}

// The file's records and how they are laid out, or why the text is no
// sheet: the first steps of every reading of a comma-separated file.
struct ParsedSheet {
    std::vector<Record> records;
    Layout layout;
    // Empty on success. Otherwise it refers to a message text, which the readers copy into their
    // own string.
    std::string_view problem;
};

ParsedSheet parse_sheet(std::string_view text, const platform::NumberCulture& culture) {
    ParsedSheet parsed;
    // Left in place, the mark would join the first cell, and a number there would pass for header
    // text.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // UTF-16 text with plain Latin letters also holds zero bytes and is refused here.
    if (text.find('\0') != std::string_view::npos) {
        parsed.problem = texts::kSheetNotText;
        return parsed;
    }
    if (platform::trim(text).empty()) {
        parsed.problem = texts::kSheetEmpty;
        return parsed;
    }
    const char separator = separator_of(text);
    std::optional<std::vector<Record>> records = records_of(text, separator);
    if (!records) {
        parsed.problem = texts::kSheetOpenQuote;
        return parsed;
    }
    // A file holding just a pair of quotes is not blank, yet yields no record; layout_of could not
    // read a first one.
    if (records->empty()) {
        parsed.problem = texts::kSheetNoNumbers;
        return parsed;
    }
    // The layout has to be worked out before the records are moved away.
    parsed.layout = layout_of(*records, separator, culture);
    parsed.records = std::move(*records);
    return parsed;
}

}  // namespace

SheetColumns read_sheet_columns(std::string_view text, const platform::NumberCulture& culture) {
    SheetColumns sheet;
    ParsedSheet parsed = parse_sheet(text, culture);
    if (!parsed.problem.empty()) {
        sheet.problem = parsed.problem;
        return sheet;
    }
    const std::vector<Record>& records = parsed.records;
    const Layout& layout = parsed.layout;
    std::size_t width = 0;
    // Records may differ in length. The longest sets the number of columns, and a column beyond
    // the header line gets no name.
    for (const Record& record : records) width = std::max(width, record.size());

    bool any_number = false;
    for (std::size_t column = 0; column < width; ++column) {
        SavedRow row;
        if (layout.header && column < records.front().size())
            row.name = std::string(platform::trim(records.front()[column]));
        for (std::size_t r = layout.header ? 1 : 0; r < records.size(); ++r) {
            const Record& record = records[r];
            std::string_view cell = column < record.size() ? platform::trim(record[column]) : "";
            // Later values move up past a blank cell, so the nth value of two columns need not
            // come from the same row.
            if (cell.empty()) continue;
            std::string value =
                looks_numeric(cell) ? in_list_form(cell, layout.decimal_comma) : kept_as_is(cell);
            // One readable number anywhere is enough to accept the whole sheet.
            any_number = any_number || !read_number_list(value).empty();
            if (!row.values.empty()) row.values += ' ';
            row.values += value;
        }
        // A column with a header but no values is kept; one with neither is dropped.
        if (!row.name.empty() || !row.values.empty()) sheet.columns.push_back(std::move(row));
    }
    if (!any_number) {
        sheet.columns.clear();
        sheet.problem = texts::kSheetNoNumbers;
    }
    return sheet;
}

SheetGrid read_sheet_grid(std::string_view text, const platform::NumberCulture& culture) {
    SheetGrid grid;
    ParsedSheet parsed = parse_sheet(text, culture);
    if (!parsed.problem.empty()) {
        grid.problem = parsed.problem;
        return grid;
    }
    const std::vector<Record>& records = parsed.records;
    const Layout& layout = parsed.layout;
    grid.header = layout.header;
    for (std::size_t r = 0; r < records.size(); ++r) {
        std::vector<WorkbookCell> row;
        for (const std::string& each : records[r]) {
            std::string_view cell = platform::trim(each);
            // A header cell stays text even when it looks like a number, such as a year.
            const bool number = (r > 0 || !layout.header) && looks_numeric(cell);
            if (cell.empty())
                row.emplace_back();
            else if (number)
                row.push_back(
                    {WorkbookCell::Kind::Number, in_list_form(cell, layout.decimal_comma)});
            else
                row.push_back({WorkbookCell::Kind::Text, std::string(cell)});
        }
        // Blank cells and short rows are kept as they are, so positions match the file. A sheet
        // without numbers is no problem here, unlike in read_sheet_columns.
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

}  // namespace workbench
