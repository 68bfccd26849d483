#include "effectsize/report_inputs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "effectsize/effect_size.h"
#include "platform/memory_services.h"
#include "support/workbench_fixture.h"
#include "workbench/runners.h"
#include "workbench/texts.h"

namespace {

using testing_support::WorkbenchScreen;
using Inputs = std::array<std::string, 4>;

struct ReportCase {
    std::string_view runner;
    std::vector<std::pair<std::string_view, std::string_view>> data_sets;
    std::string_view operation;
    std::optional<Inputs> inputs;
};

// What the last run of the workbench fills in on the calculator of
// `operation`; nothing before a run.
std::optional<Inputs> inputs_of(const workbench::kod& wb, std::string_view operation,
                                const platform::NumberCulture& culture) {
    if (wb.run_records.empty()) return std::nullopt;
    return effectsize::calculator_inputs(effectsize::report_figures(wb.run_records.back()),
                                         operation, culture);
}

// Runs the runner on the data sets, as a user would before following the
// link to the guide page, and fills that page's calculator from the run's
// record.
std::optional<Inputs> filled(const ReportCase& c, std::string_view culture) {
    WorkbenchScreen screen(culture, true);
    for (const auto& [name, values] : c.data_sets) screen.add_selected(name, values);
    if (c.runner == "Ki_kare") {
        screen.kod().at.set_text("10");
        screen.kod().af.set_text("20");
        screen.kod().bt.set_text("30");
        screen.kod().bf.set_text("40");
    }
    workbench::find_runner(c.runner)->run(screen.kod());
    const platform::NumberCulture number_culture = *platform::NumberCulture::for_tag(culture);
    return inputs_of(screen.kod(), c.operation, number_culture);
}

using DataSets = std::vector<std::pair<std::string_view, std::string_view>>;
const DataSets kWeeks = {
    {"week1", "5 7 6 8 4 6"}, {"week4", "6 7 8 8 5 8"}, {"week8", "8 8 7 10 6 9"}};
const DataSets kVideos = {{"V1", "3 2 4 1 3 2"}, {"V2", "4 3 3 2 4 3"}, {"V3", "5 4 5 3 5 4"}};

constexpr std::string_view kA = "1 2 3 4 5 7";
constexpr std::string_view kB = "2 4 5 4 5 9 8";

// The run's figures as its report prints them (statistics to four places, sums of
// squares and chi-square unrounded), in the number form of the culture.
TEST(ReportInputs, FillsTheCalculatorFromTheReport) {
    const std::vector<ReportCase> cases = {
        // R: t.test(a, b, var.equal = TRUE)$statistic = -1.25910225417676
        {"StudentTTest", {{"a", kA}, {"b", kB}}, "es_stundet_3", Inputs{"-1.2591", "6", "7", "0"}},
        // R: t.test(1:5, c(2, 4, 5, 4, 6), paired = TRUE)$statistic = -3.20713490294909
        {"PairedStudentTTest",
         {{"x", "1 2 3 4 5"}, {"y", "2 4 5 4 6"}},
         "es_paired_2",
         Inputs{"-3.2071", "5", "0", "0"}},
        // R: summary(aov(y ~ g)): Sum Sq 16.2222222222 of 48.8888888889
        {"OneWayAnovaTest",
         {{"a", "1 2 3"}, {"b", "4 5 6"}, {"c", "2 3 9"}},
         "es_anova_2",
         Inputs{"16.2222222222222", "48.8888888888889", "0", "0"}},
        // R: kruskal.test(y, g)$statistic = 7.2 over N = 9
        {"KruskalWallisTest",
         {{"a", "1 2 3"}, {"b", "4 5 6"}, {"c", "7 8 10"}},
         "es_kruskal_2",
         Inputs{"7.2", "9", "0", "0"}},
        // R: chisq.test(matrix(c(10, 30, 20, 40), 2), correct = FALSE) = 0.793650793650794
        {"Ki_kare", {}, "es_ki_kare2", Inputs{"0.793650793650794", "100", "0", "0"}},
        // R: cor(1:5, c(2, 4, 5, 4, 5)) = 0.774596669241483
        {"PearsonRTest",
         {{"x", "1 2 3 4 5"}, {"y", "2 4 5 4 5"}},
         "hesapla",
         Inputs{"0.7746", "0", "0", "0"}},
        // R: cor(1:6, c(2, 1, 4, 3, 6, 5), method = "spearman") = 0.828571428571429
        {"SpearmanRhoTest",
         {{"x", "1 2 3 4 5 6"}, {"y", "2 1 4 3 6 5"}},
         "hesapla",
         Inputs{"0.8286", "0", "0", "0"}},
        // R: summary(aov(score ~ time + Error(student/time))): Sum Sq 12 (time), 4.667
        // (error) and 23.333 (student); partial eta squared 12 / 16.667 = 0.72
        {"RepeatedMeasuresAnovaTest", kWeeks, "es_ranova_1", Inputs{"0.72", "0", "0", "0"}},
        {"RepeatedMeasuresAnovaTest", kWeeks, "es_kikare_yeni_3",
         Inputs{"12", "40", "23.3333333333333", "0"}},
        // R: friedman.test(cbind(V1, V2, V3))$statistic / (6 * 2) = 0.861111111111111
        {"FriedmanTest", kVideos, "es_friedman_1", Inputs{"0.8611", "0", "0", "0"}},
        {"FriedmanTest", kVideos, "es_ranova_1", std::nullopt},
        {"RepeatedMeasuresAnovaTest", kWeeks, "es_friedman_1", std::nullopt},
        // The analyses of counts: chisq.test(c(35, 28, 22, 35))$statistic = 3.93333333333333
        {"ChiSquareGoodnessOfFitTest",
         {{"menus", "35 28 22 35"}},
         "es_ki_kare_coklu2",
         Inputs{"3.93333333333333", "120", "0", "0"}},
        // chisq.test(matrix(c(35, 18, 25, 15, 32, 25), 3))$statistic = 11.6987179487179
        {"ChiSquareIndependenceTest",
         {{"science", "35 15"}, {"arts", "18 32"}, {"business", "25 25"}},
         "es_ki_kare_coklu2",
         Inputs{"11.6987179487179", "150", "0", "0"}},
        // P = c / (b + c) = 15 / 20 against 1/2
        {"McNemarTest", {{"table", "20 5 15 10"}}, "es_mcnemar_2", Inputs{"0.75", "0.5", "0", "0"}},
        // Q = 7.6 by its formula, n = 10, k - 1 = 2
        {"CochranQTest",
         {{"t1", "1 1 0 1 0 1 1 0 1 1"},
          {"t2", "1 0 0 1 0 1 0 0 1 0"},
          {"t3", "0 0 0 1 0 0 0 0 1 0"}},
         "es_cochran_3",
         Inputs{"7.6", "10", "2", "0"}},
        {"McNemarTest", {{"table", "20 5 15 10"}}, "es_ki_kare_coklu2", std::nullopt},
        {"ChiSquareGoodnessOfFitTest", {{"menus", "35 28 22 35"}}, "es_ki_kare2", std::nullopt},
        // Reports that do not hold what the operation reads.
        {"MannWhitneyTest", {{"a", kA}, {"b", kB}}, "es_wilks_2", std::nullopt},
        {"StudentTTest", {{"a", kA}, {"b", kB}}, "es_anova_2", std::nullopt},
        {"StudentTTest", {{"a", kA}, {"b", kB}}, "es_one_sample_2", std::nullopt},
        {"KendallTauTest", {{"x", "1 2 3 4 5"}, {"y", "2 4 5 4 5"}}, "hesapla", std::nullopt},
        {"StudentTTest", {{"a", kA}}, "es_stundet_3", std::nullopt},  // refused: one data set
        // Both t tests print t and two group sizes: the title tells them apart.
        {"StudentTTest", {{"a", "1 2 3 4 5"}, {"b", "2 4 5 4 6"}}, "es_paired_2", std::nullopt},
        {"PairedStudentTTest",
         {{"x", "1 2 3 4 5"}, {"y", "2 4 5 4 6"}},
         "es_stundet_3",
         std::nullopt},
    };
    for (const ReportCase& c : cases) {
        EXPECT_EQ(filled(c, "en-US"), c.inputs) << c.runner << " " << c.operation;
    }
}

TEST(ReportInputs, ReadsAndWritesTheCurrentCulture) {
    const ReportCase student{"StudentTTest", {{"a", kA}, {"b", kB}}, "es_stundet_3", {}};
    EXPECT_EQ(filled(student, "de-DE"), (Inputs{"-1,2591", "6", "7", "0"}));
    const ReportCase anova{
        "OneWayAnovaTest", {{"a", "1 2 3"}, {"b", "4 5 6"}, {"c", "2 3 9"}}, "es_anova_2", {}};
    EXPECT_EQ(filled(anova, "fr-FR"), (Inputs{"16,2222222222222", "48,8888888888889", "0", "0"}));
}

// Only the last run counts: a later correlation hides the t test before it.
TEST(ReportInputs, ReadsTheLastReport) {
    WorkbenchScreen screen("en-US", true);
    screen.add_selected("x", "1 2 3 4 5");
    screen.add_selected("y", "2 4 5 4 5");
    screen.kod().StudentTTest();
    screen.kod().PearsonRTest();
    const auto& culture = platform::NumberCulture::invariant();
    EXPECT_EQ(inputs_of(screen.kod(), "es_stundet_3", culture), std::nullopt);
    EXPECT_EQ(inputs_of(screen.kod(), "hesapla", culture), (Inputs{"0.7746", "0", "0", "0"}));
    // Before any run, and once the result text is emptied, nothing fills.
    screen.kod().sonucsil();
    EXPECT_EQ(inputs_of(screen.kod(), "hesapla", culture), std::nullopt);
}

// From the report to the band: the calculator reads what the filling wrote.
TEST(ReportInputs, TheFilledCalculatorComputesTheEffect) {
    const ReportCase student{"StudentTTest", {{"a", kA}, {"b", kB}}, "es_stundet_3", {}};
    for (std::string_view culture : {"en-US", "de-DE"}) {
        std::optional<Inputs> inputs = filled(student, culture);
        ASSERT_TRUE(inputs);
        platform::MemoryPlatform platform(*platform::NumberCulture::for_tag(culture), "/data",
                                          {"2_par"});
        effectsize::effect_size calculator(platform.context());
        calculator.sinir_alt = 0.5;
        calculator.sinir_ort = calculator.sinir_ust = 0.8;
        calculator.girdi1.set_text((*inputs)[0]);
        calculator.girdi2.set_text((*inputs)[1]);
        calculator.girdi3.set_text((*inputs)[2]);
        calculator.girdi4.set_text((*inputs)[3]);
        calculator.es_stundet_3();
        // R: -1.2591 * sqrt(13 / 42) = -0.700498572956638
        EXPECT_EQ(calculator.hesap, -0.7) << culture;
        EXPECT_EQ(calculator.yorum.text(), "medium") << culture;
    }
}

// A record that lacks a figure an operation reads fills nothing for it: one
// of no run, a t without the group sizes, a regression's sums of squares, a
// statistic of another name.
TEST(ReportInputs, ARecordWithoutTheFiguresFillsNothing) {
    const auto& culture = platform::NumberCulture::invariant();
    std::vector<workbench::RunRecord> records(5);
    records[1].title = workbench::texts::kStudentTTitle;
    records[1].outcome = stats::TestOutcome{"t", 1.5};
    records[2].title = workbench::texts::kRegressionTitle;
    records[2].sums_of_squares = stats::AnovaTable{{1, 2.0}, {3, 4.0}, {4, 6.0}};
    records[3].title = workbench::texts::kKendallTitle;
    records[3].outcome = stats::TestOutcome{"tau", 0.5};
    records[3].group_sizes = {5, 5};
    records[4].title = workbench::texts::kDescriptivesTitle;
    records[4].group_sizes = {5};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const effectsize::ReportFigures figures = effectsize::report_figures(records[i]);
        for (std::string_view operation :
             {"es_one_sample_2", "es_stundet_3", "es_paired_2", "es_anova_2", "es_kruskal_2",
              "es_ki_kare2", "es_ki_kare_coklu2", "es_mcnemar_2", "es_cochran_3", "hesapla"}) {
            EXPECT_EQ(effectsize::calculator_inputs(figures, operation, culture), std::nullopt)
                << i << " " << operation;
        }
    }
}

