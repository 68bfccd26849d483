#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/check_runners.h"
#include "workbench/runners.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

struct NamedSet {
    const char* name;
    const char* values;
};

Lines after_test_values(const Lines& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "# Test Values") return Lines(lines.begin() + static_cast<long>(i) + 1, lines.end());
    }
    return {};
}

// An interval's bounds print unrounded: they are compared to 13 digits, the
// rest of the lines as they stand.
void expect_lines(const Lines& actual, const Lines& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const std::size_t open = expected[i].find(": [");
        if (!expected[i].starts_with("Interval") || open == std::string::npos) {
            EXPECT_EQ(actual[i], expected[i]);
            continue;
        }
        EXPECT_EQ(actual[i].substr(0, open), expected[i].substr(0, open));
        const auto bounds = [&](const std::string& line) {
            const std::size_t comma = line.find(',', open);
            return std::pair{std::stod(line.substr(open + 3, comma - open - 3)),
                             std::stod(line.substr(comma + 1))};
        };
        const auto [left, right] = bounds(actual[i]);
        const auto [expected_left, expected_right] = bounds(expected[i]);
        EXPECT_NEAR(left, expected_left, std::fabs(expected_left) * 1e-13) << actual[i];
        EXPECT_NEAR(right, expected_right, std::fabs(expected_right) * 1e-13) << actual[i];
    }
}

const std::vector<NamedSet> kTwo = {{"a", "2.1 3.4 1.9 5.6"}, {"b", "4.4 6.1 5.2"}};
const std::vector<NamedSet> kThree = {
    {"a", "2.1 3.4 1.9 5.6"}, {"b", "4.4 6.1 5.2"}, {"c", "12.5 14.1 13.3 15.2 11.8"}};
const std::vector<NamedSet> kRelated = {
    {"a", "1 2 3 4 5 6"}, {"b", "2 2 5 3 8 9"}, {"c", "1 4 4 6 9 12"}};

struct ReportCase {
    const char* runner;
    std::vector<NamedSet> sets;
    const char* alpha;
    Lines test_values;
};

