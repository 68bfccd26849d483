/*
 * Checks what the command line leaves in a data folder: saved data sets, their cell files, the
 * list of names, numbered results and the settings file. The fixture gives each test a folder of
 * its own and adds it to every command, so the runs of one test build on each other through the
 * files alone. Tests read those files back directly and compare them with the exit status and
 * messages. Many of them make a write or read fail on purpose and then require that earlier files
 * are unchanged. Two tests fork, to save from two processes at once and to save without root's
 * rights.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "platform/files.h"
#include "support/temp_folder.h"
#include "workbench/saved_files.h"

namespace {

using testing_support::TempFolder;

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// The test framework builds a new fixture object for each TEST_F, so no files pass from one test
// to the next.
class CliStorage : public testing::Test {
  protected:
    TempFolder folder;

    // The command line with --data-folder added at its end.
    CliResult run(std::vector<std::string> args) { return run_at(folder.path(), std::move(args)); }

    // The views are taken only after both push_back calls: growing the vector can move its strings
    // and would leave earlier views dangling. args is held by value, so the views last through
    // run_cli.
    CliResult run_at(const std::filesystem::path& data_folder, std::vector<std::string> args) {
        args.push_back("--data-folder");
        args.push_back(data_folder.string());
        std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream out, err;
        int status = cli::run_cli(views, out, err);
        return {status, out.str(), err.str()};
    }
};

TEST_F(CliStorage, SaveListAndReopen) {
    // An ASSERT, because without the agreement the saved name would not be listed and the checks
    // below would fail for the wrong reason.
    ASSERT_EQ(run({"agree"}).status, 0);
    CliResult saved = run({"save", "s1", "--set", "at=10", "--set", "af=20", "--set", "bt=30",
                           "--set", "bf=40", "group_1=1 2 3", "group_2=4 5"});
    EXPECT_EQ(saved.status, 0) << saved.err;
    // Names and values alternate with @ between them, one pair per data set. Each cell goes to a
    // file of its own, named after the set and the cell, such as s1_at.txt.
    EXPECT_EQ(folder.read("s1.txt"), "group_1@1 2 3@group_2@4 5");
    EXPECT_EQ(folder.read("s1_at.txt"), "10");
    EXPECT_EQ(folder.read("s1_bf.txt"), "40");

    CliResult listed = run({"list"});
    EXPECT_EQ(listed.status, 0);
    // The stored list starts with @, so its first name is empty and prints as the blank line
    // before s1.
    EXPECT_EQ(listed.out, "\ns1\n");

    // The reopened cells feed the two-by-two table.
    CliResult table = run({"run", "Ki_kare", "--open", "s1"});
    EXPECT_EQ(table.status, 0);
    EXPECT_NE(table.out.find("\nFisher exact test has P = 0.504475769851628\n"), std::string::npos);

    // Both reopened data sets are selected, then the command line's.
    CliResult count = run({"run", "Descriptivestatistics", "--open", "s1", "c=7 8"});
    // s1 brings two data sets and c is the third, while this runner takes one, so the count
    // message is printed instead of a report.
    EXPECT_EQ(count.out, "\n#you must select 1 data set for this test!\n");
    CliResult one = run({"run", "Descriptivestatistics", "--open", "nothing"});
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.err.find("no saved data set 'nothing'"), std::string::npos);
}

TEST_F(CliStorage, SaveBeforeTheAgreementIsWrittenButNotListed) {
    CliResult saved = run({"save", "early", "a=1"});
    EXPECT_EQ(saved.status, 0);
    // The save succeeds all the same; standard error only points to the command that is still to
    // be run.
    EXPECT_NE(saved.err.find("hypotest-cli agree"), std::string::npos);
    EXPECT_EQ(folder.read("early.txt"), "a@1");
    // Without the agreement list prints nothing at all, not even the blank line that an empty list
    // gives after it.
    EXPECT_EQ(run({"list"}).out, "");
    EXPECT_EQ(run({"save", "none"}).status, 1);
    // read gives "<absent>" for a file that is not there, which keeps it apart from an empty file,
    // read as "".
    EXPECT_EQ(folder.read("none.txt"), "<absent>");
}

TEST_F(CliStorage, RefusedNamesWriteNothing) {
    ASSERT_EQ(run({"agree"}).status, 0);
    // Taken after agree, which writes files itself, so a difference can only come from the refused
    // saves.
    const auto before = folder.entries();
    // The names climb out of the folder, start at the root, hold a slash, or run to 300
    // characters, longer than the 255 bytes that common file systems allow for a name.
    for (const std::string& name :
         std::vector<std::string>{"../x", "/tmp/x", "a/b", std::string(300, 'n')}) {
        CliResult refused = run({"save", name, "a=1"});
        EXPECT_EQ(refused.status, 1) << name;
        EXPECT_NE(refused.err.find("NOT SAVED: the name cannot be a file name"), std::string::npos)
            << refused.err;
        EXPECT_EQ(refused.out, "");
    }
    EXPECT_EQ(folder.entries(), before);
    // agree left the names list empty, and a refused name must not be added to it.
    EXPECT_EQ(folder.read("varnameskvoltest.txt"), "");
}

// The method line is shown beside the report, never saved with it.
TEST_F(CliStorage, TheSavedResultHoldsNoMethodLine) {
    CliResult saved =
        run({"run", "MannWhitneyTest", "--method", "--save-result", "a=5 5 5 5", "b=5 5 5 5"});
    EXPECT_EQ(saved.status, 0);
    // The saved file is the report without the line feed that the command line prints after it.
    EXPECT_EQ(folder.read("results_1.txt") + "\n", saved.out);
    EXPECT_TRUE(saved.err.starts_with("MannWhitneyTest: p from the exact null")) << saved.err;
    EXPECT_TRUE(saved.err.ends_with("\nSAVED: results_1.txt\n")) << saved.err;
}

TEST_F(CliStorage, SaveResultCountsUpAndAgreeEmptiesTheList) {
    CliResult first = run({"run", "Descriptivestatistics", "--save-result", "g=1 2 3"});
    EXPECT_EQ(first.status, 0);
    // With no settings stored, numbering starts at 1. Results need no agreement first, unlike
    // listed names.
    EXPECT_EQ(first.err, "SAVED: results_1.txt\n");
    EXPECT_EQ(folder.read("results_1.txt") + "\n", first.out);
    CliResult second = run({"run", "Ki_kare", "--save-result", "--set", "at=1", "--set", "af=2",
                            "--set", "bt=3", "--set", "bf=4"});
    EXPECT_EQ(second.err, "SAVED: results_2.txt\n");

    // The second agree comes after s1 was saved, so it has a name to clear. It empties the list
    // but leaves s1.txt on disk.
    run({"agree"});
    run({"save", "s1", "a=1"});
    run({"agree"});
    EXPECT_EQ(run({"list"}).out, "\n");
    EXPECT_EQ(folder.read("s1.txt"), "a@1");
    // Each setting is one line of type, key and value with tabs between. A search is used because
    // the same file also holds the result counter from the two saves above.
    EXPECT_NE(folder.read("hypotest-cli.settings").find("int\toku\t77"), std::string::npos);
}

// A folder standing where the settings file belongs makes every write of it
// fail (even for root); the command must not report success, or the next
// result would reuse a number and overwrite a saved report.
TEST_F(CliStorage, UnwritableSettingsAreAFailure) {
    std::filesystem::create_directory(folder.path() / "hypotest-cli.settings");
    CliResult agree = run({"agree"});
    EXPECT_EQ(agree.status, 1);
    EXPECT_NE(agree.err.find("could not write the stored settings"), std::string::npos);
    // The counter for results is kept in the same settings file, so a result cannot be numbered
    // lastingly either.
    CliResult saved = run({"run", "Descriptivestatistics", "--save-result", "g=1 2 3"});
    EXPECT_EQ(saved.status, 1);
    EXPECT_NE(saved.err.find("could not write the stored settings"), std::string::npos);
}

// Each refusal says once what happened (the whole of standard error is
// that), naming what failed: the counter, the settings file, the run, the
// cell file. It exits 1 and saves nothing: no report, no counter step.
TEST_F(CliStorage, EachRefusalSaysWhatHappenedOnce) {
    const std::string settings = "hypotest-cli.settings";
    const std::string where = " in " + folder.path().string();
    const std::vector<std::string> result_run = {"run", "Descriptivestatistics", "--save-result",
                                                 "g=1 2 3"};
    const std::vector<std::string> cells_run = {"run", "Ki_kare", "--open", "s"};
    // One refusal: prepare fills the emptied folder, args is the command, and message is the whole
    // of standard error, not a part of it.
    struct Case {
        std::string what;
        std::function<void()> prepare;
        std::vector<std::string> args;
        std::string message;
    };
    // The lambdas capture by reference and are called in the loop below, while settings and the
    // fixture's folder still exist.
    const std::vector<Case> cases = {
        {"a counter below 1", [&] { folder.write(settings, "int\tKEY_INT\t-5\n"); }, result_run,
         "NOT SAVED: the result counter (KEY_INT) is -5; result numbers start at 1\n"},
        {"a counter of 0 stored", [&] { folder.write(settings, "int\tKEY_INT\t0\n"); },
         result_run, "NOT SAVED: the result counter (KEY_INT) is 0; result numbers start at 1\n"},
        {"an unreadable settings file",
         [&] { folder.write(settings, "int\tKEY_INT\t4\n\x01garbage\n"); }, result_run,
         "NOT SAVED: the result counter (KEY_INT) cannot be stored: could not write the stored "
         "settings (hypotest-cli.settings)" +
             where + ": it is there but cannot be read, so it is left as it is\n"},
        {"a run that fails", [] {},
         {"run", "Descriptivestatistics", "--save-result", "g=1 2"},
         "hypotest-cli: Descriptives: the population estimates of spread need at least 3 "
         "numbers\nNOT SAVED: the run failed, so it has no report to save\n"},
        {"a cell file over the read limit",
         [&] {
             folder.write("s.txt", "a@1");
             folder.write("s_af.txt", "");
             // Grows the empty file to one byte past the limit without the test having to write a
             // gigabyte of text.
             std::filesystem::resize_file(folder.path() / "s_af.txt", platform::kMaxReadBytes + 1);
         },
         cells_run,
         "hypotest-cli: the saved cell file 's_af.txt'" + where +
             " is larger than 1 GiB; nothing is run\n"},
        {"a cell file that cannot be read",
         [&] {
             folder.write("s.txt", "a@1");
             folder.write("s_af.txt", "1");
             // A folder in place of the cell file cannot be read as a file even by root, so the
             // case works for any user.
             std::filesystem::create_directory(folder.path() / "s_at.txt");
         },
         cells_run,
         "hypotest-cli: the saved cell file 's_at.txt'" + where +
             " cannot be read (not a readable file of the folder); nothing is run\n"},
    };
    for (const Case& c : cases) {
        // remove_all deletes the folder as well as its contents, so it has to be made again before
        // prepare writes into it.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        c.prepare();
        // Where the case writes no settings this is "<absent>", and the comparison after the run
        // then proves that the refusal did not create the file.
        const std::string settings_before = folder.read(settings);
        const CliResult result = run(c.args);
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_EQ(result.err, c.message) << c.what;
        // A run prints its report whatever becomes of the save; a set that
        // did not open runs nothing.
        EXPECT_EQ(result.out.empty(), c.args == cells_run) << c.what;
        EXPECT_EQ(folder.read(settings), settings_before) << c.what;
        for (const std::string& name : folder.entries())
            EXPECT_FALSE(name.starts_with("results_")) << c.what << ": " << name;
    }
}

// A folder the user may not write in: the message names the folder, not the
// first file of the save. Root writes anywhere, so the save is then made by
// a child process that has given up root.
TEST_F(CliStorage, AFolderThatCannotBeWrittenIsNamed) {
    // Makes an earlier save, so the end of the test can show that the refused one did not alter
    // it.
    ASSERT_EQ(run({"save", "s", "a=1"}).status, 0);
    const std::string expected =
        "hypotest-cli: NOT SAVED: the data folder " + folder.path().string() +
        " cannot be written (Permission denied)\n";
    // The child process below is neither owner nor group of these files, so it needs the read
    // right for others; otherwise it could fail on reading rather than on writing.
    for (const std::string& name : folder.entries()) {
        std::filesystem::permissions(folder.path() / name, std::filesystem::perms::others_read,
                                     std::filesystem::perm_options::add);
    }
    // Replaces all the folder's rights: everyone named here may list and enter it, nobody may
    // write. The execute right is what lets a process open files inside.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec |
                                                    std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
    std::string message;
    // Mode bits do not stop root from writing, so only a user without root's rights can meet the
    // refusal in this process.
    if (::geteuid() != 0) {
        message = run({"save", "s", "a=2"}).err;
    } else {
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ::close(pipe_ends[0]);
            // The group is given up first, because after setuid the process no longer has the
            // right to change it. Exit code 3 means that the rights could not be dropped and 4
            // that the message was not passed on whole; _exit leaves destructors and exit handlers
            // to the parent.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            const std::string err = run({"save", "s", "a=2"}).err;
            ::_exit(::write(pipe_ends[1], err.data(), err.size()) ==
                            static_cast<ssize_t>(err.size())
                        ? 0
                        : 4);
        }
        ::close(pipe_ends[1]);
        char buffer[4096];
        // Reads until the child's end is closed. The parent closed its own copy of the write end
        // before this, or read would wait forever. Reading comes before waitpid, so a child with a
        // long message cannot block on a full pipe while the parent waits for it.
        for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
            message.append(buffer, static_cast<std::size_t>(got));
        ::close(pipe_ends[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // Gives the owner the write right back; without it an ordinary user could not delete the files
    // in the folder.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(message, expected);
    EXPECT_EQ(folder.read("s.txt"), "a@1");
}

TEST_F(CliStorage, UsageErrors) {
    EXPECT_EQ(run({"save"}).status, 2);
    EXPECT_EQ(run({"list", "a=1"}).status, 2);
    EXPECT_EQ(run({"agree", "--bogus"}).status, 2);
    EXPECT_EQ(run({"save", "s", "--set", "nofield=1", "a=1"}).status, 2);
    // An empty folder shows that the arguments are refused before anything is created in it.
    EXPECT_EQ(folder.entries(), std::set<std::string>{});
}

// Two processes saving into one folder at once, results and sets, some of
// them under one shared name: every report and every name is there
// afterwards, and every set reopens whole, rows and cells from one save.
TEST_F(CliStorage, TwoProcessesSavingAtOnceLoseNothing) {
    // Done before the fork, so both writers add to one list that already exists.
    ASSERT_EQ(run({"agree"}).status, 0);
    constexpr int kSaves = 150;
    // Returns the sum of the exit statuses, 0 when every save worked. Numbers 0, 10, 20 up to 140
    // use the shared name, 15 saves per writer. The tag goes into both rows and the at cell, so a
    // set mixed from two saves would show differing tags.
    auto saves = [this](char writer) {
        int failures = 0;
        for (int i = 0; i < kSaves; ++i) {
            std::string tag = std::string(1, writer) + std::to_string(i);
            std::string name = i % 10 == 0 ? "shared" : tag;
            failures +=
                run({"run", "Descriptivestatistics", "--save-result", tag + "=1 2 3"}).status;
            failures += run({"save", name, "--set", "at=" + tag, "r1=" + tag, "r2=" + tag}).status;
        }
        return failures;
    };
    std::vector<pid_t> writers;
    for (char writer : {'a', 'b'}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The sum is reduced to 0 or 1 because an exit status keeps only its low 8 bits: a sum of
        // 256 would read as success.
        if (pid == 0) ::_exit(saves(writer) == 0 ? 0 : 1);
        writers.push_back(pid);
    }
    // Both writers must have ended before the files are read, or the counts below could miss saves
    // still under way.
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    // A multiset keeps repeats, so a report stored twice in place of a lost one would be noticed.
    std::multiset<std::string> reports;
    // The numbers must run from 1 to 300 without a gap: 150 from each writer, in whatever order
    // they came.
    for (int number = 1; number <= 2 * kSaves; ++number) {
        std::string report = folder.read("results_" + std::to_string(number) + ".txt");
        // The report names its data set: "used data sets;", then "1-NAME".
        std::size_t name_at = report.find("\n1-");
        // Stops here when the name is not found, since the arithmetic below needs a real position.
        ASSERT_NE(name_at, std::string::npos) << number << ": " << report;
        // For "\n1-a7\n" the name starts 3 after the first line feed and the next line feed is 5
        // after it, so the length is 5 - 3 = 2 and the text is a7.
        reports.insert(report.substr(name_at + 3, report.find('\n', name_at + 1) - name_at - 3));
    }
    EXPECT_EQ(folder.read("results_" + std::to_string(2 * kSaves + 1) + ".txt"), "<absent>");
    std::multiset<std::string> expected_reports, expected_names;
    for (char writer : {'a', 'b'}) {
        for (int i = 0; i < kSaves; ++i) {
            std::string tag = std::string(1, writer) + std::to_string(i);
            expected_reports.insert(tag);
            expected_names.insert(i % 10 == 0 ? "shared" : tag);
            // The contents of the shared set depend on which writer came last, so they are checked
            // separately at the end.
            if (i % 10 == 0) continue;
            EXPECT_EQ(folder.read(tag + ".txt"), "r1@" + tag + "@r2@" + tag);
            EXPECT_EQ(folder.read(tag + "_at.txt"), tag);
        }
    }
    EXPECT_EQ(reports, expected_reports);
    std::vector<std::string> listed = workbench::saved_names(folder.read("varnameskvoltest.txt"));
    // front and begin() + 1 below are undefined on an empty vector.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), "");
    // Skips the empty first name. The list holds a name once per save, so "shared" must appear 30
    // times among the 300.
    EXPECT_EQ(std::multiset<std::string>(listed.begin() + 1, listed.end()), expected_names);
    // Either writer may have saved last. Taking the tag from the cell file and requiring it in
    // both rows proves that cell and rows belong to one save.
    std::string shared_tag = folder.read("shared_at.txt");
    EXPECT_EQ(folder.read("shared.txt"), "r1@" + shared_tag + "@r2@" + shared_tag);
}

// Failures that must say so: a message naming what failed, and exit 1
// (2 for a folder given as a values file); nothing is written.
TEST_F(CliStorage, FailuresAreReportedWithTheirFile) {
    namespace fs = std::filesystem;
    TempFolder other;
    other.write("plain-file", "");
    EXPECT_EQ(run_at(other.path() / "missing", {"list"}).status, 1);
    // The same message on a second run shows that the first did not create the folder it was asked
    // to list.
    EXPECT_NE(run_at(other.path() / "missing", {"list"}).err.find("there is no data folder"),
              std::string::npos);
    CliResult file_folder = run_at(other.path() / "plain-file", {"list"});
    EXPECT_EQ(file_folder.status, 1);
    EXPECT_NE(file_folder.err.find("is not a folder"), std::string::npos);
    // Commands that write make or lock the folder first, so a plain file in its place stops all
    // three at that step.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"save", "s1", "a=1"},
          std::vector<std::string>{"run", "Descriptivestatistics", "--save-result", "a=1 2 3"},
          std::vector<std::string>{"agree"}}) {
        CliResult failed = run_at(other.path() / "plain-file", args);
        EXPECT_EQ(failed.status, 1) << args[0];
        EXPECT_NE(failed.err.find("the data folder cannot be made or locked"), std::string::npos)
            << failed.err;
    }

    // A folder with the list's name makes the list unreadable. save needs it too, and must fail
    // before it writes s1.txt.
    fs::create_directory(folder.path() / "varnameskvoltest.txt");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list"}, std::vector<std::string>{"save", "s1", "a=1"}}) {
        CliResult failed = run(args);
        EXPECT_EQ(failed.status, 1) << args[0];
        EXPECT_NE(failed.err.find("varnameskvoltest.txt"), std::string::npos) << failed.err;
    }
    EXPECT_EQ(folder.read("s1.txt"), "<absent>");
    // Removed so that the failures below have their own cause and not this one.
    fs::remove(folder.path() / "varnameskvoltest.txt");

    CliResult directory = run({"save", "s1", "--values-file", "a=" + other.path().string()});
    EXPECT_EQ(directory.status, 2);
    EXPECT_NE(directory.err.find("is a folder"), std::string::npos);
    // /dev/zero never reaches an end, so reading has to stop at the size limit instead of waiting
    // for the end of the file.
    CliResult endless = run({"run", "Descriptivestatistics", "--values-file", "a=/dev/zero"});
    EXPECT_EQ(endless.status, 1);
    EXPECT_NE(endless.err.find("larger than 1 GiB"), std::string::npos) << endless.err;
    EXPECT_EQ(endless.out, "");

    other.write("secret.txt", "a@1 2 3");
    // The link points to a well-formed data set outside the folder, so the refusal comes from its
    // being a link and not from its contents.
    fs::create_symlink(other.path() / "secret.txt", folder.path() / "leak.txt");
    CliResult leak = run({"run", "Descriptivestatistics", "--open", "leak"});
    EXPECT_EQ(leak.status, 1);
    EXPECT_NE(leak.err.find("cannot be read"), std::string::npos) << leak.err;
    EXPECT_EQ(leak.out, "");
}

// A values file past the names list's bound still reads whole: large data
// sets keep the data-set bound, only the saved-names list has the lower one.
TEST_F(CliStorage, LargeValuesFilesReadAndOnlyTheNamesListHasTheLowerBound) {
    // Each number takes 20 characters with its space. 16 MiB is 16777216 bytes, so the loop stops
    // after 838861 numbers at 16777220 bytes; the 1 added after it makes the 838862 expected
    // below.
    std::string values;
    while (values.size() <= platform::kMaxNamesListBytes) values += "0.12345678901234567 ";
    values += "1";
    folder.write("big_values.txt", values);
    CliResult large = run({"run", "Descriptivestatistics", "--values-file",
                           "a=" + (folder.path() / "big_values.txt").string()});
    EXPECT_EQ(large.status, 0) << large.err;
    EXPECT_NE(large.out.find("Count/n  838862\n"), std::string::npos) << large.out.substr(0, 200);

    ASSERT_EQ(run({"agree"}).status, 0);
    // One byte over the bound of the names list. list cannot read it, and save refuses because
    // adding a name would make it longer still.
    folder.write("varnameskvoltest.txt", std::string(platform::kMaxNamesListBytes + 1, '@'));
    CliResult list = run({"list"});
    EXPECT_EQ(list.status, 1);
    EXPECT_NE(list.err.find("larger than 16 MiB"), std::string::npos) << list.err;
    CliResult save = run({"save", "s1", "a=1 2 3"});
    EXPECT_EQ(save.status, 1);
    EXPECT_NE(save.err.find("saved-names list would grow larger"), std::string::npos) << save.err;
    EXPECT_EQ(folder.read("s1.txt"), "<absent>");
}

TEST_F(CliStorage, SavesThatWouldCorruptTheFolderAreRefused) {
    ASSERT_EQ(run({"agree"}).status, 0);
    ASSERT_EQ(run({"save", "s1", "--set", "at=1", "a=1 2"}).status, 0);
    ASSERT_EQ(run({"run", "Descriptivestatistics", "--save-result", "g=1 2 3"}).status, 0);
    // Keeps contents as well as names, so a file overwritten in place counts as a change.
    std::map<std::string, std::string> before;
    for (const std::string& name : folder.entries()) before[name] = folder.read(name);

    // Joined with @, the first set would become x@y@1 2 3 and be read back as x with the value y,
    // shifting every later pair. The values of g2 hold an @ too, but the message names the first
    // set at fault.
    CliResult shifted = run({"save", "s2", "x@y=1 2 3", "g2=4 5 6@7", "g3=8 9"});
    EXPECT_EQ(shifted.status, 1);
    EXPECT_NE(shifted.err.find("data set 1 (x@y) holds \"@\""), std::string::npos) << shifted.err;
    // Several of these names with .txt added are files already in use: results_1.txt is the report
    // just saved, varnameskvoltest.txt the list, and s1_at.txt a cell of s1.
    for (std::string name : {"results_1", "varnameskvoltest", "agreement", "s1_af", "s1_at"}) {
        CliResult refused = run({"save", name, "a=9"});
        EXPECT_EQ(refused.status, 1) << name;
        EXPECT_NE(refused.err.find("NOT SAVED: the name cannot be a file name"), std::string::npos);
    }
    std::map<std::string, std::string> after;
    for (const std::string& name : folder.entries()) after[name] = folder.read(name);
    EXPECT_EQ(after, before);

    // A save that cannot write one of its files leaves the earlier one whole.
    std::filesystem::remove(folder.path() / "s1_bt.txt");
    // A folder in place of one cell file makes just that write fail, while the set's other files
    // could still be written.
    std::filesystem::create_directory(folder.path() / "s1_bt.txt");
    EXPECT_EQ(run({"save", "s1", "--set", "at=2", "b=3 4"}).status, 1);
    // Neither the new rows nor the new at=2 may show, and the list must not name s1 a second time.
    EXPECT_EQ(folder.read("s1.txt"), "a@1 2");
    EXPECT_EQ(folder.read("s1_at.txt"), "1");
    EXPECT_EQ(folder.read("varnameskvoltest.txt"), "@s1");
}

TEST_F(CliStorage, TheResultCounterAndTheSettingsFileAreNeverOverrun) {
    // This is the largest 32-bit int, so counting one further would overflow.
    folder.write("hypotest-cli.settings", "int\tKEY_INT\t2147483647\n");
    CliResult at_end = run({"run", "Descriptivestatistics", "--save-result", "g=1 2 3"});
    EXPECT_EQ(at_end.status, 1);
    EXPECT_NE(at_end.err.find("used up"), std::string::npos) << at_end.err;
    EXPECT_EQ(folder.read("results_2147483647.txt"), "<absent>");

    // Two good lines and then bytes that are no setting. The E is written as \x45 because a plain
    // E after \x7f would be taken as another hex digit of that escape.
    const std::string unreadable = "int\toku\t77\nint\tKEY_INT\t4\n\x7f\x45LF garbage\n";
    folder.write("hypotest-cli.settings", unreadable);
    CliResult saved = run({"run", "Descriptivestatistics", "--save-result", "g=1 2 3"});
    EXPECT_EQ(saved.status, 1);
    EXPECT_NE(saved.err.find("hypotest-cli.settings"), std::string::npos) << saved.err;
    // Treating the unreadable file as empty would restart the numbering at 1, and this report
    // would then exist.
    EXPECT_EQ(folder.read("results_1.txt"), "<absent>");
    EXPECT_EQ(run({"agree"}).status, 1);
    // Even agree, which stores a setting of its own, must leave the file byte for byte as it was.
    EXPECT_EQ(folder.read("hypotest-cli.settings"), unreadable);
}

}  // namespace
