/*
 * Checks the path from the bytes of a spreadsheet or statistics file to data rows on the
 * workbench. The ImportContent tests call read_import_content directly and compare shown cells,
 * counts and the joined value text. The PreviewScreen tests send bytes through show_bytes, then
 * choose a sheet, change ticks and call take(), and look at the rows of the WorkbenchScreen that
 * the preview points to. A missing cell appears in two forms: a dash among the shown cells and
 * 999999999999 in the value text, so that it keeps its place in the list.
 */
#include "workbench/import_preview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/import_content.h"
#include "workbench/input_notes.h"
#include "workbench/kod.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::ImportContent;
using workbench::ImportPreview;
using workbench::PreviewColumn;
using workbench::UnreadCell;

// Written by R's haven and by openpyxl and odfpy (make-fixtures.R and
// make-fixtures.py beside them), not by the readers' side of the libraries.
std::string fixture(const std::string& path) {
    // Binary mode keeps the bytes of zipped and binary formats unchanged on every platform. A path
    // that does not open gives an empty string here, so a lost fixture shows up later as a refused
    // import, not at this line.
    std::ifstream in(std::string(HYPOTEST_TEST_DATA_DIR) + "/" + path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A German spreadsheet program's export: ';' between cells, decimal commas,
// a blank cell, "NA" and a stray text.
constexpr std::string_view kGermanSheet = "Messung;Wert\r\n1,5;2\r\n3;n/a?\r\n;4,25\r\nNA;7\r\n";

// The reference points into content, so content must outlive it; the callers keep it in a named
// local. The first column with the header wins.
const PreviewColumn& column_named(const ImportContent& content, std::size_t sheet,
                                  std::string_view header) {
    for (const PreviewColumn& column : content.sheets.at(sheet).columns)
        if (column.header == header) return column;
    // Thrown rather than returned as null, so GoogleTest reports the missing header as a failure
    // of the calling test and no caller has to check.
    throw std::runtime_error("no column " + std::string(header));
}

// For each case, numbers + missing + not_read is the number of pieces in values. The note column
// has 0 + 3 + 3 = 6 pieces. Columns of one sheet can differ in length: in scores.xlsx, score gives
// six pieces and group seven. A text with a blank goes into values as two_words, because a blank
// separates the pieces there.
TEST(ImportContent, ColumnsOfEachFormat) {
    struct Case {
        std::string file;
        std::size_t sheet;
        std::string header, label;
        std::vector<std::string> first_cells;
        std::size_t numbers, missing, not_read;
        std::string values;
    };
    const std::string m = "\u2014";  // a missing cell as shown
    const Case cases[] = {
        // -99 is declared user-missing, the third case system-missing.
        {"statistics_files/scores.sav", 0, "score", "Test score",
         {"12.5", "14", m, "9.25", "11"}, 5, 2, 0,
         "12.5 14 999999999999 9.25 11 999999999999 13.75"},
        {"statistics_files/scores.sav", 0, "group", "",
         {"1 (control)", "2 (treated)", "1 (control)", "2 (treated)", "2 (treated)"}, 7, 0, 0,
         "1 2 1 2 2 1 1"},
        {"statistics_files/scores.sav", 0, "name", "", {"a", "b", "c", "d", "e"}, 0, 0, 7,
         "a b c d e f g"},
        {"statistics_files/scores.dta", 0, "score", "", {"12.5", "14", m, "9.25", "11"}, 6, 1, 0,
         "12.5 14 999999999999 9.25 11 8 13.75"},
        {"statistics_files/scores.sas7bdat", 0, "score", "", {"12.5", "14", m, "9.25", "11"}, 6,
         1, 0, "12.5 14 999999999999 9.25 11 8 13.75"},
        // An empty cell and "NA" are missing; the formula's cached value counts.
        {"workbooks/scores.xlsx", 0, "score", "", {"12.5", "14", m, m, "9.25"}, 4, 2, 0,
         "12.5 14 999999999999 999999999999 9.25 11"},
        {"workbooks/scores.xlsx", 0, "group", "", {"1", "2", "1", "2", "1"}, 7, 0, 0,
         "1 2 1 2 1 2 6"},
        {"workbooks/scores.xlsx", 0, "note", "", {"ok", m, "absent", m, m}, 0, 3, 3,
         "ok 999999999999 absent 999999999999 999999999999 two_words"},
        {"workbooks/scores.xlsx", 1, "x", "", {"3.5"}, 1, 0, 0, "3.5"},
        {"workbooks/scores.ods", 0, "score", "", {"12.5", "14", m, m, "9.25"}, 4, 2, 0,
         "12.5 14 999999999999 999999999999 9.25 11"},
    };
    for (const Case& c : cases) {
        const ImportContent content =
            workbench::read_import_content(fixture(c.file), platform::NumberCulture::invariant());
        // ASSERT leaves the whole test at the first refused file, so the cases after it are not
        // run; without it column_named would look for a column in content that was not read.
        ASSERT_EQ(content.problem, "") << c.file;
        const PreviewColumn& column = column_named(content, c.sheet, c.header);
        EXPECT_EQ(column.label, c.label) << c.file << " " << c.header;
        EXPECT_EQ(column.first_cells, c.first_cells) << c.file << " " << c.header;
        EXPECT_EQ(column.numbers, c.numbers) << c.file << " " << c.header;
        EXPECT_EQ(column.missing, c.missing) << c.file << " " << c.header;
        // The count covers the column's unread cells in full, while the not_read list keeps only
        // the first few texts, three of seven for name in scores.sav.
        EXPECT_EQ(column.not_read_count, c.not_read) << c.file << " " << c.header;
        EXPECT_EQ(column.values, c.values) << c.file << " " << c.header;
        // The preview's counts are the ones the row's note will give.
        const workbench::NumberList list = workbench::scan_number_list(column.values);
        EXPECT_EQ(list.values.size(), c.numbers) << c.file << " " << c.header;
        // The scan counts an unread piece as missing too, so the unread ones are taken off before
        // comparing. For the note column list.missing is 6 and list.unread 3, which leaves the 3
        // blank cells.
        EXPECT_EQ(list.missing - list.unread, c.missing) << c.file << " " << c.header;
        EXPECT_EQ(list.unread, c.not_read) << c.file << " " << c.header;
    }
}

TEST(ImportContent, SheetsLabelsAndTextCells) {
    const ImportContent book =
        workbench::read_import_content(fixture("workbooks/scores.xlsx"),
                                       platform::NumberCulture::invariant());
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[0].name, "Scores");
    EXPECT_EQ(book.sheets[1].name, "Second");
    // Rows as the spreadsheet numbers them, its header in row 1.
    const PreviewColumn& note = column_named(book, 0, "note");
    // The column holds ok, blank, absent, blank, blank, two words in rows 2 to 7, so blank cells
    // advance the row number without being listed. The text keeps its blank here, unlike in the
    // value list.
    EXPECT_EQ(note.not_read, (std::vector<UnreadCell>{{2, "ok"}, {4, "absent"}, {7, "two words"}}));
    // The third column, index 2, named by the letter a spreadsheet shows above it.
    EXPECT_EQ(note.place, "C");

    const ImportContent spss = workbench::read_import_content(
        fixture("statistics_files/scores.sav"), platform::NumberCulture::invariant());
    const PreviewColumn& group = column_named(spss, 0, "group");
    // The codes are written as "1" and "2", without decimals, the same form that the shown cells
    // use in "1 (control)".
    EXPECT_EQ(group.value_labels,
              (std::vector<std::pair<std::string, std::string>>{{"1", "control"},
                                                                 {"2", "treated"}}));
    // Cases from 1; the first three texts kept, the others counted.
    EXPECT_EQ(column_named(spss, 0, "name").not_read,
              (std::vector<UnreadCell>{{1, "a"}, {2, "b"}, {3, "c"}}));

    // The German export: its decimal commas told from its cells.
    const ImportContent german =
        workbench::read_import_content(kGermanSheet, platform::NumberCulture::invariant());
    // The culture passed in writes decimals with a point, so the comma in 1,5 and 4,25 can only be
    // recognised from the sheet itself.
    ASSERT_EQ(german.problem, "");
    ASSERT_EQ(german.sheets.size(), 1u);
    // The decimals come out with a point, as the number list needs them. The blank cell and NA
    // both become the missing marker, which keeps the four rows aligned with the other column.
    EXPECT_EQ(column_named(german, 0, "Messung").values, "1.5 3 999999999999 999999999999");
    const PreviewColumn& wert = column_named(german, 0, "Wert");
    // An unread text stays in its place in the list instead of being dropped, so later values do
    // not move up a row.
    EXPECT_EQ(wert.values, "2 n/a? 4.25 7");
    EXPECT_EQ(wert.not_read, (std::vector<UnreadCell>{{3, "n/a?"}}));
}

// A long text cell is shown cut after 40 characters, never inside one,
// and goes into the list whole.
TEST(ImportContent, LongCellsAreShownShort) {
    // The 40th character is the first é, which takes two bytes in UTF-8. A cut after 40 bytes
    // would split it, whereas a cut after 40 characters keeps it and drops "étail".
    const std::string long_text = std::string(39, 'x') + "\u00e9\u00e9tail";
    const ImportContent content = workbench::read_import_content(
        "a,b\n1," + long_text + "\n2,3\n", platform::NumberCulture::invariant());
    ASSERT_EQ(content.problem, "");
    const PreviewColumn& b = column_named(content, 0, "b");
    const std::string shown = std::string(39, 'x') + "\u00e9\u2026";
    EXPECT_EQ(b.first_cells, (std::vector<std::string>{shown, "3"}));
    // The list of unread cells uses the same shortened text as the first cells, but the value list
    // below must carry the original, or the import would lose part of the cell.
    EXPECT_EQ(b.not_read, (std::vector<UnreadCell>{{2, shown}}));
    EXPECT_EQ(b.values, long_text + " 3");
}

// The letters have no zero digit, so this is not plain base 26. Indices 0 to 25 take one letter,
// the next 676 take two, and 26 + 676 = 702 is therefore the first with three.
TEST(ImportContent, ColumnLetters) {
    const std::pair<std::size_t, std::string_view> cases[] = {
        {0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [index, letters] : cases) EXPECT_EQ(workbench::column_letters(index), letters);
}

// A small workbench screen with the preview beside it.
class PreviewScreen : public ::testing::Test {
  protected:
    // The preview shares the platform context of the screen and is pointed at its Kod before any
    // test runs, since take() adds its rows there.
    PreviewScreen() : preview(screen.platform().context()) { preview.workbench = &screen.kod(); }

    // Copies the name and value text of each row, so a result kept from before an action can be
    // compared with one read after it.
    std::vector<std::pair<std::string, std::string>> rows() {
        std::vector<std::pair<std::string, std::string>> made;
        auto& container = screen.kod().deg_parent;
        for (std::size_t i = 0; i < container.size(); ++i)
            made.emplace_back(container.at(i).fields.ad.text(), container.at(i).fields.veri.text());
        return made;
    }
    std::vector<std::string> headings() {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < preview.columns.size(); ++i)
            shown.push_back(preview.columns.at(i).heading.text());
        return shown;
    }

    // Declared before preview because the preview is built from its context; members are destroyed
    // in reverse order, so the screen also outlives the preview that points into it.
    WorkbenchScreen screen;
    ImportPreview preview;
};

// Follows one import from show_bytes to take(), with a change of sheet and back in between. The
// rows are checked before and after take(), which shows that choosing and ticking alone leave the
// workbench untouched.
TEST_F(PreviewScreen, AWorkbooksSheetIsChosenAndItsColumnsTaken) {
    preview.show_bytes("scores.xlsx", fixture("workbooks/scores.xlsx"));
    EXPECT_TRUE(preview.panel.is_shown());
    EXPECT_TRUE(preview.sheet_choice.is_shown());
    EXPECT_EQ(preview.sheets.options(), (std::vector<std::string>{"Scores", "Second"}));
    EXPECT_EQ(headings(), (std::vector<std::string>{"score", "group", "note"}));
    // Columns with a number are ticked; the text column is not.
    EXPECT_TRUE(preview.columns.at(0).picked.is_on());
    EXPECT_FALSE(preview.columns.at(2).picked.is_on());
    EXPECT_EQ(preview.columns.at(0).counts.text(), "4 numbers; 2 missing");
    EXPECT_EQ(preview.columns.at(2).counts.text(),
              "0 numbers; 3 missing; not read: row 2: 'ok', row 4: 'absent', row 7: 'two words'");
    // Only the first five cells are shown; the sixth value, 11, is in the list but not here.
    EXPECT_EQ(preview.columns.at(0).first_rows.text(), "12.5\n14\n\u2014\n\u2014\n9.25");

    // The change of sheet is carried out by frame_end() this time and by a direct choose_sheet()
    // call on the way back, so both routes are covered.
    preview.sheets.select(1);
    preview.frame_end();
    EXPECT_EQ(headings(), (std::vector<std::string>{"x"}));
    EXPECT_EQ(preview.columns.at(0).counts.text(), "1 number");
    preview.sheets.select(0);
    preview.choose_sheet();
    // group holds numbers and note does not, so with group unticked only score remains to be
    // taken.
    preview.columns.at(1).picked.set_on(false);
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, std::string>>{{"group_1", ""}}));

    ASSERT_TRUE(preview.take());
    // The untouched first row gave way; the row's note counts the missing.
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, std::string>>{
                          {"score", "12.5 14 999999999999 999999999999 9.25 11"}}));
    EXPECT_EQ(workbench::number_list_summary(rows()[0].second), "4 numbers; 2 missing");
    EXPECT_EQ(screen.kod().import_note.text(), "Imported 1 data set from scores.xlsx.");
    // A successful take() closes the panel and drops its columns. A refused one leaves the panel
    // open, as the later test checks.
    EXPECT_FALSE(preview.panel.is_shown());
    EXPECT_EQ(preview.columns.size(), 0u);
}

