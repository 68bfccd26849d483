/*
 * Runs the repeated measures ANOVA and the Friedman test on small tables and compares the report
 * lines, run records, refusal notes and profile plots with figures from R. Each data set is one
 * condition, and the same position across the sets is one subject. A test selects its sets on a
 * screen, runs a runner on the screen's kod, and then reads what the run left there: the result
 * text, the method text, the note and the records. The plots are derived from that same state, so
 * they too are asked for only after a run, except where profile_plot is called directly.
 */
#include "workbench/repeated_measures_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/plot_data.h"
#include "workbench/run_record.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;

// Three conditions of six subjects; the first subject scored 5, 6 and 8. The means are 6, 7 and 8,
// so the condition sum of squares is 6 * (1 + 0 + 1) = 12.
const Sets kWeeks = {{"week1", "5 7 6 8 4 6"}, {"week4", "6 7 8 8 5 8"}, {"week8", "8 8 7 10 6 9"}};
// No subject has tied values, so the ranks are whole. Only the third subject (4, 3, 5) ranks V1
// above V2, which gives the rank sums 7, 11 and 18.
const Sets kVideos = {{"V1", "3 2 4 1 3 2"}, {"V2", "4 3 3 2 4 3"}, {"V3", "5 4 5 3 5 4"}};

// Sets are added in the order given, and that order becomes the numbering and the order of
// conditions in the report.
void select(WorkbenchScreen& screen, const Sets& sets) {
    for (const auto& [name, values] : sets) screen.add_selected(name, values);
}

// The lines after "# Test Values".
Lines test_values(const WorkbenchScreen& screen) {
    const Lines lines = screen.result_lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "# Test Values")
            return Lines(lines.begin() + static_cast<long>(i) + 1, lines.end());
    // With no heading the result is empty, so tests that index into it first assert its size.
    return {};
}

// R: summary(aov(score ~ time + Error(student/time))) gives Sum Sq 12 and
// 4.667 (error), 23.33 (student stratum), F 12.86, p 0.00172;
// mauchly.test(lm(cbind(week1, week4, week8) ~ 1), X = ~1) gives W 0.91837,
// p 0.8434; car::Anova's summary gives GG eps 0.92453 (p 0.002391) and HF
// eps 1.443114 (p 0.001721, HF taken as 1).
TEST(RepeatedMeasuresRunner, GuidePageDataLineByLine) {
    WorkbenchScreen screen;
    select(screen, kWeeks);
    EXPECT_EQ(workbench::run_repeated_measures_anova(screen.kod()), RunStatus::Completed);
    const Lines lines = screen.result_lines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[2], "---------RepeatedMeasuresAnovaTest---------");
    EXPECT_EQ(lines[4], "1-week1");
    // F is 6 / 0.4667 on the unrounded figures, and partial eta squared is 12 / (12 + 4.6667) =
    // 0.72. The Huynh-Feldt estimate is printed as computed, even above 1, but its p uses 1 and so
    // equals the uncorrected 0.0017.
    EXPECT_EQ(test_values(screen),
              (Lines{"Conditions: SS = 12 df = 2 MS = 6 F = 12.8571 p = 0.0017",
                     "Subjects: SS = 23.3333 df = 5 MS = 4.6667",
                     "Error: SS = 4.6667 df = 10 MS = 0.4667", "Partial η²: 0.72",
                     "Mauchly's W: 0.9184 p = 0.8434", "Greenhouse-Geisser ε: 0.9245 p = 0.0024",
                     "Huynh-Feldt ε: 1.4431 p = 0.0017",
                     "There was a significant differences.(a=0,05)"}));
    // Mauchly's p of 0.8434 gives no reason to doubt sphericity, so the verdict rests on the
    // uncorrected p and the method line has to say so.
    EXPECT_NE(std::string(screen.kod().method_text.text()).find("uncorrected p"),
              std::string::npos);
}

// R: friedman.test(cbind(V1, V2, V3)) gives 10.333, df 2, p 0.005704; W is
// 10.333 / (6 * 2); the exact p 0.001672 is the enumeration of
// tests/platform/friedman_exact.R.
TEST(FriedmanRunner, GuidePageDataLineByLine) {
    WorkbenchScreen screen;
    select(screen, kVideos);
    EXPECT_EQ(workbench::run_friedman(screen.kod()), RunStatus::Completed);
    // Kendall's W is the statistic over its largest possible value, 10.3333 / (6 * 2) = 0.8611.
    // The report gives both the chi-square p and the exact one, which differ clearly with only six
    // subjects.
    EXPECT_EQ(test_values(screen),
              (Lines{"χ²F 10.3333", "df: 2", "p: 0.0057", "Exact p: 0.0017", "Kendall's W: 0.8611",
                     "Rank sum of V1: 7", "Rank sum of V2: 11", "Rank sum of V3: 18", "RightTailed",
                     "There was a significant differences.(a=0,05)"}));
}

