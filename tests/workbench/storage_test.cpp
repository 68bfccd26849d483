#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "platform/memory_services.h"
#include "support/temp_folder.h"
#include "support/workbench_fixture.h"
#include "workbench/kod.h"
#include "workbench/saved_files.h"

namespace {

using testing_support::TempFolder;
using workbench::StorageStatus;

// The workbench screen over a real temporary data folder.
class DiskWorkbench {
  public:
    // Members are built in the order they are declared: files_ needs the log of platform_,
    // context_ points at files_, and the screen uses context_. Reordering the declarations would
    // hand out objects not built yet. Destruction runs the other way, so the screen goes first.
    explicit DiskWorkbench(const TempFolder& folder, std::string_view culture = "en-US")
        : platform_(*platform::NumberCulture::for_tag(culture), folder.path().string()),
          files_(folder.path(), platform_.log),
          context_(platform_.context_with({.files = &files_, .without_memory = true})) {
        open_screen();
    }

    // Leaves the screen and opens it again: only the files and the settings stay.
    void open_screen() {
        // The old screen is destroyed before the new one is built, so rows, cells and selections
        // that were not saved are lost. The marker is then put again for the new object.
        kod_.reset();
        kod_ = std::make_unique<workbench::kod>(context_);
        platform_.objects.put(workbench::kWorkbenchMarker, *kod_);
        kod_->setup();
    }

    workbench::kod& kod() { return *kod_; }
    platform::MemoryPlatform& platform() { return platform_; }
    platform::DiskFiles& files() { return files_; }

    workbench::DataSetRow& row(std::size_t index) { return kod_->deg_parent.at(index); }

    // Names and values of every row, in textler order.
    std::vector<std::string> field_texts() const {
        std::vector<std::string> texts;
        for (const platform::InputField* field : kod_->textler) texts.push_back(field->text());
        return texts;
    }

    void set_cells(std::string at, std::string af, std::string bt, std::string bf) {
        kod_->at.set_text(std::move(at));
        kod_->af.set_text(std::move(af));
        kod_->bt.set_text(std::move(bt));
        kod_->bf.set_text(std::move(bf));
    }

    // Row 0 is group_1 from the set-up; more rows through dekle.
    void make_rows(const std::vector<std::pair<std::string, std::string>>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i >= kod_->deg_parent.size()) kod_->dekle();
            row(i).fields.ad.set_text(rows[i].first);
            row(i).fields.veri.set_text(rows[i].second);
        }
    }

  private:
    platform::MemoryPlatform platform_;
    platform::DiskFiles files_;
    platform::ScreenContext context_;
    std::unique_ptr<workbench::kod> kod_;
};

class StorageTest : public testing::Test {
  protected:
    // folder has to stay above screen, which is built from it and must be gone before the folder
    // is.
    TempFolder folder;
    DiskWorkbench screen{folder};
};

TEST_F(StorageTest, SavingWritesTheDataSetTheCellsAndTheNamesFile) {
    // Without this the save would still write its five files but return NotListed.
    screen.kod().sozlesme_kayit();
    screen.make_rows({{"group_1", "1 2 3"}, {"group_2", "4 5"}});
    screen.set_cells("10", "20", "30", "40");
    EXPECT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::Done);

    // Names and values alternate with "@" between them and none at the end, so two rows give four
    // parts.
    EXPECT_EQ(folder.read("s1.txt"), "group_1@1 2 3@group_2@4 5");
    EXPECT_EQ(folder.read("s1_at.txt"), "10");
    EXPECT_EQ(folder.read("s1_af.txt"), "20");
    EXPECT_EQ(folder.read("s1_bt.txt"), "30");
    EXPECT_EQ(folder.read("s1_bf.txt"), "40");
    // The list puts "@" before each name, so splitting it yields an empty first option, and the
    // first save sits at index 1.
    EXPECT_EQ(folder.read("varnameskvoltest.txt"), "@s1");
    EXPECT_EQ(screen.kod().Maindropdown.options(), (std::vector<std::string>{"", "s1"}));

    // Saving under the same name again replaces the files but appends to the list, so the name is
    // offered twice.
    EXPECT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::Done);
    EXPECT_EQ(folder.read("varnameskvoltest.txt"), "@s1@s1");
    EXPECT_EQ(screen.kod().Maindropdown.options(), (std::vector<std::string>{"", "s1", "s1"}));
}

TEST_F(StorageTest, ReopeningRestoresRowsAndCellsAndDsiraGoesOn) {
    screen.kod().sozlesme_kayit();
    screen.make_rows({{"  first", "1 2"}, {" b ", " 3 "}, {"last", "4 5  "}});
    screen.set_cells("1", "2", "3", "4");
    ASSERT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::Done);
    // The next free number: the set-up row and two more from dekle used 1 to 3.
    ASSERT_EQ(screen.kod().dsira, 4);

    screen.open_screen();
    workbench::kod& kod = screen.kod();
    // The new screen's list has to be filled from the names file before index 1 can be selected.
    kod.listele();
    kod.Maindropdown.select(1);
    kod.secileniac();
    // Only the white space at the very ends of the file goes.
    EXPECT_EQ(screen.field_texts(),
              (std::vector<std::string>{"first", "1 2", " b ", " 3 ", "last", "4 5"}));
    EXPECT_EQ(kod.at.text(), "1");
    EXPECT_EQ(kod.af.text(), "2");
    EXPECT_EQ(kod.bt.text(), "3");
    EXPECT_EQ(kod.bf.text(), "4");
    EXPECT_EQ(kod.deg_parent.size(), 3u);
    // Loaded rows replace the set-up row and take no numbers, which is why the next dekle
    // continues at 2.
    EXPECT_TRUE(kod.degs.empty());

    kod.dekle();
    EXPECT_EQ(screen.row(3).fields.ad.text(), "group_2");  // the new screen had made group_1
}

