// hypotest-cli export: the data sets of the command line, or saved ones,
// as a workbook or comma-separated text in the data folder.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "platform/number_culture.h"
#include "support/temp_folder.h"
#include "workbench/file_columns.h"

namespace {

using testing_support::TempFolder;

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// Gives each test a fresh temporary folder, which every command run by the test shares; that is
// how a set stored by one command can be opened by a later one.
class CliExport : public testing::Test {
  protected:
    TempFolder folder;

    // Takes the arguments by value because it adds the data folder to them. The views are made
    // only after both additions: a growing vector can move its strings and leave earlier views
    // dangling.
    CliResult run(std::vector<std::string> args) {
        args.push_back("--data-folder");
        args.push_back(folder.path().string());
        std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream out, err;
        const int status = cli::run_cli(views, out, err);
        return {status, out.str(), err.str()};
    }
};

TEST_F(CliExport, WritesTheFileItIsGivenAndSaysWhere) {
    // The name with a comma comes out quoted. 999999999999 is written as an empty cell that keeps
    // its row, so 2 stays in the third one; the shorter set is filled up with empty cells.
    CliResult csv = run({"export", "trial.csv", "a=1.5 999999999999 2", "b, c=3"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(folder.read("trial.csv"), "a,\"b, c\"\r\n1.5,3\r\n,\r\n2,\r\n");
    EXPECT_EQ(csv.err, "SAVED: " + (folder.path() / "trial.csv").string() + "\n");
    EXPECT_EQ(csv.out, "");

    // The argument is still typed with a point under de-DE; only the written file gets the comma.
    CliResult german = run({"export", "de.csv", "--culture", "de-DE", "--in-culture", "a=1.5 2"});
    ASSERT_EQ(german.status, 0) << german.err;
    EXPECT_EQ(folder.read("de.csv"), "a\r\n1,5\r\n2\r\n");

    // Saved data sets, then those of the command line.
    ASSERT_EQ(run({"save", "s1", "x=0.30000000000000004 7"}).status, 0);
    // The workbook is read back instead of compared byte by byte. 0.30000000000000004 needs all 17
    // digits, so any rounding on the way would show.
    CliResult book = run({"export", "s1.xlsx", "--open", "s1", "y=8"});
    ASSERT_EQ(book.status, 0) << book.err;
    const std::string bytes = folder.read("s1.xlsx");
    const workbench::FileColumn x =
        workbench::read_file_column(bytes, "x", platform::NumberCulture::invariant(), 1000);
    EXPECT_EQ(x.problem, "");
    EXPECT_EQ(x.values, "0.30000000000000004 7");
    EXPECT_EQ(
        workbench::read_file_column(bytes, "y", platform::NumberCulture::invariant(), 1000).values,
        "8");
}

TEST_F(CliExport, WhatCannotBeWrittenIsRefused) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 2 goes with a badly formed command line, 1 with a well-formed one that cannot be
    // carried out.
    const Case cases[] = {
        {{"export"}, 2, "export needs a file name ending in .xlsx or .csv"},
        {{"export", "a.txt", "a=1"}, 2, "not 'a.txt'"},
        {{"export", "a.xlsx", "--in-culture", "a=1"}, 2, "--in-culture is for a .csv file"},
        {{"export", "a.csv", "--in-culture", "a=1"},
         2,
         "needs a --culture that writes decimal commas"},
        {{"export", "a.csv", "--nonsense"}, 2, "unknown option '--nonsense'"},
        {{"export", "a.csv"}, 1, "there are no data sets to export"},
        {{"export", "a.csv", "--open", "nothing"}, 1, "no saved data set 'nothing'"},
        {{"export", "sub/a.csv", "a=1"}, 1, "the name cannot be a file name"},
        {{"export", "mySheet.csv", "a=1"}, 1, "mySheet.csv is the sheet of the rows' numbers"},
    };
    for (const Case& c : cases) {
        const CliResult result = run(c.args);
        EXPECT_EQ(result.status, c.status) << c.args.back() << ": " << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // Checked after the loop, so one look covers all the cases that name a.csv.
    EXPECT_EQ(folder.read("a.csv"), "<absent>");
    EXPECT_EQ(folder.read("mySheet.csv"), "<absent>");
}

}  // namespace
