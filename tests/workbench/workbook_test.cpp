/*
 * Feeds workbook files, read whole into memory, to the workbook reader and checks both outcomes.
 * One test picks single columns and compares header, joined values and missing count; the other
 * expects a problem text and, for the damaged or oversized archives, no sheets. Both are tables of
 * cases run in a loop, so a new fixture usually needs just a new row.
 */
#include "workbench/workbook.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/number_culture.h"
#include "workbench/file_columns.h"

namespace {

// Written by openpyxl and odfpy (tests/data/workbooks/make-fixtures.py): a
// header row, numbers, empty cells, "NA", texts, and a formula whose value
// the file caches (6); the hostile archives are built around them there.
std::string workbook(const std::string& name) {
    // Binary mode keeps the zip bytes from being translated on Windows. A fixture that can't be
    // opened gives an empty string here, so it shows up later as a failed expectation.
    std::ifstream in(std::string(HYPOTEST_TEST_DATA_DIR) + "/workbooks/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Workbook, ColumnsReadAsTheyWereWritten) {
    struct Case {
        const char* file;
        std::string_view which, header, values;
        std::size_t missing;
    };
    // A column is chosen by header or by number, optionally after a sheet name or number and '#':
    // "Second#x" and "2#1" both reach x. Each missing cell holds its place as 999999999999, so two
    // of them go with a missing count of 2.
    const Case cases[] = {
        {"scores.xlsx", "score", "score", "12.5 14 999999999999 999999999999 9.25 11", 2},
        {"scores.xlsx", "group", "group", "1 2 1 2 1 2 6", 0},
        {"scores.xlsx", "3", "note",
         "ok 999999999999 absent 999999999999 999999999999 two_words", 3},
        {"scores.xlsx", "Second#x", "x", "3.5", 0},
        {"scores.xlsx", "2#1", "x", "3.5", 0},
        {"shared_strings.xlsx", "group", "group", "1 2 1 2 1 2 6", 0},
        {"scores.ods", "score", "score", "12.5 14 999999999999 999999999999 9.25 11", 2},
        {"scores.ods", "Scores#group", "group", "1 2 1 2 1 2 6", 0},
    };
    for (const Case& c : cases) {
        const workbench::FileColumn column = workbench::read_file_column(
            workbook(c.file), c.which, platform::NumberCulture::invariant(), 1'000'000);
        // Stops the whole test at the first unreadable column, since the comparisons below would
        // then mean little.
        ASSERT_EQ(column.problem, "") << c.file << " " << c.which;
        EXPECT_EQ(column.header, c.header) << c.file << " " << c.which;
        EXPECT_EQ(column.values, c.values) << c.file << " " << c.which;
        EXPECT_EQ(column.missing, c.missing) << c.file << " " << c.which;
    }
}

TEST(Workbook, HostileFilesGetAReasonAndNothingElse) {
    workbench::WorkbookLimits small;
    // 1 << 20 is 1048576 bytes, the 1 MiB named in the expected message.
    small.max_unpacked = std::size_t{1} << 20;
    struct Case {
        const char* file;
        workbench::WorkbookLimits limits;
        std::string_view problem;
    };
    const Case cases[] = {
        {"bomb.xlsx", small, "the workbook unpacks to more than 1 MiB"},
        {"encrypted.xlsx", {}, "encrypted"},
        {"wide.ods", {}, "a sheet is wider than 16384 columns"},
        {"truncated.xlsx", {}, "the file is no readable zip archive (cut short or damaged)"},
        // Found by fuzzing: a part after the first sheet is damaged; the
        // sheets read before it are dropped too.
        {"damaged_part.xlsx", {}, "damaged"},
    };
    for (const Case& c : cases) {
        const workbench::Workbook book = workbench::read_workbook(workbook(c.file), c.limits);
        EXPECT_TRUE(book.sheets.empty()) << c.file;
        // Searches for a substring, so a case may give just a fragment such as "encrypted".
        EXPECT_NE(book.problem.find(c.problem), std::string::npos) << c.file << ": " << book.problem;
    }
    workbench::WorkbookLimits few;
    few.max_cells = 5;
    EXPECT_EQ(workbench::read_workbook(workbook("scores.xlsx"), few).problem,
              "the workbook holds more than 5 cells");
    EXPECT_EQ(workbench::read_file_column(workbook("scores.xlsx"), "Third#1",
                                          platform::NumberCulture::invariant(), 100)
                  .problem,
              "there is no sheet 'Third' (sheets: Scores, Second)");
}

}  // namespace