// Every figure from R 4.2.2, rounded as the report rounds (round(x, 4));
// intervals unrounded, sprintf("%.15g", x).
TEST(CheckRunners, ReportTheirFiguresWithVerdictsAtTheChosenLevel) {
    const std::vector<ReportCase> cases = {
        // shapiro.test(c(2.1, 3.4, 1.9, 5.6, 4.4)); shapiro.test(c(1, 2, 2, 3, 3, 3, 10))
        {"ShapiroWilkTest",
         {{"a", "2.1 3.4 1.9 5.6 4.4"}, {"b", "1 2 2 3 3 3 10"}},
         "a=0,05",
         {"# a", "W 0.9321", "p: 0.6107", "LeftTailed", "Data set is normaly distrubuted(a=0,05)",
          "# b", "W 0.6819", "p: 0.0023", "LeftTailed",
          "Data set is not normaly distrubuted(a=0,05)"}},
        // car::leveneTest(y ~ g, center = mean); the same with center = median
        {"LeveneTest",
         kTwo,
         "a=0,05",
         {"# Levene (deviations from the means)", "F 1.3425", "df 1, 5", "p: 0.2989",
          "The variances do not differ significantly.(a=0,05)",
          "# Brown-Forsythe (deviations from the medians)", "F 1.0193", "df 1, 5", "p: 0.359",
          "The variances do not differ significantly.(a=0,05)"}},
        // car::leveneTest(y ~ g) for the groups of the Welch ANOVA below, at a=0,1
        {"LeveneTest",
         {{"a", "1 2 2 3 3 3 10"}, {"b", "4 4 4 5"}, {"c", "1 1 2 2 9 9"}},
         "a=0,1",
         {"# Levene (deviations from the means)", "F 3.8686", "df 2, 14", "p: 0.046",
          "The variances differ significantly.(a=0,1)",
          "# Brown-Forsythe (deviations from the medians)", "F 1.0292", "df 2, 14", "p: 0.3828",
          "The variances do not differ significantly.(a=0,1)"}},
        // t.test(a, b): t, parameter, p.value, estimate difference, conf.int
        {"WelchTTest",
         kTwo,
         "a=0,05",
         {"t -2.0187", "df 4.5703", "p: 0.1049", "TwoTailed", "Mean difference -1.9833",
          "Interval (95%): [-4.58201222082994,0.615345554163274]",
          "There was not a significant differences.(a=0,05)"}},
        // t.test(a, b, conf.level = 0.99)
        {"WelchTTest",
         kTwo,
         "a=0,01",
         {"t -2.0187", "df 4.5703", "p: 0.1049", "TwoTailed", "Mean difference -1.9833",
          "Interval (99%): [-6.14362176544888,2.17695509878221]",
          "There was not a significant differences.(a=0,01)"}},
        // oneway.test(y ~ g)
        {"WelchAnovaTest",
         kThree,
         "a=0,05",
         {"F 64.158", "df 2, 5.6941", "p: 0.0001", "RightTailed",
          "There was a significant differences.(a=0,05)"}},
        // TukeyHSD(aov(y ~ g), conf.level = 0.99); the mean square of the residuals
        {"TukeyHsdTest",
         kThree,
         "a=0,01",
         {"MS within 1.9161", "df 9", "# b - a", "Difference 1.9833",
          "Interval (99%): [-2.07448696419494,6.04115363086161]", "p adj: 0.2009",
          "There was not a significant differences.(a=0,01)", "# c - a", "Difference 10.13",
          "Interval (99%): [6.5659755880671,13.6940244119329]", "p adj: 0",
          "There was a significant differences.(a=0,01)", "# c - b", "Difference 8.1467",
          "Interval (99%): [4.26664833775179,12.0266849955815]", "p adj: 0.0001",
          "There was a significant differences.(a=0,01)"}},
        // wilcox.test(gs[[j]], gs[[i]], exact = FALSE, correct = FALSE) and
        // pairwise.wilcox.test(y, g, exact = FALSE, correct = FALSE)
        {"PairwiseWilcoxonTest",
         {{"a", "1 2 2 3 3 3 10"}, {"b", "4 4 4 5"}, {"c", "1 1 2 2 9 9"}},
         "a=0,1",
         {"# b - a", "W 24", "p: 0.0536", "p adj (Holm): 0.1609",
          "There was not a significant differences.(a=0,1)", "# c - a", "W 17", "p: 0.5572",
          "p adj (Holm): 0.767", "There was not a significant differences.(a=0,1)", "# c - b",
          "W 8", "p: 0.3835", "p adj (Holm): 0.767",
          "There was not a significant differences.(a=0,1)"}},
        // the same with paired = TRUE
        {"PairwiseSignedRankTest",
         kRelated,
         "a=0,05",
         {"# b - a", "V 13.5", "p: 0.1025", "p adj (Holm): 0.2049",
          "There was not a significant differences.(a=0,05)", "# c - a", "V 15", "p: 0.0422",
          "p adj (Holm): 0.1265", "There was not a significant differences.(a=0,05)", "# c - b",
          "V 17", "p: 0.167", "p adj (Holm): 0.2049",
          "There was not a significant differences.(a=0,05)"}},
        // t.test(gs[[j]], gs[[i]], paired = TRUE); pairwise.t.test(y, g, paired = TRUE)
        {"PairwisePairedTTest",
         kRelated,
         "a=0,05",
         {"# b - a", "t 2", "p: 0.1019", "p adj (Holm): 0.2039",
          "There was not a significant differences.(a=0,05)", "# c - a", "t 2.8247",
          "p: 0.0369", "p adj (Holm): 0.1107", "There was not a significant differences.(a=0,05)",
          "# c - b", "t 1.5575", "p: 0.1801", "p adj (Holm): 0.2039",
          "There was not a significant differences.(a=0,05)"}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(std::string(c.runner) + " " + c.alpha);
        WorkbenchScreen screen;
        screen.select_alpha(c.alpha);
        for (const NamedSet& set : c.sets) screen.add_selected(set.name, set.values);
        ASSERT_EQ(workbench::find_runner(c.runner)->run(screen.kod()), RunStatus::Completed);
        const Lines lines = screen.result_lines();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2], "---------" + std::string(c.runner) + "---------");
        expect_lines(after_test_values(lines), c.test_values);
        // Beside the report: its method line, its record and the plots of its test.
        EXPECT_EQ(screen.kod().method_text.text().rfind(std::string(c.runner) + ": ", 0), 0u);
        EXPECT_EQ(screen.kod().last_run, c.runner);
        ASSERT_FALSE(screen.kod().run_records.empty());
        EXPECT_TRUE(screen.kod().run_records.back().checks.has_value());
        EXPECT_EQ(screen.kod().run_records.back().group_sizes.size(), c.sets.size());
    }
}