TEST_F(PreviewScreen, SpssLabelsShowAndUserMissingCodesAreMissing) {
    preview.show_bytes("scores.sav", fixture("statistics_files/scores.sav"));
    EXPECT_FALSE(preview.sheet_choice.is_shown());
    ASSERT_EQ(headings(), (std::vector<std::string>{"score", "group", "name"}));
    EXPECT_EQ(preview.columns.at(0).label.text(), "Test score");
    EXPECT_EQ(preview.columns.at(1).value_labels.text(), "labels: 1 = control, 2 = treated");
    // Seven texts are unread and three are named, which leaves "and 4 more". With no missing cells
    // the missing part is left out of the sentence.
    EXPECT_EQ(preview.columns.at(2).counts.text(),
              "0 numbers; not read: row 1: 'a', row 2: 'b', row 3: 'c', and 4 more");
    EXPECT_FALSE(preview.columns.at(2).picked.is_on());
    ASSERT_TRUE(preview.take());
    // The rows receive the codes 1 and 2, not their labels, and the unticked name column is left
    // out. The sixth score is -99 in the file and arrives as the missing marker.
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, std::string>>{
                          {"score", "12.5 14 999999999999 9.25 11 999999999999 13.75"},
                          {"group", "1 2 1 2 2 1 1"}}));
    EXPECT_EQ(workbench::number_list_summary(rows()[0].second), "5 numbers; 2 missing");
}

