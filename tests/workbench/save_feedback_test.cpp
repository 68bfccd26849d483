// What the storage controls tell the user, and the saved reports.
#include <gtest/gtest.h>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::StorageStatus;

// Follows one name through a first save, a repeated save that is cancelled, one that is confirmed,
// and a refused name. The file's content is read after each answer, because the status alone would
// not show whether anything was overwritten.
TEST(SaveFeedback, SavingSaysWhatWasSavedAndAsksBeforeReplacing) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& files = screen.platform().files;
    screen.add_row("b", "4 5");
    k.dad = "s1";
    // The file is written even before the agreement is accepted; NotListed only says that the
    // saved sets list does not show it yet.
    EXPECT_EQ(k.yazilankaydet(), StorageStatus::NotListed);
    EXPECT_EQ(k.kayitadi.text(),
              "SAVED: 2 data sets as \"s1\". The saved sets list shows them once you accept the "
              "agreement.");
    k.sozlesme_kayit();
    // Row 0 is group_1, which the screen starts with, and row 1 is b. The new value makes an
    // overwrite visible in the file.
    k.deg_parent.at(1).fields.veri.set_text("6");

    EXPECT_EQ(k.yazilankaydet(), StorageStatus::Asked);
    EXPECT_TRUE(k.replace_panel.is_shown());
    EXPECT_EQ(k.replace_question.text(), "\"s1\" is saved already. Replace those data sets?");
    // Names and values alternate with @ between them. The values of group_1 are empty, which is
    // why two @ stand together.
    EXPECT_EQ(*files.read_text("s1.txt"), "group_1@@b@4 5");
    k.replace_cancelled();
    EXPECT_FALSE(k.replace_panel.is_shown());
    EXPECT_EQ(*files.read_text("s1.txt"), "group_1@@b@4 5");

    // The confirmation below needs a pending question, so the test cannot usefully go on without
    // one.
    ASSERT_EQ(k.yazilankaydet(), StorageStatus::Asked);
    k.dad = "other";  // the answer is about the name that was asked for
    EXPECT_EQ(k.replace_confirmed(), StorageStatus::Done);
    EXPECT_EQ(*files.read_text("s1.txt"), "group_1@@b@6");
    EXPECT_EQ(files.read_text("other.txt"), std::nullopt);
    EXPECT_EQ(k.kayitadi.text(),
              "SAVED: 2 data sets as \"s1\". The saved sets list opens them again.");
    EXPECT_EQ(k.replace_confirmed(), StorageStatus::NothingToSave);  // nothing asked any more

    // A refused name is refused, not asked about.
    k.dad = "../s1";
    // The name is checked before the question is considered, so no panel opens.
    EXPECT_EQ(k.yazilankaydet(), StorageStatus::NameRefused);
    EXPECT_FALSE(k.replace_panel.is_shown());
}

// The screen's words for the question: a question showing takes them at
// once, the next one is made of them with the name where they put it.
TEST(SaveFeedback, TheReplaceQuestionTakesTheScreensWords) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    screen.add_row("b", "4 5");
    k.sozlesme_kayit();
    k.dad = "s1";
    EXPECT_EQ(k.yazilankaydet(), StorageStatus::Done);
    ASSERT_EQ(k.yazilankaydet(), StorageStatus::Asked);
    // Only the second text is for the replace question. Its {0} marks where the saved name goes.
    k.give_question_words("Die Datensätze wiederherstellen?",
                          "„{0}“ ist schon gespeichert. Diese Datensätze ersetzen?");
    EXPECT_EQ(k.replace_question.text(), "„s1“ ist schon gespeichert. Diese Datensätze ersetzen?");
    k.replace_cancelled();
    k.dad = "s1";
    // Asking again after the cancel shows that the given words are kept for later questions and
    // not just put into the one that was showing.
    ASSERT_EQ(k.yazilankaydet(), StorageStatus::Asked);
    EXPECT_EQ(k.replace_question.text(), "„s1“ ist schon gespeichert. Diese Datensätze ersetzen?");
}