// The verdict takes the Greenhouse-Geisser p once Mauchly's test rejects
// sphericity. R (car::Anova summary): F 1.3666, p 0.287; Mauchly W 0.000607,
// p 2.2e-10; GG eps 0.50015, p 0.2807.
TEST(RepeatedMeasuresRunner, RejectedSphericityTakesTheGreenhouseGeisserP) {
    WorkbenchScreen screen;
    // a and b rise almost in step while c swings up and down, so the differences between
    // conditions vary very unequally. That drives epsilon to 0.5002, next to its lower bound of 1
    // / (3 - 1).
    select(screen, {{"a", "1 2 3 4 5 6 7 8"},
                    {"b", "1.5 2.4 3.6 4.5 5.4 6.6 7.5 8.4"},
                    {"c", "9 1 12 3 15 2 11 4"}});
    screen.select_alpha("a=0,1");
    EXPECT_EQ(workbench::run_repeated_measures_anova(screen.kod()), RunStatus::Completed);
    const Lines values = test_values(screen);
    ASSERT_EQ(values.size(), 8u);
    // The p of 2.2e-10 is rounded to four decimals and prints as 0.
    EXPECT_EQ(values[4], "Mauchly's W: 0.0006 p = 0");
    EXPECT_EQ(values[5], "Greenhouse-Geisser ε: 0.5002 p = 0.2807");
    EXPECT_NE(std::string(screen.kod().method_text.text()).find("Greenhouse-Geisser p: Mauchly"),
              std::string::npos);
    const workbench::RunRecord& record = screen.kod().run_records.back();
    ASSERT_TRUE(record.repeated_measures);
    // The unrounded 0.28067 tells the corrected p from the uncorrected 0.287; the verdict line
    // alone could not, as both lie above 0.1.
    EXPECT_NEAR(record.repeated_measures->verdict_p, 0.280667590105595, 1e-9);
}

TEST(RepeatedMeasuresRunner, UntestableSphericityAndTwoConditions) {
    // Two subjects under three conditions: R's car gives no corrections.
    WorkbenchScreen few;
    // Two subjects give a singular covariance for the two independent differences among three
    // conditions, so one sphericity line replaces the three with Mauchly's W and the two epsilons.
    select(few, {{"a", "1 2"}, {"b", "3 5"}, {"c", "2 9"}});
    EXPECT_EQ(workbench::run_repeated_measures_anova(few.kod()), RunStatus::Completed);
    // R: F 1.581, p 0.3875 (aov with Error()).
    EXPECT_EQ(test_values(few),
              (Lines{"Conditions: SS = 16.3333 df = 2 MS = 8.1667 F = 1.5806 p = 0.3875",
                     "Subjects: SS = 16.6667 df = 1 MS = 16.6667",
                     "Error: SS = 10.3333 df = 2 MS = 5.1667", "Partial η²: 0.6125",
                     "Sphericity: not testable (fewer subjects than conditions, or no error "
                     "spread)",
                     "There was not a significant differences.(a=0,05)"}));

    // The smallest legal table. R: F 25, p 0.1257.
    WorkbenchScreen two;
    // With two conditions there is a single difference per subject and sphericity cannot fail,
    // hence W = 1 and p = 1. The differences 2 and 3 have mean 2.5 and standard error 0.5, so t is
    // 5 and F is 25.
    select(two, {{"a", "1 2"}, {"b", "3 5"}});
    EXPECT_EQ(workbench::run_repeated_measures_anova(two.kod()), RunStatus::Completed);
    const Lines values = test_values(two);
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values[0], "Conditions: SS = 6.25 df = 1 MS = 6.25 F = 25 p = 0.1257");
    EXPECT_EQ(values[4], "Mauchly's W: 1 p = 1");
    EXPECT_NE(std::string(two.kod().method_text.text()).find("two conditions"), std::string::npos);
}

