// The reports of the analyses of counts, their refusals and their records.
// Figures are R 4.2.2's, rounded to the report's four places; the command
// stands beside each.

#include "workbench/count_table_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/plot_data.h"
#include "workbench/runners.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;

using Sets = std::vector<std::pair<std::string, std::string>>;

struct CountRun {
    std::unique_ptr<WorkbenchScreen> screen;
    RunStatus status;
};

CountRun run(std::string_view runner, const Sets& sets, std::string_view culture = "en-US") {
    CountRun done{std::make_unique<WorkbenchScreen>(culture), RunStatus::Completed};
    for (const auto& [name, values] : sets) done.screen->add_selected(name, values);
    done.status = workbench::find_runner(runner)->run(done.screen->kod());
    return done;
}

bool has_line(const WorkbenchScreen& screen, std::string_view line) {
    for (const std::string& shown : screen.result_lines())
        if (shown == line) return true;
    return false;
}

struct ReportCase {
    std::string_view runner;
    Sets sets;
    std::vector<std::string_view> lines;
};

TEST(CountReports, PrintRsFiguresAtFourPlaces) {
    const std::vector<ReportCase> cases = {
        // chisq.test(c(35, 28, 22, 35)); emt(...) as in count_tests_test.cpp;
        // sqrt(3.93333 / 120)
        {"ChiSquareGoodnessOfFitTest",
         {{"menus", "35 28 22 35"}},
         {"category 3: observed 22, expected 30", "N: 120", "chi-square: 3.9333", "df: 3",
          "p: 0.2688", "exact multinomial p: 0.2584", "w: 0.181",
          "There was not a significant differences.(a=0,05)"}},
        // shares as a second set: chisq.test(c(18, 55, 27), p = c(1, 2, 1) / 4)
        {"ChiSquareGoodnessOfFitTest",
         {{"seen", "18 55 27"}, {"shares", "1 2 1"}},
         {"category 2: observed 55, expected 50", "chi-square: 2.62", "p: 0.2698",
          "exact multinomial p: 0.2738"}},
        // small expected counts: chisq.test(c(0, 0, 4)) p 0.0183, exact 1/27;
        // the verdict reads the exact p
        {"ChiSquareGoodnessOfFitTest",
         {{"few", "0 0 4"}},
         {"chi-square: 8", "p: 0.0183", "exact multinomial p: 0.037",
          "Warning: an expected count is below 5; the chi-square p is an approximation",
          "There was a significant differences.(a=0,05)"}},
        // all equal: chisq.test(c(5, 5, 5))
        {"ChiSquareGoodnessOfFitTest", {{"even", "5 5 5"}}, {"chi-square: 0", "p: 1", "w: 0"}},
        // x <- matrix(c(20, 15, 5, 10), 2); mcnemar.test(x);
        // mcnemar.test(x, correct = FALSE); binom.test(5, 20)
        {"McNemarTest",
         {{"table", "20 5 15 10"}},
         {"1 then 0 (b): 5", "0 then 1 (c): 15", "N: 50", "proportion of 1 in the first: 0.5",
          "proportion of 1 in the second: 0.7",
          // 15 / 5
          "odds ratio of the changes c / b: 3", "chi-square (continuity corrected): 4.05",
          "p (continuity corrected): 0.0442", "chi-square (uncorrected): 5",
          "p (uncorrected): 0.0253", "exact binomial p: 0.0414",
          "There was a significant differences.(a=0,05)"}},
        // the same pairs as raw 0/1 values: 1 1, 1 0, 0 1, 0 0 once each
        // and 0 1 twice more: mcnemar.test(table(a, b)) with b = 1, c = 3
        {"McNemarTest",
         {{"a", "1 1 0 0 0 0"}, {"b", "1 0 1 0 1 1"}},
         {"1 and 1: 1", "1 then 0 (b): 1", "0 then 1 (c): 3", "0 and 0: 1",
          // mcnemar.test(matrix(c(1, 3, 1, 1), 2)): (|1 - 3| - 1)^2 / 4
          "chi-square (continuity corrected): 0.25", "p (continuity corrected): 0.6171",
          "chi-square (uncorrected): 1", "p (uncorrected): 0.3173",
          // binom.test(1, 4)
          "exact binomial p: 0.625"}},
        // b = c: mcnemar.test(matrix(c(3, 4, 4, 3), 2))
        {"McNemarTest",
         {{"tied", "3 4 4 3"}},
         {"chi-square (continuity corrected): 0", "p (continuity corrected): 1",
          "exact binomial p: 1"}},
        // m <- matrix(c(35, 15, 18, 32, 25, 25), 3, byrow = TRUE);
        // chisq.test(m); fisher.test(m); V and C as in count_tests_test.cpp
        {"ChiSquareIndependenceTest",
         {{"science", "35 15"}, {"arts", "18 32"}, {"business", "25 25"}},
         {"row 2, column 1: observed 18, expected 26", "N: 150", "chi-square: 11.6987", "df: 2",
          "p: 0.0029", "exact p (Fisher-Freeman-Halton): 0.0031", "Cramer's V: 0.2793",
          "contingency coefficient C: 0.269", "There was a significant relation.(a=0,05)"}},
        // 2 x 2, phi: m <- matrix(c(12, 5, 3, 20), 2, byrow = TRUE)
        {"ChiSquareIndependenceTest",
         {{"a", "12 5"}, {"b", "3 20"}},
         {"chi-square: 13.8107", "df: 1", "p: 0.0002", "exact p (Fisher-Freeman-Halton): 0.0003",
          "Cramer's V: 0.5876", "phi: 0.5876", "contingency coefficient C: 0.5066"}},
        // a 3 x 3 table of small counts: the verdict reads fisher.test's p
        // 0.0812 (chi-square's 0.042 would reject)
        {"ChiSquareIndependenceTest",
         {{"r1", "3 1 2"}, {"r2", "0 4 1"}, {"r3", "1 1 5"}},
         {"chi-square: 9.9071", "df: 4", "p: 0.042", "exact p (Fisher-Freeman-Halton): 0.0812",
          "There was not a significant relation.(a=0,05)"}},
        // proportional rows: chisq.test(matrix(c(2, 3, 4, 6, 9, 12), 2, byrow = TRUE))
        {"ChiSquareIndependenceTest",
         {{"a", "2 3 4"}, {"b", "6 9 12"}},
         {"chi-square: 0", "p: 1", "Cramer's V: 0"}},
        // Q by its formula in R, as in count_tests_test.cpp
        {"CochranQTest",
         {{"task1", "1 1 0 1 0 1 1 0 1 1"},
          {"task2", "1 0 0 1 0 1 0 0 1 0"},
          {"task3", "0 0 0 1 0 0 0 0 1 0"}},
         {"task1: 7 of 10", "task3: 2 of 10", "n: 10", "subjects whose values differ: 5", "Q: 7.6",
          "df: 2", "p: 0.0224", "There was a significant differences.(a=0,05)"}},
        // the smallest: two subjects, two conditions
        {"CochranQTest", {{"a", "1 1"}, {"b", "0 1"}}, {"Q: 1", "df: 1", "p: 0.3173"}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(std::string(c.runner) + " " + c.sets[0].second);
        const CountRun done = run(c.runner, c.sets);
        EXPECT_EQ(done.status, RunStatus::Completed);
        for (std::string_view line : c.lines)
            EXPECT_TRUE(has_line(*done.screen, line)) << line << "\n"
                                                      << done.screen->kod().sonuc.text();
        EXPECT_EQ(done.screen->kod().run_note.text(), "");
    }
}

struct RefusalCase {
    std::string_view runner;
    Sets sets;
    std::string_view reason;
};

TEST(CountReports, RefuseBadDataWithTheReason) {
    const std::vector<RefusalCase> cases = {
        {"ChiSquareGoodnessOfFitTest",
         {{"x", "3 2.5 4"}},
         "ChiSquareGoodnessOfFitTest: the value 2.5 in x is not a count (a whole number, 0 or "
         "more)"},
        {"ChiSquareGoodnessOfFitTest",
         {{"x", "3 -1 4"}},
         "ChiSquareGoodnessOfFitTest: the value -1 in x is not a count (a whole number, 0 or "
         "more)"},
        {"ChiSquareGoodnessOfFitTest",
         {{"x", "7"}},
         "ChiSquareGoodnessOfFitTest: fewer than 2 categories"},
        {"ChiSquareGoodnessOfFitTest",
         {{"x", "0 0 0"}},
         "ChiSquareGoodnessOfFitTest: the counts add up to 0"},
        {"ChiSquareGoodnessOfFitTest",
         {{"x", "1 2 3"}, {"p", "1 1"}},
         "ChiSquareGoodnessOfFitTest: the data sets differ in length (3 and 2)"},
        {"ChiSquareGoodnessOfFitTest",
         {{"x", "1 2 3"}, {"p", "1 0 1"}},
         "ChiSquareGoodnessOfFitTest: an expected share is not a positive number"},
        {"ChiSquareGoodnessOfFitTest",
         {{"x", "9007199254740992 1"}},
         "ChiSquareGoodnessOfFitTest: x: the counts add up beyond 2^53"},
        {"McNemarTest",
         {{"a", "1 0 2"}, {"b", "1 0 1"}},
         "McNemarTest: the value 2 in a is not 0 or 1"},
        {"McNemarTest",
         {{"a", "1 0 1"}, {"b", "1 0"}},
         "McNemarTest: the data sets differ in length (3 and 2)"},
        {"McNemarTest",
         {{"t", "1 2 3"}},
         "McNemarTest: a single data set must hold the four counts of the paired table (1 and 1, "
         "1 then 0, 0 then 1, 0 and 0)"},
        {"McNemarTest",
         {{"t", "5 0 0 5"}},
         "McNemarTest: no pair changed (b + c = 0): the test needs at least one"},
        {"McNemarTest",
         {{"a", "1 1 0"}, {"b", "1 1 0"}},
         "McNemarTest: no pair changed (b + c = 0): the test needs at least one"},
        {"ChiSquareIndependenceTest",
         {{"a", "1 2"}, {"b", "1 2 3"}},
         "ChiSquareIndependenceTest: the data sets differ in length (2 and 3)"},
        {"ChiSquareIndependenceTest",
         {{"a", "1 0 2"}, {"b", "3 0 4"}},
         "ChiSquareIndependenceTest: a row or a column of the table is all zero"},
        {"ChiSquareIndependenceTest",
         {{"a", "0 0"}, {"b", "3 4"}},
         "ChiSquareIndependenceTest: a row or a column of the table is all zero"},
        {"ChiSquareIndependenceTest",
         {{"a", "1"}, {"b", "3"}},
         "ChiSquareIndependenceTest: fewer than 2 categories"},
        {"ChiSquareIndependenceTest",
         {{"a", "1 1.5"}, {"b", "3 4"}},
         "ChiSquareIndependenceTest: the value 1.5 in a is not a count (a whole number, 0 or "
         "more)"},
        {"CochranQTest",
         {{"a", "1 0 1"}, {"b", "0 0.5 1"}},
         "CochranQTest: the value 0.5 in b is not 0 or 1"},
        {"CochranQTest",
         {{"a", "1 0 1"}, {"b", "0 1"}},
         "CochranQTest: the data sets differ in length (3 and 2)"},
        {"ChiSquareGoodnessOfFitTest",
         {{"x", "3 NaN 4"}},
         "ChiSquareGoodnessOfFitTest: the value NaN in x is not a finite number"},
        {"McNemarTest",
         {{"a", "1 0 NaN"}, {"b", "1 0 1"}},
         "McNemarTest: the value NaN in a is not a finite number"},
        {"CochranQTest",
         {{"a", "1 0 1"}, {"b", "1 NaN 1"}},
         "CochranQTest: the value NaN in b is not a finite number"},
        // A value that does not read (or is marked missing) would drop a
        // category or shift the pairs after it.
        {"ChiSquareGoodnessOfFitTest",
         {{"x", "3 x 4"}},
         "ChiSquareGoodnessOfFitTest: x holds 1 missing or unread value(s); counts and "
         "paired values cannot skip one"},
        {"McNemarTest",
         {{"a", "1 0 1"}, {"b", "1 999999999999 0 1"}},
         "McNemarTest: b holds 1 missing or unread value(s); counts and paired "
         "values cannot skip one"},
        {"ChiSquareIndependenceTest",
         {{"a", "1 2"}, {"b", "nan 3 4"}},
         "ChiSquareIndependenceTest: b holds 1 missing or unread value(s); counts and "
         "paired values cannot skip one"},
        {"CochranQTest",
         {{"a", "1 0 x"}, {"b", "1 0 1"}},
         "CochranQTest: a holds 1 missing or unread value(s); counts and paired "
         "values cannot skip one"},
        {"CochranQTest",
         {{"a", "1 0 1"}, {"b", "1 0 1"}},
         "CochranQTest: no subject's values differ between the data sets: Q is not defined"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.runner) + " " + c.sets[0].second);
        const CountRun done = run(c.runner, c.sets);
        EXPECT_EQ(done.status, RunStatus::Failed);
        EXPECT_EQ(done.screen->kod().run_note.text(), c.reason);
        EXPECT_EQ(done.screen->kod().sonuc.text().find("---------"), std::string::npos);
        EXPECT_TRUE(done.screen->kod().run_records.empty());
    }
}

