// Nothing of the user's work is lost on the back key: the screen comes back
// as it was left while the app runs, and a draft of the rows is offered at
// the next start.
#include <gtest/gtest.h>

#include <memory>

#include "platform/memory_services.h"
#include "workbench/draft.h"
#include "workbench/kod.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace {

using Texts = std::vector<std::string>;

// Name the draft has among platform.files. Tests read it there to see what was saved, or write it
// there before open() to stage an earlier run.
constexpr const char* kDraft = "draft@workbench.txt";

// The workbench screen as the app hosts it: opened, left and opened again
// over the same services.
class AppHost {
  public:
    // The old screen is destroyed before the new one is built; with the assignment alone,
    // make_unique would construct the new kod while the old one still lived. The list of levels is
    // filled and set to index 1 before setup(), so a kept level such as index 2 has an entry to
    // return to and is not overwritten afterwards.
    workbench::kod& open() {
        kod_.reset();
        kod_ = std::make_unique<workbench::kod>(platform.context());
        platform.objects.put(workbench::kWorkbenchMarker, *kod_);
        kod_->alfa.set_options({"a=0,1", "a=0,05", "a=0,01"});
        kod_->alfa.select(1);
        kod_->setup();
        return *kod_;
    }
    // The directory entry goes before the object it refers to. Afterwards kod_ is null, so
    // frames() must not be called until open() has run again.
    void leave() {
        platform.objects.remove(workbench::kWorkbenchMarker);
        kod_.reset();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) kod_->frame_end();
    }
    std::optional<std::string> draft() const { return platform.files.read_text(kDraft); }

    // Declared before kod_ and so destroyed after it: the screen works on these services up to the
    // end of its own destructor. They also outlive leave(), which is what lets a second open()
    // find the earlier state.
    platform::MemoryPlatform platform;

  private:
    std::unique_ptr<workbench::kod> kod_;
};

// dekle() appends, so the new row is the last one. It comes back unselected, and a caller that
// wants it in the lists taps it with toggle.degis().
workbench::DataSetRow& add(workbench::kod& k, const std::string& name, const std::string& values) {
    k.dekle();
    workbench::DataSetRow& row = k.deg_parent.at(k.deg_parent.size() - 1);
    row.fields.ad.set_text(name);
    row.fields.veri.set_text(values);
    return row;
}

