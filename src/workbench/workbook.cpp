/*
 * Reads an .xlsx or .ods file held in memory into sheets of text and number cells. read_workbook
 * opens the bytes as an Archive, picks the format by the part it finds and gives the unpacked XML
 * to classes derived from XmlWalk, which expat calls element by element; finished cells go through
 * Grid, which checks the limits. One unpacking budget and one cell count run through the whole
 * workbook. A failure comes back as a Workbook with no sheets and the reason in problem.
 */
#include "workbench/workbook.h"

#include <expat.h>
#include <zip.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace workbench {
namespace {

using Cell = WorkbookCell;

// The parts of a zip archive in memory, each unpacked against one budget for
// the whole archive, so that no entry's own claim of its size is trusted
// and a zip bomb ends at the budget.
class Archive {
  public:
    // libzip reads straight from bytes, which must stay alive as long as this object; the 0 tells
    // it not to free them. After a failure archive_ stays null.
    Archive(std::string_view bytes, std::size_t budget) : budget_(budget) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source) {
            archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            // A successful open takes the source over; only after a failed one is it still ours to
            // free.
            if (!archive_) zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    ~Archive() {
        // Discarding closes the archive without writing anything back.
        if (archive_) zip_discard(archive_);
    }
    // A copy would discard the same archive a second time.
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool opened() const { return archive_ != nullptr; }
    bool has(const std::string& name) const {
        return archive_ && zip_name_locate(archive_, name.c_str(), 0) >= 0;
    }

    // The part's bytes; none (with the reason in `problem`) when it is
    // missing, encrypted, damaged or past the budget.
    std::optional<std::string> part(const std::string& name, std::string& problem) {
        const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
        if (index < 0) {
            problem = "the workbook has no part " + name;
            return std::nullopt;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
            problem = "the workbook is damaged";
            return std::nullopt;
        }
        // The method is looked at only if libzip marks it as filled in. Asking before the entry is
        // opened lets the message advise about the password.
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            problem = "the workbook is encrypted (save it without a password)";
            return std::nullopt;
        }
        zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
        if (!file) {
            problem = "the workbook is damaged or encrypted";
            return std::nullopt;
        }
        std::string text;
        // Unpacking goes in pieces of at most 64 KiB with a budget check after each, so no more
        // than one piece is ever unpacked past the limit.
        char buffer[1 << 16];
        for (;;) {
            const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
            if (got < 0) {
                zip_fclose(file);
                problem = "the workbook is damaged (" + name + " cannot be unpacked)";
                return std::nullopt;
            }
            if (got == 0) break;
            // Compared before the subtraction, because budget_ is unsigned and would wrap round. A
            // piece that uses it up exactly still passes.
            if (static_cast<std::size_t>(got) > budget_) {
                zip_fclose(file);
                problem = "the workbook unpacks to more than " + std::to_string(limit_mib()) +
                          " MiB";
                return std::nullopt;
            }
            // Counts for the parts read later too: of 10 MiB, a part of 6 MiB leaves 4 MiB.
            budget_ -= static_cast<std::size_t>(got);
            text.append(buffer, static_cast<std::size_t>(got));
        }
        zip_fclose(file);
        return text;
    }

    // Serves the message only: budget_ shrinks as parts are read and can no longer tell the limit.
    void set_limit(std::size_t limit) { limit_ = limit; }

  private:
    std::size_t limit_mib() const { return limit_ >> 20; }

    zip_t* archive_ = nullptr;
    std::size_t budget_;
    std::size_t limit_ = 0;
};

