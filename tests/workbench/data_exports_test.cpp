// The data sets out as a workbook and as comma-separated text, read back by
// our own readers and by other software (openpyxl, Python's csv module).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/number_culture.h"
#include "support/workbench_fixture.h"
#include "workbench/data_sets_csv.h"
#include "workbench/data_sets_workbook.h"
#include "workbench/file_columns.h"
#include "workbench/number_list.h"
#include "workbench/sheet_import.h"
#include "workbench/workbook.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::ExportColumn;
using workbench::StorageStatus;

// Names with a comma, quotes, a line break, Turkish and Arabic letters;
// values with a missing mark, an unreadable piece, a double blank, numbers
// of 17 significant digits and columns of five lengths.
const std::vector<ExportColumn> kSets = {
    {"score, first", "1.5 999999999999 0.1 0.30000000000000004 1.2345678901234567 1e20"},
    {"say \"hi\"", "4 5"},
    {"öğrenci ışık", "7"},
    {"العمر", "8 x 9"},
    {"two\nlines", "10  11"},
};

// Each column as the number lists read it: its values and missing count.
struct ColumnFigures {
    std::vector<double> values;
    std::size_t missing;
};

ColumnFigures figures(std::string_view values) {
    const workbench::NumberList list = workbench::scan_number_list(values);
    return {list.values, list.missing};
}

// The cells of a column read back, trailing missing ones aside (an export
// fills a short column out with empty cells).
ColumnFigures without_trailing_missing(std::string_view values) {
    std::string text(values);
    const std::string mark = " 999999999999";
    while (text.ends_with(mark)) text.resize(text.size() - mark.size());
    if (text == "999999999999") text.clear();
    return figures(text);
}

// `missing_kept`: the reader keeps an empty cell as a missing value.
void expect_same_figures(std::string_view read, std::string_view written, std::string_view name,
                         bool missing_kept = true) {
    const ColumnFigures got = without_trailing_missing(read);
    const ColumnFigures want = figures(written);
    EXPECT_EQ(got.values, want.values) << name;  // bit for bit: shortest round-trip form
    // An unreadable piece and a double blank come back as missing marks.
    if (missing_kept) {
        EXPECT_EQ(got.missing, want.missing) << name;
    }
}

TEST(DataSetsCsv, WritesTheStandardFormAndTheCultureForm) {
    const std::string header =
        "\"score, first\",\"say \"\"hi\"\"\",öğrenci ışık,العمر,\"two\nlines\"\r\n";
    EXPECT_EQ(workbench::data_sets_csv(kSets, {}), header +
                                                       "1.5,4,7,8,10\r\n"
                                                       ",5,,,\r\n"
                                                       "0.1,,,9,11\r\n"
                                                       "0.30000000000000004,,,,\r\n"
                                                       "1.2345678901234567,,,,\r\n"
                                                       "1e+20,,,,\r\n");
    EXPECT_EQ(workbench::data_sets_csv(kSets, {';', ','}),
              "score, first;\"say \"\"hi\"\"\";öğrenci ışık;العمر;\"two\nlines\"\r\n"
              "1,5;4;7;8;10\r\n"
              ";5;;;\r\n"
              "0,1;;;9;11\r\n"
              "0,30000000000000004;;;;\r\n"
              "1,2345678901234567;;;;\r\n"
              "1e+20;;;;\r\n");
    // A name of nothing but a separator is still one cell; no values, one row.
    const std::vector<ExportColumn> bare = {{";", ""}, {"", "NaN -Infinity"}};
    EXPECT_EQ(workbench::data_sets_csv(bare, {';', ','}), "\";\";\r\n;NaN\r\n;-Infinity\r\n");
    // A file must not start with "ID" (it would be taken for another format).
    const std::vector<ExportColumn> ids = {{"IDs", "1"}, {"ID", "2"}};
    EXPECT_EQ(workbench::data_sets_csv(ids, {}), "\"IDs\",ID\r\n1,2\r\n");
}