// Row b is selected before row 0, against the order on screen, so a restore that merely walked the
// rows would give group_1 first and fail.
TEST(KeptScreen, LeavingAndComingBackKeepsRowsSelectionTestLevelAndReport) {
    AppHost host;
    {
        workbench::kod& k = host.open();
        k.deg_parent.at(0).fields.veri.set_text("1 2 3");
        add(k, "b", "4 5 6").toggle.degis();
        k.deg_parent.at(0).toggle.degis();
        k.testler.select(8);  // Mann Whitney Test
        k.test_sec();
        k.alfa.select(2);
        // Text that is no number is kept as typed, and the note complaining about it has to come
        // back too.
        k.zm.set_text("x");
        k.dad = "s1";
        k.use_panel.hide();
        k.MannWhitneyTest();
    }
    // This reopening happens without leave(), the next one after it. Both must bring back the same
    // report, so the two ways of closing a screen are covered. The lambda keeps its reference from
    // outliving that screen.
    const std::string report = [&] {
        workbench::kod& k = host.open();
        return k.sonuc.text();
    }();
    host.leave();
    workbench::kod& k = host.open();
    ASSERT_EQ(k.deg_parent.size(), 2u);
    EXPECT_EQ(k.deg_parent.at(1).fields.ad.text(), "b");
    EXPECT_EQ(k.deg_parent.at(0).fields.veri.text(), "1 2 3");
    EXPECT_TRUE(k.deg_parent.at(0).toggle.onay);
    EXPECT_EQ(k.deg_parent.at(0).toggle.gosterge.text(), "+");
    EXPECT_EQ(k.deg_parent.at(0).toggle.gosterge.colour(), platform::kGreen);
    EXPECT_EQ(k.ad, (Texts{"b", "group_1"}));
    EXPECT_EQ(k.secim_kutusu.text(), " b group_1");
    EXPECT_EQ(k.testler.selected_text(), "Mann Whitney Test");
    EXPECT_TRUE(k.test_panel("MannWhitneyTest_panel")->is_shown());
    EXPECT_FALSE(k.test_panel("DescriptiveStatistics_panel")->is_shown());
    EXPECT_EQ(k.alfa.selected_index(), 2u);
    EXPECT_EQ(k.zm.text(), "x");
    EXPECT_EQ(k.typed_note(workbench::typed_position("zm")).text(),
              "x is not a number; type one such as 2.5");
    EXPECT_EQ(k.dad, "s1");
    EXPECT_FALSE(k.use_panel.is_shown());
    EXPECT_TRUE(k.sonuc.text().find("MannWhitneyTest") != std::string::npos) << k.sonuc.text();
    EXPECT_EQ(k.sonuc.text(), report);
    // What stands beside the report comes back with it.
    EXPECT_EQ(k.method_text.text().find("MannWhitneyTest: p from the exact null"), 0u);
    EXPECT_EQ(k.last_run, "MannWhitneyTest");
    ASSERT_EQ(k.run_records.size(), 1u);
    EXPECT_EQ(k.run_records[0].runner, "MannWhitneyTest");
    EXPECT_EQ(k.run_records[0].group_sizes, (std::vector<std::size_t>{3, 3}));
    // Number for the next added row: setup() made group_1 and add() made the second row, later
    // renamed b, so 3 follows.
    EXPECT_EQ(k.dsira, 3);
    EXPECT_EQ(k.textler.size(), 4u);

    // The kept rows still follow their edits, into their own entries.
    k.deg_parent.at(0).fields.veri.set_text("7 8");
    EXPECT_EQ(k.veriler, (Texts{"4 5 6", "7 8"}));
}

TEST(KeptScreen, DraftFollowsTheRowsAndIsOfferedAtTheNextStart) {
    AppHost first_run;
    workbench::kod& k = first_run.open();
    k.deg_parent.at(0).fields.veri.set_text("1 2");
    // Both texts hold a backslash followed by an n, not a line feed. The draft puts names and
    // values on separate lines, so these two characters must not turn into a line break on the way
    // back.
    add(k, "two\\lines", "3\\n4 @ 5");
    EXPECT_EQ(first_run.draft(), std::nullopt);  // not on every keystroke
    first_run.frames(workbench::texts::kDraftEveryFrames);
    ASSERT_TRUE(first_run.draft().has_value());
    k.deg_parent.at(0).fields.veri.set_text("1 2 9");
    first_run.leave();  // the last edit goes into the draft as the screen leaves
    const std::string draft = *first_run.draft();

    // A second host has its own services and therefore no kept screen. With the draft file alone
    // carried over, it stands for a new start of the app.
    AppHost next_run;
    next_run.platform.files.write_text(kDraft, draft);
    workbench::kod& again = next_run.open();
    EXPECT_TRUE(again.draft_panel.is_shown());
    EXPECT_EQ(again.draft_question.text(), "Restore the data sets you were working on?");
    // The screen's words, given once the screen is open, replace it at once.
    again.give_question_words("Die Datensätze wiederherstellen?", "„{0}“ ersetzen?");
    EXPECT_EQ(again.draft_question.text(), "Die Datensätze wiederherstellen?");
    // While the question stands, the draft is not overwritten by the new screen.
    again.deg_parent.at(0).fields.veri.set_text("5");
    next_run.frames(2 * workbench::texts::kDraftEveryFrames);
    EXPECT_EQ(next_run.draft(), draft);

    again.restore_draft();
    EXPECT_FALSE(again.draft_panel.is_shown());
    std::vector<std::string> texts;
    for (const platform::InputField* field : again.textler) texts.push_back(field->text());
    // The restored rows replace the new screen's row, including the 5 typed while the question
    // stood.
    EXPECT_EQ(texts, (Texts{"group_1", "1 2 9", "two\\lines", "3\\n4 @ 5"}));
    again.dekle();
    // The draft carries the row counter as well: two rows had been made, so the next is group_3
    // and repeats no earlier number.
    EXPECT_EQ(again.deg_parent.at(2).fields.ad.text(), "group_3");
}

