/*
 * Checks how the text of a sheet becomes data sets, first in the reader alone and then through the
 * workbench. read_sheet_columns turns text and a number culture into named columns, or into a
 * problem and no columns. import_sheet and paste_sets turn such columns into rows after those
 * already there, dropping unselected rows without values, and report the outcome in import_note.
 * When nothing can be imported, the existing rows stay.
 */
#include "workbench/sheet_import.h"

#include <gtest/gtest.h>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::SavedRow;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Reduces the columns to name and values pairs that compare with ==. It is meant for texts that
// can be read: a problem fails the test but does not stop it. The culture tag must be one for_tag
// knows, since its result is dereferenced unchecked.
Rows columns_of(std::string_view text, std::string_view culture = "en-US") {
    Rows rows;
    auto sheet = workbench::read_sheet_columns(text, *platform::NumberCulture::for_tag(culture));
    EXPECT_EQ(sheet.problem, "") << text;
    for (const SavedRow& row : sheet.columns) rows.emplace_back(row.name, row.values);
    return rows;
}

TEST(SheetImport, EachColumnBecomesADataSetInTheListForm) {
    const struct {
        const char* what;
        const char* text;
        const char* culture;
        Rows rows;
    } cases[] = {
        {"points, commas between cells",
         "before,after\n1.5,2\n3,4.25\n",
         "en-US",
         {{"before", "1.5 3"}, {"after", "2 4.25"}}},
        {"decimal commas, semicolons between cells",
         "a;b\r\n1,5;2\r\n3;4,25\r\n",
         "en-US",
         {{"a", "1.5 3"}, {"b", "2 4.25"}}},
        {"this app's own export in a decimal-comma culture",
         ",\"1,5\",,3\n,2,,",
         "tr-TR",
         {{"", "1.5 2"}, {"", "3"}}},
        {"thousands grouped, decimals after",
         "n\n\"1,234.5\"\n\"2,000\"\n",
         "en-US",
         {{"n", "1234.5 2000"}}},
        {"grouping the other way round",
         "n\t\n1.234,5\n2.000,25\n",
         "en-US",
         {{"n", "1234.5 2000.25"}}},
        {"tabs, a quoted header, a blank and a word",
         "\"x, cm\"\ty\n1\t\n2\tNA\n\t7\n",
         "en-US",
         {{"x, cm", "1 2"}, {"y", "NA 7"}}},
        {"no header line", "1;2\n3;4", "en-US", {{"", "1 3"}, {"", "2 4"}}},
        {"a byte-order mark and a lone column",
         "\xEF\xBB\xBFscore\n10\n11",
         "en-US",
         {{"score", "10 11"}}},
        {"an ambiguous comma goes by the device", "v\n\"1,500\"\n", "tr-TR", {{"v", "1.500"}}},
    };
    // Values come out with decimal points and single spaces, whatever the file used. In the app's
    // own export, the first and third of four columns are blank and vanish, leaving 1.5 2 and 3. A
    // quoted 1,500 could be grouped or decimal; under tr-TR the comma is decimal and gives 1.500.
    for (const auto& c : cases) EXPECT_EQ(columns_of(c.text, c.culture), c.rows) << c.what;
}

TEST(SheetImport, AFileThatCannotBeReadSaysWhy) {
    const struct {
        // A std::string, because one case contains a NUL: the explicit length 7 keeps that last
        // character, where a plain literal would end before it.
        std::string text;
        const char* problem;
    } cases[] = {
        {"", "the file is empty"},
        {" \n\r\n", "the file is empty"},
        {std::string("a,b\n1,\0", 7), "it is not a text file"},
        {"a,b\n\"1,2\n", "a quotation mark is never closed"},
        {"name,town\nAda,Leeds\n", "no column holds a number"},
        {"\"\"", "no column holds a number"},
    };
    for (const auto& c : cases) {
        auto sheet = workbench::read_sheet_columns(c.text, platform::NumberCulture::invariant());
        EXPECT_EQ(sheet.problem, c.problem) << c.text;
        EXPECT_TRUE(sheet.columns.empty()) << c.text;
    }
}

