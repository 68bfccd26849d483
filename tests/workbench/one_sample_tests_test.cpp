/*
 * Runs ZTest, SignTest and KolmogorovSmirnovTest on one data set and checks both the returned
 * status and the report text. A case builds a WorkbenchScreen, adds data with add_selected, types
 * references into zm and zv or singin, and calls the runner through kod(). The report stays on the
 * screen between calls, so a case that needs a clean one builds a new screen or calls sonucsil()
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

// The lines after "# Test Values".
Lines test_values(const WorkbenchScreen& screen) {
    const Lines lines = screen.result_lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "# Test Values")
            return Lines(lines.begin() + static_cast<long>(i) + 1, lines.end());
    }
    // Without the heading the list is empty: a comparison then just fails, but a caller that takes
    // element [0] depends on the run having printed its values.
    return {};
}

// The whole report is compared, down to the two empty lines at its front. The printed SD divides
// by n, sqrt(10 / 5) = 1.4142, and plays no part in z, which takes its deviation from zv.
TEST(ZTest, ReportLineByLine) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1 2 3 4 5");
    screen.kod().zm.set_text("2");
    screen.kod().zv.set_text("1");
    EXPECT_EQ(screen.kod().ZTest(), RunStatus::Completed);
    // R: z = (3 - 2) / (1 / sqrt(5)); 2 * pnorm(-z)
    EXPECT_EQ(screen.result_lines(),
              (Lines{"", "", "---------ZTest---------", "used data sets;", "1-group_1",
                     "---------Results---------", "# group_1 descriptives:", "n:  5  Missing: 0",
                     "Mean:  3", "SD:  1.4142", "# Test Values", "z 2.2361", "p: 0.0253",
                     "TwoTailed", "There was a significant differences.(a=0,05)"}));
}

// Completed does not mean that a report was written: a wrong number of data sets also returns it,
// with no text. A zero reference brings the count message even though one data set is selected.
// Only text that cannot be read as a number gives Failed.
TEST(ZTest, SelectionAndReferenceChecks) {
    struct Case {
        const char* name;
        int selected;
        const char* zm;
        const char* zv;
        RunStatus status;
        const char* text;
    };
    const Case cases[] = {
        {"two data sets: nothing at all", 2, "2", "1", RunStatus::Completed, ""},
        {"none selected: nothing at all", 0, "2", "1", RunStatus::Completed, ""},
        {"zero mean: the count message", 1, "0", "1", RunStatus::Completed,
         "\n#you must select 1 data set for this test!"},
        {"zero deviation: the count message", 1, "2", "0", RunStatus::Completed,
         "\n#you must select 1 data set for this test!"},
        {"empty mean: fails silently", 1, "", "1", RunStatus::Failed, ""},
        {"unreadable deviation: fails silently", 1, "2", "one", RunStatus::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbenchScreen screen;
        for (int i = 0; i < c.selected; ++i) screen.add_selected("g" + std::to_string(i), "1 2 3");
        screen.kod().zm.set_text(c.zm);
        screen.kod().zv.set_text(c.zv);
        EXPECT_EQ(screen.kod().ZTest(), c.status);
        EXPECT_EQ(screen.kod().sonuc.text(), c.text);
    }
}

// NaN is not equal to zero, so it gets a full report where "0" gets the count message. A
// comparison of a NaN p with 0.05 is false, which agrees with the closing sentence.
TEST(ZTest, ANotANumberReferenceGivesANotANumberReport) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1 2 3");
    screen.kod().zm.set_text("NaN");
    screen.kod().zv.set_text("1");
    EXPECT_EQ(screen.kod().ZTest(), RunStatus::Completed);
    EXPECT_TRUE(screen.kod().sonuc.text().ends_with(
        "\n# Test Values\nz NaN\np: NaN\nTwoTailed\nThere was not a significant differences.(a=0,05)"));
}

TEST(ZTest, ReferencesReadInTheCurrentCulture) {
    // The culture given to the screen governs both the reading of '0,5' and the printing of z. The
    // "a=0,05" in the closing sentence has its comma in the default screen's reports too.
    WorkbenchScreen screen("de-DE");
    screen.add_selected("group_1", "1 2 3 4 5");
    screen.kod().zm.set_text("2");
    screen.kod().zv.set_text("0,5");
    EXPECT_EQ(screen.kod().ZTest(), RunStatus::Completed);
    // z = 1 / (0.5 / sqrt(5)) = 4.4721, printed with a decimal comma
    EXPECT_EQ(test_values(screen)[0], "z 4,4721");

    // In a decimal-comma culture the point is a group separator, so '0.5'
    // is not one half: it reads as 5, and z = 1 / (5 / sqrt(5)).
    WorkbenchScreen pointed("de-DE");
    pointed.add_selected("group_1", "1 2 3 4 5");
    pointed.kod().zm.set_text("2");
    pointed.kod().zv.set_text("0.5");
    pointed.kod().ZTest();
    EXPECT_EQ(test_values(pointed)[0], "z 0,4472");
}

// In these rows W is the number of values above the reference. Mid-P counts only half the
// probability of W itself: for 3 of 6 that is 2 * (22/64 + 10/64) = 1, and for the tied row 2 *
// (1/32 + 2.5/32) = 0.21875, printed as 0.2188.
TEST(SignTest, MidPAndTiesWithTheReference) {
    struct Case {
        const char* values;
        const char* median;
        Lines expected;
    };
    const Case cases[] = {
        // R: 2 * (pbinom(4, 4, .5, lower = FALSE) + dbinom(4, 4, .5) / 2); the plain rule would
        // give 0.125
        {"5 6 7 8",
         "1",
         {"W 4", "p: 0.0625", "TwoTailed", "There was not a significant differences.(a=0,05)"}},
        {"1 2 3 4 5 6",
         "3.5",
         {"W 3", "p: 1", "TwoTailed", "There was not a significant differences.(a=0,05)"}},
        // Values equal to the reference stay in n = 5 and are not counted.
        // R: 2 * (pbinom(0, 5, .5) + dbinom(1, 5, .5) / 2)
        {"3 3 3 3 4",
         "3",
         {"W 1", "p: 0.2188", "TwoTailed", "There was not a significant differences.(a=0,05)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        WorkbenchScreen screen;
        screen.add_selected("group_1", c.values);
        screen.kod().singin.set_text(c.median);
        EXPECT_EQ(screen.kod().SignTest(), RunStatus::Completed);
        EXPECT_EQ(test_values(screen), c.expected);
        EXPECT_EQ(screen.result_lines()[2], "---------SignTest---------");
    }
}

TEST(SignTest, CountMessageAndUnreadableMedian) {
    WorkbenchScreen screen;
    screen.kod().singin.set_text("1");
    EXPECT_EQ(screen.kod().SignTest(), RunStatus::Completed);
    EXPECT_EQ(screen.kod().sonuc.text(), "\n#you must select 1 data set for this test!");
    // Clears the count message, so that the empty text expected below can only come from the
    // failed runs.
    screen.kod().sonucsil();
    screen.add_selected("group_1", "1 2 3");
    // NaN is refused here, unlike in ZTest. The three runs share one screen, so text left by one
    // would also show in the next.
    for (const char* unreadable : {"", "median", "NaN"}) {
        screen.kod().singin.set_text(unreadable);
        EXPECT_EQ(screen.kod().SignTest(), RunStatus::Failed) << unreadable;
        EXPECT_EQ(screen.kod().sonuc.text(), "") << unreadable;
    }
}

// The data are compared with the standard normal as they stand, not with a normal of their own
// mean and deviation. At 101 the normal distribution has already reached 1 while no value lies
// below, so D is 1.
TEST(KolmogorovSmirnovTest, DataFarFromTheStandardNormal) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "101 102 103 104 105 106 107 108 109 110");
    EXPECT_EQ(screen.kod().KolmogorovSmirnovTest(), RunStatus::Completed);
    EXPECT_EQ(screen.result_lines()[2], "---------KolmogorovSmirnovTest---------");
    EXPECT_EQ(test_values(screen),
              (Lines{"D 1", "p: 0", "RightTailed", "Data set is not normaly distrubuted(a=0,05)"}));
}

TEST(KolmogorovSmirnovTest, StandardNormalLookingData) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "0.3 -1.2 0.8 2.5 -0.4 1.1 0.05 -2 0.6 1.9");
    screen.kod().KolmogorovSmirnovTest();
    // R: ks.test(c(0.3, -1.2, 0.8, 2.5, -0.4, 1.1, 0.05, -2, 0.6, 1.9), "pnorm", exact = TRUE)
    EXPECT_EQ(test_values(screen), (Lines{"D 0.2257", "p: 0.6115", "RightTailed",
                                          "Data set is normaly distrubuted(a=0,05)"}));
}

}  // namespace