TEST_F(StorageTest, ReopeningKeepsTheSelectionAndOtoac2eKeepsTheCells) {
    screen.make_rows({{"a", "1 2"}});
    // Toggling copies the row's name and values into ad and veriler, so it has to follow
    // make_rows.
    screen.row(0).toggle.degis();
    // NotListed is enough here: the data file exists and otoac2e opens it by name, without the
    // names list.
    ASSERT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::NotListed);
    screen.kod().at.set_text("kept");
    // Loading rebuilds the row with its toggle off, while ad and veriler keep what was selected
    // before. The cell file s1_at.txt was written as well, yet the cell keeps its text, since
    // otoac2e leaves the cells alone.
    screen.kod().otoac2e("s1");
    EXPECT_EQ(screen.kod().at.text(), "kept");
    EXPECT_EQ(screen.kod().veriler, std::vector<std::string>{"1 2"});
    EXPECT_EQ(screen.kod().ad, std::vector<std::string>{"a"});
    EXPECT_FALSE(screen.row(0).toggle.onay);
}

TEST_F(StorageTest, ReadingTheDataSetFile) {
    struct Case {
        std::string text;
        std::vector<std::string> fields;
    };
    // Parts are taken in pairs, so the name b without values in the first case is dropped, and a
    // text with no separator makes no row. White space is trimmed at the ends of the whole text
    // before splitting: " a@@b@ \n" becomes "a@@b@", whose last part is an empty value and still
    // completes a pair.
    const std::vector<Case> cases = {
        {"a@1 2@b", {"a", "1 2"}},
        {"no separator", {}},
        {"", {}},
        {" a@@b@ \n", {"a", "", "b", ""}},
        {"x@1@y@2", {"x", "1", "y", "2"}},
    };
    for (const Case& c : cases) {
        folder.write("d.txt", c.text);
        // True means the file was read, even when it yields no rows. One screen serves all the
        // cases, so each load also has to clear the rows of the one before.
        EXPECT_TRUE(screen.kod().otoac2("d"));
        EXPECT_EQ(screen.field_texts(), c.fields) << c.text;
    }
}

TEST_F(StorageTest, AMissingFileLeavesNoRowsAndAMissingCellFileStopsTheCells) {
    EXPECT_FALSE(screen.kod().otoac2("nothing"));
    // Even the set-up row goes when the file is missing.
    EXPECT_TRUE(screen.kod().textler.empty());
    EXPECT_EQ(screen.kod().deg_parent.size(), 0u);

    folder.write("p.txt", "a@1");
    folder.write("p_af.txt", "new af");
    folder.write("p_bf.txt", "new bf");  // p_at.txt is missing
    screen.set_cells("at", "af", "bt", "bf");
    // Cells are read in the order af, at, bf, bt, and the first missing file ends the reading.
    // Here af is replaced, at is not found, and bf keeps its text although its file exists. The
    // result is still true, because the data set itself was loaded.
    EXPECT_TRUE(screen.kod().otoac2("p"));
    EXPECT_EQ(screen.kod().af.text(), "new af");
    EXPECT_EQ(screen.kod().at.text(), "at");
    EXPECT_EQ(screen.kod().bf.text(), "bf");
    EXPECT_EQ(screen.kod().bt.text(), "bt");
}

TEST_F(StorageTest, NoNamesFileBeforeTheAgreement) {
    screen.kod().listele();
    EXPECT_TRUE(screen.kod().Maindropdown.options().empty());
    // NotListed is no failure to save: the data set and the four cell files are on disk, and only
    // the entry in the names list is absent.
    EXPECT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::NotListed);
    EXPECT_EQ(folder.entries(), (std::set<std::string>{".hypotest-lock", "s1.txt", "s1_af.txt",
                                                       "s1_at.txt", "s1_bf.txt", "s1_bt.txt"}));
}