// Drops the namespace prefix, which each file may choose for itself: "table:table-cell" becomes
// "table-cell".
std::string_view local_name(const XML_Char* name) {
    std::string_view full(name);
    const std::size_t colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

// expat lists names and values in turn, closed by a null, hence the step of two. Prefixes are
// ignored, so "id" finds "r:id". The view holds only during the callback, so callers copy what
// they keep.
std::optional<std::string_view> attribute(const XML_Char** attributes, std::string_view name) {
    for (const XML_Char** a = attributes; *a; a += 2)
        if (local_name(a[0]) == name) return std::string_view(a[1]);
    return std::nullopt;
}

// A SAX walk over one XML part; expat refuses external entities and bounds
// entity expansion itself.
class XmlWalk {
  public:
    virtual ~XmlWalk() = default;
    virtual void start(std::string_view name, const XML_Char** attributes) = 0;
    virtual void end(std::string_view name) = 0;
    virtual void text(std::string_view) {}
    // Set by a walk to stop at once, with its reason.
    std::string problem;

    // False, with `problem` set, when the part is no well-formed XML.
    bool walk(std::string_view xml) {
        std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
            XML_ParserCreate(nullptr), &XML_ParserFree);
        if (!parser) {
            problem = "the XML reader could not start";
            return false;
        }
        XML_SetUserData(parser.get(), this);
        XML_SetElementHandler(parser.get(), on_start, on_end);
        XML_SetCharacterDataHandler(parser.get(), on_text);
        // Set only while XML_Parse runs, so that stop() can reach the parser from inside a
        // handler.
        parser_ = parser.get();
        // The whole part goes in as one final piece, so XML that breaks off in the middle counts
        // as an error.
        const bool parsed = XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()),
                                      XML_TRUE) == XML_STATUS_OK;
        parser_ = nullptr;
        // Looked at before the parse result: a stopped parse fails too, and the walk's own reason
        // says more than expat's.
        if (!problem.empty()) return false;
        if (!parsed) {
            problem = std::string("a part of the workbook is damaged (") +
                      XML_ErrorString(XML_GetErrorCode(parser.get())) + ")";
            return false;
        }
        return true;
    }

  protected:
    void stop(std::string reason) {
        // The first reason stays. A handler may still be called after a stop, and Grid::put may
        // have written problem already, in which case stop(problem) only ends the parse.
        if (problem.empty()) problem = std::move(reason);
        if (parser_) XML_StopParser(parser_, XML_FALSE);
    }

  private:
    static void on_start(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<XmlWalk*>(self)->start(local_name(name), attributes);
    }
    static void on_end(void* self, const XML_Char* name) {
        static_cast<XmlWalk*>(self)->end(local_name(name));
    }
    // expat may deliver one element's text in several pieces, so the walks append and do not
    // assign.
    static void on_text(void* self, const XML_Char* text, int length) {
        static_cast<XmlWalk*>(self)->text(std::string_view(text, static_cast<std::size_t>(length)));
    }
    XML_Parser parser_ = nullptr;
};

// A number as the file writes it ("1.5E-3"), in the list form; none for a
// text that is no finite number.
std::optional<std::string> list_number(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '+')) text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars takes no leading plus or blank, hence the trimming, and follows no locale: the
    // decimal mark is the point.
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number, so "12 kg" is refused. from_chars also reads "inf" and
    // "nan", which isfinite turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    char buffer[32];
    // Writes the shortest form that reads back as the same double: "1.5E-3" becomes "0.0015" and
    // "2.50" becomes "2.5".
    auto [out, written] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (written != std::errc()) return std::nullopt;
    return std::string(buffer, out);
}

// Text that is no number is kept as a text cell, untrimmed, so what the file held is not lost.
Cell number_cell(std::string_view text) {
    if (auto number = list_number(text)) return {Cell::Kind::Number, *number};
    return {Cell::Kind::Text, std::string(text)};
}

// Places cells into a sheet's grid within the limits.
class Grid {
  public:
    // Holds references only, so a copied Grid fills the same sheet and raises the same count; what
    // it refers to must outlive it.
    Grid(WorkbookSheet& sheet, const WorkbookLimits& limits, std::size_t& cells)
        : sheet_(sheet), limits_(limits), cells_(cells) {}

