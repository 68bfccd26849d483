/*
 * Runs the two-sample tests on fixture screens and checks the report text, run status and panel
 * visibility they leave. run() picks an alpha, selects two data sets, starts a runner found by
 * name and hands back the report as lines; lines_from() trims those lines so a check can begin at
 * the test values. Report lines are compared as exact strings, so wording, rounding and line order
 * all count. The refusal cases build their own screens because they need the status and the panel
 * state, which run() does not return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/runners.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

// Keeps everything from the first match to the end of the report. Without a match the result is
// empty, so comparing it with a non-empty expectation fails.
Lines lines_from(const Lines& lines, const std::string& first) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == first) return Lines(lines.begin() + static_cast<long>(i), lines.end());
    }
    return {};
}

Lines run(const char* runner, const char* first, const char* second, const char* alpha = "a=0,05") {
    WorkbenchScreen screen;
    screen.select_alpha(alpha);
    // Selection order decides which sample is first: swapping the two turns t -1.8974 into 1.8974
    // and leaves p at 0.0943.
    screen.add_selected("group_1", first);
    screen.add_selected("group_2", second);
    workbench::find_runner(runner)->run(screen.kod());
    return screen.result_lines();
}

TEST(MannWhitneyTest, WorkedExampleLineByLine) {
    // No value of group_1 reaches one of group_2, so U is 0. One of the 20 possible splits gives
    // that U, and counting half its probability on each side gives p = 2 * (1/20) / 2 = 0.05. The
    // SD divides by n: sqrt((1 + 0 + 1) / 3) = 0.8165.
    EXPECT_EQ(run("MannWhitneyTest", "1 2 3", "4 5 6", "a=0,1"),
              (Lines{"",
                     "",
                     "---------MannWhitneyTest---------",
                     "used data sets;",
                     "1-group_1",
                     "2-group_2",
                     "---------Results---------",
                     "# group_1 descriptives:",
                     "n:  3  Missing: 0",
                     "Mean:  2",
                     "SD:  0.8165",
                     "# group_2 descriptives:",
                     "n:  3  Missing: 0",
                     "Mean:  5",
                     "SD:  0.8165",
                     "# Test Values",
                     "U 0",
                     "p: 0.05",
                     "TwoTailed",
                     "There was a significant differences.(a=0,1)"}));
}

struct ReportCase {
    const char* runner;
    const char* first;
    const char* second;
    // Runs to the last line of the report, so an extra line after the verdict fails the case too.
    Lines test_values;
};

TEST(TwoSampleRunners, TestValuesLineByLine) {
    const char* no = "There was not a significant differences.(a=0,05)";
    const char* yes = "There was a significant differences.(a=0,05)";
    // In the tied Mann-Whitney case the pairs 1-1, 2-1 and 2-2 count, giving U = 3. The paired
    // runners share one input yet differ in verdict: 0.0305 is below 0.05, 0.0625 is not.
    const ReportCase cases[] = {
        // R: t.test(1:5, c(2, 4, 6, 8, 10), var.equal = TRUE)
        {"StudentTTest",
         "1 2 3 4 5",
         "2 4 6 8 10",
         {"# Test Values", "t -1.8974", "p: 0.0943", "TwoTailed", no}},
        {"StudentTTest",
         "2 4 6 8 10",
         "1 2 3 4 5",
         {"# Test Values", "t 1.8974", "p: 0.0943", "TwoTailed", no}},
        // Ties count for the first sample; averaged ranks would give U = 2.
        {"MannWhitneyTest", "1 2", "1 2", {"# Test Values", "U 3", "p: 0.5", "TwoTailed", no}},
        // R: t.test(c(1, 2, 3, 4), c(2, 4, 6, 8), paired = TRUE)
        {"PairedStudentTTest",
         "1 2 3 4",
         "2 4 6 8",
         {"# Test Values", "t -3.873", "p: 0.0305", "TwoTailed", yes}},
        // R: 2 * (psignrank(-1, 4) + dsignrank(0, 4) / 2)
        {"WilcoxonSignedRankTest",
         "1 2 3 4",
         "2 4 6 8",
         {"# Test Values", "W 0", "p: 0.0625", "TwoTailed", no}},
        // Differences 0, -1, 1: the zero keeps rank 1 and n = 3; W = 3.
        // R: 2 * (psignrank(3, 3, lower = FALSE) + dsignrank(3, 3) / 2)
        {"WilcoxonSignedRankTest",
         "5 5 5",
         "5 6 4",
         {"# Test Values", "W 3", "p: 1", "TwoTailed", no}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.runner << " " << c.first << " / " << c.second);
        const Lines lines = run(c.runner, c.first, c.second);
        // Two empty lines come before the title, hence index 2.
        EXPECT_EQ(lines[2], "---------" + std::string(c.runner) + "---------");
        EXPECT_EQ(lines_from(lines, "# Test Values"), c.test_values);
    }
}

TEST(StudentTTest, DescriptiveBlocksOfBothSamples) {
    const Lines lines = run("StudentTTest", "1 2 3 4 5", "2 4 6 8 10");
    EXPECT_EQ(Lines(lines.begin() + 7, lines.begin() + 15),
              (Lines{"# group_1 descriptives:", "n:  5  Missing: 0", "Mean:  3", "SD:  1.4142",
                     "# group_2 descriptives:", "n:  5  Missing: 0", "Mean:  6", "SD:  2.8284"}));
}

TEST(TwoSampleRunners, PairedSizeMessageShowsTheResultPanel) {
    for (const char* runner : {"PairedStudentTTest", "WilcoxonSignedRankTest"}) {
        SCOPED_TRACE(runner);
        WorkbenchScreen screen;
        screen.add_selected("group_1", "1 2 3");
        screen.add_selected("group_2", "1 2");
        // Unequal sizes fail the run, yet the message is written and the panel opens.
        EXPECT_EQ(workbench::find_runner(runner)->run(screen.kod()), RunStatus::Failed);
        EXPECT_EQ(screen.kod().sonuc.text(), "\n#data size must be equal");
        EXPECT_TRUE(screen.kod().sonuc_paneli.is_shown());
    }
}

TEST(TwoSampleRunners, CountMessageAndRefusals) {
    for (const char* runner :
         {"StudentTTest", "MannWhitneyTest", "PairedStudentTTest", "WilcoxonSignedRankTest"}) {
        SCOPED_TRACE(runner);
        WorkbenchScreen screen;
        screen.add_selected("group_1", "1 2 3");
        // A wrong number of data sets counts as a completed run, unlike unequal sizes, and leaves
        // the panel hidden.
        EXPECT_EQ(workbench::find_runner(runner)->run(screen.kod()), RunStatus::Completed);
        EXPECT_EQ(screen.kod().sonuc.text(), "\n#you must select 2 data set for this test!");
        EXPECT_FALSE(screen.kod().sonuc_paneli.is_shown());

        // A sample of one value: nothing appended, a failed run.
        WorkbenchScreen small;
        small.add_selected("group_1", "1");
        small.add_selected("group_2", "2");
        EXPECT_EQ(workbench::find_runner(runner)->run(small.kod()), RunStatus::Failed);
        EXPECT_EQ(small.kod().sonuc.text(), "");
    }
    // One sample that is too small is enough to refuse, even when the other has two values.
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1");
    screen.add_selected("group_2", "2 3");
    EXPECT_EQ(screen.kod().StudentTTest(), RunStatus::Failed);
    EXPECT_EQ(screen.kod().sonuc.text(), "");
}

// Values such as 1000000000000.1 keep their digits: the exact t of these
// doubles. R: t.test(as.numeric(paste0("1000000000000.", 1:5)) - 1e12,
// as.numeric(paste0("1000000000000.", 5:9)) - 1e12, var.equal = TRUE)
TEST(StudentTTest, LargeCommonOffset) {
    const Lines lines =
        run("StudentTTest",
            "1000000000000.1 1000000000000.2 1000000000000.3 1000000000000.4 1000000000000.5",
            "1000000000000.5 1000000000000.6 1000000000000.7 1000000000000.8 1000000000000.9");
    // Exact decimals would give -0.4 / 0.1 = -4; doubles near 1e12 lie about 0.00012 apart, which
    // shifts t to -3.9995. Subtracting sums of squares near 1e24 would lose the spread entirely.
    EXPECT_EQ(lines_from(lines, "# Test Values")[1], "t -3.9995");
    EXPECT_EQ(lines_from(lines, "# Test Values")[2], "p: 0.004");
}

}  // namespace
