/*
 * Drives RunFrame and the runners of workbench::kod on a WorkbenchScreen and checks the text they
 * leave for the user and the log. Data sets and typed fields go in first, then a frame method or a
 * runner is called, and the result text, the result lines or the last log line is compared. The
 * expected texts are matched character for character, so spelling, blank lines and the comma in
 * "a=0,05" are part of what is tested. Each test, and each row of a table of cases, gets its own
 * screen, because result text accumulates on one.
 */
#include "workbench/run_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/workbench_tests.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::Requirement;
using workbench::RunFrame;
using Lines = std::vector<std::string>;

TEST(RunFrame, CountMessagesAskForOneOrTwo) {
    WorkbenchScreen screen;
    RunFrame frame(screen.kod());
    // Nothing is selected yet, so both checks fail. Each appends its own message, starting with a
    // newline, and the second leaves the first in place.
    EXPECT_FALSE(frame.check_count(Requirement::ExactlyOne));
    EXPECT_FALSE(frame.check_count(Requirement::TwoOrMore));
    EXPECT_EQ(
        screen.kod().sonuc.text(),
        "\n#you must select 1 data set for this test!\n#you must select 2 data set for this test!");
    screen.add_selected("a", "1");
    screen.add_selected("b", "2");
    screen.add_selected("c", "3");
    // Three sets tell the two requirements apart: 3 satisfies "two or more" but not "exactly two".
    // With two sets both would hold.
    EXPECT_TRUE(frame.count_met(Requirement::TwoOrMore));
    EXPECT_FALSE(frame.count_met(Requirement::ExactlyTwo));
}

// The rows keep the names and the values texts in step; lists set from
// outside (as `call kod --set ad=...` does) may not be. Every runner still
// gets one data set per counted name, a name without values an empty one,
// and no runner reads past either list.
TEST(RunFrame, NamesWithoutValuesTextsReadAsEmptyDataSets) {
    WorkbenchScreen screen;
    // Pushing to ad directly skips add_selected, so these names have no entries in veriler.
    screen.kod().ad.push_back("a");
    screen.kod().ad.push_back("b");
    RunFrame frame(screen.kod());
    const workbench::SelectedData data = frame.selected_data();
    // An ASSERT, because data[0] is read next and a shorter result would be indexed past its end.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_TRUE(data[0]->values().empty());
    // No status is expected here. The loop passes if each runner comes back from names that have
    // no values.
    for (const workbench::WorkbenchTest& test : workbench::workbench_tests()) {
        SCOPED_TRACE(std::string(test.runner));
        test.run(screen.kod());
    }
    // Now the lists are out of step the other way, with three texts for two names. The third text
    // must not become a data set, so the size stays 2.
    screen.kod().veriler.push_back(platform::SharedText("1 2 3"));
    screen.kod().veriler.push_back(platform::SharedText("4 5 6"));
    screen.kod().veriler.push_back(platform::SharedText("7 8 9"));
    EXPECT_EQ(RunFrame(screen.kod()).selected_data().size(), 2u);
    for (const workbench::WorkbenchTest& test : workbench::workbench_tests()) test.run(screen.kod());
}

TEST(RunFrame, UnequalPairedSizesShowTheResultPanel) {
    WorkbenchScreen screen;
    screen.add_selected("a", "1 2 3");
    // Both texts hold three tokens, but "x" is not read as a number. The sizes compared are
    // therefore 3 and 2, which shows that numbers are counted and not tokens.
    screen.add_selected("b", "1 x 2");
    RunFrame frame(screen.kod());
    EXPECT_FALSE(frame.check_equal_sizes(frame.selected_data()));
    EXPECT_EQ(screen.kod().sonuc.text(), "\n#data size must be equal");
    EXPECT_TRUE(screen.kod().sonuc_paneli.is_shown());
}

