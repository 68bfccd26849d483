/*
 * Checks the line that says how each test obtained its p value, kept in method_text apart from the
 * report in sonuc. Most cases go through method_after, which selects the data sets on a new
 * screen, runs one named runner and returns the line. The last two tests work on a screen
 * directly, to see how several runs add up, what clearing does and how the two-by-two table is
 * covered. For tied data the line adds a textbook figure, while the report keeps its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/runners.h"

namespace {

using testing_support::WorkbenchScreen;

// Both ends are included, so sequence(1, 10) gives ten values without ties. If from is above to,
// the text is empty.
std::string sequence(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) {
        if (!text.empty()) text += ' ';
        text += std::to_string(i);
    }
    return text;
}

// One run and its expected text: the name find_runner looks up, one value list for each selected
// row in order, and the complete line. Cases that search for only a part of the line leave it
// empty.
struct MethodCase {
    std::string runner;
    std::vector<std::string> data;
    std::string line;
};

// A new screen for each call means that the line holds this run alone. The text is returned by
// value because the screen ends with the function. c.runner must be a name that find_runner knows,
// as its result is used at once.
std::string method_after(const MethodCase& c, std::string_view culture = "en-US") {
    WorkbenchScreen screen(culture);
    // The order of selection matters: the rank tests treat equal values in the first and second
    // sample differently.
    for (std::size_t i = 0; i < c.data.size(); ++i)
        screen.add_selected("group_" + std::to_string(i + 1), c.data[i]);
    workbench::find_runner(c.runner)->run(screen.kod());
    return screen.kod().method_text.text();
}

// Shared by the cases with and without ties, which differ only in the sentences after it.
const std::string kMannWhitneyStart =
    "MannWhitneyTest: p from the exact null distribution of U (mid-p), which presumes no ties. "
    "Ties ranked in turn, not averaged: a value of the second sample ranks below an equal value "
    "of the first. ";
const std::string kWilcoxonStart =
    "WilcoxonSignedRankTest: p from the exact null distribution of W (mid-p), which presumes no "
    "ties. Tied absolute differences ranked in turn, not averaged; zero differences kept at the "
    "lowest ranks. ";
// Added where the textbook p is NaN. The blank in front joins it to the sentence before.
const std::string kNotDefined = " With every value tied the textbook test is not defined.";

// The textbook figures are R's, rounded to four places as the report rounds:
//   Mann–Whitney: wilcox.test(a, b, exact = FALSE, correct = FALSE)
//   Wilcoxon: wilcox.test(a, b, paired = TRUE, exact = FALSE, correct = FALSE)
//   Kruskal–Wallis: kruskal.test(list(...))
//   Spearman, Kendall: cor.test(x, y, method = "spearman"/"kendall", exact = FALSE)
// R gives NA or NaN for p where every value is tied.
TEST(MethodLine, RankTestsSayHowTiesWereRankedAndGiveTheTextbookFigure) {
    // In the second case 2 and 3 each occur three times, hence 6 of 11 values tied. Counting a tie
    // as a half, the first sample wins 0 + 0.5 + 0.5 + 2 + 4 = 7 pairs, the textbook U. In the
    // second Wilcoxon case two differences are zero and the others have sizes 1, 2, 1, 3, 2, 2, so
    // five are tied. Their mid-ranks are 1.5, 4 and 6, and the positive differences 2, 3 and 2 add
    // up to 4 + 6 + 4 = 14.
    const std::vector<MethodCase> cases = {
        // R: W = 8, p-value = NA (the report: U 16, p 0.0143)
        {"MannWhitneyTest",
         {"5 5 5 5", "5 5 5 5"},
         kMannWhitneyStart +
             "The data hold ties (8 of 8 values tied); the textbook figure, mid-ranks with the "
             "tie-corrected variance: U 8, p NaN." +
             kNotDefined},
        // R: W = 7, p-value = 0.13677814802772739
        {"MannWhitneyTest",
         {"1 2 2 3 5", "2 3 3 4 6 7"},
         kMannWhitneyStart +
             "The data hold ties (6 of 11 values tied); the textbook figure, mid-ranks with the "
             "tie-corrected variance: U 7, p 0.1368."},
        {"MannWhitneyTest",
         {"1 2 3", "4 5 6"},
         kMannWhitneyStart + "No ties: the ranks are the textbook ones."},
        // A set against itself (the report: W 0, p 0.001). R: V = 0, p-value = NA
        {"WilcoxonSignedRankTest",
         {sequence(1, 10), sequence(1, 10)},
         kWilcoxonStart +
             "The data hold ties (10 zero differences, 0 tied absolute differences); the textbook "
             "figure, zero differences dropped and mid-ranks with the tie-corrected variance: W 0, "
             "p NaN." +
             kNotDefined},
        // R: V = 14, p-value = 0.45682105787196875
        {"WilcoxonSignedRankTest",
         {"1 2 3 4 5 6 7 8", "2 2 1 5 5 3 9 6"},
         kWilcoxonStart +
             "The data hold ties (2 zero differences, 5 tied absolute differences); the textbook "
             "figure, zero differences dropped and mid-ranks with the tie-corrected variance: W "
             "14, p 0.4568."},
        // R: chi-squared = 6.9960317460317469, p-value = 0.030257358344872271
        {"KruskalWallisTest",
         {"1 2 2 3", "2 3 4 4", "4 5 5"},
         "KruskalWallisTest: p from the chi-square approximation with 2 degrees of freedom, "
         "without tie correction. Tied values ranked in turn in data order, not averaged. The "
         "data hold ties (10 of 11 values tied); the textbook figure, mid-ranks with the tie "
         "correction: H 6.996, p 0.0303."},
        // R: chi-squared = NaN, p-value = NA
        {"KruskalWallisTest",
         {"5 5 5", "5 5"},
         "KruskalWallisTest: p from the chi-square approximation with 1 degree of freedom, "
         "without tie correction. Tied values ranked in turn in data order, not averaged. The "
         "data hold ties (5 of 5 values tied); the textbook figure, mid-ranks with the tie "
         "correction: H NaN, p NaN." +
             kNotDefined},
        // R: rho = 0.94040325859178808, p-value = 0.0052218203733257612
        {"SpearmanRhoTest",
         {"1 1 2 3 3 4", "2 3 3 5 4 6"},
         "SpearmanRhoTest: p from the exact null distribution of ρ (mid-p), which presumes no "
         "ties. Tied values ranked in turn in data order, not averaged. The data hold ties (4 "
         "tied values in the first data set, 2 in the second); the textbook figure, the Pearson "
         "correlation of the mid-ranks: ρ 0.9404, p 0.0052."},
        // The report: ρ 1. R: NA, "the standard deviation is zero"
        {"SpearmanRhoTest",
         {"5 5 5 5", "5 5 5 5"},
         "SpearmanRhoTest: p from the exact null distribution of ρ (mid-p), which presumes no "
         "ties. Tied values ranked in turn in data order, not averaged. The data hold ties (4 "
         "tied values in the first data set, 4 in the second); the textbook figure, the Pearson "
         "correlation of the mid-ranks: ρ NaN, p NaN." +
             kNotDefined},
        // R: tau = 0.8894991799933214, p-value = 0.017411131570499814
        {"KendallTauTest",
         {"1 1 2 3 3 4", "2 3 3 5 4 6"},
         "KendallTauTest: p from the exact null distribution of τ (mid-p), which presumes no "
         "ties. A pair tied in one data set only counts as discordant, a pair tied in both as "
         "concordant. The data hold ties (4 tied values in the first data set, 2 in the second); "
         "the textbook figure, τ-b with the tie-corrected variance: τ 0.8895, p 0.0174."},
        // The report: τ 1. R: NA, "the standard deviation is zero"
        {"KendallTauTest",
         {"5 5 5 5", "5 5 5 5"},
         "KendallTauTest: p from the exact null distribution of τ (mid-p), which presumes no "
         "ties. A pair tied in one data set only counts as discordant, a pair tied in both as "
         "concordant. The data hold ties (4 tied values in the first data set, 4 in the second); "
         "the textbook figure, τ-b with the tie-corrected variance: τ NaN, p NaN." +
             kNotDefined},
        // R: tau = 0.59999999999999987, p-value = 0.14164469029513696 (not shown: no ties)
        {"KendallTauTest",
         {"1 2 3 4 5", "2 1 4 3 5"},
         "KendallTauTest: p from the exact null distribution of τ (mid-p), which presumes no "
         "ties. A pair tied in one data set only counts as discordant, a pair tied in both as "
         "concordant. No ties: the ranks are the textbook ones."},
    };
    // Several cases share a runner, so the first data set is printed with its name to tell them
    // apart.
    for (const MethodCase& c : cases)
        EXPECT_EQ(method_after(c), c.line) << c.runner << " " << c.data[0];
}

// The same four runners report an exact null distribution on the small samples above; here the
// size alone makes them change to the approximation.
TEST(MethodLine, LargeSamplesNameTheNormalApproximation) {
    // C(120, 60) is above 2^96; 12 pairs are past the exact Spearman table.
    const std::vector<MethodCase> cases = {
        {"MannWhitneyTest", {sequence(1, 60), sequence(61, 120)}, ""},
        {"SpearmanRhoTest", {sequence(1, 12), sequence(1, 12)}, ""},
        {"KendallTauTest", {sequence(1, 21), sequence(1, 21)}, ""},
        {"WilcoxonSignedRankTest", {sequence(1, 32), sequence(2, 33)}, ""},
    };
    for (const MethodCase& c : cases) {
        // Only the shared sentence is searched for, because the rest differs between the runners.
        // The Wilcoxon pairs all differ by -1, for example, so that line also has ties to report.
        EXPECT_NE(method_after(c).find(
                      "p from the normal approximation, without tie or continuity correction."),
                  std::string::npos)
            << c.runner;
    }
}

// The degrees of freedom follow from the sizes: 5 + 5 - 2 = 8 for two samples, 4 - 1 = 3 for
// pairs, 3 - 1 = 2 and 9 - 3 = 6 for three groups of three, and 5 - 2 = 3 for the regression and
// for r. The Kolmogorov-Smirnov test appears twice, since 3 values use the exact distribution and
// 32 the asymptotic one.
TEST(MethodLine, OtherTestsNameTheirDistribution) {
    const std::vector<MethodCase> cases = {
        {"StudentTTest",
         {"1 2 3 4 5", "2 4 6 8 10"},
         "StudentTTest: p from Student's t distribution with 8 degrees of freedom."},
        {"PairedStudentTTest",
         {"1 2 3 4", "2 4 6 8"},
         "PairedStudentTTest: p from Student's t distribution with 3 degrees of freedom."},
        {"OneWayAnovaTest",
         {"1 2 3", "4 5 6", "7 8 9"},
         "OneWayAnovaTest: p from the F distribution with 2 and 6 degrees of freedom."},
        {"LinearRegression",
         {"1 2 3 4 5", "2 4 5 4 5"},
         "LinearRegression: p from the F distribution with 1 and 3 degrees of freedom."},
        {"PearsonRTest",
         {"1 2 3 4 5", "2 1 4 3 5"},
         "Pearson R: p from the exact distribution of r for independent normal pairs (Student's t "
         "with 3 degrees of freedom)."},
        {"KolmogorovSmirnovTest",
         {"0.1 -0.5 1.2"},
         "KolmogorovSmirnovTest: p from the exact distribution of D for n = 3."},
        {"KolmogorovSmirnovTest",
         {sequence(1, 32)},
         "KolmogorovSmirnovTest: p from the asymptotic Kolmogorov distribution of √n·D."},
    };
    for (const MethodCase& c : cases) EXPECT_EQ(method_after(c), c.line) << c.runner;
}

// Runs four tests one after another on the same two constant data sets. The reports and the method
// lines both accumulate, and the textbook wording must appear in neither report.
TEST(MethodLine, FollowsTheReportsAndLeavesThemAlone) {
    WorkbenchScreen screen;
    screen.add_selected("group_1", "5 5 5 5");
    screen.add_selected("group_2", "5 5 5 5");
    screen.kod().MannWhitneyTest();
    // A copy, since later runs add to the same text. An equal value of the second sample ranks
    // below one of the first, so the first wins all 4 * 4 = 16 pairs. That is one of 70 possible
    // arrangements, and 1/70 rounds to 0.0143.
    const std::string report = screen.kod().sonuc.text();
    // The report keeps its own figures.
    EXPECT_NE(report.find("\nU 16\np: 0.0143\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("textbook"), std::string::npos);
    screen.kod().KendallTauTest();
    screen.kod().SpearmanRhoTest();
    screen.kod().WilcoxonSignedRankTest();
    // τ = ρ = 1 on constant data, and Wilcoxon on a set against itself, in
    // the reports; the textbook figures only beside them.
    const std::string& reports = screen.kod().sonuc.text();
    // Each of the 6 pairs is tied in both data sets and counts as concordant, which makes τ 1.
    EXPECT_NE(reports.find("\nτ 1\n"), std::string::npos) << reports;
    EXPECT_NE(reports.find("\nρ 1\n"), std::string::npos) << reports;
    EXPECT_EQ(reports.find("textbook"), std::string::npos);
    // Copied so that it can be compared after the next call, which must leave the text unchanged.
    const std::string methods = screen.kod().method_text.text();
    // Position 0 means the first run starts the text without an empty line; each later run is
    // found after a line break.
    EXPECT_EQ(methods.find("MannWhitneyTest: "), 0u);
    EXPECT_NE(methods.find("\nKendallTauTest: "), std::string::npos);
    EXPECT_NE(methods.find("\nSpearmanRhoTest: "), std::string::npos);
    EXPECT_NE(methods.find("\nWilcoxonSignedRankTest: "), std::string::npos);

    // A count message is no run: no line for it.
    screen.kod().Descriptivestatistics();
    EXPECT_EQ(screen.kod().method_text.text(), methods);
    // Clearing the result removes the method lines with it, so none is left without its report.
    screen.kod().sonucsil();
    EXPECT_EQ(screen.kod().method_text.text(), "");
}

TEST(MethodLine, PrintsNumbersInTheCurrentCultureAndCoversTheTable) {
    // The same tied data as in the table above, where p is 0.1368; only the decimal mark may
    // change.
    EXPECT_NE(method_after({"MannWhitneyTest", {"1 2 2 3 5", "2 3 3 4 6 7"}, ""}, "de-DE")
                  .find("U 7, p 0,1368."),
              std::string::npos);
    // The two-by-two test reads typed fields instead of selected rows, so method_after cannot
    // prepare it. A single run gives both the Pearson and the Fisher sentence.
    WorkbenchScreen screen;
    screen.kod().at.set_text("10");
    screen.kod().af.set_text("20");
    screen.kod().bt.set_text("30");
    screen.kod().bf.set_text("40");
    screen.kod().Ki_kare();
    EXPECT_EQ(screen.kod().method_text.text(),
              "2x2 Chi-Square: Pearson χ²: p from the chi-square approximation with 1 degree of "
              "freedom, without continuity correction. Fisher: p exact, from the hypergeometric "
              "distribution of the table.");
}

}  // namespace