TEST_F(StorageTest, EmptySaveNameAndNoRows) {
    screen.kod().sozlesme_kayit();
    screen.make_rows({{"a", "1"}});
    EXPECT_EQ(screen.kod().otokaydet2(""), StorageStatus::Done);
    // An empty name leaves just the suffixes, ".txt" and "_af.txt", and adds a bare "@" to the
    // list, which splits into two empty options.
    EXPECT_EQ(folder.read(".txt"), "a@1");
    EXPECT_EQ(folder.read("_af.txt"), "");
    EXPECT_EQ(folder.read("varnameskvoltest.txt"), "@");
    EXPECT_EQ(screen.kod().Maindropdown.options(), (std::vector<std::string>{"", ""}));
    screen.kod().Maindropdown.select(1);
    screen.kod().secileniac();  // the empty option does nothing
    // One row has two fields, so 2 means that the row survived.
    EXPECT_EQ(screen.kod().textler.size(), 2u);

    screen.kod().otoac2dialog();
    EXPECT_TRUE(screen.kod().textler.empty());
    EXPECT_EQ(screen.kod().deg_parent.size(), 0u);
    auto before = folder.entries();
    // With no rows the save stops before it writes, so the name none leaves no cell files either.
    EXPECT_EQ(screen.kod().otokaydet2("none"), StorageStatus::NothingToSave);
    EXPECT_EQ(folder.entries(), before);
}

TEST_F(StorageTest, UnsafeSaveNamesWriteNothingAnywhere) {
    screen.kod().sozlesme_kayit();
    screen.make_rows({{"a", "1"}});
    const auto before = folder.entries();
    // A file of this name may exist for other reasons, so the test compares its presence before
    // and after instead of requiring it to be absent.
    const bool tmp_x_before = std::filesystem::exists("/tmp/x.txt");
    const std::string names_before = folder.read("varnameskvoltest.txt");
    // The longest suffix, such as "_af.txt", has 7 characters. A 249-character name would make
    // 256, over the usual limit of 255 for a file name, while 248 fits exactly. The NUL case needs
    // its explicit length, or the string would end at "nul". Two dots are refused even inside a
    // name, as in "a..b".
    for (const std::string& name : std::vector<std::string>{
             "../x", "/tmp/x", "a/b", std::string(300, 'n'), std::string(249, 'n'), "..", "a..b",
             std::string("nul\0", 4), "line\nbreak", "back\\slash"}) {
        // Clearing the label first proves that the refusal text comes from this call and not from
        // the previous name.
        screen.kod().kayitadi.set_text("");
        EXPECT_EQ(screen.kod().otokaydet2(name), StorageStatus::NameRefused) << name;
        EXPECT_TRUE(
            screen.kod().kayitadi.text().starts_with("NOT SAVED: the name cannot be a file name ("))
            << screen.kod().kayitadi.text();
    }
    EXPECT_EQ(folder.entries(), before);
    // entries() compares names only, so an entry appended to the existing list would show up just
    // here.
    EXPECT_EQ(folder.read("varnameskvoltest.txt"), names_before);
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "x.txt"));
    EXPECT_EQ(std::filesystem::exists("/tmp/x.txt"), tmp_x_before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a"));

    // The longest name that still fits with every suffix is accepted, and a
    // good save clears the refusal.
    EXPECT_EQ(screen.kod().otokaydet2(std::string(248, 'n')), StorageStatus::Done);
    EXPECT_EQ(screen.kod().kayitadi.text(), "");
}

// A save name whose files would be the folder's own files, another save's
// cell file, or that the names list cannot hold, is refused like an unsafe
// one; the near misses are ordinary names.
TEST_F(StorageTest, NamesOfTheFoldersOwnFilesAreRefused) {
    screen.kod().sozlesme_kayit();
    screen.kod().sonuc.set_text("report");
    screen.kod().sonuckaydet();
    screen.make_rows({{"a", "1"}});
    ASSERT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::Done);
    std::map<std::string, std::string> before;
    for (const std::string& name : folder.entries()) before[name] = folder.read(name);
    for (const std::string& name : std::vector<std::string>{
             "results_1", "results_77", "RESULTS_2", "varnameskvoltest", "agreement", "Agreement",
             "results_-4", "results_+4", "results_007", "results_0", "myFile", "s1_af", "s1_at",
             "s1_bf", "s1_bt", "x_AF", "a@b", "@", "a#b",
             "draft@workbench", "s1 ", "s1\u00a0"}) {
        EXPECT_EQ(screen.kod().otokaydet2(name), StorageStatus::NameRefused) << name;
        EXPECT_TRUE(
            screen.kod().kayitadi.text().starts_with("NOT SAVED: the name cannot be a file name ("))
            << screen.kod().kayitadi.text();
    }
    std::map<std::string, std::string> after;
    for (const std::string& name : folder.entries()) after[name] = folder.read(name);
    EXPECT_EQ(after, before);

    for (const std::string& name :
         std::vector<std::string>{"results_", "results_1a", "results", "agreements", "s1_a", "af",
                                  "_afx", " lead", "mySheet", "hypotest-cli", "results_-",
                                  "results_4-"}) {
        EXPECT_EQ(screen.kod().otokaydet2(name), StorageStatus::Done) << name;
    }
}