    // False with the reason when the cell lies past the limits.
    bool put(std::size_t row, std::size_t column, Cell cell, std::string& problem) {
        if (cell.kind == Cell::Kind::Empty) return true;
        if (column >= limits_.max_columns) {
            problem = "a sheet is wider than " + std::to_string(limits_.max_columns) + " columns";
            return false;
        }
        // The row is held to the cell limit as well, since the resize below makes every row up to
        // it: a single cell far down would otherwise cost all the rows above.
        if (row >= limits_.max_cells || ++cells_ > limits_.max_cells) {
            problem = "the workbook holds more than " + std::to_string(limits_.max_cells) + " cells";
            return false;
        }
        auto& rows = sheet_.rows;
        // Rows grow only as far as their last cell, so their lengths differ. A second cell at the
        // same place replaces the first but is counted again.
        if (rows.size() <= row) rows.resize(row + 1);
        if (rows[row].size() <= column) rows[row].resize(column + 1);
        rows[row][column] = std::move(cell);
        return true;
    }

  private:
    WorkbookSheet& sheet_;
    const WorkbookLimits& limits_;
    std::size_t& cells_;
};

// "B12": column 1, row 11; none for a reference that is no cell's.
std::optional<std::pair<std::size_t, std::size_t>> cell_reference(std::string_view reference) {
    std::size_t column = 0, i = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
        // Letters are digits from 1 to 26: "AA1" gives 1, then 1 * 26 + 1 = 27, which is column 26
        // counted from zero.
        column = column * 26 + static_cast<std::size_t>(reference[i] - 'A' + 1);
        // Ends a long run of letters before the product can overflow.
        if (column > 1'000'000) return std::nullopt;
    }
    std::size_t row = 0;
    auto [end, error] = std::from_chars(reference.data() + i, reference.data() + reference.size(), row);
    // With a letter and a row of at least 1 assured, neither subtraction below can wrap under
    // zero.
    if (i == 0 || error != std::errc() || end != reference.data() + reference.size() || row == 0)
        return std::nullopt;
    return std::pair{row - 1, column - 1};
}

// ---- Office Open XML ----

struct SheetEntry {
    std::string name;
    // A relationship id, not a path; XlsxRelations holds the path for it.
    std::string relation;
};

// Collects the sheets in the order the file lists them, which becomes the order of the result.
class XlsxWorkbook : public XmlWalk {
  public:
    std::vector<SheetEntry> sheets;
    void start(std::string_view name, const XML_Char** attributes) override {
        if (name != "sheet") return;
        sheets.push_back({std::string(attribute(attributes, "name").value_or("")),
                          std::string(attribute(attributes, "id").value_or(""))});
    }
    void end(std::string_view) override {}
};

// Maps relationship ids to part paths; if an id comes twice, the later target wins.
class XlsxRelations : public XmlWalk {
  public:
    std::map<std::string, std::string> targets;
    void start(std::string_view name, const XML_Char** attributes) override {
        if (name != "Relationship") return;
        targets[std::string(attribute(attributes, "Id").value_or(""))] =
            std::string(attribute(attributes, "Target").value_or(""));
    }
    void end(std::string_view) override {}
};

// The shared strings: each <si> is the text of its <t> runs (phonetic runs
// left out).
class XlsxStrings : public XmlWalk {
  public:
    explicit XlsxStrings(std::size_t max) : max_(max) {}
    std::vector<std::string> strings;
    void start(std::string_view name, const XML_Char**) override {
        if (name == "si") {
            if (strings.size() >= max_) return stop("the workbook holds too many texts");
            // Added even if no text follows: cells name a string by its position, and a skipped
            // one would shift the rest.
            strings.emplace_back();
        } else if (name == "t" && phonetic_ == 0) {
            in_text_ = true;
        } else if (name == "rPh") {
            ++phonetic_;
        }
    }
    void end(std::string_view name) override {
        if (name == "t") in_text_ = false;
        if (name == "rPh" && phonetic_ > 0) --phonetic_;
    }
    void text(std::string_view text) override {
        // Runs are joined, so "Hel" and "lo" in two t elements of one si give "Hello".
        if (in_text_ && !strings.empty()) strings.back() += text;
    }

