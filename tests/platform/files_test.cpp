#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "platform/file_settings.h"
#include "platform/memory_services.h"
#include "platform/sheet.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;

TEST(FileNameProblem, RefusesNamesThatLeaveTheFolderOrDoNotFit) {
    struct Case {
        std::string name;
        bool usable;
    };
    // A name of 255 bytes is the longest that common Linux file systems take, so 256 is refused.
    // The name with a zero byte is built with its length of 3, because a plain literal would stop
    // at the zero and leave the usable name "a".
    const std::vector<Case> cases = {
        {"s1.txt", true},
        {".txt", true},
        {"_af.txt", true},
        {"grüße.txt", true},
        {"a..b.txt", true},
        {std::string(255, 'x'), true},
        {std::string(256, 'x'), false},
        {"", false},
        {".", false},
        {"..", false},
        {"../x.txt", false},
        {"/tmp/x.txt", false},
        {"a/b.txt", false},
        {"a\\b.txt", false},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
        {"a\tb", false},
        {"a\x7f", false},
    };
    // file_name_problem gives a result only for a bad name, hence the negation.
    for (const Case& c : cases) EXPECT_EQ(!platform::file_name_problem(c.name), c.usable) << c.name;
}

class DiskFilesTest : public testing::Test {
  protected:
    TempFolder folder;
    platform::MemoryLog log;
    // Members are built in the order of their declaration, and this one is made from folder and
    // log, so it must stay below them.
    platform::DiskFiles files{folder.path(), log};
};

TEST_F(DiskFilesTest, WritesExactlyTheBytesAndReplacesWholeFiles) {
    ASSERT_TRUE(files.write_text("a.txt", "first\nline"));
    EXPECT_EQ(folder.read("a.txt"), "first\nline");
    // The new text is shorter than the old one, so any leftover of the old bytes would show.
    ASSERT_TRUE(files.write_text("a.txt", "ç"));
    EXPECT_EQ(folder.read("a.txt"), "\xC3\xA7");  // UTF-8, no byte-order mark, nothing added
    ASSERT_TRUE(files.write_text("empty.txt", ""));
    EXPECT_EQ(files.read_text("empty.txt"), "");
    EXPECT_EQ(files.read_text("a.txt"), "ç");
    // A missing file gives nullopt and an empty one an empty string, so callers can tell the two
    // apart.
    EXPECT_EQ(files.read_text("missing.txt"), std::nullopt);
    EXPECT_EQ(files.list_names(), (std::vector<std::string>{"a.txt", "empty.txt"}));
}

