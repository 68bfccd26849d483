#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "support/temp_folder.h"
#include "support/workbench_fixture.h"
#include "workbench/selection_fit.h"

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

// An edit of a selected row reaches the next run: the report describes the
// numbers on screen, under the name on screen, in selection order.
TEST(Selection, EditsOfSelectedRowsReachTheNextReport) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& first = screen.add_selected("a", "1 2 3");
    screen.add_selected("b", "4 5 6");
    first.fields.veri.set_text("10 20 30");
    first.fields.ad.set_text("renamed");
    EXPECT_EQ(k.ad, (Texts{"renamed", "b"}));
    EXPECT_EQ(k.veriler, (Texts{"10 20 30", "4 5 6"}));
    EXPECT_EQ(k.secim_kutusu.text(), " renamed b");

    screen.add_row("c", "7");  // not selected: nothing to follow
    EXPECT_EQ(k.ad.size(), 2u);

    first.toggle.degis();  // deselect the first, select it again: now last
    first.toggle.degis();
    EXPECT_EQ(k.ad, (Texts{"b", "renamed"}));
    k.deg_parent.at(2).toggle.degis();  // b leaves (row 0 is group_1)
    k.sonucsil();
    k.Descriptivestatistics();
    const std::vector<std::string> lines = screen.result_lines();
    auto has = [&lines](std::string_view line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("1-renamed")) << k.sonuc.text();
    EXPECT_TRUE(has("Mean  20")) << k.sonuc.text();  // of 10 20 30, not of 1 2 3
}

// Two rows with the same texts, both selected: the edit reaches the entry of
// the row that was edited, so the selection order stays the user's.
TEST(Selection, AnEditFindsItsOwnEntryAmongEqualOnes) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    screen.add_selected("a", "1 2");
    auto& second = screen.add_selected("a", "1 2");
    second.fields.veri.set_text("8 9");
    EXPECT_EQ(k.veriler, (Texts{"1 2", "8 9"}));

    // Lists changed behind the toggles' back: the edit still finds the
    // entry by its texts.
    k.ad.insert(k.ad.begin(), "z");
    k.veriler.insert(k.veriler.begin(), "0");
    second.fields.veri.set_text("7");
    EXPECT_EQ(k.veriler, (Texts{"0", "1 2", "7"}));
}

// Deselecting a row whose values another selected row also holds takes out
// the row's own pair; the names after it keep their own values.
TEST(Selection, DeselectingKeepsTheOtherPairsTogether) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    screen.add_selected("x", "1 2");
    screen.add_selected("y", "3");
    auto& a = screen.add_selected("a", "1 2");
    a.toggle.degis();
    EXPECT_EQ(k.ad, (Texts{"x", "y"}));
    EXPECT_EQ(k.veriler, (Texts{"1 2", "3"}));
}

TEST(Selection, DeletingARowTakesOnlyItsOwnEntryAndKeepsTheOtherNames) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    screen.add_selected("a", "1");
    screen.add_selected("b", "2");
    screen.add_selected("a", "3");
    k.delete_row(1);  // group_1 from the set-up is row 0
    EXPECT_EQ(k.ad, (Texts{"b", "a"}));
    EXPECT_EQ(k.veriler, (Texts{"2", "3"}));
    EXPECT_EQ(k.secim_kutusu.text(), " b a");
    k.delete_row(7);  // no such row: nothing changes
    ASSERT_EQ(k.deg_parent.size(), 3u);
    ASSERT_EQ(k.textler.size(), 6u);
    EXPECT_EQ(k.textler[2], &k.deg_parent.at(1).fields.ad);
    EXPECT_EQ(k.deg_parent.at(1).fields.ad.text(), "b");
    k.dekle();
    EXPECT_EQ(k.deg_parent.at(3).fields.ad.text(), "group_5");

    // The survivors still follow their edits.
    k.deg_parent.at(2).fields.veri.set_text("30");
    EXPECT_EQ(k.veriler, (Texts{"2", "30"}));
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

namespace {

// A values text of the size a file gives is held once: the field, the
// selection list and the run share one buffer, and read it once.
TEST(Selection, TheFieldTheSelectionAndARunShareOneReadingOfTheText) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& row = screen.add_row("a", "1 2 x 3");
    const void* buffer = row.fields.veri.shared_text().buffer();
    const workbench::ParsedSet* read = &k.parsed_sets.of(row.fields.veri.shared_text());
    EXPECT_EQ(row.toggle.summary.text(), "3 numbers; not read: x");