TEST(DataSetsCsv, TheCultureFormOnlyWhereTheCultureWritesDecimalCommas) {
    struct Case {
        const char* culture;
        bool in_culture;
        char separator, decimal;
    };
    for (const Case& c : {Case{"de-DE", true, ';', ','}, Case{"de-DE", false, ',', '.'},
                          Case{"tr-TR", true, ';', ','}, Case{"en-US", true, ',', '.'},
                          Case{"zh-CN", true, ',', '.'}}) {
        const auto form =
            workbench::csv_form(*platform::NumberCulture::for_tag(c.culture), c.in_culture);
        EXPECT_EQ(form.separator, c.separator) << c.culture << c.in_culture;
        EXPECT_EQ(form.decimal, c.decimal) << c.culture << c.in_culture;
    }
}

// Our own readers take both forms back to the same names and numbers: the
// import into rows and a column of a data file, both of which leave a
// comma-separated file's empty cells out.
TEST(DataSetsCsv, OurReadersReadBothFormsBack) {
    for (const workbench::CsvForm form : {workbench::CsvForm{}, workbench::CsvForm{';', ','}}) {
        const std::string text = workbench::data_sets_csv(kSets, form);
        const workbench::SheetColumns sheet =
            workbench::read_sheet_columns(text, platform::NumberCulture::invariant());
        ASSERT_EQ(sheet.problem, "") << form.separator;
        ASSERT_EQ(sheet.columns.size(), kSets.size()) << form.separator;
        for (std::size_t i = 0; i < kSets.size(); ++i) {
            EXPECT_EQ(sheet.columns[i].name, kSets[i].name) << form.separator;
            expect_same_figures(sheet.columns[i].values, kSets[i].values, kSets[i].name,
                                /*missing_kept=*/false);
            const workbench::FileColumn column = workbench::read_file_column(
                text, std::to_string(i + 1), platform::NumberCulture::invariant(), 1'000'000);
            ASSERT_EQ(column.problem, "") << form.separator << i;
            EXPECT_EQ(column.header, kSets[i].name) << form.separator;
            expect_same_figures(column.values, kSets[i].values, kSets[i].name,
                                /*missing_kept=*/false);
        }
    }
}

TEST(DataSetsWorkbook, OurReaderReadsTheSheetBack) {
    const workbench::DataSetsWorkbook made = workbench::data_sets_workbook(kSets, "Data sets");
    ASSERT_EQ(made.problem, "");
    ASSERT_TRUE(workbench::is_zip_archive(made.bytes));
    const workbench::Workbook book = workbench::read_workbook(made.bytes, {});
    ASSERT_EQ(book.problem, "");
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.sheets[0].name, "Data sets");
    ASSERT_FALSE(book.sheets[0].rows.empty());
    const auto& header = book.sheets[0].rows[0];
    ASSERT_EQ(header.size(), kSets.size());
    for (std::size_t i = 0; i < kSets.size(); ++i) {
        EXPECT_EQ(header[i].kind, workbench::WorkbookCell::Kind::Text);
        EXPECT_EQ(header[i].text, kSets[i].name);
        const workbench::FileColumn column = workbench::read_file_column(
            made.bytes, std::to_string(i + 1), platform::NumberCulture::invariant(), 1'000'000);
        ASSERT_EQ(column.problem, "") << i;
        EXPECT_EQ(column.header, kSets[i].name);
        expect_same_figures(column.values, kSets[i].values, kSets[i].name);
    }
}

