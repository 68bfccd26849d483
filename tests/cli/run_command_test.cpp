#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arguments.h"
#include "bus_error_guard.h"
#include "cli_app.h"
#include "platform/disk_files.h"

namespace {

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// The arguments are views, so strings built by a caller must live until this returns; the result
// owns its text.
CliResult run(std::vector<std::string_view> args) {
    std::ostringstream out, err;
    int status = cli::run_cli(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(CliRun, PrintsTheWholeResultTextAndALineFeed) {
    CliResult r = run({"run", "Descriptivestatistics", "group_1=1 2 3 x 4 5"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(
        r.out.starts_with("\n\n---------Descriptives---------\nused data sets;\n1-group_1\n"));
    EXPECT_TRUE(r.out.ends_with("\nSkewness  0\n"));
    // What the row's note names, standard error names too.
    EXPECT_EQ(r.err, "hypotest-cli: group_1: 5 numbers; not read: x\n");
}

// A decimal comma is no thousands separator: the piece is not read, the
// report counts it missing as any unread piece, and standard error says so
// with the hint; on a device that writes decimal commas, once more with the
// device's note.
TEST(CliRun, SaysWhatItDidNotReadOfDecimalCommas) {
    const CliResult commas = run({"run", "Descriptivestatistics", "a=4,55 4,20"});
    EXPECT_EQ(commas.out, run({"run", "Descriptivestatistics", "a=x y"}).out);
    EXPECT_NE(commas.out.find("\nCount/n  0\nMissing 2\n"), std::string::npos) << commas.out;
    EXPECT_TRUE(commas.err.starts_with(
        "hypotest-cli: a: 0 numbers; not read: 4,55, 4,20; write decimals with a point (4.55)\n"))
        << commas.err;

    const CliResult grouped = run({"run", "Descriptivestatistics", "a=1,234 5 6"});
    EXPECT_EQ(grouped.status, 0);
    EXPECT_NE(grouped.out.find("\nCount/n  3\nMissing 0\n"), std::string::npos) << grouped.out;
    EXPECT_NE(grouped.out.find("\nMaximum  1234\nMinimum  5\n"), std::string::npos);
    EXPECT_EQ(grouped.err, "");

    const CliResult german =
        run({"run", "Descriptivestatistics", "--culture", "de-DE", "a=1,234 5 6 4,5"});
    EXPECT_EQ(german.status, 0);
    EXPECT_EQ(german.err,
              "hypotest-cli: a: 3 numbers; not read: 4,5; write decimals with a point (4.55)\n"
              "hypotest-cli: a: this device writes decimals with ',': lists use a decimal point; "
              "1,234 reads as 1234\n");
}

TEST(CliRun, CultureAndValuesFile) {
    std::string path = testing::TempDir() + "/values.txt";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // run opens it.
    std::ofstream(path) << "1 2 3 x 4 5";
    CliResult r =
        run({"run", "Descriptivestatistics", "--culture", "de-DE", "--values-file", "g=" + path});
    std::remove(path.c_str());
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\n1-g\n"), std::string::npos);
    // The x is skipped and reading goes on: for 1 to 5 the squared deviations sum to 10, 10 / 5 is
    // 2, and its root is 1.4142, printed with the German decimal comma. Stopping at x would give
    // 0.8165.
    EXPECT_NE(r.out.find("\nStandardDeviation  1,4142\n"), std::string::npos);
}

TEST(CliRun, FailedAndCountOnlyRuns) {
    CliResult failed = run({"run", "Descriptivestatistics", "a=7"});
    EXPECT_EQ(failed.status, 1);
    // One value is too few, yet the report up to that point is still printed, followed by the
    // closing line feed.
    EXPECT_TRUE(failed.out.ends_with("Variance  0\n\n"));
    CliResult count = run({"run", "Descriptivestatistics", "a=1", "b=2"});
    // Choosing the wrong number of data sets yields a message for the user and counts as success,
    // unlike the failed run above.
    EXPECT_EQ(count.status, 0);
    EXPECT_EQ(count.out, "\n#you must select 1 data set for this test!\n");
}

// A failed run prints what the screen shows, exits 1, and says why on
// standard error.
TEST(CliRun, FailedRunsSayWhyOnStandardError) {
    struct FailedCase {
        std::vector<std::string_view> args;
        std::string err;
    };
    const std::vector<FailedCase> cases = {
        {{"run", "ZTest", "--culture", "de-DE", "--set", "zm=abc", "--set", "zv=1", "a=1 2 3"},
         "hypotest-cli: zm: 'abc' is not a number in de-DE\n"},
        {{"run", "ZTest", "--set", "zm=1", "a=1 2 3"}, "hypotest-cli: zv: nothing typed\n"},
        {{"run", "Ki_kare", "--set", "at=1", "--set", "af=-3", "--set", "bt=1", "--set", "bf=1"},
         "hypotest-cli: af: '-3' is negative\n"},
        {{"run", "Ki_kare", "--set", "at=2147483648", "--set", "af=1", "--set", "bt=1", "--set",
          "bf=1"},
         "hypotest-cli: at: '2147483648' is beyond 2147483647\n"},
        {{"run", "Ki_kare", "--set", "at=1", "--set", "af=1", "--set", "bt=1x", "--set", "bf=1"},
         "hypotest-cli: bt: '1x' is not a whole number\n"},
        {{"run", "PairedStudentTTest", "a=1 2 3", "b=1 2"},
         "hypotest-cli: PairedStudentTTest: the data sets differ in size (3 and 2)\n"},
        {{"run", "McNemarTest", "t=5 0 0 5"},
         "hypotest-cli: McNemarTest: no pair changed (b + c = 0): the test needs at least one\n"},
        {{"run", "CochranQTest", "a=1 0 1", "b=0 2 1"},
         "hypotest-cli: CochranQTest: the value 2 in b is not 0 or 1\n"},
    };
    for (const FailedCase& c : cases) {
        CliResult r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(
        run({"run", "ZTest", "--culture", "de-DE", "--set", "zm=abc", "--set", "zv=1", "a=1 2 3"})
            .out,
        "\n");
}

TEST(CliRun, UsageErrorsPrintNothingOnStandardOutput) {
    // Covers a missing or unknown runner, culture, field, option or command, assignments without
    // an equals sign, a values file that cannot be opened, and no arguments at all.
    const std::vector<std::vector<std::string_view>> bad = {
        {"run"},
        {"run", "NoSuchTest", "a=1"},
        {"run", "Descriptivestatistics", "--culture", "xx-XX", "a=1"},
        {"run", "Descriptivestatistics", "--set", "nofield=1", "a=1"},
        {"run", "Descriptivestatistics", "--set", "zm"},
        {"run", "Descriptivestatistics", "novalues"},
        {"run", "Descriptivestatistics", "--alpha"},
        {"run", "Descriptivestatistics", "--values-file", "a=/no/such/file"},
        {"run", "Descriptivestatistics", "--bogus", "a=1"},
        {"frobnicate"},
        {},
    };
    for (const auto& args : bad) {
        CliResult r = run(args);
        // The whole list is printed as the label because the last row is empty, and back() on an
        // empty vector is undefined.
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "") << testing::PrintToString(args);
        EXPECT_NE(r.err, "") << testing::PrintToString(args);
    }
}

TEST(CliRun, HelpExplainsWithAnExample) {
    CliResult r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("hypotest-cli run RUNNER"), std::string::npos);
    EXPECT_NE(r.out.find("Example"), std::string::npos);
}

// The method line goes to standard error only when asked for; the report on
// standard output is the same either way and is what --save-result keeps.
TEST(CliRun, MethodLineOnStandardErrorAfterTheReport) {
    CliResult plain = run({"run", "MannWhitneyTest", "a=5 5 5 5", "b=5 5 5 5"});
    CliResult method = run({"run", "MannWhitneyTest", "--method", "a=5 5 5 5", "b=5 5 5 5"});
    EXPECT_EQ(method.status, 0);
    EXPECT_EQ(method.out, plain.out);
    EXPECT_EQ(plain.err, "");
    EXPECT_TRUE(method.err.starts_with("MannWhitneyTest: p from the exact null distribution of U"))
        << method.err;
    // All 16 pairs of the two sets of four are ties counting one half, hence U 8.
    EXPECT_TRUE(
        method.err.ends_with("U 8, p NaN. With every value tied the textbook test is not "
                             "defined.\n"))
        << method.err;

    // Run-all: one line per test it ran.
    CliResult all = run({"run", "tum", "--method", "g1=1 2 3 4 5", "g2=2 4 5 4 5"});
    // Five pairs less two fitted parameters leave 3 degrees of freedom. The leading line feed in
    // the pattern requires the name to start a line after the first.
    EXPECT_NE(all.err.find("\nLinearRegression: p from the F distribution with 1 and 3 degrees"),
              std::string::npos)
        << all.err;
    EXPECT_NE(all.err.find("\nWilcoxonSignedRankTest: "), std::string::npos);

    // A count message is no test run: nothing to explain.
    EXPECT_EQ(run({"run", "MannWhitneyTest", "--method", "a=1 2"}).err, "");
    CliResult help = run({"--help"});
    EXPECT_NE(help.out.find("--method"), std::string::npos);
}

}  // namespace

namespace {

// Grows until the text is longer than kMapFromBytes, so a file holding it is mapped. The two
// remainders vary the values: 0.0, 1.1, and for i = 998, 1.19. No blank stands at either end.
std::string long_values_text() {
    std::string text;
    for (int i = 0; text.size() <= platform::kMapFromBytes; ++i)
        text += (i ? " " : "") + std::to_string(i % 997) + "." + std::to_string(i % 89);
    return text;
}

// A values file large enough to be mapped reads as the same text typed.
TEST(CliRun, AMappedValuesFileRunsAsTheSameValuesGivenInline) {
    const std::string text = long_values_text();
    const std::string path = testing::TempDir() + "/mapped_values.txt";
    // The blanks around the text are missing from the typed form, so equal reports also show that
    // they do not matter.
    std::ofstream(path) << "  " << text << " ";
    const CliResult from_file =
        run({"run", "StudentTTest", "--values-file", "a=" + path, "--values-file", "b=" + path});
    const std::string inline_set = "a=" + text, other_set = "b=" + text;
    const CliResult typed = run({"run", "StudentTTest", inline_set, other_set});
    std::remove(path.c_str());
    EXPECT_EQ(from_file.status, 0);
    EXPECT_EQ(from_file.out, typed.out);
    EXPECT_EQ(from_file.err, "");
}

// The same with decimal commas among the values: the mapped file reads them
// as the typed text does, and standard error names them for both.
TEST(CliRun, AMappedValuesFileReadsCommasAsTypedValuesDo) {
    const std::string text = "4,55 1,234 " + long_values_text() + " 12,3456";
    const std::string path = testing::TempDir() + "/mapped_commas.txt";
    std::ofstream(path) << text;
    const CliResult from_file = run({"run", "Descriptivestatistics", "--values-file", "a=" + path});
    const CliResult typed = run({"run", "Descriptivestatistics", "a=" + text});
    std::remove(path.c_str());
    EXPECT_EQ(from_file.out, typed.out);
    EXPECT_NE(from_file.out.find("\nMissing 2\n"), std::string::npos);
    EXPECT_NE(from_file.out.find("\nMaximum  1234\n"), std::string::npos);
    EXPECT_EQ(from_file.err, typed.err);
    EXPECT_NE(from_file.err.find("; not read: 4,55, 12,3456; write decimals with a point (4.55)\n"),
              std::string::npos)
        << from_file.err;
}

TEST(CliRun, AValuesFileWrittenToAfterItWasMappedIsNamed) {
    const std::string path = testing::TempDir() + "/changing_values.txt";
    std::ofstream(path) << long_values_text();
    // The typed text comes first and has no file behind it, so the check has to pass over it to
    // reach the mapped one.
    const std::vector<platform::SharedText> texts = {platform::SharedText("1 2"),
                                                     platform::read_outside_text(path).text};
    EXPECT_EQ(cli::changed_values_file(texts), std::nullopt);
    std::ofstream(path, std::ios::app) << " 3";
    EXPECT_EQ(cli::changed_values_file(texts), path);
    std::remove(path.c_str());
}

// Another program cutting a file short while it is parsed ends the run with
// a message, not a crash.
TEST(CliRunDeathTest, AValuesFileCutShortStopsWithAMessage) {
    // In this style the child starts the test binary again and repeats this test from its top, so
    // it writes the file anew before cutting it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = testing::TempDir() + "/cut_values.txt";
    std::ofstream(path) << long_values_text();
    // The guard is installed inside the statement, so it acts in the child alone. Once the file
    // has length 0 the mapped page has nothing behind it, and reading its last byte raises a bus
    // error. The volatile target keeps the compiler from dropping that read.
    EXPECT_EXIT(
        {
            cli::guard_against_cut_files();
            const platform::SharedText text = platform::read_outside_text(path).text;
            std::filesystem::resize_file(path, 0);
            volatile char last = text.view().back();
            (void)last;
        },
        testing::ExitedWithCode(1), "a values file was cut short");
    std::remove(path.c_str());
}

}  // namespace

namespace {

// A data set from a column of a statistics program's file: the user-missing
// code and the empty cell count as missing; a column that is not there ends
// with exit 1 and names those that are.
TEST(CliRun, ReadsAColumnOfADataFile) {
    const std::string sav = std::string(HYPOTEST_TEST_DATA_DIR) + "/statistics_files/scores.sav";
    const std::string arg = "s=" + sav + "#score";
    CliResult read = run({"run", "Descriptivestatistics", "--column", arg});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_NE(read.out.find("\nCount/n  5\nMissing 2\n"), std::string::npos) << read.out;

    const std::string missing = "s=" + sav + "#weight";
    CliResult refused = run({"run", "Descriptivestatistics", "--column", missing});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("there is no column 'weight' (columns: score, group, name)"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(run({"run", "Descriptivestatistics", "--column", "s=nohash"}).status, 2);

    // A workbook's sheet by its number: the empty cell and "NA" are missing.
    const std::string xlsx = std::string(HYPOTEST_TEST_DATA_DIR) + "/workbooks/scores.xlsx";
    CliResult sheet = run({"run", "Descriptivestatistics", "--column", "x=" + xlsx + "#1#score"});
    EXPECT_EQ(sheet.status, 0) << sheet.err;
    EXPECT_NE(sheet.out.find("\nCount/n  4\nMissing 2\n"), std::string::npos) << sheet.out;
}

}  // namespace

// --categorical marks a data set's row as the app's toggle does: its codes
// enter as indicators and the likelihood-ratio tests follow. A refused
// model says why on standard error, and a name no data set has is a usage
// error.
namespace {

TEST(CliRun, CategoricalMarksADataSetForTheRegressions) {
    const std::vector<std::string_view> data = {
        "y=12.1 14.3 11.8 15.2 17.9 16.4 20.3 19.8 22.5 13.0 18.1 21.7",
        "x=1.2 2.5 1.9 3.1 2.2 2.8 3.5 2.9 4.1 1.5 3.3 3.9", "g=1 1 1 1 2 2 2 2 3 3 3 3"};
    std::vector<std::string_view> marked = {"run", "MultipleLinearRegression", "--categorical", "g"};
    marked.insert(marked.end(), data.begin(), data.end());
    const CliResult categorical = run(marked);
    EXPECT_EQ(categorical.status, 0) << categorical.err;
    EXPECT_NE(categorical.out.find("\ng=3  2.4827 \xC2\xB1 1.0735\n"), std::string::npos);
    EXPECT_NE(categorical.out.find("\ng  \xCF\x87\xC2\xB2 10.3823 (2 dof)  p:0.00556552419430886\n"),
              std::string::npos)
        << categorical.out;

    std::vector<std::string_view> plain = {"run", "MultipleLinearRegression"};
    plain.insert(plain.end(), data.begin(), data.end());
    const CliResult numeric = run(plain);
    EXPECT_EQ(numeric.out.find("g=3"), std::string::npos);
    EXPECT_EQ(numeric.out.find("Likelihood-ratio test"), std::string::npos);

    const CliResult separated =
        run({"run", "LogisticRegression", "y=0 0 0 1 1 1", "x=1 2 3 4 5 6"});
    EXPECT_EQ(separated.status, 1);
    EXPECT_NE(separated.err.find("LogisticRegression: complete separation: x alone"),
              std::string::npos)
        << separated.err;

    const CliResult unknown =
        run({"run", "LogisticRegression", "--categorical", "z", "y=0 1 0 1", "x=1 2 3 4"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("--categorical z: no data set is named so"), std::string::npos);
}

}  // namespace