TEST(CountReports, TooFewOrTooManyDataSetsGetTheCountMessage) {
    const std::vector<std::pair<std::string_view, Sets>> cases = {
        {"ChiSquareGoodnessOfFitTest", {}},
        {"ChiSquareGoodnessOfFitTest", {{"a", "1 2"}, {"b", "1 2"}, {"c", "1 2"}}},
        {"McNemarTest", {}},
        {"McNemarTest", {{"a", "1 0"}, {"b", "1 0"}, {"c", "1 0"}}},
        {"ChiSquareIndependenceTest", {{"a", "1 2"}}},
        {"CochranQTest", {{"a", "1 0"}}},
    };
    for (const auto& [runner, sets] : cases) {
        SCOPED_TRACE(std::string(runner) + " " + std::to_string(sets.size()));
        const CountRun done = run(runner, sets);
        EXPECT_EQ(done.status, RunStatus::Completed);
        EXPECT_NE(done.screen->kod().sonuc.text().find("#you must select "), std::string::npos);
        EXPECT_TRUE(done.screen->kod().run_records.empty());
    }
    const CountRun none = run("McNemarTest", {});
    EXPECT_TRUE(has_line(*none.screen, "#you must select 1 or 2 data set for this test!"));
}

TEST(CountReports, RecordsHoldTheFiguresTheCalculatorsRead) {
    const CountRun fit = run("ChiSquareGoodnessOfFitTest", {{"menus", "35 28 22 35"}});
    const auto& fitted = fit.screen->kod().run_records.back().counts;
    ASSERT_TRUE(fitted);
    EXPECT_DOUBLE_EQ(fitted->statistic, 59.0 / 15);  // 3.9333...: 236 / 60
    EXPECT_EQ(fitted->total, 120);
    EXPECT_EQ(fitted->degrees_of_freedom, 3u);
    EXPECT_NEAR(fitted->effect, 0.181046, 1e-6);  // R: sqrt((59 / 15) / 120)

    const CountRun pairs = run("McNemarTest", {{"table", "20 5 15 10"}});
    const auto& paired = pairs.screen->kod().run_records.back().counts;
    ASSERT_TRUE(paired);
    EXPECT_EQ(paired->paired, (std::array<std::int64_t, 4>{20, 5, 15, 10}));
    EXPECT_DOUBLE_EQ(paired->changed_share, 0.75);
    EXPECT_DOUBLE_EQ(paired->first_proportion, 0.5);
    EXPECT_DOUBLE_EQ(paired->second_proportion, 0.7);

    const CountRun table = run("ChiSquareIndependenceTest", {{"a", "12 5"}, {"b", "3 20"}});
    const auto& crossed = table.screen->kod().run_records.back().counts;
    ASSERT_TRUE(crossed && crossed->phi);
    EXPECT_EQ(crossed->rows, 2u);
    EXPECT_EQ(crossed->columns, 2u);
    EXPECT_NEAR(*crossed->phi, 0.587595560057671, 1e-12);

    const CountRun tasks = run("CochranQTest", {{"t1", "1 1 0 1 0 1 1 0 1 1"},
                                                {"t2", "1 0 0 1 0 1 0 0 1 0"},
                                                {"t3", "0 0 0 1 0 0 0 0 1 0"}});
    const auto& cochran = tasks.screen->kod().run_records.back().counts;
    ASSERT_TRUE(cochran);
    EXPECT_DOUBLE_EQ(cochran->statistic, 7.6);
    EXPECT_EQ(cochran->total, 10);
    EXPECT_EQ(cochran->informative, 5u);
    EXPECT_DOUBLE_EQ(cochran->eta_squared_q, 0.38);  // 7.6 / (10 * 2)
}