TEST(RepeatedMeasuresRunners, DegenerateDataReportWithoutFailing) {
    // Every value alike: F and chi-square are 0/0; neither test is
    // significant. R: friedman.test gives NaN, aov an F of NaN.
    for (auto run : {workbench::run_repeated_measures_anova, workbench::run_friedman}) {
        WorkbenchScreen screen;
        select(screen, {{"a", "4 4 4"}, {"b", "4 4 4"}, {"c", "4 4 4"}});
        EXPECT_EQ(run(screen.kod()), RunStatus::Completed);
        const Lines values = test_values(screen);
        ASSERT_FALSE(values.empty());
        // A NaN must end in the negative verdict. Comparisons with NaN are false, so a test
        // written as "not above the level" would turn this into a significant result.
        EXPECT_EQ(values.back(), "There was not a significant differences.(a=0,05)");
    }
    // No error spread: F infinite, p 0.
    WorkbenchScreen exact;
    // Each subject's row is the same step of 1 and then 2 more, so nothing is left for the error
    // term. Any rounding residue in it would give a huge finite F instead of Infinity.
    select(exact, {{"a", "1 2 4 7"}, {"b", "2 3 5 8"}, {"c", "4 5 7 10"}});
    EXPECT_EQ(workbench::run_repeated_measures_anova(exact.kod()), RunStatus::Completed);
    const Lines values = test_values(exact);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0], "Conditions: SS = 18.6667 df = 2 MS = 9.3333 F = Infinity p = 0");
    EXPECT_EQ(values.back(), "There was a significant differences.(a=0,05)");
}

// The note leaves out the runner's name, which the test puts in front, so that one table serves
// both runners.
struct Refusal {
    const char* name;
    Sets sets;
    Lines result;  // what the result text holds after the run
    const char* note;
};

TEST(RepeatedMeasuresRunners, EveryRefusalSaysWhy) {
    // An empty result text reads back as one empty line, hence {""}; the two messages start with a
    // line break, hence the empty element before them. The value 999999999999 is expected to count
    // as missing, just as nan does. Empty sets are equal in length, so they get past the size
    // check and are refused for having fewer than two subjects.
    const std::vector<Refusal> refusals = {
        {"one data set",
         {{"a", "1 2 3"}},
         {"", "#you must select 2 data set for this test!"},
         ": 1 data set selected; 2 or more needed"},
        {"unequal lengths",
         {{"a", "1 2 3"}, {"b", "1 2"}},
         {"", "#data size must be equal"},
         ": the data sets differ in size (3 and 2)"},
        {"a missing value",
         {{"a", "1 999999999999 3"}, {"b", "1 2 3"}},
         {""},
         ": data set 'a' has missing values; each position is one subject, who needs a value "
         "under every condition"},
        {"NaN in a set",
         {{"a", "1 2 3"}, {"b", "1 nan 3"}},
         {""},
         ": data set 'b' has missing values; each position is one subject, who needs a value "
         "under every condition"},
        {"one subject", {{"a", "1"}, {"b", "2"}}, {""}, ": fewer than 2 subjects"},
        {"empty sets", {{"a", ""}, {"b", ""}}, {""}, ": fewer than 2 subjects"},
    };
    const std::vector<std::pair<const char*, workbench::RunStatus (*)(workbench::kod&)>> runners = {
        {"RepeatedMeasuresAnovaTest", workbench::run_repeated_measures_anova},
        {"FriedmanTest", workbench::run_friedman}};
    for (const auto& [title, run] : runners) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(title) + ", " + r.name);
            WorkbenchScreen screen;
            select(screen, r.sets);
            // Too few data sets is the one refusal reported as Completed; the others are Failed.
            // None of them may leave a run record.
            const bool counted = r.sets.size() < 2;
            EXPECT_EQ(run(screen.kod()), counted ? RunStatus::Completed : RunStatus::Failed);
            EXPECT_EQ(screen.result_lines(), r.result);
            EXPECT_EQ(screen.kod().run_note.text(), std::string(title) + r.note);
            EXPECT_TRUE(screen.kod().run_records.empty());
        }
    }
}