// The record that goes with the user from the workbench to a guide page fills
// each calculator of that page it holds figures for: one entry per
// calculator, in the page's order, even where the run holds nothing.
TEST(ReportInputs, FillsEachCalculatorOfAPage) {
    using Handed = std::vector<std::optional<Inputs>>;
    for (std::string_view tag : {"en-US", "de-DE"}) {
        WorkbenchScreen screen(tag, true);
        screen.add_selected("a", kA);
        screen.add_selected("b", kB);
        screen.kod().StudentTTest();
        const workbench::RunRecord record = screen.kod().run_records.back();
        const platform::NumberCulture culture = *platform::NumberCulture::for_tag(tag);
        // R: t.test(a, b, var.equal = TRUE)$statistic = -1.25910225417676
        const std::string t = tag == "de-DE" ? "-1,2591" : "-1.2591";
        const std::vector<std::pair<std::string_view, Handed>> cases = {
            {"2_par", Handed{Inputs{t, "6", "7", "0"}}},
            {"3b_par", Handed{std::nullopt, std::nullopt}},
            // Student's t figures are no paired report.
            {"2b_par", Handed{std::nullopt}},
            {"il_bas_reg", Handed{}},
        };
        for (const auto& [page, handed] : cases)
            EXPECT_EQ(effectsize::page_inputs(page, record, culture), handed) << tag << " " << page;
    }
}

// Sums of squares at the top of the range of a double: their fifteen-digit
// form would round past the largest double and not read, so the calculator
// is filled with one it can read.
TEST(ReportInputs, FiguresAtTheTopOfTheRangeStillRead) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    for (std::string_view tag : {"en-US", "de-DE"}) {
        const platform::NumberCulture culture = *platform::NumberCulture::for_tag(tag);
        effectsize::ReportFigures figures;
        figures.between_squares = kLargest;
        figures.total_squares = -kLargest;
        const auto inputs = effectsize::calculator_inputs(figures, "es_anova_2", culture);
        ASSERT_TRUE(inputs) << tag;
        for (int i = 0; i < 2; ++i) {
            const std::optional<double> read = culture.parse((*inputs)[i]);
            ASSERT_TRUE(read) << tag << " " << (*inputs)[i];
            EXPECT_NEAR(std::abs(*read) / kLargest, 1, 1e-14) << (*inputs)[i];
        }
    }
}

}  // namespace
