#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

class CliStorage : public testing::Test {
  protected:
    TempFolder folder;

    // The command line with --data-folder added at its end.
    CliResult run(std::vector<std::string> args) {
        args.push_back("--data-folder");
        args.push_back(folder.path().string());
        std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream out, err;
        int status = cli::run_cli(views, out, err);
        return {status, out.str(), err.str()};
    }
};

TEST_F(CliStorage, SaveListAndReopen) {
    ASSERT_EQ(run({"agree"}).status, 0);
    CliResult saved = run({"save", "s1", "--set", "at=10", "--set", "af=20", "--set", "bt=30",
                           "--set", "bf=40", "group_1=1 2 3", "group_2=4 5"});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(folder.read("s1.txt"), "group_1@1 2 3@group_2@4 5");
    EXPECT_EQ(folder.read("s1_at.txt"), "10");
    EXPECT_EQ(folder.read("s1_bf.txt"), "40");

    CliResult listed = run({"list"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, "\ns1\n");

    // The reopened cells feed the two-by-two table.
    CliResult table = run({"run", "Ki_kare", "--open", "s1"});
    EXPECT_EQ(table.status, 0);
    EXPECT_NE(table.out.find("\nFisher exact test has P = 0.504475769851628\n"), std::string::npos);

    // Both reopened data sets are selected, then the command line's.
    CliResult count = run({"run", "Descriptivestatistics", "--open", "s1", "c=7 8"});
    EXPECT_EQ(count.out, "\n#you must select 1 data set for this test!\n");
    CliResult one = run({"run", "Descriptivestatistics", "--open", "nothing"});
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.err.find("no saved data set 'nothing'"), std::string::npos);
}

TEST_F(CliStorage, SaveBeforeTheAgreementIsWrittenButNotListed) {
    CliResult saved = run({"save", "early", "a=1"});
    EXPECT_EQ(saved.status, 0);
    EXPECT_NE(saved.err.find("hypotest-cli agree"), std::string::npos);
    EXPECT_EQ(folder.read("early.txt"), "a@1");
    EXPECT_EQ(run({"list"}).out, "");
    EXPECT_EQ(run({"save", "none"}).status, 1);
    EXPECT_EQ(folder.read("none.txt"), "<absent>");
}

TEST_F(CliStorage, RefusedNamesWriteNothing) {
    ASSERT_EQ(run({"agree"}).status, 0);
    const auto before = folder.entries();
    for (const std::string& name :
         std::vector<std::string>{"../x", "/tmp/x", "a/b", std::string(300, 'n')}) {
        CliResult refused = run({"save", name, "a=1"});
        EXPECT_EQ(refused.status, 1) << name;
        EXPECT_NE(refused.err.find("NOT SAVED: the name cannot be a file name"), std::string::npos)
            << refused.err;
        EXPECT_EQ(refused.out, "");
    }
    EXPECT_EQ(folder.entries(), before);
    EXPECT_EQ(folder.read("varnameskvoltest.txt"), "");
}

TEST_F(CliStorage, SaveResultCountsUpAndAgreeEmptiesTheList) {
    CliResult first = run({"run", "Descriptivestatistics", "--save-result", "g=1 2 3"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, "SAVED: results_1.txt\n");
    EXPECT_EQ(folder.read("results_1.txt") + "\n", first.out);
    CliResult second = run({"run", "Ki_kare", "--save-result", "--set", "at=1", "--set", "af=2",
                            "--set", "bt=3", "--set", "bf=4"});
    EXPECT_EQ(second.err, "SAVED: results_2.txt\n");

    run({"agree"});
    run({"save", "s1", "a=1"});
    run({"agree"});
    EXPECT_EQ(run({"list"}).out, "\n");
    EXPECT_EQ(folder.read("s1.txt"), "a@1");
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
    CliResult saved = run({"run", "Descriptivestatistics", "--save-result", "g=1 2 3"});
    EXPECT_EQ(saved.status, 1);
    EXPECT_NE(saved.err.find("could not write the stored settings"), std::string::npos);
}

TEST_F(CliStorage, UsageErrors) {
    EXPECT_EQ(run({"save"}).status, 2);
    EXPECT_EQ(run({"list", "a=1"}).status, 2);
    EXPECT_EQ(run({"agree", "--bogus"}).status, 2);
    EXPECT_EQ(run({"save", "s", "--set", "nofield=1", "a=1"}).status, 2);
    EXPECT_EQ(folder.entries(), std::set<std::string>{});
}

}  // namespace
