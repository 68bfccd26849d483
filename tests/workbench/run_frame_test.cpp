#include "workbench/run_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::Requirement;
using workbench::RunFrame;
using Lines = std::vector<std::string>;

TEST(RunFrame, CountMessagesAskForOneOrTwo) {
    WorkbenchScreen screen;
    RunFrame frame(screen.kod());
    EXPECT_FALSE(frame.check_count(Requirement::ExactlyOne));
    EXPECT_FALSE(frame.check_count(Requirement::TwoOrMore));
    EXPECT_EQ(
        screen.kod().sonuc.text(),
        "\n#you must select 1 data set for this test!\n#you must select 2 data set for this test!");
    screen.add_selected("a", "1");
    screen.add_selected("b", "2");
    screen.add_selected("c", "3");
    EXPECT_TRUE(frame.count_met(Requirement::TwoOrMore));
    EXPECT_FALSE(frame.count_met(Requirement::ExactlyTwo));
}

TEST(RunFrame, UnequalPairedSizesShowTheResultPanel) {
    WorkbenchScreen screen;
    screen.add_selected("a", "1 2 3");
    screen.add_selected("b", "1 x 2");
    RunFrame frame(screen.kod());
    EXPECT_FALSE(frame.check_equal_sizes(frame.selected_data()));
    EXPECT_EQ(screen.kod().sonuc.text(), "\n#data size must be equal");
    EXPECT_TRUE(screen.kod().sonuc_paneli.is_shown());
}

// The Mann–Whitney report of '1 2 3' against '4 5 6' at "a=0,1"; its statistic
// and p stand in here for the test itself.
TEST(RunFrame, TwoSampleReportLineByLine) {
    WorkbenchScreen screen;
    screen.select_alpha("a=0,1");
    screen.add_selected("group_1", "1 2 3");
    screen.add_selected("group_2", "4 5 6");
    RunFrame frame(screen.kod());
    stats::TestOutcome outcome{"U", 0, stats::NullDistributionKind::Discrete,
                               stats::TailKind::TwoTailed, 0.05};
    frame.append_report("MannWhitneyTest", frame.selected_data(), outcome,
                        workbench::Verdict::Difference);
    EXPECT_EQ(screen.result_lines(), (Lines{"",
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

TEST(RunFrame, DescriptiveBlocksCountMissingTokens) {
    WorkbenchScreen screen;
    screen.add_selected("g", "1 x  3");
    RunFrame frame(screen.kod());
    frame.append_descriptive_blocks(frame.selected_data());
    EXPECT_EQ(screen.result_lines(),
              (Lines{"", "# g descriptives:", "n:  2  Missing: 2", "Mean:  2", "SD:  1"}));
}

struct VerdictCase {
    const char* option;
    double p;
    const char* difference;
    const char* relation;
    const char* normality;
};

TEST(RunFrame, VerdictsAtTheSelectedLevel) {
    const double nan = std::nan("");
    const VerdictCase cases[] = {
        {"a=0,05", 0.05, "There was a significant differences.(a=0,05)",
         "There was a significant relation.(a=0,05)",
         "Data set is not normaly distrubuted(a=0,05)"},
        {"a=0,05", 0.0500001, "There was not a significant differences.(a=0,05)",
         "There was not a significant relation.(a=0,05)",
         "Data set is normaly distrubuted(a=0,05)"},
        {"a=0,1", 0.07, "There was a significant differences.(a=0,1)",
         "There was a significant relation.(a=0,1)", "Data set is not normaly distrubuted(a=0,1)"},
        {"a=0,01", 0.02, "There was not a significant differences.(a=0,01)",
         "There was not a significant relation.(a=0,01)",
         "Data set is normaly distrubuted(a=0,01)"},
        {"a=0,01", nan, "There was not a significant differences.(a=0,01)",
         "There was not a significant relation.(a=0,01)",
         "Data set is not normaly distrubuted(a=0,01)"},
        {"a=0.05", 0.001, "(a=0.05)", "(a=0.05)", "(a=0.05)"},
    };
    for (const VerdictCase& c : cases) {
        WorkbenchScreen screen;
        screen.select_alpha(c.option);
        EXPECT_EQ(screen.kod().testyorumk(c.p), c.difference);
        EXPECT_EQ(screen.kod().testyorumi(c.p), c.relation);
        EXPECT_EQ(screen.kod().testyorumn(c.p), c.normality);
    }
}

}  // namespace