// The data-set file has no escape for "@": a set holding one is refused and
// the label says which data set holds it.
TEST_F(StorageTest, RowTextsHoldingTheSeparatorAreRefused) {
    screen.kod().sozlesme_kayit();
    screen.make_rows({{"x@y", "1 2 3"}, {"g2", "4 5 6"}, {"g3", "8 9"}});
    EXPECT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::TextRefused);
    EXPECT_EQ(screen.kod().kayitadi.text(),
              "NOT SAVED: data set 1 (x@y) holds \"@\", which the saved file cannot keep");
    // The third row, g3, stays from the call before. The label counts rows from 1 and names the
    // first part found with "@", be it a name or values.
    screen.make_rows({{"x", "1 2 3"}, {"g2", "4 5 6@7"}});
    EXPECT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::TextRefused);
    EXPECT_EQ(screen.kod().kayitadi.text(),
              "NOT SAVED: data set 2 (g2) holds \"@\", which the saved file cannot keep");
    EXPECT_EQ(folder.entries(),
              (std::set<std::string>{".hypotest-lock", "agreement.txt", "varnameskvoltest.txt"}));
    // The refusal comes before any write, so the list is still empty as the agreement left it.
    EXPECT_EQ(folder.read("varnameskvoltest.txt"), "");

    // The cells keep any text: they have files of their own.
    screen.make_rows({{"x", "1 2 3"}, {"g2", "4 5 6"}});
    screen.set_cells("a@b", "#", "", "@");
    EXPECT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::Done);
    EXPECT_EQ(folder.read("s1_at.txt"), "a@b");
}

// Past the last number nothing is saved, however the end is reached.
TEST_F(StorageTest, NoResultIsSavedPastTheLastNumber) {
    screen.kod().sonuc.set_text("report");
    // KEY_INT holds the last number used, so at 2147483647, the largest 32-bit int, there is no
    // next one.
    screen.platform().settings.set_int("KEY_INT", 2147483647);
    EXPECT_EQ(screen.kod().sonuckaydet(), StorageStatus::CounterAtEnd);
    EXPECT_EQ(screen.kod().kayitadi.text(),
              "NOT SAVED: the result numbers are used up (the last is results_2147483647.txt)");

    folder.write("results_2147483647.txt", "kept");
    // One number is left, but its file exists. Passing over it reaches the end, so the existing
    // report is kept and the status is the same as above.
    screen.platform().settings.set_int("KEY_INT", 2147483646);
    EXPECT_EQ(screen.kod().sonuckaydet(), StorageStatus::CounterAtEnd);
    EXPECT_EQ(folder.read("results_2147483647.txt"), "kept");
    EXPECT_EQ(folder.entries(),
              (std::set<std::string>{".hypotest-lock", "results_2147483647.txt"}));

    std::filesystem::remove(folder.path() / "results_2147483647.txt");
    // Set again so that the test does not depend on where the refused save left the counter.
    screen.platform().settings.set_int("KEY_INT", 2147483646);
    EXPECT_EQ(screen.kod().sonuckaydet(), StorageStatus::Done);
    EXPECT_EQ(folder.read("results_2147483647.txt"), "report");
    EXPECT_EQ(screen.kod().sonuckaydet(), StorageStatus::CounterAtEnd);
}

// Another program holding the folder's lock past the wait: nothing is
// written, and the label says why.
TEST_F(StorageTest, ABusyFolderWritesNothing) {
    screen.kod().sozlesme_kayit();
    platform::MemoryLog log;
    platform::DiskFiles holder(folder.path(), log);
    // Both objects work on the same folder, so the lock taken here is the one waiting has to
    // obtain. Its wait is cut to 20 ms to keep the test short.
    ASSERT_EQ(holder.lock(), platform::LockStatus::Held);
    platform::DiskFiles waiting(folder.path(), log, std::chrono::milliseconds(20));
    const platform::ScreenContext& base = screen.kod().context();
    // The fields are given by position, so this list must follow the order in ScreenContext.
    // Everything is shared with the first screen except the files.
    platform::ScreenContext context{base.settings, base.data_folder, base.log,      base.culture,
                                    base.objects,  base.screens,     base.system,   base.random,
                                    base.adverts,  waiting,          base.resources};
    workbench::kod kod(context);
    kod.setup();
    // Taken after setup, so anything that step might add is not counted against the saves.
    const auto before = folder.entries();
    kod.sonuc.set_text("report");
    EXPECT_EQ(kod.otokaydet2("s1"), StorageStatus::FolderBusy);
    EXPECT_EQ(kod.kayitadi.text(),
              "NOT SAVED: the data folder is in use by another save; try again");
    EXPECT_EQ(kod.sonuckaydet(), StorageStatus::FolderBusy);
    EXPECT_EQ(kod.sozlesme_kayit(), StorageStatus::FolderBusy);
    EXPECT_EQ(folder.entries(), before);
    holder.unlock();
    // The same screen succeeds once the lock is free: a busy folder leaves nothing behind that
    // blocks a later try.
    EXPECT_EQ(kod.otokaydet2("s1"), StorageStatus::Done);
}

// A names list that is there but cannot be read stops the save before any
// file is written (the agreement is not the matter), and empties the list.
TEST_F(StorageTest, AnUnreadableNamesListStopsTheSave) {
    screen.make_rows({{"a", "1"}});
    // A folder under the file's name makes the list present but unreadable, even for a process
    // with full rights. The agreement was not accepted here either, so this also shows that an
    // unreadable list is told apart from a missing one, which gives NotListed.
    std::filesystem::create_directory(folder.path() / "varnameskvoltest.txt");
    EXPECT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::NamesUnreadable);
    EXPECT_EQ(screen.kod().kayitadi.text(),
              "NOT SAVED: the saved-names list cannot be read: varnameskvoltest.txt");
    // read() gives "<absent>" for a file that does not exist.
    EXPECT_EQ(folder.read("s1.txt"), "<absent>");
    screen.kod().Maindropdown.add_option("stale");
    EXPECT_EQ(screen.kod().refresh_list(), StorageStatus::NamesUnreadable);
    EXPECT_TRUE(screen.kod().Maindropdown.options().empty());
}