TEST(SaveFeedback, TheSaveControlWaitsForAName) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    EXPECT_FALSE(k.save_control.is_interactive());
    // Blanks alone do not make a name, but blanks around one are accepted. The order takes the
    // control from on to off and back on, so a control that only ever switched one way would fail.
    for (const auto& [name, usable] : {std::pair{"s1", true}, std::pair{"  ", false},
                                       std::pair{"", false}, std::pair{" a ", true}}) {
        k.dad = name;
        // The control is looked at only after frame_end, when the changed name has had a frame to
        // take effect.
        k.frame_end();
        EXPECT_EQ(k.save_control.is_interactive(), usable) << '"' << name << '"';
    }
}

TEST(SaveFeedback, TheSavedNamesListIsExplainedUntilTheAgreement) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    EXPECT_EQ(k.saved_names_note.text(),
              "Saved sets are listed here once you accept the agreement.");
    k.sozlesme_kayit();
    k.frame_end();
    EXPECT_EQ(k.saved_names_note.text(), "");
    // A screen that starts out agreed has an empty note from the beginning, with no frame_end
    // needed.
    EXPECT_EQ(WorkbenchScreen("en-US", /*agreed=*/true).kod().saved_names_note.text(), "");
}

TEST(SaveFeedback, TheExportedSheetSaysWhereItIs) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    k.deg_parent.at(0).fields.veri.set_text("1.5 2");
    EXPECT_EQ(k.export_sheet(), StorageStatus::Done);
    // Each number gets a line of its own behind an empty first cell, the decimal point is kept,
    // and no newline follows the last line.
    EXPECT_EQ(*screen.platform().files.read_text("mySheet.csv"), ",1.5\n,2");
    EXPECT_EQ(k.kayitadi.text(),
              "SAVED: the numbers as the sheet mySheet.csv, which a spreadsheet program opens. It "
              "is in this app's own folder on this device:\n/data/hypotest");
    k.open_data_folder();
    // The folder that opens is the one the message names, and it is opened once.
    EXPECT_EQ(screen.platform().system.opened_folders, std::vector<std::string>{"/data/hypotest"});
}

TEST(SavedReports, ListedNewestFirstAndOpenedInTheApp) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& files = screen.platform().files;
    // The order goes by the number in the name, highest first: 10, 2, 1, where reverse text order
    // would put results_2 ahead of results_10. Names with no number, a letter in its place or a
    // leading zero are left out, as is the data set file s1.txt.
    for (const char* name : {"results_2.txt", "results_10.txt", "results_1.txt", "results_x.txt",
                             "results_01.txt", "s1.txt", "results_.txt"})
        files.write_text(name, std::string("report ") + name);
    k.list_reports();
    EXPECT_EQ(k.saved_reports.options(),
              (std::vector<std::string>{"results_10.txt", "results_2.txt", "results_1.txt"}));
    // Index 1 is the second entry of the sorted list, results_2.txt, and not the second file
    // written.
    k.saved_reports.select(1);
    EXPECT_TRUE(k.open_report());
    EXPECT_EQ(k.opened_report.text(), "report results_2.txt");

    WorkbenchScreen elsewhere;  // the file went between listing and opening
    // The option is set by hand without writing a file, which gives the same state as a file
    // deleted after listing. The failure message then appears where the report would have been.
    elsewhere.kod().saved_reports.set_options({"results_4.txt"});
    EXPECT_FALSE(elsewhere.kod().open_report());
    EXPECT_EQ(elsewhere.kod().opened_report.text(),
              "Could not open results_4.txt: it is no longer there.");
}

TEST(SavedReports, CopyingPutsTheWholeReportOnTheClipboard) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    auto& system = screen.platform().system;
    k.copy_report();  // nothing to copy: the clipboard keeps what it had
    EXPECT_EQ(system.clipboard, "");
    // Three numbers are the fewest that Descriptives reports on, so this run does leave a text to
    // copy.
    screen.add_selected("a", "1 2 3");
    k.Descriptivestatistics();
    k.copy_report();
    EXPECT_EQ(system.clipboard, k.sonuc.text());
    // Without this check the comparison above would also hold if both texts were empty.
    EXPECT_NE(system.clipboard.find("Descriptives"), std::string::npos);
}

}  // namespace
