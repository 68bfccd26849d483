/*
 * Each test puts lists on a fresh workbench screen, calls a runner through a member pointer, and
 * checks the returned status, the result text or both. Building a new screen per run matters
 * because the exact comparisons cover the whole result text, so lines from an earlier run would
 * break them. The worked cases compare a full report, while the later tests cover ties, refused
 * selections, too few values and data with no usable correlation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::kod;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

// The descriptives are fixed, so this fits only groups that are orderings of 1 to 5. Their squared
// deviations sum to 10, and the expected SD divides by n: sqrt(10 / 5) = 1.4142, where n - 1 would
// give 1.5811.
Lines paired_report(const std::string& title, const Lines& test_values) {
    Lines lines = {"",
                   "",
                   "---------" + title + "---------",
                   "used data sets;",
                   "1-group_1",
                   "2-group_2",
                   "---------Results---------",
                   "# group_1 descriptives:",
                   "n:  5  Missing: 0",
                   "Mean:  3",
                   "SD:  1.4142",
                   "# group_2 descriptives:",
                   "n:  5  Missing: 0",
                   "Mean:  3",
                   "SD:  1.4142",
                   "# Test Values"};
    lines.insert(lines.end(), test_values.begin(), test_values.end());
    return lines;
}

struct WorkedCase {
    RunStatus (kod::*runner)();
    std::string title;
    Lines test_values;
};

// '1 2 3 4 5' with '2 1 4 3 5'. Pearson p: R cor.test(1:5, c(2,1,4,3,5));
// Spearman p: exact mid-p, s = 53 against 45: 2·(P(s > 53) + P(s = 53)/2) =
// 13/120; Kendall p: exact mid-p, D = 2 against 5: 2·(5 + 9/2)/120 = 19/120.
TEST(CorrelationRunners, WorkedCasesLineByLine) {
    // The values are their own ranks, so Pearson and Spearman agree: squared differences sum to 4,
    // and 1 - 6 * 4 / 120 = 0.8. Kendall has 8 concordant and 2 discordant pairs out of 10, giving
    // 0.6.
    const std::vector<WorkedCase> cases = {
        {&kod::PearsonRTest, "Pearson R", {"r 0.8", "p: 0.1041", "TwoTailed"}},
        {&kod::SpearmanRhoTest, "SpearmanRhoTest", {"\xCF\x81 0.8", "p: 0.1083", "TwoTailed"}},
        {&kod::KendallTauTest, "KendallTauTest", {"\xCF\x84 0.6", "p: 0.1583", "TwoTailed"}},
    };
    for (const WorkedCase& c : cases) {
        WorkbenchScreen screen;
        screen.select_alpha("a=0,1");
        screen.add_selected("group_1", "1 2 3 4 5");
        screen.add_selected("group_2", "2 1 4 3 5");
        EXPECT_EQ((screen.kod().*c.runner)(), RunStatus::Completed);
        Lines values = c.test_values;
        // One verdict serves all three cases because even the smallest p, 0.1041, lies above the
        // selected 0.1.
        values.push_back("There was not a significant relation.(a=0,1)");
        EXPECT_EQ(screen.result_lines(), paired_report(c.title, values));
    }
}

TEST(CorrelationRunners, KendallPairTiedInXOnlyIsDiscordant) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1 1 2");
    screen.add_selected("group_2", "1 2 3");
    EXPECT_EQ(screen.kod().KendallTauTest(), RunStatus::Completed);
    // Of three pairs, two are concordant and the x tie counts against them: (2 - 1) / 3 = 0.3333.
    // Leaving the tie out of the numerator would give 0.6667. The surrounding newlines make the
    // match cover the whole line.
    EXPECT_NE(std::string(screen.kod().sonuc.text()).find("\n\xCF\x84 0.3333\n"),
              std::string::npos);
}

// Status and panel are separate expectations because a refused run returns Failed and still shows
// the result panel.
struct FailureCase {
    std::string first, second;
    Lines expected;
    RunStatus status;
    bool panel_shown;
};

TEST(CorrelationRunners, RefusalsAndMessages) {
    const std::vector<FailureCase> cases = {
        {"1 2 3", "1 2", {"", "#data size must be equal"}, RunStatus::Failed, true},
    };
    for (auto runner : {&kod::PearsonRTest, &kod::SpearmanRhoTest, &kod::KendallTauTest,
                        &kod::LinearRegression}) {
        for (const FailureCase& c : cases) {
            WorkbenchScreen screen;
            screen.add_selected("group_1", c.first);
            screen.add_selected("group_2", c.second);
            EXPECT_EQ((screen.kod().*runner)(), c.status);
            EXPECT_EQ(screen.result_lines(), c.expected);
            EXPECT_EQ(screen.kod().sonuc_paneli.is_shown(), c.panel_shown);
        }
        WorkbenchScreen one;
        one.add_selected("group_1", "1 2 3");
        // Unlike unequal sizes, a missing second data set counts as Completed, though only a
        // message is written.
        EXPECT_EQ((one.kod().*runner)(), RunStatus::Completed);
        EXPECT_EQ(one.result_lines(), (Lines{"", "#you must select 2 data set for this test!"}));
    }
    // Too few pairs: nothing appended, and the run counts as failed.
    struct TooFew {
        RunStatus (kod::*runner)();
        std::string values;
    };
    // Both groups get the same list, so the size check cannot be what fails. Kendall is tried with
    // one value, the others with two.
    for (const TooFew& c :
         {TooFew{&kod::PearsonRTest, "1 2"}, TooFew{&kod::SpearmanRhoTest, "1 2"},
          TooFew{&kod::KendallTauTest, "1"}, TooFew{&kod::LinearRegression, "1 2"}}) {
        WorkbenchScreen screen;
        screen.add_selected("group_1", c.values);
        screen.add_selected("group_2", c.values);
        EXPECT_EQ((screen.kod().*c.runner)(), RunStatus::Failed);
        EXPECT_EQ(screen.kod().sonuc.text(), "");
    }
}

TEST(CorrelationRunners, BadDataCompletes) {
    for (auto runner : {&kod::PearsonRTest, &kod::SpearmanRhoTest, &kod::KendallTauTest,
                        &kod::LinearRegression}) {
        // Each list has four values to match the second group, since unequal sizes would return
        // Failed. The constant list has zero variance, which leaves a correlation undefined. Only
        // the status is checked here, not the text.
        for (std::string first : {"1 NaN 3 4", "1 Infinity 3 -Infinity", "2 2 2 2"}) {
            WorkbenchScreen screen;
            screen.add_selected("group_1", first);
            screen.add_selected("group_2", "1 2 3 4");
            EXPECT_EQ((screen.kod().*runner)(), RunStatus::Completed) << first;
        }
    }
}

}  // namespace