// A saved file gets the permissions any other new file of the user gets; a
// replaced file keeps its own.
TEST_F(DiskFilesTest, WrittenFilesTakeTheUsualPermissions) {
    const mode_t umask_before = ::umask(022);
    // This local object hides the one of the fixture, which was made before the umask changed. The
    // umask belongs to the whole process, so it is put back straight afterwards.
    platform::DiskFiles files(folder.path(), log);  // reads the umask when made
    ::umask(umask_before);
    ASSERT_TRUE(files.write_text("new.txt", "x"));
    struct stat made {};
    ASSERT_EQ(::stat((folder.path() / "new.txt").c_str(), &made), 0);
    // 0666 without the bits of umask 022 is 0644, the mode an ordinary new file would get.
    EXPECT_EQ(made.st_mode & 0777, 0644u);

    // 0640 differs from what a new file would get, so the check after the second write can tell a
    // mode that was kept from one that was made anew.
    ASSERT_EQ(::chmod((folder.path() / "new.txt").c_str(), 0640), 0);
    ASSERT_TRUE(files.write_text("new.txt", "y"));
    ASSERT_EQ(::stat((folder.path() / "new.txt").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0640u);
}

TEST_F(DiskFilesTest, MakesAMissingFolderOnTheFirstWrite) {
    platform::DiskFiles nested(folder.path() / "new" / "folder", log);
    // A folder that does not exist yet reads like a missing file and is no error; both of its
    // levels are made by the write that follows.
    EXPECT_EQ(nested.read_text("x.txt"), std::nullopt);
    ASSERT_TRUE(nested.write_text("x.txt", "1"));
    EXPECT_EQ(nested.read_text("x.txt"), "1");
}

TEST_F(DiskFilesTest, UnsafeNamesAreNeitherReadNorWritten) {
    folder.write("inside.txt", "secret");
    for (std::string name : {"../escape.txt", "/tmp/hypotest-escape.txt", "sub/inside.txt", ".."}) {
        EXPECT_FALSE(files.write_text(name, "x")) << name;
        EXPECT_EQ(files.read_text(name), std::nullopt) << name;
    }
    // This path leads to a file that is there, so the refusal comes from the form of the name and
    // not from a missing file.
    EXPECT_EQ(files.read_text("./inside.txt"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape.txt"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/hypotest-escape.txt"));
    EXPECT_EQ(folder.entries(), std::set<std::string>{"inside.txt"});
}

// A file size limit makes the write fail part-way, as a full disk does: the
// old file must stay whole and no temporary file may be left behind.
TEST_F(DiskFilesTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    const std::string old_text = "the old content, whole";
    ASSERT_TRUE(files.write_text("s1.txt", old_text));

    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = files.write_text("s1.txt", std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.read("s1.txt"), old_text);
    EXPECT_EQ(folder.entries(), (std::set<std::string>{".hypotest-lock", "s1.txt"}));
    EXPECT_FALSE(log.lines().empty());
    // Still usable afterwards.
    EXPECT_TRUE(files.write_text("s1.txt", "new"));
    EXPECT_EQ(folder.read("s1.txt"), "new");
}

TEST_F(DiskFilesTest, ListingHidesLeftoverTemporaryFiles) {
    // A program that dies before its temporary file is renamed leaves such a file behind. The
    // listing tells it by the prefix alone.
    folder.write(std::string(platform::DiskFiles::kTemporaryPrefix) + "abc123", "half");
    folder.write("b.txt", "");
    EXPECT_EQ(files.list_names(), std::vector<std::string>{"b.txt"});
}

// Every write is made under the lock, so a temporary file that the lock's
// next holder finds was left by a killed writer: it goes. Files whose names
// only begin like one (saves named so) stay.
TEST_F(DiskFilesTest, TheLockRemovesTemporaryFilesThatKilledWritersLeft) {
    const std::string prefix(platform::DiskFiles::kTemporaryPrefix);
    folder.write(prefix + "abc123", "half");
    folder.write(prefix + "XYZ789", "");
    const std::vector<std::string> kept = {prefix + ".txt", prefix + "ab_123", prefix + "abc1234",
                                           prefix + "abc123_af.txt"};
    for (const std::string& name : kept) folder.write(name, "a save");
    EXPECT_EQ(files.list_names(), kept);
    ASSERT_EQ(files.lock(), platform::LockStatus::Held);
    files.unlock();
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert(".hypotest-lock");
    EXPECT_EQ(folder.entries(), expected);
}

// Readers hold the lock together; a writer waits for all of them, and no
// change starts inside a read of the same object.
TEST_F(DiskFilesTest, ReadersShareTheLockAndWritersWaitForThem) {
    using platform::LockStatus;
    const std::chrono::milliseconds wait(50);
    platform::DiskFiles reader(folder.path(), log, wait), writer(folder.path(), log, wait);
    ASSERT_EQ(files.lock_shared(), LockStatus::Held);
    EXPECT_EQ(reader.lock_shared(), LockStatus::Held);
    EXPECT_EQ(writer.lock(), LockStatus::Busy);
    platform::WriteFailure failure;
    const std::vector<platform::FileText> one = {{"a.txt", "a"}};
    EXPECT_FALSE(writer.write_texts(one, &failure));
    EXPECT_EQ(failure.kind, platform::WriteFailure::Kind::Busy);
    EXPECT_EQ(files.lock(), LockStatus::Failed);
    EXPECT_EQ(files.lock_shared(), LockStatus::Held);
    files.unlock();
    files.unlock();
    reader.unlock();
    ASSERT_EQ(writer.lock(), LockStatus::Held);
    EXPECT_EQ(reader.lock_shared(), LockStatus::Busy);
    writer.unlock();
    EXPECT_EQ(folder.read("a.txt"), "<absent>");

    // A folder that is not there holds nothing to read; it is not made.
    platform::DiskFiles missing(folder.path() / "none", log);
    EXPECT_EQ(missing.lock_shared(), LockStatus::Held);
    missing.unlock();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "none"));
}