TEST(RepeatedMeasuresRunners, RecordsHandOnTheEffectSizes) {
    WorkbenchScreen screen;
    select(screen, kWeeks);
    workbench::run_repeated_measures_anova(screen.kod());
    // Both containers are emptied to drop the first selection; otherwise the second run would take
    // six conditions. The run records are left alone, which is what lets the test find both runs
    // in order.
    screen.kod().veriler.clear();
    screen.kod().ad.clear();
    select(screen, kVideos);
    workbench::run_friedman(screen.kod());
    const auto& records = screen.kod().run_records;
    ASSERT_EQ(records.size(), 2u);
    ASSERT_TRUE(records[0].repeated_measures && records[0].repeated_measures->anova);
    // 14.0 / 3 is the error sum of squares, printed as 4.6667 in the report.
    EXPECT_NEAR(records[0].repeated_measures->anova->partial_eta_squared, 12 / (12 + 14.0 / 3),
                1e-12);
    // The conditions have 3 - 1 = 2 degrees of freedom and the error (3 - 1) * (6 - 1) = 10.
    EXPECT_EQ(records[0].degrees_of_freedom, (std::vector<std::size_t>{2, 10}));
    ASSERT_TRUE(records[1].repeated_measures && records[1].repeated_measures->friedman);
    EXPECT_NEAR(records[1].repeated_measures->friedman->kendall_w, 10.333333333333333 / 12, 1e-12);
    EXPECT_EQ(records[1].runner, "FriedmanTest");
}

TEST(RepeatedMeasuresRunners, DecimalCommaCulturePrintsCommas) {
    // The data are whole numbers, so the culture changes only how the results are printed, not how
    // the input reads.
    WorkbenchScreen screen("de-DE");
    select(screen, kVideos);
    workbench::run_friedman(screen.kod());
    const Lines values = test_values(screen);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0], "χ²F 10,3333");
    EXPECT_EQ(values[4], "Kendall's W: 0,8611");
}

}  // namespace

namespace {

// R: t.test(week1)$conf.int = 4.51587388522141 7.48412611477859 and
// t.test(week4)$conf.int = 5.67255724806897 8.32744275193103.
TEST(RepeatedMeasuresPlot, ProfileOfTheConditionMeansWithIntervalsAndSubjects) {
    for (auto run : {workbench::run_repeated_measures_anova, workbench::run_friedman}) {
        WorkbenchScreen screen;
        select(screen, kWeeks);
        run(screen.kod());
        const workbench::PlotSet plots = workbench::plots_for(screen.kod());
        ASSERT_EQ(plots.kind, workbench::PlotKind::Profile);
        // Both runners must give the same profile: means and t intervals of the raw values, even
        // after Friedman's test, which itself works on ranks.
        const workbench::ProfilePlot& p = plots.profile;
        ASSERT_TRUE(p.drawn);
        EXPECT_EQ(p.names, (std::vector<std::string>{"week1", "week4", "week8"}));
        EXPECT_EQ(p.means, (std::vector<double>{6, 7, 8}));
        EXPECT_NEAR(p.lower[0], 4.51587388522141, 1e-12);
        EXPECT_NEAR(p.upper[1], 8.32744275193103, 1e-12);
        ASSERT_EQ(p.subjects.size(), 6u);
        // Subjects are rows across the conditions: the fourth one has 8, 8 and 10.
        EXPECT_EQ(p.subjects[3], (std::vector<double>{8, 8, 10}));
        EXPECT_NEAR(p.low, 4, 1e-12);  // the smallest value lies below every interval
        // The largest value, 10, lies above every interval, the highest of which ends near 9.48,
        // so the range has to cover the subjects' own values too.
        EXPECT_NEAR(p.high, 10, 1e-12);
    }
}

TEST(RepeatedMeasuresPlot, ManySubjectsDrawAnEvenPickAndUnequalSetsNoProfile) {
    std::vector<std::vector<double>> conditions(3, std::vector<double>(1000));
    for (std::size_t i = 0; i < 1000; ++i)
        for (std::size_t j = 0; j < 3; ++j) conditions[j][i] = static_cast<double>(i % 7 + j);
    const workbench::ProfilePlot many = workbench::profile_plot({"a", "b", "c"}, conditions);
    EXPECT_TRUE(many.drawn);
    EXPECT_EQ(many.subject_count, 1000u);
    EXPECT_EQ(many.subjects.size(), workbench::kMostProfileSubjects);
    // The pick has to reach the last subject: index 999 has 999 % 7 = 5, so its row is 5, 6, 7.
    EXPECT_EQ(many.subjects.back(), (std::vector<double>{999 % 7, 999 % 7 + 1, 999 % 7 + 2}));

    // One value less in the third condition leaves subject 999 without a full row, and then
    // nothing is drawn at all rather than the 999 complete subjects.
    conditions[2].pop_back();
    EXPECT_FALSE(workbench::profile_plot({"a", "b", "c"}, conditions).drawn);
    EXPECT_FALSE(workbench::profile_plot({"a"}, {{1, 2, 3}}).drawn);
}

}  // namespace