TEST(DataSetsWorkbook, NamesThatXmlMustEscapeAndValuesNoNumberHolds) {
    const std::vector<ExportColumn> sets = {{"a&b <c> \"d\" 'e'", "NaN Infinity -Infinity 2"},
                                            {"", "3"},
                                            {"cr\rlf\r\n", ""},
                                            {"bad \xFF\xC3 \xED\xA0\x80 ok é", ""}};
    const workbench::DataSetsWorkbook made = workbench::data_sets_workbook(sets, "R&D <1>");
    ASSERT_EQ(made.problem, "");
    const workbench::Workbook book = workbench::read_workbook(made.bytes, {});
    ASSERT_EQ(book.problem, "");
    EXPECT_EQ(book.sheets[0].name, "R&D <1>");
    const auto& rows = book.sheets[0].rows;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0].text, "a&b <c> \"d\" 'e'");
    EXPECT_EQ(rows[0][1].kind, workbench::WorkbookCell::Kind::Empty);
    EXPECT_EQ(rows[0][2].text, "cr\rlf\r\n");
    // Bytes that are no UTF-8 (a lone byte, a cut sequence, a surrogate)
    // each become U+FFFD; the rest stays.
    EXPECT_EQ(rows[0][3].text, "bad \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD ok é");
    const char* specials[] = {"NaN", "Infinity", "-Infinity"};
    for (std::size_t row = 1; row <= 3; ++row) {
        EXPECT_EQ(rows[row][0].kind, workbench::WorkbookCell::Kind::Text);
        EXPECT_EQ(rows[row][0].text, specials[row - 1]);
    }
    EXPECT_EQ(rows[1][1].text, "3");
    EXPECT_EQ(rows[4][0].text, "2");
}

TEST(DataSetsWorkbook, WhatASheetCannotHoldIsRefused) {
    const std::vector<ExportColumn> wide(workbench::kSheetMaxColumns + 1, ExportColumn{"a", "1"});
    EXPECT_EQ(workbench::data_sets_workbook(wide, "Data sets").problem,
              "NOT SAVED: a workbook sheet holds at most 16384 columns, one for each data set, and "
              "there are 16385 data sets. Export them as .csv instead.");
    EXPECT_EQ(workbench::data_sets_workbook(wide, "Data sets").bytes, "");

    // A cell holds 32767 characters as UTF-16 counts them: a letter beyond
    // the basic plane is two.
    const std::string longest(workbench::kCellMaxLength, 'n');
    const std::string too_long = longest.substr(1) + "\xF0\x9F\x98\x80";  // 32768
    const std::vector<ExportColumn> named = {{longest, "1"}, {too_long, "2"}};
    EXPECT_EQ(workbench::data_sets_workbook(named, "Data sets").problem,
              "NOT SAVED: the name of data set 2 is longer than the 32767 characters a workbook "
              "cell holds. Export it as .csv instead.");
    EXPECT_EQ(workbench::data_sets_workbook(std::span(named).first(1), "Data sets").problem, "");

    // Under the header row there is room for one row fewer than a sheet has.
    std::string tall = "1";
    for (std::size_t i = 1; i < workbench::kSheetMaxRows; ++i) tall += " 1";
    const std::vector<ExportColumn> sets = {{"short", "1 2"}, {"long", tall}};
    EXPECT_EQ(workbench::data_sets_workbook(sets, "Data sets").problem,
              "NOT SAVED: the data set \"long\" has 1048576 values, and a workbook sheet holds at "
              "most 1048575 under the name. Export it as .csv instead.");
}

TEST(DataSetsWorkbook, ColumnLetters) {
    for (const auto& [column, letters] : {std::pair<std::size_t, const char*>{0, "A"},
                                          {25, "Z"},
                                          {26, "AA"},
                                          {51, "AZ"},
                                          {701, "ZZ"},
                                          {702, "AAA"},
                                          {16383, "XFD"}}) {
        EXPECT_EQ(workbench::column_letters(column), letters) << column;
    }
}