// A failure says whether the one file failed or the folder as a whole (so
// that the user is not sent after a file): read-only, full, no permission.
// Either way every old file stays and no temporary file is left.
TEST_F(DiskFilesTest, AFailureSaysWhetherTheFileOrTheFolderFailed) {
    using Kind = platform::WriteFailure::Kind;
    using Step = platform::DiskFiles::Step;
    struct Case {
        Step step;
        int count;  // of that step, from 1
        int error;
        Kind kind;
        std::string file;
    };
    const std::vector<Case> cases = {
        {Step::MakeTemporary, 1, EROFS, Kind::Folder, "a.txt"},
        {Step::MakeTemporary, 2, ENOSPC, Kind::Folder, "b.txt"},
        {Step::MakeTemporary, 2, EACCES, Kind::Folder, "b.txt"},
        {Step::MakeTemporary, 2, EIO, Kind::File, "b.txt"},
        {Step::Rename, 1, EROFS, Kind::Folder, "a.txt"},  // the list of the renames
        {Step::Rename, 1, EIO, Kind::File, "a.txt"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("a.txt", "old a");
        platform::DiskFiles files(folder.path(), log);
        files.set_step_hook(
            [&c](Step step, int count) { return step == c.step && count == c.count ? c.error : 0; });
        platform::WriteFailure failure;
        const std::vector<platform::FileText> batch = {{"a.txt", "new a"}, {"b.txt", "new b"}};
        EXPECT_FALSE(files.write_texts(batch, &failure));
        EXPECT_EQ(failure.kind, c.kind) << c.error;
        EXPECT_EQ(failure.file, c.file) << c.error;
        if (c.kind == Kind::Folder) {
            EXPECT_EQ(failure.reason, std::strerror(c.error));
        }
        EXPECT_EQ(folder.entries(), (std::set<std::string>{".hypotest-lock", "a.txt"}));
        EXPECT_EQ(folder.read("a.txt"), "old a");
    }
}

// A rename that fails once others are made leaves its list in place; the
// next taker of the lock, a reader too, makes the rest, so the set ends up
// wholly new rather than mixed.
TEST_F(DiskFilesTest, ASetLeftHalfRenamedIsFinishedByTheNextLock) {
    // Rename 1 puts the list in place; 2 to 4 make a.txt, b.txt and c.txt.
    for (int failing = 2; failing <= 4; ++failing) {
        TempFolder folder;
        for (std::string name : {"a.txt", "b.txt", "c.txt"}) folder.write(name, "old");
        platform::DiskFiles files(folder.path(), log);
        files.set_step_hook([failing](platform::DiskFiles::Step step, int count) {
            return step == platform::DiskFiles::Step::Rename && count == failing ? EIO : 0;
        });
        const std::vector<platform::FileText> batch = {
            {"a.txt", "new"}, {"b.txt", "new"}, {"c.txt", "new"}};
        platform::WriteFailure failure;
        EXPECT_FALSE(files.write_texts(batch, &failure));
        EXPECT_EQ(failure.file, batch[static_cast<std::size_t>(failing - 2)].first);

        platform::DiskFiles reader(folder.path(), log);
        ASSERT_EQ(reader.lock_shared(), platform::LockStatus::Held);
        EXPECT_EQ(reader.read_text("a.txt").value_or("") + reader.read_text("b.txt").value_or("") +
                      reader.read_text("c.txt").value_or(""),
                  "newnewnew")
            << failing;
        reader.unlock();
        EXPECT_EQ(folder.entries(),
                  (std::set<std::string>{".hypotest-lock", "a.txt", "b.txt", "c.txt"}));
    }

    // While the rest cannot be made either, nothing else is written: a new
    // write of one of those files would be undone once they are.
    TempFolder folder;
    platform::DiskFiles files(folder.path(), log);
    bool failing = true;
    files.set_step_hook([&failing](platform::DiskFiles::Step step, int count) {
        return failing && step == platform::DiskFiles::Step::Rename && count >= 3 ? EIO : 0;
    });
    const std::vector<platform::FileText> batch = {{"a.txt", "new"}, {"b.txt", "new"}};
    EXPECT_FALSE(files.write_texts(batch, nullptr));
    platform::WriteFailure failure;
    const std::vector<platform::FileText> later = {{"b.txt", "later"}};
    EXPECT_FALSE(files.write_texts(later, &failure));
    EXPECT_EQ(failure.kind, platform::WriteFailure::Kind::Folder);
    EXPECT_EQ(failure.reason, "an earlier save in it could not be finished");
    EXPECT_EQ(files.create_text("results_1.txt", "r", nullptr), platform::CreateStatus::Failed);
    failing = false;
    EXPECT_TRUE(files.write_texts(later, nullptr));
    EXPECT_EQ(folder.read("a.txt") + folder.read("b.txt"), "newlater");
}

// A result file is made only under a free name: whoever made the name first
// keeps it.
TEST_F(DiskFilesTest, CreatingNeverReplacesAFile) {
    using platform::CreateStatus;
    EXPECT_EQ(files.create_text("results_1.txt", "first", nullptr), CreateStatus::Created);
    EXPECT_EQ(files.create_text("results_1.txt", "second", nullptr), CreateStatus::Taken);
    std::filesystem::create_directory(folder.path() / "results_2.txt");
    EXPECT_EQ(files.create_text("results_2.txt", "x", nullptr), CreateStatus::Taken);
    EXPECT_EQ(files.create_text("../results_3.txt", "x", nullptr), CreateStatus::Failed);
    EXPECT_EQ(folder.read("results_1.txt"), "first");
    EXPECT_EQ(folder.entries(),
              (std::set<std::string>{".hypotest-lock", "results_1.txt", "results_2.txt"}));
}

// Several files are replaced together or not at all; a folder standing in
// the way of the last one is found before the first is touched.
TEST_F(DiskFilesTest, WritingSeveralFilesIsAllOrNothing) {
    ASSERT_TRUE(files.write_text("a.txt", "old a"));
    std::filesystem::create_directory(folder.path() / "c.txt");
    const std::vector<platform::FileText> batch = {
        {"a.txt", "new a"}, {"b.txt", "new b"}, {"c.txt", "new c"}};
    platform::WriteFailure failed;
    EXPECT_FALSE(files.write_texts(batch, &failed));
    EXPECT_EQ(failed.file, "c.txt");
    EXPECT_EQ(folder.read("a.txt"), "old a");
    EXPECT_EQ(folder.entries(), (std::set<std::string>{".hypotest-lock", "a.txt", "c.txt"}));

    std::filesystem::remove(folder.path() / "c.txt");
    EXPECT_TRUE(files.write_texts(batch, &failed));
    EXPECT_EQ(folder.read("a.txt") + folder.read("b.txt") + folder.read("c.txt"),
              "new anew bnew c");
}

// What a read finds in the folder: links are followed only to files of the
// folder itself; anything but a regular file is unreadable, and so is a file
// past the size limit.
TEST_F(DiskFilesTest, ReadsTakeRegularFilesOfTheFolderOnly) {
    TempFolder outside;
    outside.write("secret.txt", "outside");
    folder.write("inside.txt", "inside");
    namespace fs = std::filesystem;
    fs::create_symlink(outside.path() / "secret.txt", folder.path() / "out.txt");
    // The target of this link begins with the folder's own path and leaves it through "..", so
    // comparing the start of the path without resolving it would take the file for an inside one.
    fs::create_symlink(folder.path() / ".." / outside.path().filename() / "secret.txt",
                       folder.path() / "up.txt");
    fs::create_symlink("inside.txt", folder.path() / "link.txt");
    fs::create_symlink("missing.txt", folder.path() / "dangling.txt");
    fs::create_directory(folder.path() / "dir.txt");
    // Opening a pipe for reading normally blocks until a writer comes, so a read that opened it
    // that way would hang the test here.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.txt").c_str(), 0600), 0);
    {
        std::ofstream big(folder.path() / "big.txt", std::ios::binary);
        big.seekp(static_cast<std::streamoff>(platform::kMaxReadBytes));
        big << 'x';  // one byte past the limit, sparse
    }
    using Status = platform::ReadResult::Status;
    // A link to nothing counts as absent, just like a missing name. A link that leads out of the
    // folder is unreadable even though its target exists.
    const std::vector<std::pair<std::string, Status>> cases = {
        {"inside.txt", Status::Read},     {"link.txt", Status::Read},
        {"out.txt", Status::Unreadable},  {"up.txt", Status::Unreadable},
        {"dangling.txt", Status::Absent}, {"missing.txt", Status::Absent},
        {"dir.txt", Status::Unreadable},  {"pipe.txt", Status::Unreadable},
        {"big.txt", Status::TooLarge},    {"../inside.txt", Status::Unreadable},
    };
    for (const auto& [name, status] : cases) EXPECT_EQ(files.read(name).status, status) << name;
    EXPECT_EQ(files.read("link.txt").text, "inside");
    EXPECT_EQ(files.read_text("out.txt"), std::nullopt);
}

TEST(OutsideFile, ReadsPipesAndDevicesUpToTheLimit) {
    using Status = platform::ReadResult::Status;
    // This device never ends and has no size to ask for beforehand, so the limit has to be applied
    // while the bytes are being read.
    EXPECT_EQ(platform::read_outside_file("/dev/zero").status, Status::TooLarge);
    EXPECT_EQ(platform::read_outside_file("/dev/null").status, Status::Read);
    EXPECT_EQ(platform::read_outside_file("/").status, Status::Unreadable);
    TempFolder folder;
    EXPECT_EQ(platform::read_outside_file(folder.path() / "none").status, Status::Absent);
    folder.write("v.txt", "1 2 3");
    EXPECT_EQ(platform::read_outside_file(folder.path() / "v.txt").text, "1 2 3");
}

// The lock is one per folder across processes (and across objects of one
// process); it nests within one object, and a second taker gives up after
// its wait.
TEST_F(DiskFilesTest, TheFolderLockIsExclusiveNestsAndWaitsBoundedly) {
    // A second object on the same folder plays the part of another process; its wait of 50 ms
    // keeps the test short.
    platform::DiskFiles other(folder.path(), log, std::chrono::milliseconds(50));
    using platform::LockStatus;
    ASSERT_EQ(files.lock(), LockStatus::Held);
    ASSERT_EQ(files.lock(), LockStatus::Held);
    // Two locks and one unlock leave the folder locked, so the other object must still find it
    // busy. Only the second unlock lets it in.
    files.unlock();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(other.lock(), LockStatus::Busy);
    // Only the lower bound is checked, because on a loaded machine the wait can take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    files.unlock();
    EXPECT_EQ(other.lock(), LockStatus::Held);
    other.unlock();
    EXPECT_EQ(files.list_names(), std::vector<std::string>{});  // the lock file is not listed

    // A data folder that is a file cannot be locked at all.
    folder.write("plain", "");
    platform::DiskFiles no_folder(folder.path() / "plain", log);
    EXPECT_EQ(no_folder.lock(), LockStatus::Failed);
}

TEST(MemoryFiles, AFailedWriteKeepsTheOldContent) {
    platform::MemoryFiles files;
    ASSERT_TRUE(files.write_text("a.txt", "old"));
    // The number counts the writes that still succeed: with 1, b.txt is written and the next write
    // fails.
    files.fail_after_writes(1);
    EXPECT_TRUE(files.write_text("b.txt", "b"));
    EXPECT_FALSE(files.write_text("a.txt", "new"));
    EXPECT_EQ(files.read_text("a.txt"), "old");
    files.stop_failing();
    EXPECT_TRUE(files.write_text("a.txt", "new"));
    EXPECT_FALSE(files.write_text("../a.txt", "x"));
}

TEST(Sheet, CommaSeparatedForm) {
    struct Cell {
        std::size_t column, row;
        std::string text;
    };
    struct Case {
        std::vector<Cell> cells;
        std::string csv;
    };
    // Each row is filled up to the widest one: with cells in columns 1 and 3 there are four
    // fields, so the second row becomes ",2,,". Fields with a comma, a quote or a line break are
    // quoted, and quotes inside are doubled. Rows without cells before the last used one still
    // give empty lines, and no line break follows the last row.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{1, 0, "1.5"}, {1, 1, "2"}, {3, 0, "3"}}, ",1.5,,3\n,2,,"},
        {{{0, 0, "1,5"}}, "\"1,5\""},
        {{{0, 0, "say \"hi\""}}, "\"say \"\"hi\"\"\""},
        {{{0, 0, "a\"b"}}, "\"a\"\"b\""},
        {{{0, 0, "two\nlines"}, {1, 0, ""}, {2, 0, "x"}}, "\"two\nlines\",,x"},
        {{{0, 2, "z"}}, "\n\nz"},
    };
    for (const Case& c : cases) {
        platform::Sheet sheet;
        for (const Cell& cell : c.cells) sheet.set(cell.column, cell.row, cell.text);
        EXPECT_EQ(sheet.to_csv(), c.csv);
    }
}

