#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/undo_stack.h"

namespace {

using testing_support::WorkbenchScreen;
using Texts = std::vector<std::string>;

// Everything of the rows and the selection that a deletion may disturb.
struct RowsSeen {
    Texts names, values, indicators, summaries;
    std::vector<bool> chosen;
    Texts ad, veriler;
    std::string selection;
    std::vector<const platform::InputField*> textler;
    bool textler_in_row_order = true;

    friend bool operator==(const RowsSeen&, const RowsSeen&) = default;
};

RowsSeen seen(workbench::kod& k) {
    RowsSeen rows;
    for (std::size_t i = 0; i < k.deg_parent.size(); ++i) {
        const workbench::DataSetRow& row = k.deg_parent.at(i);
        rows.names.push_back(row.fields.ad.text());
        rows.values.push_back(row.fields.veri.text());
        rows.indicators.push_back(row.toggle.gosterge.text());
        rows.summaries.push_back(row.toggle.summary.text());
        rows.chosen.push_back(row.toggle.onay);
        rows.textler_in_row_order = rows.textler_in_row_order && k.textler.size() > 2 * i + 1 &&
                                    k.textler[2 * i] == &row.fields.ad &&
                                    k.textler[2 * i + 1] == &row.fields.veri;
    }
    rows.ad = k.ad;
    for (const auto& text : k.veriler) rows.veriler.push_back(text.str());
    rows.selection = k.secim_kutusu.text();
    return rows;
}

void PrintTo(const RowsSeen& rows, std::ostream* out) {
    for (std::size_t i = 0; i < rows.names.size(); ++i)
        *out << "[" << rows.names[i] << ": " << rows.values[i] << " " << rows.indicators[i]
             << (rows.chosen[i] ? " chosen" : "") << "] ";
    *out << "selection '" << rows.selection << "'";
}

// group_1 (empty, from the set-up), a, b, c; a and c selected, c first.
struct ThreeRows : ::testing::Test {
    WorkbenchScreen screen;
    workbench::kod& k = screen.kod();
    ThreeRows() {
        screen.add_row("a", "1 2 3");
        screen.add_row("b", "4 5 x");
        screen.add_row("c", "7 8");
        k.deg_parent.at(3).toggle.degis();
        k.deg_parent.at(1).toggle.degis();
    }
};

// Whichever row goes, one undo brings back the rows, their order, their
// texts and lines, and the selection lists exactly as they were.
TEST_F(ThreeRows, UndoPutsAnyDeletedRowBackAsItWas) {
    const RowsSeen before = seen(k);
    for (std::int32_t index = 0; index < 4; ++index) {
        k.delete_row(index);
        ASSERT_EQ(k.deg_parent.size(), 3u);
        EXPECT_TRUE(k.undo_panel.is_shown());
        k.undo();
        EXPECT_FALSE(k.undo_panel.is_shown());
        EXPECT_EQ(seen(k), before) << "row " << index;
    }
}

TEST_F(ThreeRows, TheBarNamesTheRowAndEachOfferCounts) {
    k.delete_row(2);
    EXPECT_EQ(k.undo_message.text(), "Deleted b");
    const std::int32_t offers = k.undo_offers;
    k.deg_parent.at(0).fields.ad.set_text("");
    k.delete_row(0);
    EXPECT_EQ(k.undo_message.text(), "Deleted a data set without a name");
    EXPECT_EQ(k.undo_offers, offers + 1);
    // Once the bar's time is up the steps are still there to take back.
    k.hide_undo();
    EXPECT_FALSE(k.undo_panel.is_shown());
    k.undo();
    k.undo();
    EXPECT_EQ(seen(k).names, (Texts{"", "a", "b", "c"}));
}

// The restored row is the selected row it was: its edits reach its own
// entry, its toggle takes it out, and it shares the text's buffer.
TEST_F(ThreeRows, ARestoredSelectedRowFollowsItsEditsAndDeselects) {
    const platform::SharedText values = k.deg_parent.at(1).fields.veri.shared_text();
    k.delete_row(1);
    k.undo();
    workbench::DataSetRow& a = k.deg_parent.at(1);
    EXPECT_TRUE(a.fields.veri.shared_text().same_buffer(values));
    EXPECT_TRUE(k.veriler[1].same_buffer(values));
    a.fields.veri.set_text("10 20");
    EXPECT_EQ(k.veriler[1], "10 20");
    EXPECT_EQ(k.veriler[0], "7 8");
    a.toggle.degis();
    EXPECT_EQ(k.ad, Texts{"c"});
    EXPECT_EQ(k.secim_kutusu.text(), " c");
}

TEST_F(ThreeRows, DeletionsComeBackNewestFirst) {
    const RowsSeen before = seen(k);
    k.delete_row(3);
    k.delete_row(1);
    k.delete_row(0);
    EXPECT_EQ(seen(k).names, Texts{"b"});
    EXPECT_TRUE(k.ad.empty());
    k.undo();
    k.undo();
    k.undo();
    EXPECT_EQ(seen(k), before);
    k.undo();  // nothing left: nothing changes
    EXPECT_EQ(seen(k), before);
}

// Rows and selections changed since the deletion stay; the row takes its
// old place as far as the rows and lists reach.
TEST_F(ThreeRows, ChangesSinceTheDeletionStay) {
    k.delete_row(1);                    // a, selected second
    k.delete_row(2);                    // c: now no row after b
    k.deg_parent.at(1).toggle.degis();  // b selected
    k.undo();                           // c back at the end, its entry first
    EXPECT_EQ(seen(k).names, (Texts{"group_1", "b", "c"}));
    EXPECT_EQ(k.ad, (Texts{"c", "b"}));
    EXPECT_EQ(k.secim_kutusu.text(), " c b");
    k.undo();  // a back between group_1 and b
    EXPECT_EQ(seen(k).names, (Texts{"group_1", "a", "b", "c"}));
    EXPECT_EQ(k.ad, (Texts{"c", "a", "b"}));
    EXPECT_EQ(k.veriler[1], "1 2 3");
    EXPECT_EQ(k.secim_kutusu.text(), " c a b");
    EXPECT_TRUE(seen(k).textler_in_row_order);
}

// Of two selected rows with the same texts, the one deleted and restored
// gets its own entry back, and its edits reach that entry, not the other's.
TEST(Undo, ARowOfSharedTextsGetsItsOwnEntryBack) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    screen.add_selected("a", "1");
    screen.add_selected("a", "1");
    const RowsSeen before = seen(k);
    k.delete_row(2);
    EXPECT_EQ(k.veriler.size(), 1u);
    k.undo();
    EXPECT_EQ(seen(k), before);
    k.deg_parent.at(2).fields.veri.set_text("20");
    EXPECT_EQ(seen(k).veriler, (Texts{"1", "20"}));
}