TEST_F(StorageTest, ResultFilesCountUpAcrossVisits) {
    screen.kod().sonuc.set_text("\nreport one");
    EXPECT_EQ(screen.kod().sonuckaydet(), StorageStatus::Done);
    EXPECT_EQ(folder.read("results_1.txt"), "\nreport one");
    EXPECT_EQ(screen.kod().kayitadi.text(), "SAVED: results_1.txt");
    // The field sira stays 0 after a save; the count that lasts is KEY_INT in the settings, which
    // is why the reopened screen goes on with 2.
    EXPECT_EQ(screen.kod().sira, 0);

    screen.open_screen();
    screen.kod().sonuc.set_text("two");
    screen.kod().sonuckaydet();
    EXPECT_EQ(folder.read("results_2.txt"), "two");
    EXPECT_EQ(screen.kod().kayitadi.text(), "SAVED: results_2.txt");
    EXPECT_EQ(screen.platform().settings.get_int("KEY_INT"), 2);
}

// Another program on the same folder (the command-line workbench keeps a
// counter of its own) may have saved reports already: none is overwritten.
TEST_F(StorageTest, ResultNumbersPassOverReportsAlreadyThere) {
    std::ofstream(folder.path() / "results_1.txt") << "kept";
    std::ofstream(folder.path() / "results_2.txt") << "kept too";
    screen.kod().sonuc.set_text("new");
    EXPECT_EQ(screen.kod().sonuckaydet(), StorageStatus::Done);
    EXPECT_EQ(screen.kod().kayitadi.text(), "SAVED: results_3.txt");
    EXPECT_EQ(folder.read("results_1.txt"), "kept");
    EXPECT_EQ(folder.read("results_3.txt"), "new");
    // The counter jumps to the number really used, 3, so the next save need not pass over the
    // first two again.
    EXPECT_EQ(screen.platform().settings.get_int("KEY_INT"), 3);
}

TEST_F(StorageTest, TheCounterStopsAtTheLargestNumber) {
    screen.platform().settings.set_int("KEY_INT", 2147483647);
    // At the top siraal returns the same number and leaves the setting unchanged, since adding 1
    // would overflow an int.
    EXPECT_EQ(screen.kod().siraal(), 2147483647);
    EXPECT_EQ(screen.platform().settings.get_int("KEY_INT"), 2147483647);
}

TEST_F(StorageTest, TheAgreementEmptiesTheListButKeepsTheFiles) {
    screen.kod().sozlesme_kayit();
    screen.make_rows({{"a", "1"}});
    screen.kod().otokaydet2("s1");
    screen.kod().otokaydet2("s2");
    // Accepting again rewrites the names file as empty. Saves made before stay on disk but are no
    // longer offered once listele reads the list.
    EXPECT_EQ(screen.kod().sozlesme_kayit(), StorageStatus::Done);
    EXPECT_EQ(
        folder.read("agreement.txt"),
        "I declare that I will not use the results without testing with the help of statistical "
        "package "
        "program and I will not hold the developer in any way responsible for the results I have "
        "achieved. Application user.");
    EXPECT_EQ(folder.read("varnameskvoltest.txt"), "");
    EXPECT_EQ(screen.platform().settings.get_int("oku"), 77);
    EXPECT_EQ(screen.kod().Maindropdown.options().size(), 3u);  // the list on screen stays
    EXPECT_EQ(folder.read("s1.txt"), "a@1");
    screen.kod().listele();
    // Splitting an empty text still gives one part, hence the single empty option.
    EXPECT_EQ(screen.kod().Maindropdown.options(), std::vector<std::string>{""});
}

TEST(StorageSheet, ExportInAPointAndACommaCulture) {
    struct Case {
        std::string culture;
        std::string csv;
    };
    // A decimal written with a comma is no number of the list, so it is not
    // exported; a grouped thousand is.
    for (const Case& c :
         {Case{"en-US", ",1.5,,3\n,2,,1234"}, Case{"de-DE", ",\"1,5\",,3\n,2,,1234"}}) {
        TempFolder folder;
        DiskWorkbench screen(folder, c.culture);
        screen.make_rows({{"a", "1.5 4,55 2"}, {"b", "3 1,234"}});
        EXPECT_EQ(screen.kod().otokaydet2e("ignored"), StorageStatus::Done);
        EXPECT_EQ(folder.read("mySheet.csv"), c.csv) << c.culture;
    }
}