TEST(FileSettings, KeepsValuesAcrossInstancesAndSkipsBadLines) {
    platform::MemoryFiles files;
    platform::MemoryLog log;
    {
        platform::FileSettings settings(files, "s.settings", log);
        settings.set_int("KEY_INT", 3);
        settings.set_int("oku", 77);
        // In the file a tab parts the fields and a line break ends the entry, so this text comes
        // back whole only if both are stored in another form.
        settings.set_text("son_sahne", "a\tb\\c\nd");
    }
    // The first object is gone by now, so these values can only have come through the stored file.
    platform::FileSettings again(files, "s.settings", log);
    EXPECT_EQ(again.get_int("KEY_INT"), 3);
    EXPECT_EQ(again.get_int("oku"), 77);
    EXPECT_EQ(again.get_text("son_sahne"), "a\tb\\c\nd");
    EXPECT_FALSE(again.has_int("son_sahne"));

    // Only "good" and "t" survive. "5x" has text after the number, 99999999999 is above the
    // largest int, 2147483647, and the carriage return spoils "-2". The last entry counts although
    // no line break ends it.
    auto values = platform::FileSettings::parse(
        "int\tgood\t5\nint\tbad\t5x\nint\thuge\t99999999999\n"
        "text\tbroken\\\tz\nnonsense\nint\tk\t-2\r\ntext\tt\tv");
    EXPECT_EQ(values.ints, (std::map<std::string, int, std::less<>>{{"good", 5}}));
    EXPECT_EQ(values.texts, (std::map<std::string, std::string, std::less<>>{{"t", "v"}}));
}