  private:
    std::size_t max_;
    bool in_text_ = false;
    int phonetic_ = 0;
};

// Turns the row and c elements of one sheet into cells. Text is gathered in value_ while a v or t
// is open, and the cell is placed when its c ends, as type and text are both known by then.
class XlsxSheet : public XmlWalk {
  public:
    XlsxSheet(Grid grid, const std::vector<std::string>& strings) : grid_(grid), strings_(strings) {}

    void start(std::string_view name, const XML_Char** attributes) override {
        if (name == "row") {
            if (auto r = attribute(attributes, "r")) {
                std::size_t row = 0;
                auto [end, error] = std::from_chars(r->data(), r->data() + r->size(), row);
                // The file counts rows from 1, so "5" becomes row 4; a zero would wrap round and
                // is refused.
                if (error == std::errc() && end == r->data() + r->size() && row > 0) row_ = row - 1;
                else return stop("a row of the workbook has no number");
            } else {
                // A row without a number follows the one before it.
                row_ = next_row_;
            }
            next_row_ = row_ + 1;
            column_ = 0;
        } else if (name == "c") {
            type_ = std::string(attribute(attributes, "t").value_or("n"));
            if (auto r = attribute(attributes, "r")) {
                auto at = cell_reference(*r);
                if (!at) return stop("a cell of the workbook has no address");
                // Only the column of the address is used; the row is that of the enclosing row
                // element. A cell without an address takes the column after the previous cell.
                column_ = at->second;
            }
            value_.clear();
            in_cell_ = true;
        } else if (in_cell_ && (name == "v" || name == "t")) {
            // A formula stands in an f element, which is not gathered, so a calculated cell gives
            // its stored result.
            in_value_ = true;
        }
    }

    void end(std::string_view name) override {
        if (name == "v" || name == "t") {
            in_value_ = false;
        } else if (name == "c") {
            in_cell_ = false;
            if (!grid_.put(row_, column_, cell(), problem)) return stop(problem);
            ++column_;
        }
    }

    void text(std::string_view text) override {
        if (in_value_) value_ += text;
    }

  private:
    Cell cell() const {
        // A cell that has only a style ends up here and becomes Empty, which put passes over.
        if (value_.empty() && type_ != "inlineStr") return {};
        if (type_ == "s") {
            std::size_t index = 0;
            auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), index);
            // An index that points past the shared strings is kept as plain text.
            if (error != std::errc() || index >= strings_.size()) return {Cell::Kind::Text, value_};
            return {Cell::Kind::Text, strings_[index]};
        }
        if (type_ == "inlineStr" || type_ == "str" || type_ == "e") {
            if (value_.empty()) return {};
            return {Cell::Kind::Text, value_};
        }
        return number_cell(value_);  // "n", "b" and dates kept as their serial numbers
    }

    Grid grid_;
    const std::vector<std::string>& strings_;
    std::size_t row_ = 0, next_row_ = 0, column_ = 0;
    std::string type_, value_;
    bool in_cell_ = false, in_value_ = false;
};

// A target is relative to xl/ unless it begins with a slash: "worksheets/sheet1.xml" becomes
// "xl/worksheets/sheet1.xml", while "/xl/sheet1.xml" only loses its slash.
std::string sheet_part(const std::string& target) {
    if (target.starts_with('/')) return target.substr(1);
    return "xl/" + target;
}

