/*
 * Checks tum(), which runs the tests one after another and appends their output to a single
 * report. A run that fails ends the sequence, while a count message for the wrong number of data
 * sets lets it go on. The cases reduce the report to its titles and messages with landmarks(), so
 * the expected lists show how far the sequence came and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

const std::string kOne = "#you must select 1 data set for this test!";
const std::string kTwo = "#you must select 2 data set for this test!";
const std::string kSize = "#data size must be equal";

// The report titles and the messages, in the order they were appended.
Lines landmarks(const WorkbenchScreen& screen) {
    Lines marks;
    for (const std::string& line : screen.result_lines()) {
        // rfind with position 0 asks whether the line starts with the text. The Results heading
        // has the same dashes but stands inside a report, so it must not count as a title.
        const bool title = line.rfind("---------", 0) == 0 && line != "---------Results---------";
        if (title || line.rfind("#you", 0) == 0 || line.rfind("#data", 0) == 0)
            marks.push_back(line);
    }
    return marks;
}

std::string title(const std::string& name) {
    return "---------" + name + "---------";
}

// Two runs want one data set and ten want two. The Z test leaves no line here, because it prints
// nothing when no data set is selected.
TEST(RunAll, NoDataSetGivesTwelveCountMessagesInOrder) {
    WorkbenchScreen screen;
    EXPECT_EQ(screen.kod().tum(), RunStatus::Completed);
    EXPECT_EQ(screen.result_lines(),
              (Lines{"", kOne, kOne, kTwo, kTwo, kTwo, kTwo, kTwo, kTwo, kTwo, kTwo, kTwo, kTwo}));
}

// The descriptive report refuses at the standard-deviation estimate, and
// that ends the sequence.
TEST(RunAll, OneDataSetOfTwoValuesStopsInTheDescriptiveReport) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1 2");
    EXPECT_EQ(screen.kod().tum(), RunStatus::Failed);
    const Lines lines = screen.result_lines();
    // Guards the size() - 2 below, which would wrap round to a huge index on a shorter report.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "PopulationMean 1.5 \xC2\xB1 0.5");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(landmarks(screen), (Lines{title("Descriptives")}));
}

// The first four two-set tests accept 3 and 4 values. Kendall's works on pairs, so it stops with
// the size message, and the later paired tests are not reached.
TEST(RunAll, UnequalSizesEndAtTheKendallSizeCheck) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1 2 3");
    screen.add_selected("group_2", "4 5 6 7");
    EXPECT_EQ(screen.kod().tum(), RunStatus::Failed);
    EXPECT_EQ(landmarks(screen),
              (Lines{kOne, kOne, title("KruskalWallisTest"), title("MannWhitneyTest"),
                     title("OneWayAnovaTest"), title("StudentTTest"), kSize}));
    EXPECT_TRUE(screen.kod().sonuc_paneli.is_shown());
    EXPECT_EQ(screen.result_lines().back(), kSize);
}

// The Z test fails on its empty reference input; nothing after it runs.
TEST(RunAll, EmptyZInputEndsTheSequenceAtTheZTest) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1 2 3 4 5");
    screen.kod().zm.set_text("");
    screen.kod().zv.set_text("");
    EXPECT_EQ(screen.kod().tum(), RunStatus::Failed);
    EXPECT_EQ(landmarks(screen), (Lines{title("Descriptives"), title("KolmogorovSmirnovTest"), kTwo,
                                        kTwo, kTwo, kTwo}));
    EXPECT_EQ(screen.result_lines().back(), kTwo);
}

// Equal sizes pass the check that stops the unequal case, so all ten two-set titles appear. The
// two messages in front stand where the descriptive report and KolmogorovSmirnovTest print theirs
// for a single data set.
TEST(RunAll, TwoEqualDataSetsRunEveryTwoSetRunner) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1 2 3 4 5");
    screen.add_selected("group_2", "2 4 5 4 5");
    EXPECT_EQ(screen.kod().tum(), RunStatus::Completed);
    EXPECT_EQ(landmarks(screen),
              (Lines{kOne, kOne, title("KruskalWallisTest"), title("MannWhitneyTest"),
                     title("OneWayAnovaTest"), title("StudentTTest"), title("KendallTauTest"),
                     title("SpearmanRhoTest"), title("Pearson R"), title("LinearRegression"),
                     title("PairedStudentTTest"), title("WilcoxonSignedRankTest")}));
}

}  // namespace
