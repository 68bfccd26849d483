// The multiple linear and logistic regression runners: their reports, the
// categorical toggle of a row, every refusal, the method lines, the run's
// figures and the plots beside the report. Figures are R 4.2.2's (see
// tests/platform/regression_stats_test.cpp for the commands); here they
// are as the report rounds them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/plot_data.h"
#include "workbench/regression_tests.h"
#include "workbench/runners.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::RunStatus;
using Lines = std::vector<std::string>;

// The same position in each string is one observation, so the strings of one model must stay
// equally long. Ten observations less three coefficients leave the 7 degrees of freedom that the
// reports below print.
constexpr const char* kExam = "62 74 58 80 65 78 55 83 72 68";
constexpr const char* kStudy = "4 6 3 8 5 7 2 9 6 5";
constexpr const char* kSleep = "7 6 8 7 5 8 6 7 9 6";
// Nine 0s and eleven 1s that overlap along kHours: there is a 1 at 3 hours and a 0 at 8 hours.
// Without such an overlap the logistic runner refuses the data as separated, so an edit here must
// keep it.
constexpr const char* kPassed = "0 0 0 0 1 0 0 1 0 1 0 1 1 0 1 1 1 1 1 1";
constexpr const char* kHours = "1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11";

// The runner found is called at once with no check for null, so the name has to be one that
// find_runner knows.
RunStatus run(WorkbenchScreen& screen, std::string_view runner) {
    return workbench::find_runner(runner)->run(screen.kod());
}

// Keeps the "# Test Values" line itself as element 0, so the outcome line is element 1 and the
// intercept starts at element 2. A report without that heading gives an empty result, because the
// search then ends at lines.end().
Lines test_values(const WorkbenchScreen& screen) {
    const Lines lines = screen.result_lines();
    auto from = std::find(lines.begin(), lines.end(), "# Test Values");
    return Lines(from, lines.end());
}

// R: summary(lm(exam ~ study + sleep)), car::vif(); see the statistics test.
TEST(MultipleRegressionRunner, ReportOfTwoPredictors) {
    WorkbenchScreen screen;
    // The order of selection carries meaning: the first data set is the outcome, and the ones
    // after it are the predictors in the order in which the report lists them.
    screen.add_selected("exam", kExam);
    screen.add_selected("study", kStudy);
    screen.add_selected("sleep", kSleep);
    EXPECT_EQ(run(screen, "MultipleLinearRegression"), RunStatus::Completed);
    const Lines lines = screen.result_lines();
    EXPECT_EQ(lines[2], "---------MultipleLinearRegression---------");
    EXPECT_EQ(lines[5], "2-study");
    // The whole tail is compared, so a line added, dropped or moved fails here. Estimates are
    // rounded to four decimals with trailing zeros dropped (0.473), while p keeps its long form.
    // The escapes are the UTF-8 bytes of the plus-minus sign; the space after them also ends the
    // escape, which would otherwise swallow a following hex digit. Both predictors show the same
    // VIF because with two of them each is regressed on the other, and the squared correlation is
    // the same either way.
    EXPECT_EQ(test_values(screen),
              (Lines{"# Test Values",
                     "Outcome: exam",
                     "Intercept  44.1915 \xC2\xB1 3.3442",
                     "t: 13.2143  p:3.32155472627434E-06",
                     "95% CI [36.2837,52.0993]",
                     "study  4.2915 \xC2\xB1 0.2606",
                     "t: 16.4697  p:7.42225401411219E-07",
                     "95% CI [3.6753,4.9076]",
                     "VIF 1.0384",
                     "There was a significant relation.(a=0,05)",
                     "sleep  0.2472 \xC2\xB1 0.473",
                     "t: 0.5226  p:0.617389813316651",
                     "95% CI [-0.8712,1.3655]",
                     "VIF 1.0384",
                     "There was not a significant relation.(a=0,05)",
                     "R2 : 0.9761",
                     "Adjusted R2 : 0.9692",
                     "Residual SE : 1.667 (7 dof)",
                     "F 142.6869 (2 and 7 dof)  p:2.12353209258783E-06",
                     "There was a significant relation.(a=0,05)"}));
    EXPECT_EQ(screen.kod().method_text.text(),
              "MultipleLinearRegression: least squares by Householder QR of the centred predictors "
              "(never the normal equations), refined once on the residuals. p of each coefficient "
              "from Student's t distribution with 7 degrees of freedom. p of the model from the F "
              "distribution with 2 and 7 degrees of freedom");
    const workbench::RunRecord& record = screen.kod().run_records.back();
    // Stops the test before the dereferences below if the run left no regression figures in its
    // record.
    ASSERT_TRUE(record.regression);
    EXPECT_EQ(record.regression->names, (std::vector<std::string>{"Intercept", "study", "sleep"}));
    // Two predictors, then 10 - 2 - 1 = 7 for the residuals: the same pair that the F line prints.
    EXPECT_EQ(record.degrees_of_freedom, (std::vector<std::size_t>{2, 7}));
    // The record holds the figure unrounded; the report shows the same one as 0.9761.
    EXPECT_NEAR(record.regression->r_squared, 0.976058041958042, 1e-14);
}

