#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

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
    for (const Case& c : cases) EXPECT_EQ(!platform::file_name_problem(c.name), c.usable) << c.name;
}

class DiskFilesTest : public testing::Test {
  protected:
    TempFolder folder;
    platform::MemoryLog log;
    platform::DiskFiles files{folder.path(), log};
};

TEST_F(DiskFilesTest, WritesExactlyTheBytesAndReplacesWholeFiles) {
    ASSERT_TRUE(files.write_text("a.txt", "first\nline"));
    EXPECT_EQ(folder.read("a.txt"), "first\nline");
    ASSERT_TRUE(files.write_text("a.txt", "ç"));
    EXPECT_EQ(folder.read("a.txt"), "\xC3\xA7");  // UTF-8, no byte-order mark, nothing added
    ASSERT_TRUE(files.write_text("empty.txt", ""));
    EXPECT_EQ(files.read_text("empty.txt"), "");
    EXPECT_EQ(files.read_text("a.txt"), "ç");
    EXPECT_EQ(files.read_text("missing.txt"), std::nullopt);
    EXPECT_EQ(files.list_names(), (std::vector<std::string>{"a.txt", "empty.txt"}));
}

// A saved file gets the permissions any other new file of the user gets; a
// replaced file keeps its own.
TEST_F(DiskFilesTest, WrittenFilesTakeTheUsualPermissions) {
    const mode_t umask_before = ::umask(022);
    platform::DiskFiles files(folder.path(), log);  // reads the umask when made
    ::umask(umask_before);
    ASSERT_TRUE(files.write_text("new.txt", "x"));
    struct stat made {};
    ASSERT_EQ(::stat((folder.path() / "new.txt").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0644u);

    ASSERT_EQ(::chmod((folder.path() / "new.txt").c_str(), 0640), 0);
    ASSERT_TRUE(files.write_text("new.txt", "y"));
    ASSERT_EQ(::stat((folder.path() / "new.txt").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0640u);
}

TEST_F(DiskFilesTest, MakesAMissingFolderOnTheFirstWrite) {
    platform::DiskFiles nested(folder.path() / "new" / "folder", log);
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
    EXPECT_EQ(folder.entries(), std::set<std::string>{"s1.txt"});
    EXPECT_FALSE(log.lines().empty());
    // Still usable afterwards.
    EXPECT_TRUE(files.write_text("s1.txt", "new"));
    EXPECT_EQ(folder.read("s1.txt"), "new");
}

TEST_F(DiskFilesTest, ListingHidesLeftoverTemporaryFiles) {
    folder.write(std::string(platform::DiskFiles::kTemporaryPrefix) + "abc123", "half");
    folder.write("b.txt", "");
    EXPECT_EQ(files.list_names(), std::vector<std::string>{"b.txt"});
}

TEST(MemoryFiles, AFailedWriteKeepsTheOldContent) {
    platform::MemoryFiles files;
    ASSERT_TRUE(files.write_text("a.txt", "old"));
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
        settings.set_text("son_sahne", "a\tb\\c\nd");
    }
    platform::FileSettings again(files, "s.settings", log);
    EXPECT_EQ(again.get_int("KEY_INT"), 3);
    EXPECT_EQ(again.get_int("oku"), 77);
    EXPECT_EQ(again.get_text("son_sahne"), "a\tb\\c\nd");
    EXPECT_FALSE(again.has_int("son_sahne"));

    auto values = platform::FileSettings::parse(
        "int\tgood\t5\nint\tbad\t5x\nint\thuge\t99999999999\n"
        "text\tbroken\\\tz\nnonsense\nint\tk\t-2\r\ntext\tt\tv");
    EXPECT_EQ(values.ints, (std::map<std::string, int, std::less<>>{{"good", 5}}));
    EXPECT_EQ(values.texts, (std::map<std::string, std::string, std::less<>>{{"t", "v"}}));
}

TEST(FileSettings, AFailedSaveIsReportedAndKeptInMemory) {
    platform::MemoryFiles files;
    platform::MemoryLog log;
    platform::FileSettings settings(files, "s.settings", log);
    files.fail_after_writes(0);
    settings.set_int("KEY_INT", 1);
    EXPECT_FALSE(settings.saved());
    EXPECT_EQ(settings.get_int("KEY_INT"), 1);
    EXPECT_EQ(files.read_text("s.settings"), std::nullopt);
}

}  // namespace