struct RefusalCase {
    const char* runner;
    std::vector<NamedSet> sets;
    Lines appended;    // the result text's lines, beyond its first empty one
    const char* note;  // under the run control
};

TEST(CheckRunners, RefuseWithTheirReason) {
    const std::vector<NamedSet> unequal = {{"a", "1 2 3"}, {"b", "2 3 4 5"}, {"c", "1 2 3"}};
    const std::vector<RefusalCase> cases = {
        {"ShapiroWilkTest", {}, {"#you must select 1 data set for this test!"},
         "ShapiroWilkTest: no data set selected; 1 or more needed"},
        {"ShapiroWilkTest", {{"a", "1 2 3"}, {"b", "4 5"}}, {},
         "ShapiroWilkTest: the test takes 3 to 5000 numbers; b holds 2"},
        {"ShapiroWilkTest", {{"a", "3 3 3 3"}}, {}, "ShapiroWilkTest: every value of a is the same"},
        {"LeveneTest", {{"a", "1 2 3"}}, {"#you must select 2 data set for this test!"},
         "LeveneTest: 1 data set selected; 2 or more needed"},
        {"LeveneTest", {{"a", "2 2 2"}, {"b", "5 5"}}, {},
         "LeveneTest: no spread: every group holds one value, or all values of a group are the "
         "same"},
        {"WelchTTest", {{"a", "1"}, {"b", "2 3"}}, {},
         "WelchTTest: a data set has fewer than 2 numbers"},
        {"WelchTTest", {{"a", "4 4"}, {"b", "5 5 5"}}, {},
         "WelchTTest: no spread: every group holds one value, or all values of a group are the "
         "same"},
        {"WelchTTest", {{"a", "1 2"}, {"b", "2 3"}, {"c", "4 5"}},
         {"#you must select 2 data set for this test!"},
         "WelchTTest: 3 data sets selected; 2 needed"},
        {"WelchAnovaTest", {{"a", "1 2 3"}, {"b", "4 4 4"}}, {},
         "WelchAnovaTest: no spread: every group holds one value, or all values of a group are "
         "the same"},
        {"TukeyHsdTest", {{"a", "1 2"}, {"b", "3"}}, {},
         "TukeyHsdTest: too few numbers: the groups together need at least 2 more numbers than "
         "there are groups"},
        {"TukeyHsdTest", {{"a", "1 2 3"}, {"b", ""}}, {},
         "TukeyHsdTest: a data set holds no numbers"},
        {"LeveneTest", {{"a", "1 2 3"}, {"b", "x"}}, {}, "LeveneTest: a data set holds no numbers"},
        {"PairwiseWilcoxonTest", {{"a", "1 2 3"}, {"b", "4"}}, {},
         "PairwiseWilcoxonTest: a data set has fewer than 2 numbers"},
        {"PairwiseSignedRankTest", unequal, {"#data size must be equal"},
         "PairwiseSignedRankTest: the data sets differ in size (3 and 4 and 3)"},
        {"PairwisePairedTTest", unequal, {"#data size must be equal"},
         "PairwisePairedTTest: the data sets differ in size (3 and 4 and 3)"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.runner) + " " + c.note);
        WorkbenchScreen screen;
        for (const NamedSet& set : c.sets) screen.add_selected(set.name, set.values);
        workbench::find_runner(c.runner)->run(screen.kod());
        Lines expected = {""};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        if (c.appended.empty()) expected = {""};
        EXPECT_EQ(screen.result_lines(), expected);
        EXPECT_EQ(screen.kod().run_note.text(), c.note);
        EXPECT_TRUE(screen.kod().run_records.empty());
    }
}

// The selection order decides which difference a pair reports.
TEST(CheckRunners, TheOrderOfSelectionSignsTheDifferences) {
    WorkbenchScreen screen;
    screen.add_selected("b", "4.4 6.1 5.2");
    screen.add_selected("a", "2.1 3.4 1.9 5.6");
    workbench::find_runner("WelchTTest")->run(screen.kod());
    const Lines values = after_test_values(screen.result_lines());
    ASSERT_GE(values.size(), 6u);
    EXPECT_EQ(values[0], "t 2.0187");
    EXPECT_EQ(values[4], "Mean difference 1.9833");
    EXPECT_EQ(values[5], "Interval (95%): [-0.615345554163274,4.58201222082994]");
}

}  // namespace