TEST(KeptScreen, ADiscardedOrEmptyDraftIsNotOfferedAgain) {
    AppHost host;
    host.platform.files.write_text(kDraft, "3\ng\n1 2");
    workbench::kod& k = host.open();
    ASSERT_TRUE(k.draft_panel.is_shown());
    k.discard_draft();
    EXPECT_FALSE(k.draft_panel.is_shown());
    // Discarding leaves an empty file, not an absent one, so draft() gives an empty string here
    // and not nullopt.
    EXPECT_EQ(host.draft(), "");
    ASSERT_EQ(k.deg_parent.size(), 1u);  // the fresh row stays

    // In turn: an empty file, a row with a name but no values, a text without the leading row
    // number, and a name with a backslash before q. The accepted draft above differs from the
    // second just by having values.
    for (const char* text : {"", "3\ng\n", "not a draft", "2\na\\q\n1"}) {
        AppHost other;
        other.platform.files.write_text(kDraft, text);
        EXPECT_FALSE(other.open().draft_panel.is_shown()) << text;
    }
}

// The row that setup() makes does not count as work. Neither the periodic save nor the one on
// leaving may create the file, hence nullopt.
TEST(KeptScreen, AFreshScreenLeftUntouchedWritesNoDraft) {
    AppHost host;
    host.open();
    host.frames(workbench::texts::kDraftEveryFrames);
    host.leave();
    EXPECT_EQ(host.draft(), std::nullopt);
}

TEST(KeptScreen, AHostThatKeepsNothingLeavesNoDraft) {
    platform::MemoryPlatform memory;
    platform::ScreenContext one_shot = memory.context();
    // Files stay available in this context; the null memory by itself must stop the draft.
    one_shot.memory = nullptr;
    {
        workbench::kod k(one_shot);
        memory.objects.put(workbench::kWorkbenchMarker, k);
        k.setup();
        k.deg_parent.at(0).fields.veri.set_text("1 2");
        k.frame_end();
        memory.objects.remove(workbench::kWorkbenchMarker);
    }
    // Checked after the block, so that anything written by the destructor of k would show up too.
    EXPECT_TRUE(memory.files.list_names().empty());
}

TEST(Draft, TextsComeBackAsTheyWere) {
    workbench::Draft draft;
    draft.next_row = 7;
    // The second row has a real line feed, a trailing backslash and a carriage return, which would
    // break a format of one text per line unless escaped. The third checks that empty texts still
    // count as a row.
    draft.rows = {{"a", "1 2"}, {"line\nbreak\\", "\r\n"}, {"", ""}};
    std::optional<workbench::Draft> back = workbench::read_draft(workbench::draft_text(draft));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->next_row, 7);
    ASSERT_EQ(back->rows.size(), 3u);
    for (std::size_t i = 0; i < draft.rows.size(); ++i) {
        EXPECT_EQ(back->rows[i].name, draft.rows[i].name);
        EXPECT_EQ(back->rows[i].values, draft.rows[i].values);
    }
}

}  // namespace

namespace {

// A row switched to categorical stays so when the screen comes back.
TEST(KeptScreen, ARowsCategoricalSwitchIsKept) {
    AppHost host;
    {
        workbench::kod& k = host.open();
        add(k, "school", "1 2 3").toggle.categorical.set_on(true);
        // leave() destroys the screen, so k is dangling from here to the end of the block.
        host.leave();
    }
    workbench::kod& back = host.open();
    ASSERT_EQ(back.deg_parent.size(), 2u);
    EXPECT_FALSE(back.deg_parent.at(0).toggle.categorical.is_on());
    EXPECT_TRUE(back.deg_parent.at(1).toggle.categorical.is_on());
}

}  // namespace
