/*
 * Checks how comma-separated text becomes a grid, how the grid is written out as text, and when a
 * lack of memory stops either step. Some tests pass text straight to the static parser; others set
 * a resource name on a reader, call `setup()` and look at the grid and the log it leaves. The
 * expected counts include one column past the widest line and one line past the last, both holding
 * only absent cells. An empty field and an absent cell are kept apart throughout. Log entries are
 * counted as well as read, so an extra message also fails a test.
 */
#include "guide/csv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_services.h"

namespace {

using guide::csv;
using guide::Grid;
using Cell = std::optional<std::string>;
using Cells = std::vector<std::vector<Cell>>;  // [column][line]
constexpr std::nullopt_t absent = std::nullopt;

// Every cell of a small grid, absent ones included.
Cells cells_of(const Grid& grid) {
    // Every cell starts absent, so only those the grid reports are filled in below.
    Cells cells(grid.column_count(), std::vector<Cell>(grid.line_count()));
    for (std::size_t x = 0; x < grid.column_count(); ++x) {
        for (std::size_t y = 0; y < grid.line_count(); ++y) {
            // The test is for presence, not content: an empty field is stored as an empty string
            // and stays distinct from an absent cell.
            if (auto cell = grid.cell(x, y)) cells[x][y] = std::string(*cell);
        }
    }
    return cells;
}

// The outer lists of `expected` are columns, so "a,b\nc" has "a" and "c" together in its first
// list.
struct GridCase {
    const char* what;
    std::string text;
    Cells expected;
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
        EXPECT_EQ(cells_of(grid), c.expected) << c.what;
        // The size the grid predicts has to equal the text `DisplayGrid` really writes, since the
        // prediction is what gets compared with free memory.
        EXPECT_EQ(grid.displayed_bytes(), c.displayed.size()) << c.what;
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
    // The final line feed opens a third, empty line, and the extra absent line makes four.
    EXPECT_EQ(reader.line_count(), 4u);
    EXPECT_EQ(reader.grid.cell(1, 1), "12.706");