TEST(SheetImport, TheWorkbenchAddsOneRowPerColumn) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    screen.add_selected("kept", "9");
    screen.add_row("blank", " ");
    // The middle column has no header, so its row keeps the name it was made with, group_4, after
    // group_1, kept and blank. Its blank second cell is dropped, leaving the single value 5.
    ASSERT_TRUE(k.import_sheet("scores.csv", "before,,after\n1,5,2\n3,,4\n"));
    EXPECT_EQ(k.import_note.text(), "Imported 3 data sets from scores.csv.");
    // The empty first row and the blank one gave way; the selected row stayed.
    std::vector<std::string> texts;
    for (const platform::InputField* field : k.textler) texts.push_back(field->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"kept", "9", "before", "1 3", "group_4", "5",
                                               "after", "2 4"}));
    EXPECT_EQ(k.dsira, 5);  // three rows made by the add-row operation, then one more
    EXPECT_EQ(k.deg_parent.at(2).toggle.summary.text(), "1 number");

    EXPECT_FALSE(k.import_sheet("notes.csv", "just words"));
    EXPECT_EQ(k.import_note.text(), "Could not read notes.csv: no column holds a number.");
    // Still the four rows of the first import: a file that cannot be read neither adds nor removes
    // any.
    EXPECT_EQ(k.deg_parent.size(), 4u);
    k.import_unreadable("gone.csv");
    EXPECT_EQ(k.import_note.text(), "Could not open gone.csv.");
}

}  // namespace

namespace {

// Cells copied from a spreadsheet arrive as tab-separated lines: one data
// set per column, named from the header row.
TEST(SheetImport, APastedBlockBecomesOneRowPerColumn) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    // Tabs separate the cells, so the comma in 1,5 can be read as a decimal one and the value
    // becomes 1.5.
    screen.platform().system.clipboard = "before\tafter\r\n1,5\t2\r\n3\t4\r\n";
    screen.platform().settings.set_int("oku", 77);
    ASSERT_TRUE(k.paste_sets());
    EXPECT_EQ(k.import_note.text(), "Imported 2 data sets from the clipboard.");
    std::vector<std::string> texts;
    for (const platform::InputField* field : k.textler) texts.push_back(field->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"before", "1.5 3", "after", "2 4"}));

    // A blank cell keeps its place as a missing value, so that the pairs
    // stay together; a column of words alone is no data set.
    screen.platform().system.clipboard = "pre\tpost\tnote\n1\t2\tok\n\t4\tlate\n5\t6\t\n";
    ASSERT_TRUE(k.paste_sets());
    EXPECT_EQ(k.import_note.text(), "Imported 2 data sets from the clipboard.");
    // textler holds two fields per row, name then values: 4 and 5 belong to row 2, the first of
    // this paste, and 7 is the values field of row 3.
    EXPECT_EQ(k.textler.at(4)->text(), "pre");
    // The blank between 1 and 5 becomes 999999999999, which the summary counts as missing.
    // Dropping it, as import_sheet does, would pair the 5 with 4 instead of 6.
    EXPECT_EQ(k.textler.at(5)->text(), "1 999999999999 5");
    EXPECT_EQ(k.textler.at(7)->text(), "2 4 6");
    EXPECT_EQ(k.deg_parent.at(2).toggle.summary.text(), "2 numbers; 1 missing");

    screen.platform().system.clipboard = "  \n";
    EXPECT_FALSE(k.paste_sets());
    EXPECT_EQ(k.import_note.text(),
              "The clipboard holds no text to paste: copy the cells in the spreadsheet first.");
    // Two rows from each successful paste; the blank clipboard added none.
    EXPECT_EQ(k.deg_parent.size(), 4u);
}

}  // namespace