TEST_F(PreviewScreen, RefusedFilesAndEmptyPicksLeaveTheRowsAlone) {
    // An untouched first row gives way to imported data, so it is filled here; any change to it
    // after a refusal then shows in the comparison with before.
    screen.kod().deg_parent.at(0).fields.veri.set_text("1 2 3");
    const auto before = rows();
    struct Case {
        std::string name, bytes, note;
    };
    // A note that ends in a colon and a blank is compared only up to there, because the reason
    // after it is left open. words.csv can be read but is refused as a whole, since none of its
    // columns holds a number. broken.sav is cut to its first 200 bytes.
    const Case cases[] = {
        {"truncated.xlsx", fixture("workbooks/truncated.xlsx"), "Could not read truncated.xlsx: "},
        {"encrypted.xlsx", fixture("workbooks/encrypted.xlsx"), "Could not read encrypted.xlsx: "},
        {"wide.ods", fixture("workbooks/wide.ods"), "Could not read wide.ods: "},
        {"empty.csv", "", "Could not read empty.csv: the file is empty"},
        {"words.csv", "a,b\nx,y\n", "Could not read words.csv: no column holds a number"},
        {"broken.sav", fixture("statistics_files/scores.sav").substr(0, 200),
         "Could not read broken.sav: "},
    };
    for (const Case& c : cases) {
        preview.show_bytes(c.name, c.bytes);
        // The panel stays open after a refusal so that the note can be read, but it has no columns
        // and take() returns false.
        EXPECT_TRUE(preview.panel.is_shown()) << c.name;
        EXPECT_TRUE(preview.note.text().starts_with(c.note))
            << c.name << ": " << preview.note.text();
        EXPECT_EQ(preview.columns.size(), 0u) << c.name;
        EXPECT_FALSE(preview.take()) << c.name;
        EXPECT_EQ(rows(), before) << c.name;
    }
    preview.unreadable("gone.csv");
    EXPECT_EQ(preview.note.text(), "Could not open gone.csv.");
    EXPECT_FALSE(preview.take());

    preview.show_bytes("sheet.csv", std::string(kGermanSheet));
    // The file itself is good here; only the empty choice makes take() fail. The panel stays open
    // for another try until cancel() closes it.
    for (std::size_t i = 0; i < preview.columns.size(); ++i)
        preview.columns.at(i).picked.set_on(false);
    EXPECT_FALSE(preview.take());
    EXPECT_EQ(preview.note.text(), "Tick at least one column to take.");
    EXPECT_TRUE(preview.panel.is_shown());
    preview.cancel();
    EXPECT_FALSE(preview.panel.is_shown());
    EXPECT_EQ(rows(), before);
}

