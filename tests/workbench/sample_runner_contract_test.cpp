/*
 * Runs the sample tests by name on data that is too short, constant or not finite. The first test
 * crosses every runner with every bad text and compares the text's count with the runner's minimum
 * to decide whether to expect a refusal or a whole report. The second pins the last four report
 * lines for chosen inputs. The reference values are typed in beforehand, so that a refusal can
 * only come from the data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/runners.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

// The name serves twice, as the key for find_runner and as the title expected in the report's
// header line.
struct Runner {
    const char* name;
    int data_sets;
    int minimum;  // values a sample needs before the operation accepts it
};

const Runner kRunners[] = {
    {"ZTest", 1, 1},
    {"SignTest", 1, 1},
    {"KolmogorovSmirnovTest", 1, 1},
    {"StudentTTest", 2, 2},
    {"MannWhitneyTest", 2, 2},
    {"PairedStudentTTest", 2, 2},
    {"WilcoxonSignedRankTest", 2, 2},
};

// The count is how many numbers the text reads as, with NaN and the infinities included. It is
// written by hand and picks the expected branch, so it must be kept in step with the text.
struct BadData {
    const char* label;
    const char* values;
    int count;
};

// "one value" divides the runners: 1 meets the ZTest minimum of 1, so a report is due, but falls
// short of the 2 that StudentTTest needs.
const BadData kBadData[] = {
    {"empty", "", 0},
    {"one value", "3", 1},
    {"not a number", "1 NaN 3", 3},
    {"infinities", "Infinity -Infinity 1", 3},
    {"one infinity", "1 2 Infinity", 3},
    {"all equal", "4 4 4", 3},
};

// A p line reads 'p: ' and a number from 0 to 1, or NaN.
bool p_line_is_sound(const std::string& line) {
    if (line.rfind("p: ", 0) != 0) return false;
    const std::string value = line.substr(3);
    // NaN has to be accepted before the range check, since any comparison with it is false.
    if (value == "NaN") return true;
    const double p = std::stod(value);
    return p >= 0 && p <= 1;
}

// Every runner either refuses (nothing appended, a failed run) or writes a
// whole report ending in the statistic, p, the tails and a verdict.
TEST(SampleRunnerContract, BadDataCompletesOrRefuses) {
    for (const Runner& runner : kRunners) {
        for (const BadData& data : kBadData) {
            SCOPED_TRACE(testing::Message() << runner.name << " on " << data.label);
            WorkbenchScreen screen;
            // Every sample gets the same text, so the paired tests cannot refuse because of
            // unequal sizes.
            for (int i = 0; i < runner.data_sets; ++i)
                screen.add_selected("g" + std::to_string(i), data.values);
            screen.kod().zm.set_text("2");
            screen.kod().zv.set_text("1");
            screen.kod().singin.set_text("1");
            const RunStatus status = workbench::find_runner(runner.name)->run(screen.kod());
            if (data.count < runner.minimum) {
                EXPECT_EQ(status, RunStatus::Failed);
                // An empty result shows that the refusal came before any part of the report was
                // written.
                EXPECT_EQ(screen.kod().sonuc.text(), "");
                continue;
            }
            EXPECT_EQ(status, RunStatus::Completed);
            const Lines lines = screen.result_lines();
            // The sizes are unsigned, so with fewer than five lines size() - 5 would wrap round to
            // a huge index.
            ASSERT_GE(lines.size(), 5u);
            EXPECT_EQ(lines[2], "---------" + std::string(runner.name) + "---------");
            EXPECT_EQ(lines[lines.size() - 5], "# Test Values");
            EXPECT_TRUE(p_line_is_sound(lines[lines.size() - 3])) << lines[lines.size() - 3];
            // The verdict closes with the level in brackets, as in "(a=0,05)".
            EXPECT_EQ(lines.back().back(), ')');
        }
    }
}

// What the bad data give, where the answer is plain.
TEST(SampleRunnerContract, NotANumberGivesNoVerdictOfSignificance) {
    struct Case {
        const char* runner;
        const char* first;
        const char* second;
        Lines tail;
    };
    // In the Mann–Whitney row, U = 9 is one of 20 equally likely arrangements, so p is 2 * (0 +
    // 0.05 / 2) = 0.05, which equals the level and so counts as significant. In the Wilcoxon row,
    // W = 0 has probability 1/8, so p is 2 * (0.125 / 2) = 0.125.
    const Case cases[] = {
        {"ZTest",
         "1 NaN 3",
         nullptr,
         {"z NaN", "p: NaN", "TwoTailed", "There was not a significant differences.(a=0,05)"}},
        {"KolmogorovSmirnovTest",
         "1 NaN 3",
         nullptr,
         {"D NaN", "p: NaN", "RightTailed", "Data set is not normaly distrubuted(a=0,05)"}},
        {"StudentTTest",
         "4 4 4",
         "4 4 4",
         {"t NaN", "p: NaN", "TwoTailed", "There was not a significant differences.(a=0,05)"}},
        {"PairedStudentTTest",
         "1 2 Infinity",
         "1 2 3",
         {"t NaN", "p: NaN", "TwoTailed", "There was not a significant differences.(a=0,05)"}},
        // All nine pairs tie and count for the first sample: U = 9 of 9.
        // R: 2 * (pwilcox(9, 3, 3, lower = FALSE) + dwilcox(9, 3, 3) / 2)
        {"MannWhitneyTest",
         "4 4 4",
         "4 4 4",
         {"U 9", "p: 0.05", "TwoTailed", "There was a significant differences.(a=0,05)"}},
        // All differences zero: none positive. R: 2 * (psignrank(-1, 3) + dsignrank(0, 3) / 2)
        {"WilcoxonSignedRankTest",
         "4 4 4",
         "4 4 4",
         {"W 0", "p: 0.125", "TwoTailed", "There was not a significant differences.(a=0,05)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runner);
        WorkbenchScreen screen;
        screen.add_selected("g1", c.first);
        // The one-sample runners have a null second text. They must be given a single data set, or
        // they would refuse the selection.
        if (c.second) screen.add_selected("g2", c.second);
        screen.kod().zm.set_text("2");
        screen.kod().zv.set_text("1");
        workbench::find_runner(c.runner)->run(screen.kod());
        const Lines lines = screen.result_lines();
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(Lines(lines.end() - 4, lines.end()), c.tail);
    }
}

}  // namespace