// The intervals follow the level chosen: 99 % at a=0,01.
TEST(MultipleRegressionRunner, IntervalsAtTheChosenLevel) {
    WorkbenchScreen screen;
    // The level has to be chosen before the run, since both the interval width and the verdict's
    // wording are fixed when the report is written.
    screen.select_alpha("a=0,01");
    screen.add_selected("exam", kExam);
    screen.add_selected("study", kStudy);
    EXPECT_EQ(run(screen, "MultipleLinearRegression"), RunStatus::Completed);
    const Lines values = test_values(screen);
    // R: confint(lm(exam ~ study), level = 0.99)
    EXPECT_EQ(values[4], "99% CI [40.9477,50.5582]");
    // The last line is the verdict on the whole model, not on the predictor.
    EXPECT_EQ(values.back(), "There was a significant relation.(a=0,01)");
}

// A row toggled categorical enters by its codes; the report adds each
// predictor's likelihood-ratio test. R: lm(y ~ x + factor(g)), drop1.
TEST(MultipleRegressionRunner, CategoricalRowOfThreeCodes) {
    WorkbenchScreen screen;
    screen.add_selected("y", "12.1 14.3 11.8 15.2 17.9 16.4 20.3 19.8 22.5 13.0 18.1 21.7");
    screen.add_selected("x", "1.2 2.5 1.9 3.1 2.2 2.8 3.5 2.9 4.1 1.5 3.3 3.9");
    // add_selected hands back the row itself, so the toggle takes effect on the screen. Codes 1, 2
    // and 3 become two columns, g=2 and g=3, each measured against code 1, which gets no line of
    // its own.
    screen.add_selected("g", "1 1 1 1 2 2 2 2 3 3 3 3").toggle.categorical.set_on(true);
    EXPECT_EQ(run(screen, "MultipleLinearRegression"), RunStatus::Completed);
    const Lines values = test_values(screen);
    // Twelve values less four coefficients (intercept, x, g=2, g=3) leave the 8 degrees of
    // freedom. The GVIF belongs to g as a whole, so it stands once, under the first of its
    // columns, with 2 dof. The likelihood-ratio lines likewise count 1 for x and 2 for g.
    const Lines expected_tail = {
        "g=2  3.2794 \xC2\xB1 1.0012",
        "t: 3.2756  p:0.0112622179673771",
        "95% CI [0.9707,5.5882]",
        "GVIF 1.3086 (2 dof)",
        "There was a significant relation.(a=0,05)",
        "g=3  2.4827 \xC2\xB1 1.0735",
        "t: 2.3126  p:0.0494840273650064",
        "95% CI [0.0071,4.9582]",
        "There was a significant relation.(a=0,05)",
        "R2 : 0.9059",
        "Adjusted R2 : 0.8707",
        "Residual SE : 1.3323 (8 dof)",
        "F 25.6846 (3 and 8 dof)  p:0.000185217693265118",
        "Likelihood-ratio test of each predictor (the model without it):",
        "x  \xCF\x87\xC2\xB2 19.8393 (1 dof)  p:8.42341633775003E-06",
        "g  \xCF\x87\xC2\xB2 10.3823 (2 dof)  p:0.00556552419430886",
        "There was a significant relation.(a=0,05)"};
    // Guards the iterator arithmetic below: stepping back further than the report is long would
    // leave the vector.
    ASSERT_GE(values.size(), expected_tail.size());
    EXPECT_EQ(Lines(values.end() - std::ptrdiff_t(expected_tail.size()), values.end()), expected_tail);
    EXPECT_NE(screen.kod().method_text.text().find("one degree of freedom for each of its columns"),
              std::string::npos);
    // One flag for each selected row, the outcome included, so g is the third entry rather than
    // the second.
    EXPECT_EQ(workbench::categorical_selection(screen.kod()),
              (std::vector<bool>{false, false, true}));
}

