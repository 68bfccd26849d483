/*
 * Drives the one-way ANOVA and Kruskal-Wallis runners through a workbench screen and checks the
 * report text they leave in sonuc. A test selects data sets, calls a runner as a member of kod,
 * expects RunStatus::Completed, then compares result_lines() or searches the text. Completed is
 * also expected for too few data sets or undefined figures, so the outcome has to be read from the
 * report and not from the status. Reports share one text on a screen, so tests that compare exact
 * lines use a fresh screen or look only at the tail.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

// The descriptives are fixed to the values of select_three_groups, so the two must change
// together. SD divides by n: for 1 2 3 it is sqrt(2/3) = 0.8165, not the 1 that n - 1 would give.
// Only the title and the closing lines differ between the runners.
Lines three_groups_report(const std::string& title, const Lines& test_values) {
    Lines lines = {
        "",          "",          "---------" + title + "---------", "used data sets;", "1-group_1",
        "2-group_2", "3-group_3", "---------Results---------"};
    const Lines blocks = {"# group_1 descriptives:",
                          "n:  3  Missing: 0",
                          "Mean:  2",
                          "SD:  0.8165",
                          "# group_2 descriptives:",
                          "n:  3  Missing: 0",
                          "Mean:  5",
                          "SD:  0.8165",
                          "# group_3 descriptives:",
                          "n:  3  Missing: 0",
                          "Mean:  8",
                          "SD:  0.8165",
                          "# Test Values"};
    lines.insert(lines.end(), blocks.begin(), blocks.end());
    lines.insert(lines.end(), test_values.begin(), test_values.end());
    return lines;
}

void select_three_groups(WorkbenchScreen& screen) {
    screen.add_selected("group_1", "1 2 3");
    screen.add_selected("group_2", "4 5 6");
    screen.add_selected("group_3", "7 8 9");
}

// p is pf(27, 2, 6, lower.tail = FALSE) = 0.001 in R.
TEST(SeveralSampleRunners, AnovaWorkedCaseLineByLine) {
    WorkbenchScreen screen;
    select_three_groups(screen);
    // The group means are 2, 5 and 8 around 5, so the sum between groups is 3 * (9 + 0 + 9) = 54
    // and the one within is 3 * 2 = 6. F is (54 / 2) / (6 / 6) = 27.
    EXPECT_EQ(screen.kod().OneWayAnovaTest(), RunStatus::Completed);
    EXPECT_EQ(screen.result_lines(),
              three_groups_report("OneWayAnovaTest",
                                  {" F 27", " p:0.001", " Fit           dof = 2 SS = 54",
                                   " Residual   dof = 6 SS = 6", " Total        dof = 8 SS = 60",
                                   "There was a significant differences.(a=0,05)"}));
}

// p is pchisq(7.2, 2, lower.tail = FALSE) = 0.02732372 in R.
TEST(SeveralSampleRunners, KruskalWallisWorkedCaseLineByLine) {
    WorkbenchScreen screen;
    select_three_groups(screen);
    // The values are their own ranks, with rank sums 6, 15 and 24. The statistic is 12 / (9 * 10)
    // * (36 + 225 + 576) / 3 - 3 * 10 = 37.2 - 30 = 7.2.
    EXPECT_EQ(screen.kod().KruskalWallisTest(), RunStatus::Completed);
    EXPECT_EQ(
        screen.result_lines(),
        three_groups_report("KruskalWallisTest", {"ks: 7.2", "p: 0.0273", "RightTailed",
                                                  "There was a significant differences.(a=0,05)"}));
}

TEST(SeveralSampleRunners, OneDataSetGivesTheCountMessageWithTwo) {
    for (auto runner : {&workbench::kod::OneWayAnovaTest, &workbench::kod::KruskalWallisTest}) {
        // A new screen for each runner keeps the first message out of the second exact comparison.
        WorkbenchScreen screen;
        screen.add_selected("group_1", "1 2 3");
        EXPECT_EQ((screen.kod().*runner)(), RunStatus::Completed);
        EXPECT_EQ(screen.result_lines(), (Lines{"", "#you must select 2 data set for this test!"}));
    }
}

TEST(SeveralSampleRunners, FiveDataSetsGiveFiveBlocksAndFourDegreesBetween) {
    WorkbenchScreen screen;
    for (int i = 1; i <= 5; ++i)
        screen.add_selected("group_" + std::to_string(i), std::to_string(i) + " 7 9");
    EXPECT_EQ(screen.kod().OneWayAnovaTest(), RunStatus::Completed);
    const std::string text(screen.kod().sonuc.text());
    // The match stops before the sum of squares, so only the block for the fifth set and 5 - 1 = 4
    // degrees of freedom are pinned.
    EXPECT_NE(text.find("# group_5 descriptives:"), std::string::npos);
    EXPECT_NE(text.find(" Fit           dof = 4 SS = "), std::string::npos);
    EXPECT_EQ(screen.kod().KruskalWallisTest(), RunStatus::Completed);
}

// NaN, infinities, all-equal values and one-value groups complete with NaN
// where a figure is undefined, in the culture's symbol.
TEST(SeveralSampleRunners, BadDataCompletes) {
    // The last two pairs have no spread within the groups: equal values give F = 0 / 0, and two
    // single values leave 2 - 2 = 0 residual degrees of freedom.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1 NaN 3", "4 5 6"}, {"1 Infinity 3", "4 5 6"}, {"2 2 2", "2 2"}, {"1", "2"}};
    for (const auto& [first, second] : cases) {
        WorkbenchScreen screen;
        screen.add_selected("group_1", first);
        screen.add_selected("group_2", second);
        EXPECT_EQ(screen.kod().OneWayAnovaTest(), RunStatus::Completed) << first;
        EXPECT_NE(std::string(screen.kod().sonuc.text()).find(" p:NaN"), std::string::npos)
            << first;
        EXPECT_EQ(screen.kod().KruskalWallisTest(), RunStatus::Completed) << first;
    }
}

// An empty data set among the selected ones: its mean is NaN, and so are the
// figures that use it; the residual row keeps its sum, and the verdict is the
// one for a p that is not a number. The run-all sequence prints the same.
TEST(SeveralSampleRunners, AnEmptyDataSetGivesNaNFigures) {
    // The empty set still counts as a group, so the degrees are 3 - 1 = 2 and 6 - 3 = 3. It adds
    // nothing to the residual sum, which is 2 + 2 = 4.
    const Lines anova = {" F NaN",
                         " p:NaN",
                         " Fit           dof = 2 SS = NaN",
                         " Residual   dof = 3 SS = 4",
                         " Total        dof = 5 SS = NaN",
                         "There was not a significant differences.(a=0,05)"};
    const Lines kruskal = {"ks: NaN", "p: NaN", "RightTailed",
                           "There was not a significant differences.(a=0,05)"};
    // Needs at least count lines, or the start iterator would lie before the beginning.
    const auto tail_of = [](const Lines& lines, std::size_t count) {
        return Lines(lines.end() - static_cast<std::ptrdiff_t>(count), lines.end());
    };
    // The newline put before each line makes the block match only as consecutive lines, with the
    // first at a line start.
    const auto contains = [](const std::string& text, const Lines& lines) {
        std::string joined;
        for (const std::string& line : lines) joined += "\n" + line;
        return text.find(joined) != std::string::npos;
    };
    WorkbenchScreen screen;
    screen.add_selected("a", "1 2 3");
    screen.add_selected("b", "");
    screen.add_selected("c", "4 5 6");
    EXPECT_EQ(screen.kod().OneWayAnovaTest(), RunStatus::Completed);
    EXPECT_EQ(tail_of(screen.result_lines(), anova.size()), anova);
    screen.kod().sonucsil();
    EXPECT_EQ(screen.kod().KruskalWallisTest(), RunStatus::Completed);
    EXPECT_EQ(tail_of(screen.result_lines(), kruskal.size()), kruskal);
    screen.kod().sonucsil();
    EXPECT_EQ(screen.kod().tum(), RunStatus::Completed);
    // The run-all report holds other output around these blocks, so they are searched for instead
    // of taken from the end.
    const std::string all(screen.kod().sonuc.text());
    EXPECT_TRUE(contains(all, kruskal)) << all;
    EXPECT_TRUE(contains(all, anova)) << all;
}

// With a decimal-comma culture the unrounded numbers use the comma too.
TEST(SeveralSampleRunners, UnroundedNumbersFollowTheCulture) {
    WorkbenchScreen screen("de-DE");
    screen.add_selected("group_1", "1 2 3.5");
    screen.add_selected("group_2", "4 5 6");
    EXPECT_EQ(screen.kod().OneWayAnovaTest(), RunStatus::Completed);
    // The residual sum is 3.1666... for 1 2 3.5 plus 2 for 4 5 6, printed to 15 significant
    // digits. The input keeps its decimal point even under de-DE.
    EXPECT_NE(
        std::string(screen.kod().sonuc.text()).find(" Residual   dof = 4 SS = 5,16666666666667"),
        std::string::npos)
        << screen.kod().sonuc.text();
}

}  // namespace