Workbook read_xlsx(Archive& archive, const WorkbookLimits& limits) {
    std::string problem;
    // Captures problem by reference, so it returns what the part() that just failed wrote there.
    auto refused = [&problem] { return Workbook{{}, problem}; };
    XlsxWorkbook entries;
    XlsxRelations relations;
    auto workbook_xml = archive.part("xl/workbook.xml", problem);
    if (!workbook_xml) return refused();
    if (!entries.walk(*workbook_xml)) return {{}, entries.problem};
    auto relations_xml = archive.part("xl/_rels/workbook.xml.rels", problem);
    if (!relations_xml) return refused();
    if (!relations.walk(*relations_xml)) return {{}, relations.problem};
    XlsxStrings strings(limits.max_cells);
    // This part may be absent. When present it has to be read before the sheets, whose cells refer
    // to it by index.
    if (archive.has("xl/sharedStrings.xml")) {
        auto strings_xml = archive.part("xl/sharedStrings.xml", problem);
        if (!strings_xml) return refused();
        if (!strings.walk(*strings_xml)) return {{}, strings.problem};
    }
    Workbook book;
    // Declared outside the loop, so the sheets together count against one limit.
    std::size_t cells = 0;
    for (const SheetEntry& entry : entries.sheets) {
        auto target = relations.targets.find(entry.relation);
        if (target == relations.targets.end()) return {{}, "the sheet '" + entry.name + "' is missing"};
        auto xml = archive.part(sheet_part(target->second), problem);
        if (!xml) return refused();
        WorkbookSheet& sheet = book.sheets.emplace_back();
        sheet.name = entry.name;
        // Refers to a sheet inside book.sheets and so must not outlast this turn: the next
        // emplace_back may move the sheets.
        XlsxSheet walk(Grid(sheet, limits, cells), strings.strings);
        if (!walk.walk(*xml)) return {{}, walk.problem};
    }
    if (book.sheets.empty()) return {{}, "the workbook holds no sheet"};
    return book;
}

// ---- OpenDocument ----

class OdsContent : public XmlWalk {
  public:
    // Cells are gathered in row_cells_ and placed when their row ends, because a whole row can be
    // marked as repeated.
    OdsContent(Workbook& book, const WorkbookLimits& limits) : book_(book), limits_(limits) {}

    void start(std::string_view name, const XML_Char** attributes) override {
        if (name == "table" && depth_ == 0) {
            WorkbookSheet& sheet = book_.sheets.emplace_back();
            sheet.name = std::string(attribute(attributes, "name").value_or(""));
            row_ = 0;
            ++depth_;
        } else if (name == "table") {
            ++depth_;  // a table inside a cell's text: its rows are no sheet's
        } else if (depth_ == 1 && name == "table-row") {
            row_repeat_ = repeat_of(attributes, "number-rows-repeated");
            column_ = 0;
            row_cells_.clear();
        } else if (depth_ == 1 && (name == "table-cell" || name == "covered-table-cell")) {
            column_repeat_ = repeat_of(attributes, "number-columns-repeated");
            const std::string_view type = attribute(attributes, "value-type").value_or("");
            value_.clear();
            paragraphs_ = 0;
            kind_ = Cell::Kind::Empty;
            if (type == "float" || type == "percentage" || type == "currency") {
                // Taken from the attribute, since the text shown in the cell may be rounded or
                // formatted.
                value_ = std::string(attribute(attributes, "value").value_or(""));
                kind_ = Cell::Kind::Number;
            } else if (type == "boolean") {
                value_ = attribute(attributes, "boolean-value").value_or("") == "true" ? "1" : "0";
                kind_ = Cell::Kind::Number;
            } else if (!type.empty()) {
                // Strings, dates and times among them keep the text of their paragraphs.
                kind_ = Cell::Kind::Text;
            }
            in_cell_ = true;
        } else if (in_cell_ && name == "p") {
            // A line break goes before the second and later paragraphs, not after the last.
            if (kind_ == Cell::Kind::Text && paragraphs_++ > 0) value_ += '\n';
            in_paragraph_ = kind_ == Cell::Kind::Text;
        }
    }

    void end(std::string_view name) override {
        if (name == "table") {
            --depth_;
        } else if (depth_ == 1 && name == "p") {
            in_paragraph_ = false;
        } else if (depth_ == 1 && (name == "table-cell" || name == "covered-table-cell")) {
            in_cell_ = false;
            end_cell();
        } else if (depth_ == 1 && name == "table-row") {
            end_row();
        }
    }

    void text(std::string_view text) override {
        if (in_paragraph_) value_ += text;
    }