    csv missing(p.context());
    missing.csvFile = "tables/none.csv";
    missing.setup();
    EXPECT_EQ(missing.grid, csv::getCSVGrid("")) << "an absent resource reads as the empty text";
    EXPECT_EQ(p.log.lines().size(), 1u);
}

std::string repeated(char c, std::size_t times) {
    return std::string(times, c);
}

struct SizeCase {
    const char* what;
    std::string text;
    // Both counts include the extra absent column and line: 20,000 commas part 20,001 fields,
    // giving 20,002 columns.
    std::size_t columns, lines;
    // Each written line pads to the full width with commas and ends in a line feed, so lines of
    // empty fields take `columns` bytes each: 20,001 lines of 20,002 bytes in the first case.
    std::uintmax_t displayed;
};

// A grid holds its text and where each field starts, not a cell for every
// column of every line: a short text of many lines and one long line (the
// grid's width times its lines is 400 million cells) costs what the text
// does, a few bytes for each of its bytes.
TEST(CsvGrid, MemoryFollowsTheTextNotItsWidthTimesItsLines) {
    const std::vector<SizeCase> cases = {
        {"a line of 20,000 commas, then 20,000 line feeds",
         repeated(',', 20000) + repeated('\n', 20000), 20002, 20002, 20001ull * 20002},
        {"20,000 line feeds, then a line of 20,000 commas",
         repeated('\n', 20000) + repeated(',', 20000), 20002, 20002, 20001ull * 20002},
        {"nothing but line feeds", repeated('\n', 100000), 2, 100002, 100001ull * 2},
        {"nothing but commas", repeated(',', 100000), 100002, 2, 100002},
        {"one field of 100,000 bytes", repeated('x', 100000), 2, 2, 100002},
        {"200 lines of 200 fields",
         [] {
             std::string text;
             // The line feed goes only between lines; one after the last would add a 201st line.
             for (int line = 0; line < 200; ++line)
                 text += repeated(',', 199) + (line < 199 ? "\n" : "");
             return text;
         }(),
         201, 201, 200ull * 201},
    };
    for (const SizeCase& c : cases) {
        const Grid grid = csv::getCSVGrid(c.text);
        EXPECT_EQ(grid.column_count(), c.columns) << c.what;
        EXPECT_EQ(grid.line_count(), c.lines) << c.what;
        EXPECT_EQ(grid.displayed_bytes(), c.displayed) << c.what;
        // The next three checks pin the edges: the extra column and extra line are absent, while
        // the last real line has a first field even when that field is empty.
        EXPECT_FALSE(grid.cell(c.columns - 1, 0)) << c.what;
        EXPECT_FALSE(grid.cell(0, c.lines - 1)) << c.what;
        EXPECT_TRUE(grid.cell(0, c.lines - 2)) << c.what;
        EXPECT_LE(grid.held_bytes(), Grid::most_held_bytes(c.text.size())) << c.what;
        // Holds the bound itself to 17 bytes for each byte of text plus a constant, so it cannot
        // be loosened until the check above means nothing.
        EXPECT_LE(Grid::most_held_bytes(c.text.size()), 17 * c.text.size() + 256) << c.what;
    }
    // Relies on the comma line being the first case; reordering the table would break the figures
    // below.
    const Grid wide = csv::getCSVGrid(cases[0].text);
    EXPECT_EQ(wide.fields_in(0), 20001u);
    EXPECT_EQ(wide.fields_in(1), 1u);
    EXPECT_EQ(wide.cell(20000, 0), "");
    EXPECT_FALSE(wide.cell(1, 1));
}

// The resources' reads, counted.
class CountedResources : public platform::MemoryResources {
  public:
    std::optional<std::string> read(std::string_view name) const override {
        ++reads;
        return MemoryResources::read(name);
    }
    // Mutable because `read` is const in the base class and still has to count.
    mutable int reads = 0;
};

// The device's free memory is weighed against what a grid file can cost
// before the file is read, and against the grid's text before it is made.
TEST(CsvGrid, AFileTheDeviceHasNoMemoryForIsNeverRead) {
    platform::MemoryPlatform p;
    CountedResources resources;
    resources.put("big.csv", repeated(',', 1 << 20));
    platform::ScreenContext context = p.context_with({.resources = &resources});
    p.system.memory_available = std::uint64_t{8} << 20;

    csv refused(context);
    refused.csvFile = "big.csv";
    refused.setup();
    EXPECT_EQ(resources.reads, 0);
    EXPECT_EQ(refused.grid, Grid()) << "the empty text's grid, as for an absent file";
    ASSERT_EQ(p.log.lines().size(), 1u);
    EXPECT_EQ(p.log.lines()[0],
              "'big.csv' (1.0 MiB) would need about 17 MiB of memory, more than the 8.0 MiB free");

    // The same context is used again, so the new figure counts only because free memory is looked
    // up at each setup; 32 MiB now covers the 17 MiB estimate.
    p.system.memory_available = std::uint64_t{32} << 20;
    csv read(context);
    read.csvFile = "big.csv";
    read.setup();
    EXPECT_EQ(resources.reads, 1);
    EXPECT_EQ(read.column_count(), (std::size_t{1} << 20) + 2);

    // 2,000 commas and 2,000 line feeds: a grid of 8 KB read, a text of
    // 2001 lines of 2002 bytes not made.
    resources.put("square.csv", repeated(',', 2000) + repeated('\n', 2000));
    // 1 MiB is enough to read the 4,000-byte file, whose bound is at most 17 * 4,000 + 256 =
    // 68,256 bytes, but not for its written text of 2,001 * 2,002 = 4,006,002 bytes.
    p.system.memory_available = std::uint64_t{1} << 20;
    csv square(context);
    square.csvFile = "square.csv";
    square.setup();
    EXPECT_EQ(square.line_count(), 2002u);
    square.display_own_grid();
    EXPECT_EQ(square.grid_text_of_own(), "");
    // One entry is the refusal of big.csv and two come from square.csv; the successful read
    // between them logs nothing.
    ASSERT_EQ(p.log.lines().size(), 3u);
    EXPECT_EQ(p.log.lines()[1],
              "the grid of 'square.csv' is not written out: its text would take 3.8 MiB of "
              "memory, and 1.0 MiB is free");
    // With no figure for free memory there is nothing to weigh against, and the same grid's text
    // is made in full.
    p.system.memory_available.reset();
    EXPECT_EQ(square.grid_text_of_own().size(), 2001u * 2002);
}

}  // namespace