TEST_F(StorageTest, SampleSheetAndTheLinesFile) {
    screen.kod().excelicerik();
    std::string line = "someData";
    // Starting from one cell, nine more make 10 columns; below, seven more lines make 8 rows, with
    // no newline after the last.
    for (int i = 1; i < 10; ++i) line += ",someData";
    std::string sheet = line;
    for (int i = 1; i < 8; ++i) sheet += "\n" + line;
    EXPECT_EQ(folder.read("mySheet.csv"), sheet);

    screen.kod().ac();  // no file yet: nothing happens
    screen.kod().kaydet();
    EXPECT_EQ(folder.read("myFile.txt"), "Line1\nLine2\nLine3");
    screen.kod().ac();
}

// Every file of the folder and its content.
std::map<std::string, std::string> snapshot(const platform::Files& files) {
    std::map<std::string, std::string> all;
    // The dereference relies on list_names() returning only files that can be read.
    for (const std::string& name : files.list_names()) all[name] = *files.read_text(name);
    return all;
}

// A save that fails at any one of its files (the four cells, the data set,
// the names list) changes none of them: the earlier save stays whole and
// listed once, the label says which file failed, and the screen goes on.
TEST(StorageFaults, AFailureAtEachFileOfASaveLeavesTheEarlierSaveWhole) {
    // The order in which a save writes its files. The loop uses the number of writes let through
    // as the index of the one that fails, so a change in the save order must be made here too.
    const std::vector<std::string> order = {"s1_af.txt", "s1_at.txt", "s1_bf.txt",
                                            "s1_bt.txt", "s1.txt",    "varnameskvoltest.txt"};
    for (int failing = 0; failing < 6; ++failing) {
        testing_support::WorkbenchScreen screen;
        platform::MemoryFiles& files = screen.platform().files;
        workbench::kod& kod = screen.kod();
        kod.sozlesme_kayit();
        kod.deg_parent.at(0).fields.veri.set_text("1 2");
        kod.at.set_text("10");
        ASSERT_EQ(kod.otokaydet2("s1"), StorageStatus::Done);
        const auto before = snapshot(files);

        kod.deg_parent.at(0).fields.veri.set_text("changed");
        kod.at.set_text("20");
        // The given number of writes succeed and the next one fails. With 4, the four cell files
        // get through and s1.txt fails, yet the snapshot below must still show the old cells.
        files.fail_after_writes(failing);
        EXPECT_EQ(kod.otokaydet2("s1"), StorageStatus::WriteFailed) << failing;
        EXPECT_EQ(kod.kayitadi.text(), "NOT SAVED: could not write " + order[failing]);
        EXPECT_EQ(snapshot(files), before) << failing;
        EXPECT_FALSE(screen.platform().log.lines().empty());

        files.stop_failing();
        EXPECT_EQ(kod.otokaydet2("s1"), StorageStatus::Done);
        EXPECT_EQ(files.read_text("s1.txt"), "group_1@changed");
        EXPECT_EQ(files.read_text("s1_at.txt"), "20");
        // One entry from the first save and one from the retry: the failed attempt added none.
        EXPECT_EQ(files.read_text("varnameskvoltest.txt"), "@s1@s1");
    }
}

// On disk: a folder where one file of the save belongs makes the save fail
// before any file is replaced.
TEST(StorageFaults, AFolderInPlaceOfAnyFileOfASaveChangesNothing) {
    for (std::string blocked :
         {"s1_af.txt", "s1_at.txt", "s1_bf.txt", "s1_bt.txt", "s1.txt", "varnameskvoltest.txt"}) {
        TempFolder folder;
        DiskWorkbench screen(folder);
        screen.kod().sozlesme_kayit();
        screen.make_rows({{"a", "1 2"}});
        screen.set_cells("1", "2", "3", "4");
        ASSERT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::Done);
        // The file has to go first, because a folder cannot be created over it.
        std::filesystem::remove(folder.path() / blocked);
        std::filesystem::create_directory(folder.path() / blocked);
        std::map<std::string, std::string> before;
        for (const std::string& name : folder.entries()) before[name] = folder.read(name);

        screen.make_rows({{"b", "3 4"}});
        screen.set_cells("5", "6", "7", "8");
        // Only failure in general is required, since the status depends on the file: a blocked
        // names list is reported as NamesUnreadable, before any writing starts.
        EXPECT_NE(screen.kod().otokaydet2("s1"), StorageStatus::Done) << blocked;
        EXPECT_TRUE(screen.kod().kayitadi.text().starts_with("NOT SAVED: "));
        std::map<std::string, std::string> after;
        for (const std::string& name : folder.entries()) after[name] = folder.read(name);
        EXPECT_EQ(after, before) << blocked;  // no temporary file left either
    }
}

// Results, the agreement and the counter after failed writes.
TEST(StorageFaults, FailedResultAndAgreementWritesAreShown) {
    testing_support::WorkbenchScreen screen;
    platform::MemoryFiles& files = screen.platform().files;
    workbench::kod& kod = screen.kod();
    // With 0 the very first write fails, and so do the later ones until stop_failing.
    files.fail_after_writes(0);
    kod.sonuc.set_text("report");
    EXPECT_EQ(kod.sonuckaydet(), StorageStatus::WriteFailed);
    EXPECT_EQ(kod.kayitadi.text(), "NOT SAVED: could not write results_1.txt");
    EXPECT_EQ(kod.sozlesme_kayit(), StorageStatus::WriteFailed);
    EXPECT_EQ(files.read_text("agreement.txt"), std::nullopt);

    files.stop_failing();
    EXPECT_EQ(kod.sonuckaydet(), StorageStatus::Done);
    // The failed attempt used up number 1 and it is not given back, so the numbers can have gaps.
    EXPECT_EQ(kod.kayitadi.text(), "SAVED: results_2.txt");
}