// Every failed run leaves the screen as it was (or with its fixed message)
// and writes why to the diagnostic log.
TEST(RunFrame, FailedRunsLogTheirReason) {
    // Fields and runners are held as pointers to members, so the table can be built before any
    // screen exists and applied to a new one for each case.
    struct FailedCase {
        std::vector<std::pair<std::string, std::string>> data_sets;
        std::vector<std::pair<platform::InputField workbench::kod::*, std::string>> typed;
        workbench::RunStatus (workbench::kod::*runner)();
        std::string reason;
    };
    using K = workbench::kod;
    // A value that cannot be read is logged under its field, and unsuitable data under the test.
    // The Descriptives rows mark two limits: "7" stops at the interquartile range, which needs 2
    // numbers, while "1 3" gets past that and stops at the spread estimates, which need 3.
    const std::vector<FailedCase> cases = {
        {{{"a", "1 2"}},
         {{&K::zm, "abc"}, {&K::zv, "1"}},
         &K::ZTest,
         "zm: 'abc' is not a number in en-US"},
        {{{"a", "1 2"}}, {{&K::zm, "1"}}, &K::ZTest, "zv: nothing typed"},
        {{{"a", ""}},
         {{&K::zm, "1"}, {&K::zv, "1"}},
         &K::ZTest,
         "ZTest: a data set has fewer than 1 numbers"},
        {{{"a", "1 2"}},
         {{&K::singin, "NaN"}},
         &K::SignTest,
         "singin: 'NaN' is no median to test against"},
        {{{"a", ""}},
         {},
         &K::KolmogorovSmirnovTest,
         "KolmogorovSmirnovTest: a data set has fewer than 1 numbers"},
        {{{"a", "1"}, {"b", "2 3"}},
         {},
         &K::MannWhitneyTest,
         "MannWhitneyTest: a data set has fewer than 2 numbers"},
        {{{"a", "1 2 3"}, {"b", "1 2"}},
         {},
         &K::WilcoxonSignedRankTest,
         "WilcoxonSignedRankTest: the data sets differ in size (3 and 2)"},
        {{{"a", "1 2"}, {"b", "1 2"}},
         {},
         &K::SpearmanRhoTest,
         "SpearmanRhoTest: a data set has fewer than 3 numbers"},
        {{{"a", "1 2"}, {"b", "1 2"}},
         {},
         &K::LinearRegression,
         "LinearRegression: a data set has fewer than 3 numbers"},
        {{{"a", "7"}},
         {},
         &K::Descriptivestatistics,
         "Descriptives: the interquartile range needs at least 2 numbers"},
        {{{"a", "1 3"}},
         {},
         &K::Descriptivestatistics,
         "Descriptives: the population estimates of spread need at least 3 numbers"},
        {{},
         {{&K::at, ""}, {&K::af, "1"}, {&K::bt, "1"}, {&K::bf, "1"}},
         &K::Ki_kare,
         "at: no count typed"},
    };
    for (const FailedCase& c : cases) {
        SCOPED_TRACE(c.reason);
        WorkbenchScreen screen;
        for (const auto& [name, values] : c.data_sets) screen.add_selected(name, values);
        // The parentheses are needed because .* binds more loosely than the call to set_text.
        for (const auto& [field, text] : c.typed) (screen.kod().*field).set_text(text);
        EXPECT_EQ((screen.kod().*c.runner)(), workbench::RunStatus::Failed);
        // Calling back() on an empty log would be undefined, so this stops the test, including the
        // cases still to come.
        ASSERT_FALSE(screen.platform().log.lines().empty());
        EXPECT_EQ(screen.platform().log.lines().back(), c.reason);
    }
}

// The Mann–Whitney report of '1 2 3' against '4 5 6' at "a=0,1"; its statistic
// and p stand in here for the test itself.
TEST(RunFrame, TwoSampleReportLineByLine) {
    WorkbenchScreen screen;
    screen.select_alpha("a=0,1");
    screen.add_selected("group_1", "1 2 3");
    screen.add_selected("group_2", "4 5 6");
    RunFrame frame(screen.kod());
    // append_report prints the outcome it is handed. With p 0.05 at level 0.1 the Difference
    // verdict comes out as significant.
    stats::TestOutcome outcome{"U", 0, stats::NullDistributionKind::Discrete,
                               stats::TailKind::TwoTailed, 0.05};
    frame.append_report("MannWhitneyTest", frame.selected_data(), outcome,
                        workbench::Verdict::Difference);
    // The SD divides by n: for 1 2 3 the squared deviations sum to 2, and the root of 2/3 is
    // 0.8165. Dividing by n - 1 would print 1.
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
    // The double space makes an empty token, which counts as missing along with "x". That leaves 1
    // and 3, with mean 2 and SD 1.
    screen.add_selected("g", "1 x  3");
    RunFrame frame(screen.kod());
    frame.append_descriptive_blocks(frame.selected_data());
    EXPECT_EQ(screen.result_lines(),
              (Lines{"", "# g descriptives:", "n:  2  Missing: 2", "Mean:  2", "SD:  1"}));
}

// One p at one selected level, with the sentence expected from each of the three verdict methods.
struct VerdictCase {
    const char* option;
    double p;
    const char* difference;
    const char* relation;
    const char* normality;
};

TEST(RunFrame, VerdictsAtTheSelectedLevel) {
    const double nan = std::nan("");
    // The level itself counts as significant: 0.05 at "a=0,05" is, 0.0500001 is not. A NaN p is
    // never called significant, yet the normality sentence still says "not normaly", so normality
    // is only stated for a p above the level. The option "a=0.05", with a point, matches no level
    // and yields only the bracketed option, even for p 0.001.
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