// Rows that give way to a file's columns, or to a saved set, are not the
// user's deletions; a saved set replacing the rows leaves no row to undo.
TEST(Undo, OnlyTheUsersDeletionsAreOffered) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    ASSERT_TRUE(k.import_sheet("a.csv", "x\n1\n2\n"));
    EXPECT_FALSE(k.undo_panel.is_shown());
    EXPECT_TRUE(k.undo_steps.empty());

    screen.add_row("b", "3");
    k.delete_row(1);
    ASSERT_EQ(k.undo_steps.size(), 1u);
    k.otoac2dialog();
    EXPECT_FALSE(k.undo_panel.is_shown());
    k.undo();
    EXPECT_EQ(k.deg_parent.size(), 0u);
}

struct AReport : ::testing::Test {
    WorkbenchScreen screen{"en-US", true};
    workbench::kod& k = screen.kod();
    AReport() {
        screen.add_selected("a", "3 4 4 5 9");
        screen.add_selected("b", "5 6 6 7 11");
        k.MannWhitneyTest();
        k.sonuckaydet();
    }
};

TEST_F(AReport, UndoBringsTheClearedReportBackWithWhatStandsBesideIt) {
    const std::string report = k.sonuc.text();
    const std::string method = k.method_text.text();
    const std::string saved = k.kayitadi.text();
    ASSERT_FALSE(method.empty());
    ASSERT_EQ(k.run_records.size(), 1u);
    k.run_note.set_text("why the last run stopped");
    k.clear_report();
    EXPECT_EQ(k.sonuc.text(), "");
    EXPECT_TRUE(k.run_records.empty());
    EXPECT_EQ(k.undo_message.text(), "Report cleared");
    EXPECT_TRUE(k.undo_panel.is_shown());
    k.undo();
    EXPECT_EQ(k.sonuc.text(), report);
    EXPECT_EQ(k.method_text.text(), method);
    EXPECT_EQ(k.kayitadi.text(), saved);
    EXPECT_EQ(k.run_note.text(), "why the last run stopped");
    EXPECT_EQ(k.last_run, "MannWhitneyTest");
    ASSERT_EQ(k.run_records.size(), 1u);
    EXPECT_EQ(k.run_records[0].runner, "MannWhitneyTest");
}