TEST(StorageFaults, AFailedAgreementWriteDoesNotRecordTheAcceptance) {
    testing_support::WorkbenchScreen screen;
    // The agreement takes more than one write. The first succeeds here and the next fails, so
    // "oku" may be set only after both have worked.
    screen.platform().files.fail_after_writes(1);
    EXPECT_EQ(screen.kod().sozlesme_kayit(), StorageStatus::WriteFailed);
    EXPECT_FALSE(screen.platform().settings.has_int("oku"));
}

// A values file written after it was mapped (so the text a save copies may
// be part old, part new) saves nothing, and the label names the file.
TEST_F(StorageTest, AValuesFileChangedWhileItWasReadIsNotSaved) {
    screen.kod().sozlesme_kayit();
    std::string values;
    while (values.size() < platform::kMapFromBytes) values += "1.5 2.5 ";
    folder.write("values.txt", values);
    const std::filesystem::path path = folder.path() / "values.txt";
    platform::SharedText mapped = platform::read_outside_text(path).text;
    ASSERT_NE(mapped.mapping(), nullptr);
    screen.row(0).fields.veri.share_text(mapped);
    std::ofstream(path, std::ios::app) << "3";
    const auto before = folder.entries();

    EXPECT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::SourceChanged);
    EXPECT_EQ(screen.kod().kayitadi.text(), "NOT SAVED: the values file '" + path.string() +
                                                "' changed while it was read; save again");
    EXPECT_EQ(folder.entries(), before);
}

// A stored counter below 1 (absent reads as 0, but no program stores one)
// numbers no report: nothing is saved and the counter stays.
TEST_F(StorageTest, ACounterBelowOneSavesNoResult) {
    screen.kod().sonuc.set_text("report");
    for (int counter : {-5, 0, std::numeric_limits<int>::min()}) {
        screen.platform().settings.set_int("KEY_INT", counter);
        EXPECT_EQ(screen.kod().sonuckaydet(), StorageStatus::CounterRefused) << counter;
        EXPECT_EQ(screen.kod().kayitadi.text(), "NOT SAVED: the result counter (KEY_INT) is " +
                                                    std::to_string(counter) +
                                                    "; result numbers start at 1");
        EXPECT_EQ(screen.platform().settings.get_int("KEY_INT"), counter);
        EXPECT_EQ(folder.entries(), std::set<std::string>{".hypotest-lock"});
    }
}

// A folder where nothing can be written (read-only, full) is named as the
// folder, whichever file came first; a file that alone fails is named.
TEST_F(StorageTest, AFolderThatTakesNoFileIsNamedNotItsFirstFile) {
    screen.kod().sozlesme_kayit();
    screen.kod().sonuc.set_text("report");
    using Step = platform::DiskFiles::Step;
    const std::string unwritable = "NOT SAVED: the data folder " + folder.path().string() +
                                   " cannot be written (";
    struct Case {
        int error;
        std::string save_label, result_label;  // each result save takes a number
    };
    const std::vector<Case> cases = {
        {EROFS, unwritable + "Read-only file system)", unwritable + "Read-only file system)"},
        {ENOSPC, unwritable + "No space left on device)", unwritable + "No space left on device)"},
        {EIO, "NOT SAVED: could not write s1_af.txt", "NOT SAVED: could not write results_3.txt"},
    };
    const auto before = folder.entries();
    for (const Case& c : cases) {
        screen.files().set_step_hook(
            [&c](Step step, int) { return step == Step::MakeTemporary ? c.error : 0; });
        EXPECT_EQ(screen.kod().otokaydet2("s1"), StorageStatus::WriteFailed);
        EXPECT_EQ(screen.kod().kayitadi.text(), c.save_label);
        EXPECT_EQ(screen.kod().sonuckaydet(), StorageStatus::WriteFailed);
        EXPECT_EQ(screen.kod().kayitadi.text(), c.result_label);
        EXPECT_EQ(folder.entries(), before);
    }
}

// The four cells and every row of two saves that differ in every file.
struct SetVersion {
    std::vector<std::pair<std::string, std::string>> rows;
    std::array<std::string, 4> cells;  // at, af, bt, bf

    std::vector<std::string> fields() const {
        std::vector<std::string> all;
        for (const auto& [name, values] : rows) {
            all.push_back(name);
            all.push_back(values);
        }
        return all;
    }
};

const SetVersion kOldSet{{{"A", "10"}, {"B", "2"}}, {"1", "2", "3", "4"}};
const SetVersion kNewSet{{{"x", "7 8"}, {"y", "9"}, {"z", "1 1"}}, {"5", "6", "7", "8"}};