// R: summary(glm(passed ~ hours, family = binomial)); see the statistics test.
TEST(LogisticRegressionRunner, ReportOfOnePredictor) {
    WorkbenchScreen screen;
    screen.add_selected("passed", kPassed);
    screen.add_selected("hours", kHours);
    EXPECT_EQ(run(screen, "LogisticRegression"), RunStatus::Completed);
    // The figures hang together: the odds ratio is exp(0.6702) = 1.9546, the chi-square is the
    // drop in deviance 27.5256 - 17.293 = 10.2326, the AIC is 17.293 + 2 * 2 for two coefficients,
    // and McFadden's R2 is 10.2326 / 27.5256. The table counts 7 + 9 = 16 correct of 20. As in the
    // linear report, the intercept gets no verdict line.
    EXPECT_EQ(test_values(screen),
              (Lines{"# Test Values",
                     "Outcome: passed (1 against 0)",
                     "Intercept  -3.6602 \xC2\xB1 1.6857",
                     "z: -2.1713  p:0.0299083806281847",
                     "Odds ratio 0.0257  95% CI [0.0009,0.7003]",
                     "hours  0.6702 \xC2\xB1 0.2817",
                     "z: 2.3794  p:0.0173412190691813",
                     "Odds ratio 1.9546  95% CI [1.1254,3.3947]",
                     "There was a significant relation.(a=0,05)",
                     "Null deviance 27.5256 (19 dof)",
                     "Residual deviance 17.293 (18 dof)",
                     "AIC 21.293",
                     "Likelihood-ratio \xCF\x87\xC2\xB2 10.2326 (1 dof)  p:0.00137983136539798",
                     "McFadden R2 : 0.3717",
                     "Nagelkerke R2 : 0.5358",
                     "Classification at 0.5: 16 of 20 correct (80%)",
                     "observed 0: predicted 0 7, predicted 1 2",
                     "observed 1: predicted 0 2, predicted 1 9",
                     "There was a significant relation.(a=0,05)"}));
    // The number of steps is part of the text, so a change to the starting values or to the
    // stopping rule can fail this test even when every coefficient stays the same.
    EXPECT_EQ(screen.kod().method_text.text(),
              "LogisticRegression: maximum likelihood by iteratively reweighted least squares "
              "(Householder QR in each step), stopped once the deviance changed by less than 1e-12 "
              "of itself, after 6 steps. p of each coefficient from the standard normal "
              "distribution (Wald z). p of the model from the chi-square distribution of the drop "
              "in deviance with 1 degree of freedom");
}

