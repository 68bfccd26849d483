/*
 * Checks the state and the basic actions of the workbench screen: its setup, adding rows,
 * switching test panels, clearing results and formatting a result line. Each test builds its own
 * WorkbenchScreen and works on the Kod inside it, so nothing carries over between tests. A new row
 * takes its name from the counter dsira and adds its two fields to textler, which has to stay in
 * step with deg_parent.
 */
#include "workbench/kod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "support/workbench_fixture.h"
#include "workbench/workbench_tests.h"

namespace {

using testing_support::WorkbenchScreen;

// Order matters as well as spelling, since the test list and the panels are matched by position.
const char* const kEntries[] = {"Descriptive statistics",
                                "Kolmogorov Smirnov Test",
                                "Z Test",
                                "Sign Test",
                                "Student T Test",
                                "Paired Student T Test",
                                "One Way Anova Test",
                                "Chi-Square",
                                "Mann Whitney Test",
                                "Wilcoxon Signed Rank Test",
                                "Kruskal Wallis Test",
                                "PearsonR Test",
                                "Spearman Rho Test",
                                "KendallTau Test",
                                "Simple Linear Regression"};

TEST(Kod, SetUpMakesTheFirstRowTheTestListAndThePath) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    ASSERT_EQ(k.deg_parent.size(), 1u);
    EXPECT_EQ(k.deg_parent.at(0).fields.ad.text(), "group_1");
    // The counter holds the number of the next row, not of the last one made.
    EXPECT_EQ(k.dsira, 2);
    ASSERT_EQ(k.textler.size(), 2u);
    // textler holds pointers to the fields themselves, two for each row: the name of row i at 2i
    // and its values at 2i + 1.
    EXPECT_EQ(k.textler[0], &k.deg_parent.at(0).fields.ad);
    EXPECT_EQ(k.textler[1], &k.deg_parent.at(0).fields.veri);
    // The list starts with these, in this order; a test added later comes
    // after them.
    const std::vector<std::string>& entries = k.testler.options();
    ASSERT_GE(entries.size(), std::size(kEntries));
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + std::size(kEntries)),
              std::vector<std::string>(std::begin(kEntries), std::end(kEntries)));
    EXPECT_EQ(k.u1.text(), "here:\n/data/hypotest");
    EXPECT_EQ(k.u2.text(), k.u1.text());
    EXPECT_TRUE(k.soz_panel.is_shown());
    EXPECT_TRUE(k.use_panel.is_shown());
    EXPECT_EQ(k.deg_parent.find_by_marker("deg").size(), 1u);
}

TEST(Kod, AnAcceptedAgreementHidesBothPanels) {
    // The two panels are shown in the setup test, where the agreement has not been accepted.
    WorkbenchScreen screen("en-US", /*agreed=*/true);
    EXPECT_FALSE(screen.kod().soz_panel.is_shown());
    EXPECT_FALSE(screen.kod().use_panel.is_shown());
}

TEST(Kod, NewRowsContinueTheCountAndKeepTheTemplateValues) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    // New rows copy this text into their value field; the names still count on, from group_1 to
    // group_3 after two calls.
    k.deg_go.values_text = "1 2";
    k.dekle();
    k.dekle();
    ASSERT_EQ(k.deg_parent.size(), 3u);
    EXPECT_EQ(k.deg_parent.at(2).fields.ad.text(), "group_3");
    EXPECT_EQ(k.deg_parent.at(2).fields.veri.text(), "1 2");
    ASSERT_EQ(k.textler.size(), 6u);
    EXPECT_EQ(k.textler[4], &k.deg_parent.at(2).fields.ad);
    EXPECT_EQ(k.textler[5], &k.deg_parent.at(2).fields.veri);
    EXPECT_EQ(k.dsira, 4);
}

// The number is used first and raised afterwards, so the largest value still appears in a name
// before the count moves to the smallest. Three rows end at the minimum plus 2. Overflow of a
// signed integer is undefined in C++, so the step must not rely on a plain increment.
TEST(Kod, TheRowCountWrapsAroundAtTheEndOfTheIntegerRange) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    k.dsira = std::numeric_limits<std::int32_t>::max();
    k.dekle();
    k.dekle();
    k.dekle();
    ASSERT_EQ(k.deg_parent.size(), 4u);
    EXPECT_EQ(k.deg_parent.at(1).fields.ad.text(), "group_2147483647");
    EXPECT_EQ(k.deg_parent.at(2).fields.ad.text(), "group_-2147483648");
    EXPECT_EQ(k.deg_parent.at(3).fields.ad.text(), "group_-2147483647");
    EXPECT_EQ(k.dsira, std::numeric_limits<std::int32_t>::min() + 2);
}

TEST(Kod, ChoosingATestShowsExactlyItsPanel) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    std::vector<platform::Panel*> panels = k.test_panels();
    const std::size_t count = workbench::workbench_tests().size();
    ASSERT_EQ(panels.size(), count);
    // The list pairs entry 8 "Chi-Square" with the two-by-two panel.
    EXPECT_EQ(panels[7], k.test_panel("ki_kare_panel"));
    for (std::size_t chosen = 0; chosen < count; ++chosen) {
        k.testler.select(chosen);
        k.test_sec();
        // Looking at every panel for every choice also proves that the panel chosen before is
        // hidden again.
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(panels[i]->is_shown(), i == chosen) << k.testler.selected_text();
    }
    // A text outside the table changes nothing.
    k.testler.add_option("Descriptive Statistics");
    // The added entry differs from the first one only in its capital S, so the match is exact. The
    // panel of the last loop step, count - 1, stays shown.
    k.testler.select(count);
    k.test_sec();
    EXPECT_TRUE(panels[count - 1]->is_shown());
}

TEST(Kod, ClearingEmptiesTheResultAndTheSaveConfirmation) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    k.sonuc.set_text("report");
    k.kayitadi.set_text("SAVED: results_1.txt");
    k.sonucsil();
    EXPECT_EQ(k.sonuc.text(), "");
    EXPECT_EQ(k.kayitadi.text(), "");
}

TEST(Kod, DiagnosticLabelShowsTheSecondSelection) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    screen.add_selected("a", "1 2");
    k.deneme.set_text("unchanged");
    // With a single selected row there is no second one to show, so the label must keep its old
    // text.
    k.ilkyaz();
    EXPECT_EQ(k.deneme.text(), "unchanged");
    screen.add_selected("b", "3 4");
    k.ilkyaz();
    EXPECT_EQ(k.deneme.text(), "3 4  b");
}

TEST(Kod, ResultLineRoundsAndFollowsTheCulture) {
    WorkbenchScreen en;
    // This value and the next lie halfway between two steps of the fourth place and go to the even
    // digit: 2.00005 to 2 and 0.12345 to 0.1234. Rounding halves up would give 2.0001 and 0.1235.
    EXPECT_EQ(en.kod().yuvarlayaz("x", 2.00005), "\nx 2");
    EXPECT_EQ(en.kod().yuvarlayaz("x", 0.12345), "\nx 0.1234");
    // A blank is put after the label in any case, so a label that ends in one shows two.
    EXPECT_EQ(en.kod().yuvarlayaz("Mean ", 2.5), "\nMean  2.5");
    EXPECT_EQ(en.kod().yuvarlayaz("big", 1e15), "\nbig 1E+15");
    EXPECT_EQ(en.kod().yuvarlayaz("p:", std::nan("")), "\np: NaN");
    WorkbenchScreen de("de-DE");
    EXPECT_EQ(de.kod().yuvarlayaz("SD: ", 0.816496580927726), "\nSD:  0,8165");
}

}  // namespace