StorageStatus save_version(DiskWorkbench& screen, const SetVersion& version) {
    screen.kod().otoac2dialog();
    for (std::size_t i = 0; i < version.rows.size(); ++i) screen.kod().dekle();
    screen.make_rows(version.rows);
    screen.set_cells(version.cells[0], version.cells[1], version.cells[2], version.cells[3]);
    return screen.kod().otokaydet2("s");
}

// Which version the screen shows after opening "s": 'o'ld, 'n'ew, or '?'
// for a mix.
char opened_version(DiskWorkbench& screen) {
    if (!screen.kod().otoac2("s")) return '?';
    const workbench::kod& kod = screen.kod();
    const std::array<std::string, 4> cells = {kod.at.text(), kod.af.text(), kod.bt.text(),
                                              kod.bf.text()};
    for (const SetVersion* version : {&kOldSet, &kNewSet}) {
        if (screen.field_texts() == version->fields() && cells == version->cells)
            return version == &kOldSet ? 'o' : 'n';
    }
    return '?';
}

// The agreement accepted and the old version saved, as the folder stands
// before each re-save below.
void save_old_set(TempFolder& folder) {
    DiskWorkbench first(folder);
    first.kod().sozlesme_kayit();
    ASSERT_EQ(save_version(first, kOldSet), StorageStatus::Done);
}

// A re-save killed at each of its renames (the list of the renames, then the
// four cells, the data set, the names list): the kill before the list leaves
// the old set, every later one the new, opened from the screen and read
// from the disk alike; once a writer has held the lock again, nothing of the
// killed save is left in the folder.
TEST(StorageCrashes, AReSaveKilledAtAnyRenameLeavesTheSetWhollyOldOrWhollyNew) {
    constexpr int kRenames = 7;
    for (int kill_at = 1; kill_at <= kRenames + 1; ++kill_at) {
        TempFolder folder;
        ASSERT_NO_FATAL_FAILURE(save_old_set(folder));
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            DiskWorkbench screen(folder);
            screen.files().set_step_hook([kill_at](platform::DiskFiles::Step step, int count) {
                if (step == platform::DiskFiles::Step::Rename && count == kill_at)
                    ::kill(::getpid(), SIGKILL);
                return 0;
            });
            ::_exit(save_version(screen, kNewSet) == StorageStatus::Done ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        if (kill_at <= kRenames) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << kill_at;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kill_at;
        }

        const bool whole_new = kill_at > 1;
        DiskWorkbench reader(folder);
        EXPECT_EQ(opened_version(reader), whole_new ? 'n' : 'o') << kill_at;
        reader.kod().listele();
        EXPECT_EQ(reader.kod().Maindropdown.options().size(), whole_new ? 3u : 2u) << kill_at;

        platform::MemoryLog log;
        platform::DiskFiles writer(folder.path(), log);
        ASSERT_EQ(writer.lock(), platform::LockStatus::Held);
        writer.unlock();
        const SetVersion& expected = whole_new ? kNewSet : kOldSet;
        EXPECT_EQ(workbench::data_set_rows(folder.read("s.txt")).size(), expected.rows.size());
        EXPECT_EQ(folder.read("s_at.txt") + folder.read("s_af.txt") + folder.read("s_bt.txt") +
                      folder.read("s_bf.txt"),
                  expected.cells[0] + expected.cells[1] + expected.cells[2] + expected.cells[3])
            << kill_at;
        EXPECT_EQ(folder.read("varnameskvoltest.txt"), whole_new ? "@s@s" : "@s") << kill_at;
        EXPECT_EQ(folder.entries(),
                  (std::set<std::string>{".hypotest-lock", "agreement.txt", "varnameskvoltest.txt",
                                         "s.txt", "s_af.txt", "s_at.txt", "s_bf.txt", "s_bt.txt"}))
            << kill_at;
    }
}

// One process re-saves a set over and over, alternating two versions that
// differ in every file, while another opens it over and over: every open
// shows one version whole.
TEST(StorageCrashes, AReaderInAnotherProcessNeverSeesHalfASave) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(save_old_set(folder));
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        DiskWorkbench screen(folder);
        int failures = 0;
        for (int i = 0; i < 50; ++i) {
            failures += save_version(screen, i % 2 == 0 ? kNewSet : kOldSet) != StorageStatus::Done;
            // A user saves now and then; a loop that takes the lock back at
            // once would keep the reader waiting for all of it.
            ::usleep(2000);
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    DiskWorkbench reader(folder);
    std::map<char, int> opened;
    int status = 0;
    while (::waitpid(saver, &status, WNOHANG) == 0) ++opened[opened_version(reader)];
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(opened['?'], 0) << opened['o'] << " old, " << opened['n'] << " new";
    EXPECT_GT(opened['o'] + opened['n'], 0);
}

TEST(SavedFiles, NamesFileOptions) {
    // White space goes only at the end of the text: " x" keeps its space. Empty parts are kept, so
    // an option's position matches its place in the file.
    EXPECT_EQ(workbench::saved_names("@a@b \n"), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(workbench::saved_names(""), std::vector<std::string>{""});
    EXPECT_EQ(workbench::saved_names(" x@@y"), (std::vector<std::string>{" x", "", "y"}));
}

}  // namespace
