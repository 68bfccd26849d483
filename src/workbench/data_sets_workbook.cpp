/*
 * Builds a spreadsheet workbook as one string of bytes, wholly in memory. The entry point gives
 * each data set a cursor over its cells, refuses sets that go past a worksheet's limits, then
 * writes each XML part as text and packs the parts into a zip archive. The cursors move forward as
 * the sheet is written, so the rows must be produced in order, one step of each cursor per row.
 * Names pass through the escaping code on their way into the XML. A failure comes back as a
 * problem text with no bytes.
 */
#include "workbench/data_sets_workbook.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "workbench/texts.h"

namespace workbench {
namespace {

// XML allows this declaration only at the very start of a document, so each part begins with it
// and nothing may be put before it.
constexpr std::string_view kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// Readers compare namespaces and relationship types character by character as identifiers; nothing
// is fetched from them, and a changed letter makes the part unrecognisable.
constexpr std::string_view kMainNamespace =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kPackageRelationships =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kDocumentRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The part names here must match the archive's entry names, with a leading slash that the entries
// lack: /xl/styles.xml here is xl/styles.xml in the archive. A part that is added, moved or
// renamed must change in both places.
std::string content_types() {
    return std::string(kXmlDeclaration) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
           "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
           "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
           "</Types>";
}

// A reader starts from this part to find the workbook, so its target must be the entry name of the
// workbook part, relative to the archive's root.
std::string package_relationships() {
    return std::string(kXmlDeclaration) + "<Relationships xmlns=\"" +
           std::string(kPackageRelationships) + "\"><Relationship Id=\"rId1\" Type=\"" +
           std::string(kDocumentRelationships) +
           "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
}

// The targets are relative to the xl folder, where the workbook part lies. The id rId1 is the one
// workbook_part gives its sheet, so the two must change together.
std::string workbook_relationships() {
    return std::string(kXmlDeclaration) + "<Relationships xmlns=\"" +
           std::string(kPackageRelationships) + "\"><Relationship Id=\"rId1\" Type=\"" +
           std::string(kDocumentRelationships) +
           "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
           std::string(kDocumentRelationships) +
           "/styles\" Target=\"styles.xml\"/>"
           "</Relationships>";
}

// Some spreadsheet programs repair a workbook without a style sheet; this
// is the smallest one they all take.
std::string styles() {
    return std::string(kXmlDeclaration) + "<styleSheet xmlns=\"" + std::string(kMainNamespace) +
           "\"><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
           "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
           "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border>"
           "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
           "borderId=\"0\"/></cellStyleXfs><cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" "
           "fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs><cellStyles count=\"1\">"
           "<cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence of a character XML allows
// that starts `text` (a byte of 0x80 or more); 0 when there is none there.
std::size_t utf8_length(std::string_view text) {
    // Plain char may be signed, so each byte is made unsigned before it is compared or shifted.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // Lead bytes 0x80 to 0xC1 give 0: those below 0xC0 only continue a sequence, and 0xC0 and 0xC1
    // could only start an overlong one. That is why the overlong test below needs no case for two
    // bytes.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // The size test keeps the loop below from reading past the end when a name stops in the middle
    // of a character.
    if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // The euro sign E2 82 AC starts as 0x02, becomes 0x82 after the second byte and 0x20AC after
    // the third.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // A longer form than the character needs is refused: E0 80 AF decodes to 0x2F, which is below
    // 0x800.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF || code == 0xFFFE || code == 0xFFFF) return 0;
    return length;
}

// XML text, as an attribute or an element's content. XML cannot hold most
// control characters at all: they take the workbook's own escape (_x0001_).
// A carriage return is kept as a reference, which XML does not fold into a
// line feed. A byte that is no UTF-8 (a name from a file of another
// encoding) would make the whole workbook unreadable: it becomes U+FFFD.
void append_escaped(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = utf8_length(text.substr(at));
            if (length == 0) {
                // Only this one byte is replaced and the scan goes on at the next, so a character
                // cut off after two of its three bytes gives two replacements, and valid text
                // after a bad byte is kept.
                out += kReplacement;
            } else {
                out += text.substr(at, length);
                // The loop's own step adds the last one.
                at += length - 1;
            }
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
                    // The escape is seven characters and a closing null, so it fills the eight
                    // exactly; a byte below 0x20 never needs more than the four hex digits.
                    std::array<char, 8> escape{};
                    std::snprintf(escape.data(), escape.size(), "_x%04X_",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += escape.data();
                } else {
                    out += c;
                }
        }
    }
}

// A cell's reference ("B7"): its column's letters, worked out once, and
// its row's number.
class References {
  public:
    // Columns count from 0, and append may only be given a column below this count, since the
    // lookup is not checked.
    explicit References(std::size_t columns) {
        letters_.reserve(columns);
        for (std::size_t column = 0; column < columns; ++column)
            letters_.push_back(column_letters(column));
    }