    // Nothing to trim: the tap leaves the field's buffer as it is.
    row.toggle.degis();
    ASSERT_EQ(k.veriler.size(), 1u);
    EXPECT_EQ(row.fields.veri.shared_text().buffer(), buffer);
    EXPECT_TRUE(k.veriler[0].same_buffer(row.fields.veri.shared_text()));

    // Runs find the reading the summary made, and run-all keeps it too.
    ASSERT_EQ(k.Descriptivestatistics(), workbench::RunStatus::Completed);
    k.tum();
    EXPECT_EQ(&k.parsed_sets.of(k.veriler[0]), read);
    EXPECT_EQ(k.parsed_sets.size(), 1u);

    // An edit is a new text: its reading replaces the old one, which nothing
    // holds any more.
    row.fields.veri.set_text("4 5");
    EXPECT_EQ(k.veriler, Texts{"4 5"});
    EXPECT_EQ(k.parsed_sets.of(k.veriler[0]).values(), (std::vector<double>{4, 5}));
    EXPECT_EQ(k.parsed_sets.size(), 1u);
}

TEST(Selection, ATextWithBlanksAroundIsTrimmedIntoABufferOfItsOwn) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& row = screen.add_row("a", " 1 2 ");
    const void* buffer = row.fields.veri.shared_text().buffer();
    row.toggle.degis();
    EXPECT_NE(row.fields.veri.shared_text().buffer(), buffer);
    EXPECT_TRUE(k.veriler[0].same_buffer(row.fields.veri.shared_text()));
    EXPECT_EQ(k.veriler, Texts{"1 2"});
}

}  // namespace

namespace {

// A values file mapped from disk and ending in a line feed is trimmed to a
// part of the same mapping: the tap copies nothing of a file of millions of
// numbers, and the untrimmed reading goes once nothing holds it.
TEST(Selection, AMappedTextIsTrimmedToAPartOfTheSameFile) {
    testing_support::TempFolder folder;
    std::string numbers;
    for (int i = 0; numbers.size() < platform::kMapFromBytes; ++i)
        numbers += std::to_string(i % 100) + " ";
    numbers.pop_back();
    folder.write("v.txt", "  " + numbers + "\n");
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& row = screen.add_row("a", "");
    {
        platform::SharedText mapped = platform::read_outside_text(folder.path() / "v.txt").text;
        ASSERT_NE(mapped.mapping(), nullptr);
        row.fields.veri.share_text(std::move(mapped));
    }
    const platform::FileMapping* file = row.fields.veri.shared_text().mapping();
    row.toggle.degis();
    EXPECT_EQ(row.fields.veri.shared_text().mapping(), file);
    ASSERT_EQ(k.veriler.size(), 1u);
    EXPECT_TRUE(k.veriler[0].same_buffer(row.fields.veri.shared_text()));
    EXPECT_TRUE(k.veriler[0].view() == numbers);
    EXPECT_EQ(k.veriler[0].str(), numbers);
    ASSERT_EQ(k.Descriptivestatistics(), workbench::RunStatus::Completed);
    EXPECT_EQ(k.parsed_sets.size(), 1u);
}

using workbench::Requirement;

// The rule the run control's note and the runners share, and its sentence.
TEST(SelectionFit, EachRequirementAgainstTheCountSelected) {
    struct Case {
        std::optional<Requirement> requirement;
        std::size_t selected;
        std::string needs;  // empty: the selection fits
    };
    const Case cases[] = {
        {Requirement::ExactlyOne, 0, "This test needs 1 data set; 0 selected."},
        {Requirement::ExactlyOne, 1, ""},
        {Requirement::ExactlyOne, 2, "This test needs 1 data set; 2 selected."},
        {Requirement::ExactlyTwo, 1, "This test needs 2 data sets; 1 selected."},
        {Requirement::ExactlyTwo, 2, ""},
        {Requirement::ExactlyTwo, 3, "This test needs 2 data sets; 3 selected."},
        {Requirement::TwoOrMore, 1, "This test needs 2 or more data sets; 1 selected."},
        {Requirement::TwoOrMore, 2, ""},
        {Requirement::TwoOrMore, 40, ""},
        {Requirement::OneOrMore, 0, "This test needs 1 or more data sets; 0 selected."},
        {Requirement::OneOrMore, 3, ""},
        {std::nullopt, 0, ""},  // typed values only: any selection fits
        {std::nullopt, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected));
        EXPECT_EQ(workbench::selection_needs_text(c.requirement, c.selected), c.needs);
        if (c.requirement) {
            EXPECT_EQ(workbench::selection_fits(*c.requirement, c.selected), c.needs.empty());
        }
    }
}