// A settings file that is there but cannot be read whole is never replaced:
// the change fails and says so.
TEST(FileSettings, AnUnreadableFileIsNeverReplaced) {
    struct Case {
        std::string what;
        std::function<void(const std::filesystem::path&)> make;
    };
    // The file with garbage starts with a good line. Saving just what could be parsed would
    // silently drop the rest, so one bad line of this kind has to block the save.
    const std::vector<Case> cases = {
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
        {"bytes that do not parse",
         [](const auto& path) { std::ofstream(path) << "int\toku\t77\n\x01garbage\n"; }},
        {"over the size limit",
         [](const auto& path) {
             std::ofstream big(path, std::ios::binary);
             big.seekp(static_cast<std::streamoff>(platform::kMaxReadBytes));
             big << '\n';
         }},
        {"no permission",
         [](const auto& path) {
             std::ofstream(path) << "int\toku\t77\n";
             std::filesystem::permissions(path, std::filesystem::perms::none);
         }},
    };
    for (const Case& c : cases) {
        if (c.what == "no permission" && ::geteuid() == 0) continue;  // root reads anything
        TempFolder folder;
        platform::MemoryLog log;
        platform::DiskFiles files(folder.path(), log);
        const auto path = folder.path() / "s.settings";
        c.make(path);
        // A folder has no file size; the 0 is only a filler and is not compared later.
        const auto size_before =
            std::filesystem::is_regular_file(path) ? std::filesystem::file_size(path) : 0;
        platform::FileSettings settings(files, "s.settings", log);
        // The change is saved within this call, so the refusal can be read from saved() and
        // problem() right after it.
        settings.set_int("KEY_INT", 5);
        EXPECT_FALSE(settings.saved()) << c.what;
        EXPECT_NE(settings.problem(), "") << c.what;
        // The size is compared and not the content, because the file without permissions cannot be
        // opened, while asking for its size needs no right to read it.
        if (std::filesystem::is_regular_file(path))
            EXPECT_EQ(std::filesystem::file_size(path), size_before) << c.what;
        else
            EXPECT_TRUE(std::filesystem::is_directory(path));
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
}

// Two programs on one file: each change is made to the file as it is then,
// so neither loses the other's settings, and each sees the other's values.
TEST(FileSettings, ChangesOfAnotherWriterAreKept) {
    TempFolder folder;
    platform::MemoryLog log;
    platform::DiskFiles files(folder.path(), log);
    platform::FileSettings first(files, "s.settings", log);
    platform::FileSettings second(files, "s.settings", log);
    first.set_int("KEY_INT", 1);
    second.set_int("oku", 77);
    // The first object has not been asked for "oku" since the second one wrote it. Saving from its
    // own memory alone would drop that entry, so the file has to be read again before the change.
    first.set_int("KEY_INT", 2);
    // The second object last saved while KEY_INT was 1, so getting 2 shows that it looks at the
    // file again and does not answer from memory.
    EXPECT_EQ(second.get_int("KEY_INT"), 2);
    EXPECT_EQ(folder.read("s.settings"), "int\tKEY_INT\t2\nint\toku\t77\n");
}

TEST(FileSettings, AFailedSaveIsReportedAndKeptInMemory) {
    platform::MemoryFiles files;
    platform::MemoryLog log;
    platform::FileSettings settings(files, "s.settings", log);
    // With 0 the very first write fails. The value can still be read from this object, so a caller
    // has to ask saved() to learn whether it will outlast the program.
    files.fail_after_writes(0);
    settings.set_int("KEY_INT", 1);
    EXPECT_FALSE(settings.saved());
    EXPECT_EQ(settings.get_int("KEY_INT"), 1);
    EXPECT_EQ(files.read_text("s.settings"), std::nullopt);
}

}  // namespace
