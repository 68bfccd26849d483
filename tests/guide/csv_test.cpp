/*
 * Checks how comma-separated text becomes a grid of optional cells, and how a screen loads such
 * text from a resource. Each case passes its text to getCSVGrid, then hands the same grid to
 * DisplayGrid and compares the log entry. The screen needs its order kept: csvFile is set before
 * setup, and the grid and its counts are read afterwards.
 */
#include "guide/csv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/memory_services.h"

namespace {

using guide::csv;
using guide::Grid;
using Cell = std::optional<std::string>;
constexpr std::nullopt_t absent = std::nullopt;

struct GridCase {
    const char* what;
    std::string text;
    // One spare column and one spare line of absent cells close the grid: two lines of at most two
    // fields give 3 by 3.
    Grid expected;  // [column][line]
    // The spare line is not printed, and an absent cell prints like an empty one, so only the grid
    // comparison tells them apart.
    std::string displayed;
};

TEST(CsvGrid, CellsByColumnAndLineWithAbsentOnesApart) {
    const std::vector<GridCase> cases = {
        {"two lines of two and one fields",
         "a,b\nc",
         {{Cell("a"), Cell("c"), absent}, {Cell("b"), absent, absent}, {absent, absent, absent}},
         "a,b,\nc,,\n"},
        {"a final line feed makes one more line, an empty field",
         "a,b\n",
         {{Cell("a"), Cell(""), absent}, {Cell("b"), absent, absent}, {absent, absent, absent}},
         "a,b,\n,,\n"},
        {"the empty text is one empty line", "", {{Cell(""), absent}, {absent, absent}}, ",\n"},
        {"a carriage return stays in the last field",
         "a,b\r\nc\r",
         {{Cell("a"), Cell("c\r"), absent},
          {Cell("b\r"), absent, absent},
          {absent, absent, absent}},
         "a,b\r,\nc\r,,\n"},
        {"no trimming and no quoting",
         " \"x,y\" ,",
         {{Cell(" \"x"), absent}, {Cell("y\" "), absent}, {Cell(""), absent}, {absent, absent}},
         " \"x,y\" ,,\n"},
    };
    for (const GridCase& c : cases) {
        Grid grid = csv::getCSVGrid(c.text);
        EXPECT_EQ(grid, c.expected) << c.what;
        platform::MemoryLog log;
        csv::DisplayGrid(grid, log);
        ASSERT_EQ(log.lines().size(), 1u) << "one entry for the whole grid";
        EXPECT_EQ(log.lines()[0], c.displayed) << c.what;
    }
}

TEST(CsvGrid, TheScreenReadsItsResourceWhenItOpens) {
    platform::MemoryPlatform p;
    p.resources.put("tables/t.csv", "df,0.05\n1,12.706\n");
    csv reader(p.context());
    reader.csvFile = "tables/t.csv";
    reader.setup();
    EXPECT_EQ(reader.column_count(), 3u);
    // Two lines with text, the empty one after the final line feed, and the spare one make 4.
    EXPECT_EQ(reader.line_count(), 4u);
    EXPECT_EQ(reader.grid[1][1], Cell("12.706"));

    csv missing(p.context());
    missing.csvFile = "tables/none.csv";
    missing.setup();
    EXPECT_EQ(missing.grid, csv::getCSVGrid("")) << "an absent resource reads as the empty text";
    EXPECT_EQ(p.log.lines().size(), 1u);
}

}  // namespace