// A screen's words for the note: the need and the count go where the
// sentence puts them; without all six words the note stays English.
TEST(SelectionFit, TheScreensWordsMakeTheNote) {
    using workbench::Requirement;
    const std::vector<std::string> german = {"braucht 1 Datensatz", "braucht 2 Datensätze",
                                             "braucht 2 oder mehr Datensätze",
                                             "braucht 1 oder mehr Datensätze",
                                             "braucht 1 oder 2 Datensätze",
                                             "Dieser Test {0}; ausgewählt: {1}."};
    EXPECT_EQ(workbench::selection_needs_text(Requirement::ExactlyTwo, 1, german),
              "Dieser Test braucht 2 Datensätze; ausgewählt: 1.");
    EXPECT_EQ(workbench::selection_needs_text(Requirement::TwoOrMore, 0, german),
              "Dieser Test braucht 2 oder mehr Datensätze; ausgewählt: 0.");
    EXPECT_EQ(workbench::selection_needs_text(Requirement::ExactlyOne, 3, german),
              "Dieser Test braucht 1 Datensatz; ausgewählt: 3.");
    EXPECT_EQ(workbench::selection_needs_text(Requirement::OneOrMore, 0, german),
              "Dieser Test braucht 1 oder mehr Datensätze; ausgewählt: 0.");
    EXPECT_EQ(workbench::selection_needs_text(Requirement::OneOrTwo, 3, german),
              "Dieser Test braucht 1 oder 2 Datensätze; ausgewählt: 3.");
    EXPECT_EQ(workbench::selection_needs_text(Requirement::ExactlyTwo, 2, german), "");
    const std::vector<std::string> five(german.begin(), german.begin() + 5);
    EXPECT_EQ(workbench::selection_needs_text(Requirement::ExactlyTwo, 1, five),
              "This test needs 2 data sets; 1 selected.");
}

void choose(workbench::kod& k, std::string_view list_name) {
    const auto& options = k.testler.options();
    const auto at = std::find(options.begin(), options.end(), list_name);
    ASSERT_NE(at, options.end()) << list_name;
    k.testler.select(std::size_t(at - options.begin()));
    k.test_sec();
}

// The note follows the test shown and every way the selection changes, at
// once: a tap, a second tap, a deleted row, another test.
TEST(SelectionFit, TheNoteFollowsTheTestShownAndTheSelection) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    EXPECT_EQ(k.selection_needs.text(), "");  // no test shown yet
    const auto index_of_a = std::int32_t(k.deg_parent.size());
    auto& a = screen.add_row("a", "1 2 3");
    auto& b = screen.add_row("b", "4 5 6");
    choose(k, "Student T Test");
    EXPECT_EQ(k.selection_needs.text(), "This test needs 2 data sets; 0 selected.");
    a.toggle.degis();
    EXPECT_EQ(k.selection_needs.text(), "This test needs 2 data sets; 1 selected.");
    b.toggle.degis();
    EXPECT_EQ(k.selection_needs.text(), "");
    choose(k, "Sign Test");
    EXPECT_EQ(k.selection_needs.text(), "This test needs 1 data set; 2 selected.");
    k.delete_row(index_of_a);
    EXPECT_EQ(k.selection_needs.text(), "");
    b.toggle.degis();
    EXPECT_EQ(k.selection_needs.text(), "This test needs 1 data set; 0 selected.");
    choose(k, "Chi-Square");
    EXPECT_EQ(k.selection_needs.text(), "");
}

// The screen's words reach the note shown at once and each test's needs;
// a test of typed values still needs nothing.
TEST(SelectionFit, TheScreensWordsReachTheNoteAndTheTestList) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    choose(k, "Student T Test");
    k.give_needs_words("braucht 1 Datensatz", "braucht 2 Datensätze",
                       "braucht 2 oder mehr Datensätze", "braucht 1 oder mehr Datensätze",
                       "braucht 1 oder 2 Datensätze", "Dieser Test {0}; ausgewählt: {1}.");
    EXPECT_EQ(k.selection_needs.text(), "Dieser Test braucht 2 Datensätze; ausgewählt: 0.");
    const auto needs_of = [&](std::string_view name) {
        for (const workbench::TestEntry& entry : k.tests)
            if (entry.name == name) return entry.needs;
        return std::string("no such test");
    };
    EXPECT_EQ(needs_of("Student T Test"), "braucht 2 Datensätze");
    EXPECT_EQ(needs_of("Sign Test"), "braucht 1 Datensatz");
    EXPECT_EQ(needs_of("Shapiro Wilk Test"), "braucht 1 oder mehr Datensätze");
    EXPECT_EQ(needs_of("McNemar Test"), "braucht 1 oder 2 Datensätze");
    EXPECT_EQ(needs_of("Chi-Square"), "");
}

}  // namespace