    void append(std::string& out, std::size_t column, std::size_t row) const {
        out += letters_[column];
        append_row_number(out, row);
    }

    // Rows count from 0 in the code and from 1 in the sheet, so column 1 and row 6 give B7. The
    // room of 24 holds the 20 digits of the largest 64-bit number, so the conversion cannot run
    // out of space.
    static void append_row_number(std::string& out, std::size_t row) {
        char digits[24];
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, row + 1);
        out.append(digits, written.ptr);
    }

  private:
    std::vector<std::string> letters_;
};

// The text sits inside the cell itself, so the workbook needs no table of shared strings. The
// preserve attribute keeps spaces at the start and end of the text.
void append_text_cell(std::string& out, const References& references, std::size_t column,
                      std::size_t row, std::string_view text) {
    out += "<c r=\"";
    references.append(out, column, row);
    out += "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
    append_escaped(out, text);
    out += "</t></is></c>";
}

// The decimal sign is a point whatever the user's culture, as the file format requires; the
// spreadsheet program shows the number in its own culture.
void append_number_cell(std::string& out, const References& references, std::size_t column,
                        std::size_t row, double value) {
    out += "<c r=\"";
    references.append(out, column, row);
    out += "\"><v>";
    char text[kNumberTextRoom];
    out.append(text, number_text(value, '.', text));
    out += "</v></c>";
}

// A cell of neither kind writes nothing. The gap is harmless because each written cell carries its
// own reference, so the cells after it stay in their columns.
void append_cell(std::string& out, const References& references, std::size_t column,
                 std::size_t row, ExportCell cell) {
    if (cell.kind == ExportCell::Kind::Number)
        append_number_cell(out, references, column, row, cell.value);
    else if (cell.kind == ExportCell::Kind::Special)
        append_text_cell(out, references, column, row, special_text(cell.value));
}

// Takes the cursors by non-const reference because writing the rows moves them on: they must be at
// their first cell when this is called. The expected size only sets the reserve, so a wrong
// estimate costs time or memory, not correctness.
std::string sheet(std::span<const ExportColumn> sets, std::vector<ExportCells>& columns,
                  std::size_t rows, std::size_t expected) {
    std::string out;
    out.reserve(expected);
    out += kXmlDeclaration;
    out += "<worksheet xmlns=\"";
    out += kMainNamespace;
    out += "\"><sheetData><row r=\"1\">";
    const References references(sets.size());
    // A set without a name gets no header cell, and its values still stand in their column.
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (!sets[i].name.empty()) append_text_cell(out, references, i, 0, sets[i].name);
    out += "</row>";
    // Row 0 is the header, so the first values are row 1 here and row 2 in the sheet. The loop
    // runs to the longest set, and each cursor is asked once per row.
    for (std::size_t row = 1; row <= rows; ++row) {
        out += "<row r=\"";
        References::append_row_number(out, row);
        out += "\">";
        for (std::size_t i = 0; i < columns.size(); ++i)
            append_cell(out, references, i, row, columns[i].next());
        out += "</row>";
    }
    out += "</sheetData></worksheet>";
    return out;
}

std::string workbook_part(std::string_view sheet_name) {
    std::string out = std::string(kXmlDeclaration) + "<workbook xmlns=\"" +
                      std::string(kMainNamespace) + "\" xmlns:r=\"" +
                      std::string(kDocumentRelationships) + "\"><sheets><sheet name=\"";
    // The name lands inside a quoted attribute, where a bare quote or ampersand would break the
    // XML.
    append_escaped(out, sheet_name);
    out += "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    return out;
}

struct Part {
    const char* name;
    std::string text;
};