// Other software: openpyxl for the workbook, Python's csv module for the
// text. Without the interpreter or the module the test cannot run.
class ReadByPython : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kPython) ||
            std::system((std::string(kPython) + " -c 'import openpyxl' 2>/dev/null").c_str()) != 0)
            GTEST_SKIP() << "needs /usr/bin/python3 with openpyxl (python3-openpyxl)";
        folder_ = std::filesystem::temp_directory_path() /
                  ("hypotest-exports-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    // The script's lines for a file holding `bytes`.
    std::vector<std::string> read(const std::string& bytes, const std::string& how,
                                  const char* extension) {
        const std::filesystem::path file = folder_ / (std::string("export") + extension);
        std::ofstream(file, std::ios::binary) << bytes;
        const std::string command = std::string(kPython) + " " + HYPOTEST_TEST_DATA_DIR +
                                    "/exports/read_export.py " + how + " '" + file.string() + "'";
        std::vector<std::string> lines;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return lines;
        std::string out;
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, got);
        EXPECT_EQ(::pclose(pipe), 0) << command;
        for (std::size_t start = 0; start < out.size();) {
            const std::size_t end = out.find('\n', start);
            lines.push_back(out.substr(start, end - start));
            start = end == std::string::npos ? out.size() : end + 1;
        }
        return lines;
    }

    static constexpr const char* kPython = "/usr/bin/python3";
    std::filesystem::path folder_;
};

std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find('\t', start);
        cells.push_back(line.substr(start, end - start));
        if (end == std::string::npos) return cells;
        start = end + 1;
    }
}

// The column of cells as a number list: a number cell its value, anything
// else a missing mark.
std::string column_values(const std::vector<std::vector<std::string>>& rows, std::size_t column) {
    std::string values;
    for (const auto& row : rows) {
        if (!values.empty()) values += ' ';
        if (column < row.size() && row[column].starts_with("n:"))
            values += row[column].substr(2);
        else
            values += "999999999999";
    }
    return values;
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

TEST_F(ReadByPython, OpenpyxlReadsTheWorkbook) {
    const std::vector<std::string> lines =
        read(workbench::data_sets_workbook(kSets, "Data sets").bytes, "xlsx", ".xlsx");
    ASSERT_EQ(lines.size(), 8u);  // the sheet's name, the header, six rows
    EXPECT_EQ(lines[0], "sheet:Data sets");
    const std::vector<std::string> header = cells_of(lines[1]);
    ASSERT_EQ(header.size(), kSets.size());
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 2; i < lines.size(); ++i) rows.push_back(cells_of(lines[i]));
    for (std::size_t i = 0; i < kSets.size(); ++i) {
        EXPECT_EQ(header[i], "s:" + escaped(kSets[i].name));
        // Python's repr is the shortest round-trip form too; the numbers are
        // compared as doubles.
        expect_same_figures(column_values(rows, i), kSets[i].values, kSets[i].name);
    }
}

TEST_F(ReadByPython, PythonsCsvModuleReadsBothForms) {
    for (const auto& [form, how] : {std::pair{workbench::CsvForm{}, "csv ,"},
                                    std::pair{workbench::CsvForm{';', ','}, "csv ';'"}}) {
        const std::vector<std::string> lines =
            read(workbench::data_sets_csv(kSets, form), how, ".csv");
        ASSERT_EQ(lines.size(), 7u) << how;
        const std::vector<std::string> header = cells_of(lines[0]);
        ASSERT_EQ(header.size(), kSets.size()) << how;
        for (std::size_t i = 0; i < kSets.size(); ++i)
            EXPECT_EQ(header[i], "s:" + escaped(kSets[i].name)) << how;
        const std::vector<std::string> second = cells_of(lines[1]);
        const std::string first_number = form.decimal == ',' ? "s:1,5" : "s:1.5";
        EXPECT_EQ(second, (std::vector<std::string>{first_number, "s:4", "s:7", "s:8", "s:10"}))
            << how;
        for (const std::string& line : lines) EXPECT_EQ(cells_of(line).size(), kSets.size()) << how;
        EXPECT_EQ(cells_of(lines[4])[0],
                  form.decimal == ',' ? "s:0,30000000000000004" : "s:0.30000000000000004");
    }
}