// Every refusal: nothing of the report appended, the reason under Run.
TEST(RegressionRunners, RefusalsLeaveTheReportAndSayWhy) {
    // The sets are a vector of pairs, not a map, because their order decides which one is the
    // outcome. The names in categorical are matched against them to set the toggles, and note is
    // the complete text expected under Run.
    struct Case {
        const char* runner;
        std::vector<std::pair<std::string, std::string>> sets;
        std::vector<std::string> categorical;
        std::string note;
    };
    // Each case breaks one rule and names the data set at fault. With two predictors, four values
    // are one short of the five asked for. In the separation cases, x at 5 against 6 splits the
    // outcomes cleanly, while a 5 that occurs with both outcomes makes it quasi-complete. In the
    // last case a and b each overlap between the outcomes, but b - a is 0 for every 0 and 2 for
    // every 1, so only the pair separates them.
    const std::vector<Case> cases = {
        {"MultipleLinearRegression", {{"y", "1 2 3 4"}, {"a", "1 3 2 5"}, {"b", "2 2 1 4"}}, {},
         "MultipleLinearRegression: a data set has fewer than 5 numbers"},
        {"MultipleLinearRegression", {{"y", "1 2 NaN 4 5"}, {"a", "1 2 3 4 5"}}, {},
         "MultipleLinearRegression: y holds NaN or an infinity, which no model can fit"},
        {"MultipleLinearRegression",
         {{"y", "1 2 3 4 5 6"}, {"a", "1 3 2 5 4 6"}, {"twice", "2 6 4 10 8 12"}}, {},
         "MultipleLinearRegression: twice is a straight-line combination of the constant and the "
         "predictors before it (its information is already in the model), so nothing is fitted; "
         "leave it out or change it"},
        {"MultipleLinearRegression", {{"y", "1 2 3 4 5 6"}, {"a", "1 2 3 4 5 6"}, {"g", "2 2 2 2 2 2"}},
         {"g"}, "MultipleLinearRegression: the category g holds one code only; a category needs two "
                "or more"},
        {"MultipleLinearRegression", {{"y", "1 2 3 4 5 6"}, {"a", "1 2 3 4 5 6"}, {"g", "1 2 1.5 2 1 2"}},
         {"g"}, "MultipleLinearRegression: the category g holds 1.5; its codes must be whole numbers"},
        {"LogisticRegression", {{"y", "0 1 2 1 0 1"}, {"a", "1 2 3 4 5 6"}}, {},
         "LogisticRegression: the outcome y holds 2; a logistic outcome holds 0 and 1 only"},
        {"LogisticRegression", {{"y", "1 1 1 1 1 1"}, {"a", "1 2 3 4 5 6"}}, {},
         "LogisticRegression: the outcome y holds one value only; a logistic outcome needs both 0 "
         "and 1"},
        {"LogisticRegression", {{"y", "0 0 0 0 0 1 1 1 1 1"}, {"x", "1 2 3 4 5 6 7 8 9 10"}}, {},
         "LogisticRegression: complete separation: x alone tells every 0 from every 1, so the "
         "coefficients grow without end and no fit is given"},
        {"LogisticRegression",
         {{"y", "0 0 0 1 1 1 0 0 1 1"}, {"x", "3 1 2 5 4 6 2 3 9 1"}, {"g", "1 1 1 2 2 2 1 1 2 2"}},
         {"g"}, "LogisticRegression: complete separation: g alone tells every 0 from every 1, so the "
                "coefficients grow without end and no fit is given"},
        {"LogisticRegression", {{"y", "0 0 0 0 0 1 1 1 1"}, {"x", "1 2 3 4 5 5 6 7 8"}}, {},
         "LogisticRegression: quasi-complete separation: x tells the 0s from the 1s but for ties at "
         "one value, so the coefficients grow without end and no fit is given"},
        {"LogisticRegression",
         {{"y", "0 0 0 0 1 0 1 1 0 1 1 0"}, {"x", "1 2 3 4 5 6 7 8 9 10 11 12"},
          {"g", "1 1 1 1 2 2 2 2 3 3 3 3"}},
         {"g"}, "LogisticRegression: quasi-complete separation: g at code 1 has outcomes all alike, "
                "so its coefficient grows without end and no fit is given"},
        {"LogisticRegression",
         {{"y", "0 0 0 0 1 1 1 1"}, {"a", "1 2 3 4 1 2 3 4"}, {"b", "1 2 3 4 3 4 5 6"}}, {},
         "LogisticRegression: complete separation: the predictors together tell every 0 from "
         "every 1, so the coefficients grow without end and no fit is given"},
    };
    for (const Case& c : cases) {
        // A fresh screen for each case, so that neither a note nor a record from the case before
        // can satisfy or upset the checks.
        WorkbenchScreen screen;
        for (const auto& [name, values] : c.sets) {
            workbench::DataSetRow& row = screen.add_selected(name, values);
            if (std::find(c.categorical.begin(), c.categorical.end(), name) != c.categorical.end())
                row.toggle.categorical.set_on(true);
        }
        EXPECT_EQ(run(screen, c.runner), RunStatus::Failed) << c.note;
        // These refusals speak through run_note only. The count and size messages, tested below,
        // go into the report text instead.
        EXPECT_EQ(screen.kod().sonuc.text(), "") << c.note;
        EXPECT_EQ(screen.kod().run_note.text(), c.note);
        EXPECT_TRUE(screen.kod().run_records.empty()) << c.note;
    }
}