// A run after the clearing stays, after the report that comes back.
TEST_F(AReport, ARunSinceTheClearingStaysAfterTheReportThatComesBack) {
    const std::string first = k.sonuc.text();
    const std::string first_method = k.method_text.text();
    k.clear_report();
    k.StudentTTest();
    const std::string second = k.sonuc.text();
    const std::string second_method = k.method_text.text();
    k.undo();
    EXPECT_EQ(k.sonuc.text(), first + second);
    EXPECT_EQ(k.method_text.text(), first_method + "\n" + second_method);
    EXPECT_EQ(k.last_run, "StudentTTest");
    ASSERT_EQ(k.run_records.size(), 2u);
    EXPECT_EQ(k.run_records[0].runner, "MannWhitneyTest");
    EXPECT_EQ(k.run_records[1].runner, "StudentTTest");
}

// sonucsil stays what it was; clearing nothing offers nothing.
TEST_F(AReport, OnlyTheClearControlKeepsTheReportAndAnEmptyOneIsNotKept) {
    k.sonucsil();
    EXPECT_EQ(k.sonuc.text(), "");
    EXPECT_TRUE(k.undo_steps.empty());
    k.clear_report();
    EXPECT_TRUE(k.undo_steps.empty());
    EXPECT_FALSE(k.undo_panel.is_shown());
}

TEST(UndoStack, KeepsTheNewestStepsUpToItsDepth) {
    workbench::UndoStack stack(3);
    for (int i = 0; i < 5; ++i) {
        workbench::DeletedRow row;
        row.position = std::size_t(i);
        stack.push(row);
    }
    stack.push(workbench::ClearedReport{"r", "", "", "", "", "", {}});
    ASSERT_EQ(stack.size(), 3u);
    stack.forget_rows();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<workbench::ClearedReport>(*stack.top()));
    EXPECT_TRUE(stack.pop().has_value());
    EXPECT_FALSE(stack.pop().has_value());
    EXPECT_EQ(stack.top(), nullptr);

    workbench::UndoStack deep(3);
    for (int i = 0; i < 5; ++i) {
        workbench::DeletedRow row;
        row.position = std::size_t(i);
        deep.push(row);
    }
    EXPECT_EQ(std::get<workbench::DeletedRow>(*deep.pop()).position, 4u);
    EXPECT_EQ(std::get<workbench::DeletedRow>(*deep.pop()).position, 3u);
    EXPECT_EQ(std::get<workbench::DeletedRow>(*deep.pop()).position, 2u);
    EXPECT_FALSE(deep.pop().has_value());
}

}  // namespace
