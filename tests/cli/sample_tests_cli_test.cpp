/*
 * Checks through cli::run_cli that reference values given with --set reach the one-sample tests,
 * and that failed runs return 1. Standard error is collected but dropped.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli_app.h"

namespace {

struct CliResult {
    int status;
    std::string out;
};

CliResult run(std::vector<std::string_view> args) {
    std::ostringstream out, err;
    const int status = cli::run_cli(args, out, err);
    return {status, out.str()};
}

std::string run_ok(std::vector<std::string_view> args) {
    CliResult result = run(std::move(args));
    EXPECT_EQ(result.status, 0);
    return result.out;
}

// The typed references reach the runners, read in the chosen culture.
TEST(CliSampleTests, TypedReferencesInTheChosenCulture) {
    // The mean 3 less zm is 1; times the root of 5 and divided by 0,5 that gives 4,4721, so zv
    // divides as it stands, without a root taken.
    const std::string z = run_ok(
        {"run", "ZTest", "--culture", "de-DE", "--set", "zm=2", "--set", "zv=0,5", "g=1 2 3 4 5"});
    EXPECT_NE(z.find("\nz 4,4721\n"), std::string::npos) << z;
    const std::string sign = run_ok({"run", "SignTest", "--set", "singin=3.5", "g=1 2 3 4 5 6"});
    // Three values lie below 3.5 and three above, so W is 3 and p is 1.
    EXPECT_TRUE(sign.ends_with(
        "\nW 3\np: 1\nTwoTailed\nThere was not a significant differences.(a=0,05)\n"))
        << sign;
}

TEST(CliSampleTests, FailedRunsExitWithOne) {
    // No reference mean: nothing appended, only the closing line feed.
    const CliResult z = run({"run", "ZTest", "--set", "zv=1", "g=1 2 3"});
    EXPECT_EQ(z.status, 1);
    EXPECT_EQ(z.out, "\n");
    const CliResult paired = run({"run", "PairedStudentTTest", "a=1 2 3", "b=1 2"});
    EXPECT_EQ(paired.status, 1);
    // Unlike the missing reference above, unequal sizes leave a message in the report itself.
    EXPECT_EQ(paired.out, "\n#data size must be equal\n");
}

}  // namespace