TEST(CountReports, MethodLinesSayWhereTheirPCameFrom) {
    const std::vector<std::pair<CountRun, std::string_view>> cases = [] {
        std::vector<std::pair<CountRun, std::string_view>> made;
        made.emplace_back(run("ChiSquareGoodnessOfFitTest", {{"x", "35 28 22 35"}}),
                          "The verdict reads the chi-square p");
        made.emplace_back(run("ChiSquareGoodnessOfFitTest", {{"x", "0 0 4"}}),
                          "The verdict reads the exact p, as an expected count is below 5");
        made.emplace_back(run("ChiSquareGoodnessOfFitTest", {{"x", "200 150 180 170 160 140"}}),
                          "no exact p: too many outcomes to enumerate");
        made.emplace_back(run("ChiSquareIndependenceTest", {{"a", "12 5"}, {"b", "3 20"}}),
                          "Pearson χ² without continuity correction, p from the chi-square "
                          "approximation with 1 degree of freedom");
        made.emplace_back(run("McNemarTest", {{"t", "20 5 15 10"}}),
                          "The verdict reads the continuity-corrected p");
        made.emplace_back(run("CochranQTest", {{"a", "1 1"}, {"b", "0 1"}}),
                          "CochranQTest: p from the chi-square approximation with 1 degree of "
                          "freedom.");
        return made;
    }();
    for (const auto& [done, part] : cases) {
        const std::string& line = done.screen->kod().method_text.text();
        EXPECT_NE(line.find(part), std::string::npos) << line;
    }
}