// The archive is made in memory; its parts stay alive until it is closed.
std::optional<std::string> zipped(const std::vector<Part>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    // Starts as an empty buffer source that takes the archive's bytes when the archive is closed.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!buffer) return std::nullopt;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        // A failed open leaves the source with the caller; after a successful one it belongs to
        // the archive.
        zip_source_free(buffer);
        return std::nullopt;
    }
    // The archive lets its source go when it closes; the bytes are read
    // from it after that.
    zip_source_keep(buffer);
    // Releases the extra reference on every way out from here, whether the archive was closed or
    // discarded.
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, zip_source_free);
    for (const Part& part : parts) {
        // The final 0 tells the library not to free the text, which the part still owns; the
        // library reads it only when the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, part.text.data(), part.text.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, part.name, source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // Adding a file hands its source to the archive only on success, so after a failure it
            // is freed here.
            if (source) zip_source_free(source);
            zip_discard(archive);
            return std::nullopt;
        }
        // The fastest deflate: the sheet of a million values is most of the
        // time spent, and its numbers pack well at any level.
        (void)zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                       1);
    }
    // The parts are compressed and written at this point, so most failures would show here. A
    // failed close leaves the archive open, and it still has to be discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) != 0 || zip_source_open(buffer) != 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    // A short read counts as a failure, so a truncated archive is never returned.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return std::nullopt;
    return bytes;
}

// A text's length as spreadsheet programs count it: in UTF-16 units.
std::size_t utf16_length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Each byte that does not continue a sequence starts a character and counts one unit; a
        // four-byte lead adds a second for the surrogate pair. So C3 A9 counts 1 and F0 9F 98 80
        // counts 2.
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

// Gives the first limit broken, looking at the number of sets, then the names, then the values, or
// nothing when all fit.
std::optional<std::string> size_problem(std::span<const ExportColumn> sets,
                                        const std::vector<ExportCells>& columns) {
    if (sets.size() > kSheetMaxColumns) {
        return std::string(texts::kWorkbookColumnsStart) + std::to_string(sets.size()) +
               std::string(texts::kWorkbookColumnsEnd);
    }
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (utf16_length(sets[i].name) <= kCellMaxLength) continue;
        // An overlong name is pointed out by its position, counted from 1, instead of being
        // repeated in the message.
        return std::string(texts::kWorkbookNameStart) + std::to_string(i + 1) +
               std::string(texts::kWorkbookNameEnd);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Strictly below, because the header takes one row: 1,048,575 values fit and 1,048,576 are
        // refused.
        if (columns[i].count() < kSheetMaxRows) continue;
        return std::string(texts::kWorkbookRowsStart) + std::string(sets[i].name) +
               std::string(texts::kWorkbookRowsMiddle) + std::to_string(columns[i].count()) +
               std::string(texts::kWorkbookRowsEnd);
    }
    return std::nullopt;
}

}  // namespace

DataSetsWorkbook data_sets_workbook(std::span<const ExportColumn> sets,
                                    std::string_view sheet_name) {
    std::vector<ExportCells> columns;
    columns.reserve(sets.size());
    std::size_t rows = 0;
    std::size_t expected = 1024;
    for (const ExportColumn& set : sets) {
        columns.emplace_back(set.values);
        rows = std::max(rows, columns.back().count());
        // A number cell adds its reference and about 16 bytes of markup.
        expected += 2 * set.name.size() + set.values.size() + columns.back().count() * 26;
    }
    // Checked before any part is written, so sets that cannot fit cost no sheet text.
    if (auto problem = size_problem(sets, columns)) return {{}, std::move(*problem)};
    std::vector<Part> parts;
    parts.push_back({"[Content_Types].xml", content_types()});
    parts.push_back({"_rels/.rels", package_relationships()});
    parts.push_back({"xl/workbook.xml", workbook_part(sheet_name)});
    parts.push_back({"xl/_rels/workbook.xml.rels", workbook_relationships()});
    parts.push_back({"xl/styles.xml", styles()});
    // The 16 bytes a row are the row element's markup without its number.
    parts.push_back({"xl/worksheets/sheet1.xml", sheet(sets, columns, rows, expected + rows * 16)});
    std::optional<std::string> bytes = zipped(parts);
    if (!bytes) return {{}, std::string(texts::kWorkbookNotMade)};
    return {std::move(*bytes), {}};
}

}  // namespace workbench