TEST(RegressionRunners, CountAndSizeMessages) {
    for (std::string_view runner : {"MultipleLinearRegression", "LogisticRegression"}) {
        WorkbenchScreen one;
        one.add_selected("y", "0 1 0 1");
        // Too few data sets counts as Completed although nothing was fitted: the prompt is written
        // as the report. Only the unequal sizes below give Failed, so a caller cannot take
        // Completed to mean that figures exist.
        EXPECT_EQ(run(one, runner), RunStatus::Completed);
        EXPECT_EQ(one.kod().sonuc.text(), "\n#you must select 2 data set for this test!");

        WorkbenchScreen unequal;
        unequal.add_selected("y", "0 1 0 1 1");
        unequal.add_selected("a", "1 2 3 4 5");
        unequal.add_selected("b", "1 2 3 4");
        EXPECT_EQ(run(unequal, runner), RunStatus::Failed);
        EXPECT_EQ(unequal.kod().sonuc.text(), "\n#data size must be equal");
        EXPECT_TRUE(unequal.kod().sonuc_paneli.is_shown());
        // The note lists every size in the order of selection, not just the one that differs.
        EXPECT_EQ(unequal.kod().run_note.text(),
                  std::string(runner) + ": the data sets differ in size (5 and 5 and 4)");
    }
}

// Beside a linear model's report: each residual against its fitted value;
// beside a logistic one: the outcomes over the first predictor and the
// fitted probability along it, which rises where the slope is positive and
// passes 0.5 at −b₀/b₁ (R: 3.660205 / 0.670174 = 5.4616).
TEST(RegressionRunners, PlotsBesideTheReport) {
    WorkbenchScreen linear;
    linear.add_selected("exam", kExam);
    linear.add_selected("study", kStudy);
    linear.add_selected("sleep", kSleep);
    ASSERT_EQ(run(linear, "MultipleLinearRegression"), RunStatus::Completed);
    const workbench::PlotSet residuals = workbench::plots_for(linear.kod());
    EXPECT_EQ(residuals.kind, workbench::PlotKind::Residuals);
    ASSERT_EQ(residuals.model.points.size(), 10u);
    double sum = 0;
    // Each point is a pair of fitted value and residual, so the sum runs over the second member.
    for (const auto& [fitted, residual] : residuals.model.points) sum += residual;
    EXPECT_NEAR(sum, 0.0, 1e-9);  // least squares with an intercept
    // From the unrounded coefficients of the first report: 44.1915 + 4.2915 * 4 + 0.2472 * 7,
    // which is 63.0875 but for the rounding of the printed figures.
    EXPECT_NEAR(residuals.model.points[0].first, 63.0875, 1e-9);  // R: fitted(m)[1]

    WorkbenchScreen logistic;
    logistic.add_selected("passed", kPassed);
    logistic.add_selected("hours", kHours);
    ASSERT_EQ(run(logistic, "LogisticRegression"), RunStatus::Completed);
    const workbench::PlotSet curve = workbench::plots_for(logistic.kod());
    EXPECT_EQ(curve.kind, workbench::PlotKind::Probability);
    EXPECT_EQ(curve.model.points.size(), 20u);
    // kCurveSteps intervals have one more end point than their number.
    ASSERT_EQ(curve.model.curve.size(), workbench::kCurveSteps + 1);
    EXPECT_TRUE(std::is_sorted(curve.model.curve.begin(), curve.model.curve.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; }));
    // The curve is sampled, so the first point at or above 0.5 lies up to one step to the right of
    // the true crossing. The tolerance of 0.1 below allows for that, and steps much wider than it
    // could fail the check.
    const auto half = std::find_if(curve.model.curve.begin(), curve.model.curve.end(),
                                   [](const auto& point) { return point.second >= 0.5; });
    ASSERT_NE(half, curve.model.curve.end());
    EXPECT_NEAR(half->first, 5.4616, 0.1);

    // A selection changed since the run draws the data sets instead.
    logistic.add_selected("more", "1 2 3");
    EXPECT_EQ(workbench::plots_for(logistic.kod()).kind, workbench::PlotKind::DataSets);
}

