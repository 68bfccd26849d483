#include "workbench/statistics_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/number_culture.h"
#include "workbench/file_columns.h"

namespace {

using workbench::StatisticsFormat;

// The fixtures were written by R's haven (tests/data/statistics_files/
// make-fixtures.R), not by this reader's side of the library.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(HYPOTEST_TEST_DATA_DIR) + "/statistics_files/" + name,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr std::size_t kCells = 1'000'000;

// What make-fixtures.R wrote: score with NA (and, for SPSS, -99 declared
// user-missing), group coded 1/2 with the labels "control" and "treated".
TEST(StatisticsFile, ReadsWhatOtherProgramsWrote) {
    struct Case {
        const char* file;
        StatisticsFormat format;
        std::vector<std::optional<double>> score;
        bool labelled_group;
    };
    const std::vector<std::optional<double>> spss = {12.5, 14, std::nullopt, 9.25, 11,
                                                     std::nullopt, 13.75};
    const std::vector<std::optional<double>> other = {12.5, 14, std::nullopt, 9.25, 11, 8, 13.75};
    const Case cases[] = {
        {"scores.sav", StatisticsFormat::Spss, spss, true},
        {"scores.zsav", StatisticsFormat::Spss, spss, true},
        {"scores.dta", StatisticsFormat::Stata, other, true},
        {"scores_v8.dta", StatisticsFormat::Stata, other, true},
        {"scores.sas7bdat", StatisticsFormat::Sas, other, false},
    };
    for (const Case& c : cases) {
        const std::string bytes = fixture(c.file);
        ASSERT_EQ(workbench::statistics_format_of(bytes), c.format) << c.file;
        const workbench::ImportedTable table = workbench::read_statistics_file(bytes, c.format, kCells);
        ASSERT_TRUE(table.problem.empty()) << c.file << ": " << table.problem;
        ASSERT_GE(table.columns.size(), 1u) << c.file;
        EXPECT_EQ(table.columns[0].name, "score") << c.file;
        EXPECT_EQ(table.columns[0].values, c.score) << c.file;
        if (!c.labelled_group) continue;
        ASSERT_GE(table.columns.size(), 2u) << c.file;
        const std::vector<std::pair<double, std::string>> labels = {{1, "control"}, {2, "treated"}};
        EXPECT_EQ(table.columns[1].value_labels, labels) << c.file;
    }
    const workbench::ImportedTable spss_table =
        workbench::read_statistics_file(fixture("scores.sav"), StatisticsFormat::Spss, kCells);
    EXPECT_EQ(spss_table.columns[0].label, "Test score");
    ASSERT_EQ(spss_table.columns.size(), 3u);
    EXPECT_FALSE(spss_table.columns[2].numeric);
    EXPECT_EQ(spss_table.columns[2].texts.front(), "a");
}

TEST(StatisticsFile, RefusesWhatItCannotReadAndSaysWhy) {
    const std::string sav = fixture("scores.sav");
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t cells;
        std::string_view problem;
    };
    const Case cases[] = {
        {"cut short", sav.substr(0, 300), kCells, "the file cannot be read"},
        {"only the magic", "$FL2", kCells, "the file cannot be read"},
        {"more cells than allowed", sav, 10, "more than can be read"},
        {"empty", "", kCells, "the file cannot be read"},
    };
    for (const Case& c : cases) {
        const workbench::ImportedTable table =
            workbench::read_statistics_file(c.bytes, StatisticsFormat::Spss, c.cells);
        EXPECT_TRUE(table.columns.empty()) << c.what;
        EXPECT_NE(table.problem.find(c.problem), std::string::npos) << c.what << ": " << table.problem;
    }
    EXPECT_FALSE(workbench::statistics_format_of("score;group\n1;2\n"));
}

// An old Stata file whose value-label name fills its whole width, with no
// end mark after it (found by fuzzing; the library hands the name over as
// it stands in the file): the name is read to its width, never past it.
// Releases before 110 keep 9 bytes a name, later ones 33.
TEST(StatisticsFile, ReadsALabelNameToItsWidthOnly) {
    for (const char* file : {"label_name_without_end.dta", "label_name_release_108.dta"}) {
        const workbench::ImportedTable table =
            workbench::read_statistics_file(fixture(file), StatisticsFormat::Stata, kCells);
        EXPECT_TRUE(table.columns.empty() != table.problem.empty()) << file;
    }
}

// One column as a data set, by header or number, whatever wrote the file.
TEST(FileColumns, TakesAColumnByNameOrNumber) {
    const platform::NumberCulture& culture = platform::NumberCulture::invariant();
    struct Case {
        std::string bytes;
        std::string_view which;
        std::string_view header;
        std::string_view values;
        std::size_t missing;
    };
    const Case cases[] = {
        {fixture("scores.sav"), "score", "score",
         "12.5 14 999999999999 9.25 11 999999999999 13.75", 2},
        {fixture("scores.dta"), "2", "group", "1 2 1 2 2 1 1", 0},
        // A German spreadsheet's export: semicolons, decimal commas, a
        // byte-order mark and CR LF line ends.
        {"\xEF\xBB\xBFscore;group\r\n12,5;1\r\n14;2\r\n9,25;1\r\n", "score", "score", "12.5 14 9.25",
         0},
        {"a,b\n1,2\n3,4\n", "2", "b", "2 4", 0},
        // A blank cell or "NA" keeps its place as a missing value, so that
        // the column beside it stays paired; blanks after the last value
        // are no cells at all.
        {"a,b\n1,2\n,3\n4,NA\n5,6\n,\n", "a", "a", "1 999999999999 4 5", 1},
        {"a,b\n1,2\n,3\n4,NA\n5,6\n,\n", "b", "b", "2 3 999999999999 6", 1},
    };
    for (const Case& c : cases) {
        const workbench::FileColumn column = workbench::read_file_column(c.bytes, c.which, culture, kCells);
        ASSERT_TRUE(column.problem.empty()) << c.which << ": " << column.problem;
        EXPECT_EQ(column.header, c.header);
        EXPECT_EQ(column.values, c.values);
        EXPECT_EQ(column.missing, c.missing);
    }
}

TEST(FileColumns, NamesWhatIsMissing) {
    const platform::NumberCulture& culture = platform::NumberCulture::invariant();
    EXPECT_EQ(workbench::read_file_column(fixture("scores.sav"), "weight", culture, kCells).problem,
              "there is no column 'weight' (columns: score, group, name)");
    EXPECT_EQ(workbench::read_file_column(fixture("scores.sav"), "name", culture, kCells).problem,
              "the variable 'name' holds text, not numbers");
    EXPECT_EQ(workbench::read_file_column("a,b\n1,2\n", "3", culture, kCells).problem,
              "there is no column '3' (columns: a, b)");
    EXPECT_EQ(workbench::read_file_column("PK\x03\x04rest", "1", culture, kCells).problem,
              "the file is no readable zip archive (cut short or damaged)");
}

}  // namespace