  private:
    static std::size_t repeat_of(const XML_Char** attributes, std::string_view name) {
        const std::string_view text = attribute(attributes, name).value_or("1");
        std::size_t count = 1;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        // An unreadable or zero count is taken as 1, so the cell or row still holds its place.
        if (error != std::errc() || end != text.data() + text.size() || count == 0) return 1;
        return count;
    }

    // Empty cells only move the column on, however often they repeat; a
    // cell that holds something is placed each time it repeats.
    void end_cell() {
        Cell cell;
        if (kind_ == Cell::Kind::Number) cell = number_cell(value_);
        else if (kind_ == Cell::Kind::Text && !value_.empty()) cell = {Cell::Kind::Text, value_};
        if (cell.kind == Cell::Kind::Empty) {
            column_ += column_repeat_;
            return;
        }
        for (std::size_t i = 0; i < column_repeat_; ++i) {
            // Checked at each step, so a huge repeat count ends at the column limit before
            // row_cells_ can grow far.
            if (column_ >= limits_.max_columns)
                return stop("a sheet is wider than " + std::to_string(limits_.max_columns) +
                            " columns");
            row_cells_.emplace_back(column_++, cell);
        }
    }

    void end_row() {
        if (row_cells_.empty()) {
            // A sheet padded with a million empty rows costs one addition.
            row_ += row_repeat_;
            return;
        }
        // Made anew for the sheet now last; the count in cells_ belongs to the walk and goes on
        // across rows and sheets.
        Grid grid(book_.sheets.back(), limits_, cells_);
        // Each repeat is placed and counted: 3 cells repeated over 4 rows use 12 of the limit.
        for (std::size_t r = 0; r < row_repeat_; ++r, ++row_) {
            for (const auto& [column, cell] : row_cells_)
                if (!grid.put(row_, column, cell, problem)) return stop(problem);
        }
    }

    Workbook& book_;
    const WorkbookLimits& limits_;
    std::size_t cells_ = 0;
    int depth_ = 0;
    std::size_t row_ = 0, column_ = 0, row_repeat_ = 1, column_repeat_ = 1;
    std::vector<std::pair<std::size_t, Cell>> row_cells_;
    Cell::Kind kind_ = Cell::Kind::Empty;
    std::string value_;
    std::size_t paragraphs_ = 0;
    bool in_cell_ = false, in_paragraph_ = false;
};

Workbook read_ods(Archive& archive, const WorkbookLimits& limits) {
    Workbook book;
    // part() writes the reason only when it fails, so a workbook read to its end returns with
    // problem empty.
    auto content = archive.part("content.xml", book.problem);
    if (!content) return {{}, book.problem};
    OdsContent walk(book, limits);
    if (!walk.walk(*content)) return {{}, walk.problem};
    if (book.sheets.empty()) return {{}, "the workbook holds no sheet"};
    return book;
}

}  // namespace

// Looks for the signature of a first zip entry; an archive without entries begins differently and
// gives false.
bool is_zip_archive(std::string_view bytes) { return bytes.starts_with("PK\x03\x04"); }

Workbook read_workbook(std::string_view bytes, const WorkbookLimits& limits) {
    Archive archive(bytes, limits.max_unpacked);
    archive.set_limit(limits.max_unpacked);
    // Has to come before the readers, as part() expects an opened archive.
    if (!archive.opened()) return {{}, "the file is no readable zip archive (cut short or damaged)"};
    if (archive.has("xl/workbook.xml")) return read_xlsx(archive, limits);
    if (archive.has("content.xml")) return read_ods(archive, limits);
    return {{}, "the zip archive is no workbook (.xlsx or .ods)"};
}

// The reverse of the letters in cell_reference, with no digit for zero: for column 27, left is 28
// and gives 'B', then 27 / 26 = 1 gives 'A' in front, so "AB".
std::string column_letters(std::size_t column) {
    std::string letters;
    for (std::size_t left = column + 1; left > 0; left = (left - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (left - 1) % 26));
    return letters;
}

}  // namespace workbench
