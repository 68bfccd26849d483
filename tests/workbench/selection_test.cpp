#include <gtest/gtest.h>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using Texts = std::vector<std::string>;

TEST(Selection, SelectingCopiesTrimmedTextsAndDeselectingTakesThemOut) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& row = screen.add_row(" a\t", " 1 2 ");
    row.toggle.degis();
    EXPECT_EQ(row.fields.ad.text(), "a");
    EXPECT_EQ(row.fields.veri.text(), "1 2");
    EXPECT_EQ(k.veriler, Texts{"1 2"});
    EXPECT_EQ(k.ad, Texts{"a"});
    EXPECT_EQ(k.secim_kutusu.text(), " a");
    EXPECT_TRUE(row.toggle.onay);
    EXPECT_EQ(row.toggle.gosterge.text(), "+");
    EXPECT_EQ(row.toggle.gosterge.colour(), platform::kGreen);

    // An edit of the selected row reaches its entry, tidied as a tap tidies.
    row.fields.veri.set_text("9 9 ");
    EXPECT_EQ(k.veriler, Texts{"9 9"});
    EXPECT_EQ(row.fields.veri.text(), "9 9 ");

    row.toggle.degis();
    EXPECT_TRUE(k.veriler.empty());
    EXPECT_TRUE(k.ad.empty());
    EXPECT_EQ(k.secim_kutusu.text(), "");
    EXPECT_FALSE(row.toggle.onay);
    EXPECT_EQ(row.toggle.gosterge.text(), "-");
    EXPECT_EQ(row.toggle.gosterge.colour(), platform::kBlack);

    // Once deselected, edits stay in the row.
    row.fields.veri.set_text("5");
    EXPECT_TRUE(k.veriler.empty());
}

TEST(Selection, DeselectingCollapsesTheSelectionText) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    screen.add_selected("b", "3");
    auto& a = screen.add_selected("a", "1 2");
    screen.add_selected("c", "4");
    k.secim_kutusu.set_text(" b   a  c \t");
    a.toggle.degis();
    EXPECT_EQ(k.secim_kutusu.text(), " b c");
    EXPECT_EQ(k.ad, (Texts{"b", "c"}));
    EXPECT_EQ(k.veriler, (Texts{"3", "4"}));
}

TEST(Selection, DuplicateNamesLeaveTogetherUnlessAdjacent) {
    {
        WorkbenchScreen screen;
        auto& k = screen.kod();
        auto& first = screen.add_selected("a", "1");
        screen.add_selected("b", "2");
        auto& second = screen.add_selected("a", "3");
        first.toggle.degis();
        // Not adjacent in ad: both entries named 'a' leave.
        EXPECT_EQ(k.ad, Texts{"b"});
        EXPECT_EQ(k.veriler, Texts{"2"});
        EXPECT_EQ(k.secim_kutusu.text(), " b");
        EXPECT_EQ(second.toggle.gosterge.text(), "+");
        EXPECT_TRUE(second.toggle.onay);
    }
    {
        WorkbenchScreen screen;
        auto& k = screen.kod();
        auto& first = screen.add_selected("a", "1");
        screen.add_selected("a", "3");
        screen.add_selected("b", "2");
        first.toggle.degis();
        // Adjacent: the walk skips the entry that moved up, so one stays.
        EXPECT_EQ(k.ad, (Texts{"a", "b"}));
        EXPECT_EQ(k.veriler, (Texts{"3", "2"}));
        EXPECT_EQ(k.secim_kutusu.text(), " b");
    }
}

TEST(Selection, ARowWithoutAWorkbenchChangesOnlyItsIndicator) {
    platform::ObjectDirectory empty;
    workbench::DataSetRow row(workbench::RowTemplate{"?", "1"}, empty);
    EXPECT_EQ(row.toggle.beyin, nullptr);
    EXPECT_EQ(row.toggle.gosterge.text(), "?");
    row.toggle.degis();
    EXPECT_FALSE(row.toggle.onay);
    EXPECT_EQ(row.toggle.gosterge.text(), "+");
}

}  // namespace
