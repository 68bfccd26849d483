/*
 * Checks the LinearRegression report for two selected data sets, the first taken as x and the
 * second as y. One test compares the whole text, the other swaps the sets and looks at the lines
 * that must change or stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

// p: R pf(4.5, 1, 3, lower.tail = FALSE) = 0.124027062657555.
TEST(LinearRegressionRunner, WorkedCaseLineByLine) {
    // The products of deviations add up to 6 and the squares of x to 10, so the slope is 0.6 and
    // the intercept 4 - 0.6 * 3 = 2.2. The fit takes 0.6 * 6 = 3.6 of the total 6, which gives F =
    // 3.6 / (2.4 / 3) = 4.5. The SD lines divide by n: √(6 / 5) = 1.0954.
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1 2 3 4 5");
    screen.add_selected("group_2", "2 4 5 4 5");
    EXPECT_EQ(screen.kod().LinearRegression(), RunStatus::Completed);
    EXPECT_EQ(screen.result_lines(),
              (Lines{"",
                     "",
                     "---------LinearRegression---------",
                     "used data sets;",
                     "1-group_1",
                     "2-group_2",
                     "---------Results---------",
                     "# group_1 descriptives:",
                     "n:  5  Missing: 0",
                     "Mean:  3",
                     "SD:  1.4142",
                     "# group_2 descriptives:",
                     "n:  5  Missing: 0",
                     "Mean:  4",
                     "SD:  1.0954",
                     "# Test Values",
                     "y = 2.2 \xC2\xB1 0.938083151964686 + 0.6 \xC2\xB1 0.282842712474619 x",
                     "",
                     "Fit explains %60 of the variance",
                     "r2 : 0.6",
                     "Fit            dof = 1  SS = 3.6",
                     "Residual   dof = 3  SS = 2.4",
                     "Total         dof = 4  SS = 6",
                     "p:0.124027062657555",
                     "There was not a significant relation.(a=0,05)"}));
}

// The other order fits the first data set on the second: another line, the
// same R² and p.
TEST(LinearRegressionRunner, OtherOrderSameShareAndP) {
    // With the sets swapped the slope is 6 / 6 = 1 and the intercept 3 - 4 = -1.
    WorkbenchScreen screen;
    screen.add_selected("group_1", "2 4 5 4 5");
    screen.add_selected("group_2", "1 2 3 4 5");
    EXPECT_EQ(screen.kod().LinearRegression(), RunStatus::Completed);
    const Lines lines = screen.result_lines();
    ASSERT_GE(lines.size(), 9u);
    // Counted from the end, the equation is the ninth line. The size check above keeps the
    // subtraction from wrapping around, and rfind at position 0 tests only how the line starts.
    EXPECT_EQ(lines[lines.size() - 9].rfind("y = -1 \xC2\xB1 ", 0), 0u) << lines[lines.size() - 9];
    EXPECT_EQ(lines[lines.size() - 6], "r2 : 0.6");
    EXPECT_EQ(lines[lines.size() - 2], "p:0.124027062657555");
}

}  // namespace
