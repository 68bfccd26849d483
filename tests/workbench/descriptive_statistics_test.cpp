/*
 * Checks the text report of Descriptivestatistics for one selected data set, from a worked example
 * to samples that are too small, non-finite values and values near the largest double. Tests put
 * number lists on a WorkbenchScreen, run the method on its kod, and compare the RunStatus and the
 * lines of the result text. Reports are appended to that text, so the line positions used here
 * hold only for the first report on a screen.
 */
#include <gtest/gtest.h>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

// The two blank entries come from the line breaks a report starts with. These six lines put
// Count/n at index 6, Mean at 9 and StandardDeviation at 14; the tests that index into the lines
// depend on that.
const Lines kHeader = {"",
                       "",
                       "---------Descriptives---------",
                       "used data sets;",
                       "1-group_1",
                       "---------Results---------"};

Lines with_header(const Lines& rest) {
    Lines lines = kHeader;
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// The x is counted as missing, so n is 5 and the mean 15 / 5 = 3. The squared deviations add up to
// 10: Variance is 10 / 5 = 2, the population estimate 10 / 4 = 2.5 with root 1.5811, and 1.5811 /
// √5 is the 0.7071 beside PopulationMean.
TEST(Descriptivestatistics, WorkedExampleLineByLine) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "1 2 3 x 4 5");
    EXPECT_EQ(screen.kod().Descriptivestatistics(), RunStatus::Completed);
    EXPECT_EQ(
        screen.result_lines(),
        with_header({"Count/n  5", "Missing 1", "", "Mean  3", "Median  3", "Maximum  5",
                     "Minimum  1", "", "StandardDeviation  1.4142", "Variance  2",
                     "InterquartileRange [2,4]", "PopulationMean 3 \xC2\xB1 0.707106781186548",
                     "PopulationStandardDeviation 1.61572624199228 \xC2\xB1 0.258911443284608",
                     "CorrectedStandardDeviation  1.5811",
                     "PopulationVariance 2.5 \xC2\xB1 0.836660026534076", "", "Skewness  0"}));
}

// A refused estimate ends the run as Failed, but the lines written before it stay. The closing
// empty entry is the line break already written ahead of the refused figure. One value or none
// stops before InterquartileRange, two values stop before PopulationStandardDeviation.
TEST(Descriptivestatistics, SmallSamplesStopWhereAnEstimateRefuses) {
    {
        WorkbenchScreen screen;
        screen.add_selected("group_1", "7");
        EXPECT_EQ(screen.kod().Descriptivestatistics(), RunStatus::Failed);
        EXPECT_EQ(screen.result_lines(),
                  with_header({"Count/n  1", "Missing 0", "", "Mean  7", "Median  7", "Maximum  7",
                               "Minimum  7", "", "StandardDeviation  0", "Variance  0", ""}));
    }
    {
        WorkbenchScreen screen;
        screen.add_selected("group_1", "");
        EXPECT_EQ(screen.kod().Descriptivestatistics(), RunStatus::Failed);
        EXPECT_EQ(
            screen.result_lines(),
            with_header({"Count/n  0", "Missing 1", "", "Mean  NaN", "Median  NaN", "Maximum  NaN",
                         "Minimum  NaN", "", "StandardDeviation  NaN", "Variance  NaN", ""}));
    }
    {
        WorkbenchScreen screen;
        screen.add_selected("group_1", "1 3");
        EXPECT_EQ(screen.kod().Descriptivestatistics(), RunStatus::Failed);
        Lines lines = screen.result_lines();
        ASSERT_GE(lines.size(), 3u);
        // Quartiles interpolate between the sorted values, here 1 + 0.25 * 2 = 1.5 and 1 + 0.75 *
        // 2 = 2.5. With s = √2 the error of the mean is √2 / √2 = 1.
        EXPECT_EQ(lines[lines.size() - 3], "InterquartileRange [1.5,2.5]");
        EXPECT_EQ(lines[lines.size() - 2], "PopulationMean 2 \xC2\xB1 1");
        EXPECT_EQ(lines.back(), "");
    }
}

