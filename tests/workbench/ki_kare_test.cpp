/*
 * Checks Ki_kare, which reads four counts typed as text and appends a report with totals,
 * probabilities, Pearson's χ², Fisher's exact p and the log odds ratio. set_cells fills the
 * inputs, and the tests compare the RunStatus and the result lines. Positions are fixed for a
 * first report: totals at 4 to 8, probabilities at 9 to 12, then χ², Fisher and log odds at 13, 14
 * and 15.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/kod.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;

// The argument order matters: the first two add up to the count of A and the first and third to
// the count of True, so 10, 20, 30, 40 gives 30 and 40.
void set_cells(WorkbenchScreen& screen, const char* at, const char* af, const char* bt,
               const char* bf) {
    screen.kod().at.set_text(at);
    screen.kod().af.set_text(af);
    screen.kod().bt.set_text(bt);
    screen.kod().bf.set_text(bf);
}

// χ² follows from the cells as 100 * (10 * 40 - 20 * 30)² / (30 * 70 * 40 * 60) = 4000000 /
// 5040000 = 0.7937. The text set before the run has to stay in front of the report.
TEST(KiKare, ReportOfTenTwentyThirtyForty) {
    WorkbenchScreen screen;
    set_cells(screen, "10", "20", "30", "40");
    screen.kod().sonuc.set_text("earlier");
    EXPECT_EQ(screen.kod().Ki_kare(), RunStatus::Completed);
    // R: sqrt(p * (1 - p) / 100); chisq.test(matrix(c(10, 30, 20, 40), 2),
    // correct = FALSE); fisher.test(same)$p.value; log(400 / 600);
    // sqrt(1/10 + 1/20 + 1/30 + 1/40). All agree with the printed 15 digits.
    const std::vector<std::string> expected = {
        "earlier",
        "",
        "---------2x2 Chi-Square---------",
        "---------Results---------",
        "Total count of A : 30",
        "Total count of B : 70",
        "Total count of True : 40",
        "Total count of False : 60",
        "Total counts: 100",
        "Estimated probability of A : 0.3 \u00b1 0.0458257569495584",
        "Estimated probability of B : 0.7 \u00b1 0.0458257569495584",
        "Estimated probablity of True : 0.4 \u00b1 0.0489897948556636",
        "Estimated probablity of False : 0.6 \u00b1 0.0489897948556636",
        "Pearson \u03c7\u00b2 = 0.793650793650794 has P = 0.372998483613487",
        "Fisher exact test has P = 0.504475769851628",
        "Oddsratio / log(r) = -0.405465108108164 \u00b1 0.456435464587638",
    };
    EXPECT_EQ(screen.result_lines(), expected);

    // A second run appends the whole report again.
    std::string once = screen.kod().sonuc.text();
    // once still starts with "earlier", which stood there before the first run; cutting that word
    // off leaves exactly one report with its leading line breaks.
    screen.kod().Ki_kare();
    EXPECT_EQ(screen.kod().sonuc.text(), once + once.substr(std::string("earlier").size()));
}

// Four equal cells are the neutral case: ln(25 / 25) = 0 with error √(4 / 5) = 0.8944. A zero cell
// makes the log odds and its error infinite, and the run still completes.
TEST(KiKare, SymmetricAndIndependentTables) {
    struct Case {
        const char* cells[4];
        std::string fisher;
        std::string log_odds;
    };
    const std::vector<Case> cases = {
        // R: fisher.test(matrix(c(3, 7, 7, 3), 2))$p.value = 0.178895407997576;
        // log(9 / 49) = -1.69459572077441; sqrt(2 / 3 + 2 / 7) = 0.975900072948533
        {{"3", "7", "7", "3"},
         "Fisher exact test has P = 0.178895407997575",
         "Oddsratio / log(r) = -1.69459572077441 \u00b1 0.975900072948533"},
        {{"5", "5", "5", "5"},
         "Fisher exact test has P = 1",
         "Oddsratio / log(r) = 0 \u00b1 0.894427190999916"},
        // A zero count in af: ln(at bf / 0).
        {{"10", "0", "5", "5"},
         "Fisher exact test has P = 0.0325077399380805",
         "Oddsratio / log(r) = Infinity \u00b1 Infinity"},
    };
    for (const Case& c : cases) {
        WorkbenchScreen screen;
        set_cells(screen, c.cells[0], c.cells[1], c.cells[2], c.cells[3]);
        EXPECT_EQ(screen.kod().Ki_kare(), RunStatus::Completed);
        auto lines = screen.result_lines();
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[14], c.fisher);
        EXPECT_EQ(lines[15], c.log_odds);
    }
}

TEST(KiKare, PrintsInTheCurrentCulture) {
    WorkbenchScreen screen("de-DE");
    // Blanks around a count and a leading plus sign are accepted. The counts equal those of the
    // first test, so the figures differ from it only in the decimal sign.
    set_cells(screen, " 10", "20 ", "+30", "40");
    EXPECT_EQ(screen.kod().Ki_kare(), RunStatus::Completed);
    auto lines = screen.result_lines();
    EXPECT_EQ(lines[9], "Estimated probability of A : 0,3 \u00b1 0,0458257569495584");
    EXPECT_EQ(lines[15], "Oddsratio / log(r) = -0,405465108108164 \u00b1 0,456435464587638");
}

TEST(KiKare, EmptyAndUnreadableCounts) {
    {
        WorkbenchScreen screen;
        set_cells(screen, "1", "", "3", "4");
        screen.kod().sonuc.set_text("before");
        EXPECT_EQ(screen.kod().Ki_kare(), RunStatus::Failed);
        EXPECT_EQ(screen.kod().sonuc.text(), "before\n#you must fill all inputs for this test!");
    }
    // These inputs fail without a message, unlike the unfilled cell above, and a single blank
    // belongs here too. 2147483648 is one more than a signed 32-bit integer holds; grouped digits
    // such as 1,000 are refused as well.
    for (const char* bad : {"12.5", "-3", "1,000", "2147483648", "x", " "}) {
        WorkbenchScreen screen;
        set_cells(screen, "1", "2", bad, "4");
        screen.kod().sonuc.set_text("before");
        EXPECT_EQ(screen.kod().Ki_kare(), RunStatus::Failed) << bad;
        EXPECT_EQ(screen.kod().sonuc.text(), "before") << bad;
    }
}

TEST(KiKare, TotalsBeyondThirtyTwoBitsAndAllZero) {
    WorkbenchScreen screen;
    // Each cell holds the largest signed 32-bit value, so the total of A is 2 * 2147483647 =
    // 4294967294 and the sum of all four needs more than 32 bits. Adding in the type of the cells
    // would overflow.
    set_cells(screen, "2147483647", "2147483647", "2147483647", "2147483647");
    EXPECT_EQ(screen.kod().Ki_kare(), RunStatus::Completed);
    auto lines = screen.result_lines();
    EXPECT_EQ(lines[4], "Total count of A : 4294967294");
    EXPECT_EQ(lines[8], "Total counts: 8589934588");
    EXPECT_EQ(lines[14], "Fisher exact test has P = 1");

    // With nothing counted, 0 / 0 turns the probabilities and χ² into NaN and 1 / 0 makes the
    // error of the log odds infinite, yet the run is Completed.
    WorkbenchScreen zeros;
    set_cells(zeros, "0", "0", "0", "0");
    EXPECT_EQ(zeros.kod().Ki_kare(), RunStatus::Completed);
    lines = zeros.result_lines();
    EXPECT_EQ(lines[9], "Estimated probability of A : NaN \u00b1 NaN");
    EXPECT_EQ(lines[13], "Pearson \u03c7\u00b2 = NaN has P = NaN");
    EXPECT_EQ(lines[15], "Oddsratio / log(r) = NaN \u00b1 Infinity");
}

}  // namespace
