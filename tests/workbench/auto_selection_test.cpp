#include "workbench/auto_selection.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/texts.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::Requirement;
using workbench::RowStanding;
using Rows = std::vector<std::size_t>;
using Texts = std::vector<std::string>;

// A row in a case of the table: v holds values, e is empty; U and E are
// such rows the user selected, A one selected automatically; d holds values
// and was taken out by the user's tap.
std::vector<RowStanding> rows_of(std::string_view code) {
    std::vector<RowStanding> rows;
    for (char c : code) {
        RowStanding row;
        row.holds_values = c != 'e' && c != 'E';
        row.selected = c == 'U' || c == 'E' || c == 'A';
        row.picked = c == 'U' || c == 'E';
        row.declined = c == 'd';
        rows.push_back(row);
    }
    return rows;
}

TEST(AutoSelection, SelectsTheRowsWithValuesWhenTheyAreAsManyAsTheTestTakes) {
    struct Case {
        Requirement requirement;
        const char* rows;
        Rows selected;
    };
    const std::vector<Case> cases = {
        // No row, or none with values: nothing to select.
        {Requirement::ExactlyOne, "", {}},
        {Requirement::ExactlyTwo, "ee", {}},
        // As many rows with values as the test takes; empty rows stay out.
        {Requirement::ExactlyOne, "v", {0}},
        {Requirement::ExactlyOne, "ev", {1}},
        {Requirement::ExactlyTwo, "vev", {0, 2}},
        {Requirement::TwoOrMore, "vv", {0, 1}},
        {Requirement::TwoOrMore, "vvev", {0, 1, 3}},
        {Requirement::OneOrMore, "v", {0}},
        {Requirement::OneOrMore, "vvv", {0, 1, 2}},
        {Requirement::OneOrTwo, "vv", {0, 1}},
        // Fewer or more rows with values than it takes: the user chooses.
        {Requirement::ExactlyTwo, "v", {}},
        {Requirement::ExactlyTwo, "vvv", {}},
        {Requirement::ExactlyOne, "vv", {}},
        {Requirement::TwoOrMore, "ve", {}},
        {Requirement::OneOrTwo, "vvv", {}},
        {Requirement::ExactlyTwo, "AAv", {}},
        // A selection the user made that fits stays as it is.
        {Requirement::OneOrMore, "Uvv", {}},
        {Requirement::TwoOrMore, "UU", {}},
        {Requirement::TwoOrMore, "AUv", {}},
        // One made automatically grows with the rows typed.
        {Requirement::TwoOrMore, "AAv", {2}},
        {Requirement::OneOrMore, "vA", {0}},
        // One that does not fit gets the other rows with values.
        {Requirement::ExactlyTwo, "Uv", {1}},
        {Requirement::ExactlyTwo, "veU", {0}},
        // Never by adding to an empty row the user selected, which would
        // not fit, nor by putting back a row the user took out.
        {Requirement::ExactlyTwo, "Evv", {}},
        {Requirement::ExactlyTwo, "vd", {}},
        {Requirement::TwoOrMore, "Adv", {}},
        {Requirement::ExactlyOne, "d", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        SCOPED_TRACE(static_cast<int>(c.requirement));
        EXPECT_EQ(workbench::rows_to_select(c.requirement, rows_of(c.rows)), c.selected);
    }
}

TEST(AutoSelection, ARowHoldsValuesWhenAPieceReadsAsANumber) {
    struct Case {
        const char* text;
        bool holds;
    };
    const std::vector<Case> cases = {
        {"", false}, {"   ", false}, {"x y", false}, {"999999999999", false},  {"4,55", false},
        {"1", true}, {" 2 ", true},  {"x  3", true}, {"999999999999 7", true}, {"NaN", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(workbench::holds_values(c.text), c.holds);
    }
}

void choose(WorkbenchScreen& screen, std::string_view entry) {
    workbench::kod& k = screen.kod();
    const auto& options = k.testler.options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == entry) k.testler.select(i);
    ASSERT_EQ(k.testler.selected_text(), entry);
    k.test_sec();
    k.select_fitting_rows();
}

// Selected as a tap selects, with the indicator and the selection text, but
// the fields keep what the user is typing.
TEST(AutoSelection, AChosenTestSelectsItsRowsAsATapWouldAndLeavesTheFieldsAsTyped) {
    WorkbenchScreen screen;
    workbench::kod& k = screen.kod();
    k.deg_parent.at(0).fields.veri.set_text("1 2 3 ");
    auto& second = screen.add_row("b", " 4 5 6");
    choose(screen, workbench::texts::kStudentTEntry);
    EXPECT_EQ(k.ad, (Texts{"group_1", "b"}));
    EXPECT_EQ(k.veriler, (Texts{"1 2 3", "4 5 6"}));
    EXPECT_EQ(k.secim_kutusu.text(), " group_1 b");
    EXPECT_TRUE(second.toggle.onay);
    EXPECT_EQ(second.toggle.gosterge.text(), "+");
    EXPECT_EQ(second.toggle.gosterge.colour(), platform::kGreen);
    EXPECT_EQ(second.fields.veri.text(), " 4 5 6");
    EXPECT_EQ(k.selection_needs.text(), "");

    // The user's tap takes it out as before, and typing on does not put it
    // back; the next run reads what the selection holds.
    second.toggle.degis();
    EXPECT_EQ(k.ad, Texts{"group_1"});
    second.fields.veri.set_text("4 5 6 7");
    k.select_fitting_rows();
    EXPECT_EQ(k.ad, Texts{"group_1"});
    EXPECT_FALSE(second.toggle.onay);
    // Put back by the user's tap, it is the user's again.
    second.toggle.degis();
    EXPECT_EQ(k.veriler, (Texts{"1 2 3", "4 5 6 7"}));
}

// With a test chosen first, the rows are selected once the values typed make
// them as many as it takes, and the selected row follows the typing.
TEST(AutoSelection, ValuesTypedWhileATestIsChosenSelectTheRows) {
    WorkbenchScreen screen;
    workbench::kod& k = screen.kod();
    choose(screen, workbench::texts::kStudentTEntry);
    auto& first = k.deg_parent.at(0);
    first.fields.veri.set_text("1 2");
    k.select_fitting_rows();
    EXPECT_TRUE(k.ad.empty());
    auto& second = screen.add_row("group_2", "");
    second.toggle.type_values("4");
    k.select_fitting_rows();
    EXPECT_EQ(k.ad, (Texts{"group_1", "group_2"}));
    second.toggle.type_values("4 5 ");
    EXPECT_EQ(k.veriler, (Texts{"1 2", "4 5"}));
    EXPECT_EQ(second.fields.veri.text(), "4 5 ");
}

// For a test of two or more, a selection made without the user's taps takes
// in each row typed after it; one the user tapped stays as the user made it.
TEST(AutoSelection, ASelectionMadeWithoutTapsGrowsWithTheRowsTyped) {
    WorkbenchScreen screen;
    workbench::kod& k = screen.kod();
    choose(screen, workbench::texts::kOneWayAnovaEntry);
    k.deg_parent.at(0).toggle.type_values("1 2");
    screen.add_row("b", "").toggle.type_values("3 4");
    k.select_fitting_rows();
    auto& third = screen.add_row("c", "");
    third.toggle.type_values("5 6");
    k.select_fitting_rows();
    EXPECT_EQ(k.ad, (Texts{"group_1", "b", "c"}));

    // Tapped out and in again, the selection is the user's.
    third.toggle.degis();
    third.toggle.degis();
    screen.add_row("d", "").toggle.type_values("7 8");
    k.select_fitting_rows();
    EXPECT_EQ(k.ad, (Texts{"group_1", "b", "c"}));
}

TEST(AutoSelection, NothingIsSelectedWithoutATestOfDataSets) {
    for (std::string_view entry : {std::string_view(), workbench::texts::kChiSquareEntry}) {
        SCOPED_TRACE(entry);
        WorkbenchScreen screen;
        workbench::kod& k = screen.kod();
        k.deg_parent.at(0).fields.veri.set_text("1 2 3");
        screen.add_row("b", "4 5 6");
        if (!entry.empty()) choose(screen, entry);
        k.select_fitting_rows();
        EXPECT_TRUE(k.ad.empty());
        EXPECT_FALSE(k.deg_parent.at(0).toggle.onay);
    }
}

}  // namespace