// A wrong number of data sets is told in the result text, and the run with none still returns
// Completed. Each call appends the message after a line break, so the two calls leave it twice.
TEST(Descriptivestatistics, CountMessageWithoutExactlyOneDataSet) {
    WorkbenchScreen screen;
    EXPECT_EQ(screen.kod().Descriptivestatistics(), RunStatus::Completed);
    screen.add_selected("a", "1");
    screen.add_selected("b", "2");
    screen.kod().Descriptivestatistics();
    EXPECT_EQ(
        screen.kod().sonuc.text(),
        "\n#you must select 1 data set for this test!\n#you must select 1 data set for this test!");
}

TEST(Descriptivestatistics, DecimalCommaCulture) {
    WorkbenchScreen screen("de-DE");
    screen.add_selected("group_1", "1 2 3 x 4 5");
    screen.kod().Descriptivestatistics();
    Lines lines = screen.result_lines();
    EXPECT_EQ(lines[14], "StandardDeviation  1,4142");
    EXPECT_EQ(lines[17], "PopulationMean 3 \xC2\xB1 0,707106781186548");
}

TEST(Descriptivestatistics, SpecialValuesRunThroughWithoutFault) {
    const char* const data[] = {"NaN 1 2 3",           "Infinity 1 2", "-Infinity Infinity 0",
                                "NaN NaN NaN",         "5 5 5 5",      "1e308 1e308 -1e308",
                                "4.9e-324 0 -4.9e-324"};
    // Each list holds at least three numbers, so no estimate refuses and the report reaches
    // Skewness: 6 header lines and 17 more make 23. The loop checks that length, not the figures.
    for (const char* values : data) {
        WorkbenchScreen screen;
        screen.add_selected("group_1", values);
        EXPECT_EQ(screen.kod().Descriptivestatistics(), workbench::RunStatus::Completed) << values;
        EXPECT_EQ(screen.result_lines().size(), 23u) << values;
    }
    WorkbenchScreen screen;
    screen.add_selected("group_1", "NaN 1 2 3");
    screen.kod().Descriptivestatistics();
    Lines lines = screen.result_lines();
    EXPECT_EQ(lines[11], "Maximum  NaN");
    EXPECT_EQ(lines[12], "Minimum  NaN");
    EXPECT_EQ(lines[9], "Mean  NaN");
}

// Values whose differences pass the largest double. Exact values for these
// doubles from Python's fractions.Fraction, square roots in mpmath at 40
// digits: mean 1/3, SD 7.3484692283495347012e+307, s 9.000000000000000498e+307,
// s/√3 5.1961524227066321681e+307, the estimate 9.2812500000000005135e+307 ±
// 1.4545454545454546259e+307; the variance and its estimate pass the largest
// double. The skewness, -1.4e-308, rounds to 0.
TEST(Descriptivestatistics, ValuesAtTheEdgesOfTheDoubleRange) {
    // 9e307 - (-9e307) is 1.8e308, above the largest double of about 1.797e308. The standard
    // deviation fits in a double but its square does not, so it cannot be taken as the root of the
    // printed variance, which is Infinity.
    WorkbenchScreen screen;
    screen.add_selected("group_1", "9e307 -9e307 1");
    EXPECT_EQ(screen.kod().Descriptivestatistics(), RunStatus::Completed);
    const std::vector<std::string> lines = screen.result_lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.end()),
              (std::vector<std::string>{
                  "Mean  0.3333", "Median  1", "Maximum  9E+307", "Minimum  -9E+307", "",
                  "StandardDeviation  7.34846922834953E+307", "Variance  Infinity",
                  "InterquartileRange [-4.5E+307,4.5E+307]",
                  "PopulationMean 0.333333333333333 \u00b1 5.19615242270663E+307",
                  "PopulationStandardDeviation 9.28125E+307 \u00b1 1.45454545454545E+307",
                  "CorrectedStandardDeviation  9E+307",
                  "PopulationVariance Infinity \u00b1 Infinity", "", "Skewness  0"}));
    // The same mean in the descriptive block of a test runner.
    screen.kod().sonucsil();
    // sonucsil empties the report but not the selection: group_1 is still chosen, and group_2 is
    // the second data set the t test needs.
    screen.add_selected("group_2", "1 2 3");
    EXPECT_EQ(screen.kod().StudentTTest(), RunStatus::Completed);
    EXPECT_NE(std::string(screen.kod().sonuc.text())
                  .find("\nMean:  0.3333\nSD:  7.34846922834953E+307\n"),
              std::string::npos)
        << screen.kod().sonuc.text();
}

}  // namespace