TEST(DataExports, TheWorkbenchWritesBothFilesAndSaysWhere) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& files = screen.platform().files;
    k.deg_parent.at(0).fields.veri.set_text("1.5 2");
    screen.add_row("b, c", "3");
    EXPECT_EQ(k.export_sets_csv(), StorageStatus::Done);
    EXPECT_EQ(*files.read_text("data_sets.csv"), "group_1,\"b, c\"\r\n1.5,3\r\n2,\r\n");
    EXPECT_EQ(k.kayitadi.text(),
              "SAVED: the data sets as data_sets.csv, which a spreadsheet program opens. It is in "
              "this app's own folder on this device:\n/data/hypotest");

    k.dad = "s1";  // the save name names the export too
    EXPECT_EQ(k.export_sets_xlsx(), StorageStatus::Done);
    const std::optional<std::string> bytes = files.read_text("s1.xlsx");
    ASSERT_TRUE(bytes);
    const workbench::FileColumn column = workbench::read_file_column(
        *bytes, "b, c", platform::NumberCulture::invariant(), 1'000'000);
    EXPECT_EQ(column.problem, "");
    EXPECT_EQ(column.values, "3");
    EXPECT_EQ(k.kayitadi.text(),
              "SAVED: the data sets as s1.xlsx, which a spreadsheet program opens. It is in this "
              "app's own folder on this device:\n/data/hypotest");
    // The sheet of the rows' numbers stays as it was.
    EXPECT_EQ(files.read_text("mySheet.csv"), std::nullopt);
}

TEST(DataExports, TheCultureFormIsOfferedAndTakenOnADecimalCommaDevice) {
    WorkbenchScreen german("de-DE");
    auto& k = german.kod();
    EXPECT_TRUE(k.csv_culture_choice.is_shown());
    EXPECT_FALSE(WorkbenchScreen("en-US").kod().csv_culture_choice.is_shown());
    k.deg_parent.at(0).fields.veri.set_text("1.5 2");
    EXPECT_EQ(k.export_sets_csv(), StorageStatus::Done);  // the standard form unless asked
    EXPECT_EQ(*german.platform().files.read_text("data_sets.csv"), "group_1\r\n1.5\r\n2\r\n");
    k.csv_in_culture.set_on(true);
    EXPECT_EQ(k.export_sets_csv(), StorageStatus::Done);
    EXPECT_EQ(*german.platform().files.read_text("data_sets.csv"), "group_1\r\n1,5\r\n2\r\n");
}

TEST(DataExports, RefusalsWriteNothingAndSayWhy) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& files = screen.platform().files;
    k.otoac2dialog();  // an empty workbench
    for (auto export_sets : {&workbench::kod::export_sets_xlsx, &workbench::kod::export_sets_csv}) {
        EXPECT_EQ((k.*export_sets)(), StorageStatus::NothingToSave);
        EXPECT_EQ(k.kayitadi.text(),
                  "NOT SAVED: there are no data sets to export; add a row first.");
    }
    screen.add_row("a", "1");
    k.dad = "../up";
    EXPECT_EQ(k.export_sets_xlsx(), StorageStatus::NameRefused);
    EXPECT_TRUE(k.kayitadi.text().starts_with("NOT SAVED: the name cannot be a file name ("));
    k.dad = "MYSHEET";  // the sheet of the rows' numbers, letter case aside
    EXPECT_EQ(k.export_sets_csv(), StorageStatus::NameRefused);
    EXPECT_EQ(k.kayitadi.text(),
              "NOT SAVED: mySheet.csv is the sheet of the rows' numbers; give the export another "
              "name.");
    EXPECT_EQ(k.export_sets_xlsx(), StorageStatus::Done);  // MYSHEET.xlsx is no file of its own
    const std::optional<std::string> before = files.read_text("MYSHEET.xlsx");
    k.deg_parent.at(0).fields.veri.set_text("2");
    files.fail_after_writes(0);
    EXPECT_EQ(k.export_sets_xlsx(), StorageStatus::WriteFailed);
    EXPECT_EQ(k.kayitadi.text(), "NOT SAVED: could not write MYSHEET.xlsx");
    files.stop_failing();
    EXPECT_EQ(files.read_text("MYSHEET.xlsx"), before);  // the earlier export stays whole
    EXPECT_EQ(files.list_names(), std::vector<std::string>{"MYSHEET.xlsx"});
}

}  // namespace