TEST(CountReports, FollowTheCultureAndListAtMostSixtyCells) {
    const CountRun german = run("ChiSquareGoodnessOfFitTest", {{"menus", "35 28 22 35"}}, "de-DE");
    EXPECT_TRUE(has_line(*german.screen, "chi-square: 3,9333"));
    EXPECT_TRUE(has_line(*german.screen, "p: 0,2688"));

    std::string many;
    for (int i = 0; i < 100; ++i) many += "7 ";
    const CountRun wide = run("ChiSquareGoodnessOfFitTest", {{"many", many}});
    EXPECT_TRUE(has_line(*wide.screen, "category 60: observed 7, expected 7"));
    EXPECT_FALSE(has_line(*wide.screen, "category 61: observed 7, expected 7"));
    EXPECT_TRUE(has_line(*wide.screen, "... and 40 more"));
}

// The bars beside each report: the groups and their bars as the report
// counts them; none after a refused run's data.
TEST(CountReports, BarsBesideTheReport) {
    struct BarCase {
        std::string_view runner;
        Sets sets;
        std::vector<std::string> groups;
        std::vector<std::vector<double>> values;
    };
    const std::vector<BarCase> cases = {
        // observed against expected: 120 * (1, 2, 1) / 4
        {"ChiSquareGoodnessOfFitTest",
         {{"seen", "35 55 30"}, {"shares", "1 2 1"}},
         {"1", "2", "3"},
         {{35, 30}, {55, 60}, {30, 30}}},
        {"ChiSquareIndependenceTest",
         {{"a", "12 5"}, {"b", "3 20"}},
         {"column 1", "column 2"},
         {{12, 3}, {5, 20}}},
        // within the first set's 1 and 0, the second's: 1 1, 1 0 | 0 1, 0 0
        {"McNemarTest",
         {{"pre", "1 1 0 0 0"}, {"post", "1 0 1 1 0"}},
         {"pre 1", "pre 0"},
         {{1, 1}, {2, 1}}},
        {"McNemarTest", {{"t", "20 5 15 10"}}, {"first 1", "first 0"}, {{20, 5}, {15, 10}}},
        {"CochranQTest", {{"a", "1 1 0"}, {"b", "0 1 0"}}, {"a", "b"}, {{2, 1}, {1, 2}}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(std::string(c.runner));
        const CountRun done = run(c.runner, c.sets);
        const workbench::PlotSet plots = workbench::plots_for(done.screen->kod());
        EXPECT_EQ(plots.kind, workbench::PlotKind::CountBars);
        EXPECT_EQ(plots.bars.groups, c.groups);
        EXPECT_EQ(plots.bars.values, c.values);
        EXPECT_EQ(plots.bars.left_out, 0u);
    }
    std::string many;
    for (int i = 0; i < 30; ++i) many += "3 ";
    const CountRun wide = run("ChiSquareGoodnessOfFitTest", {{"many", many}});
    const workbench::GroupedBars bars = workbench::plots_for(wide.screen->kod()).bars;
    EXPECT_EQ(bars.groups.size(), workbench::kMostBarGroups);
    EXPECT_EQ(bars.left_out, 30 - workbench::kMostBarGroups);
    EXPECT_EQ(bars.tallest, 3);
}

}  // namespace