TEST_F(PreviewScreen, WritesInTheScreensWords) {
    // The sentences are joined by @ and have no keys, so their order decides which is used where:
    // the singular count comes first, then the plural. {0} and {1} are places to fill.
    preview.give_words(
        "1 Zahl@{0} Zahlen@{0} fehlend@nicht gelesen: {0}@Zeile {0}: „{1}“@und {0} weitere@"
        "{0} konnte nicht gelesen werden: {1}@{0} ließ sich nicht öffnen.@Kreuzen Sie "
        "mindestens eine Spalte an.@Labels: {0}@Dieses Blatt enthält keine Spalten.");
    preview.show_bytes("messung.csv", std::string(kGermanSheet));
    // Wert holds 2, n/a?, 4,25 and 7, hence three numbers, and the unread cell stands in row 3
    // because the header is row 1.
    EXPECT_EQ(preview.columns.at(1).counts.text(), "3 Zahlen; nicht gelesen: Zeile 3: „n/a?“");
    // A cell's text that looks like a place of the sentence stays as it is.
    preview.show_bytes("klammern.csv", "a\n1\n{1}\n");
    EXPECT_EQ(preview.columns.at(0).counts.text(),
              "1 Zahl; nicht gelesen: Zeile 3: „{1}“");
    preview.show_bytes("leer.csv", "");
    // Only the sentence around the reason is translated; the reason comes from the reader and
    // stays in English.
    EXPECT_EQ(preview.note.text(), "leer.csv konnte nicht gelesen werden: the file is empty");
}

}  // namespace