// Neither joins run-all, whose report stays the fifteen tests' own.
TEST(RegressionRunners, RunAllLeavesThemOut) {
    WorkbenchScreen screen;
    screen.add_selected("y", kExam);
    screen.add_selected("x", kStudy);
    // The same two sets complete a linear regression in IntervalsAtTheChosenLevel, so its absence
    // from this report does not come from a refusal of the data.
    screen.kod().tum();
    EXPECT_EQ(screen.kod().sonuc.text().find("MultipleLinearRegression"), std::string::npos);
    EXPECT_EQ(screen.kod().sonuc.text().find("LogisticRegression"), std::string::npos);
}

}  // namespace

namespace {

// Data at the edges: each run either reports or says why not, and a report
// holds no half-made line. (Under the sanitizers this also shows that no
// figure is read out of its range.)
TEST(RegressionRunners, EdgeDataReportOrRefuseCleanly) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> sets;
        std::vector<std::string> categorical;
    };
    // The cases aim at the arithmetic. The perfect line y = 2x + 1 leaves no residual, and a
    // constant outcome has no spread to explain. Squares of 1e300 overflow a double and squares of
    // 1e-300 underflow to zero. Six codes for six values need as many coefficients as there are
    // observations, which leaves no residual degrees of freedom. Negative codes check that a
    // category need not start at 0 or 1.
    const std::vector<Case> cases = {
        {"a perfect line", {{"y", "3 5 7 9 11"}, {"x", "1 2 3 4 5"}}, {}},
        {"a constant outcome", {{"y", "4 4 4 4 4"}, {"x", "1 2 3 4 5"}}, {}},
        {"values near the largest double",
         {{"y", "1e300 3e300 2e300 5e300 4e300"}, {"x", "1e300 2e300 3e300 4e300 5e300"}}, {}},
        {"values near the smallest", {{"y", "1e-300 3e-300 2e-300 5e-300"}, {"x", "1 2 3 4"}}, {}},
        {"as few as the fit takes", {{"y", "1 3 2 5"}, {"x", "1 2 3 4"}}, {}},
        {"a code for every value", {{"y", "1 3 2 5 4 6"}, {"g", "1 2 3 4 5 6"}}, {"g"}},
        {"negative codes", {{"y", "1 3 2 5 4 6 8 7"}, {"g", "-2 -2 0 0 5 5 -2 0"}}, {"g"}},
    };
    for (const Case& c : cases) {
        for (std::string_view runner : {"MultipleLinearRegression", "LogisticRegression"}) {
            WorkbenchScreen screen;
            for (const auto& [name, values] : c.sets) {
                workbench::DataSetRow& row = screen.add_selected(name, values);
                if (std::find(c.categorical.begin(), c.categorical.end(), name) !=
                    c.categorical.end())
                    row.toggle.categorical.set_on(true);
            }
            const RunStatus status = run(screen, runner);
            // The test does not fix which outcome a case has, only that the two are kept apart: a
            // failed run leaves the report empty and gives a reason, and any other run must end in
            // a verdict.
            if (status == RunStatus::Failed) {
                EXPECT_EQ(screen.kod().sonuc.text(), "") << c.name << ", " << runner;
                EXPECT_FALSE(screen.kod().run_note.text().empty()) << c.name << ", " << runner;
                continue;
            }
            const Lines values = test_values(screen);
            ASSERT_FALSE(values.empty()) << c.name << ", " << runner;
            // rfind with position 0 can match only at the start, so this asks whether the last
            // line begins with "There was", whichever way the verdict went.
            EXPECT_EQ(values.back().rfind("There was", 0), 0u) << c.name << ", " << runner;
            // The result is dropped on purpose: the call is there to build the plots from these
            // extreme figures without a crash.
            workbench::plots_for(screen.kod());
        }
    }
}

}  // namespace
