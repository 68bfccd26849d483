// Each completed run keeps the figures of its report as a record beside it,
// unrounded, for the readers that must not read them back from the words.
#include "workbench/run_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/runners.h"

namespace {

using testing_support::WorkbenchScreen;
using Sizes = std::vector<std::size_t>;

// The record of one run of `runner` on the selected data sets.
workbench::RunRecord record_of(std::string_view runner,
                               const std::vector<std::string_view>& data_sets) {
    WorkbenchScreen screen;
    for (std::size_t i = 0; i < data_sets.size(); ++i)
        screen.add_selected("g" + std::to_string(i + 1), data_sets[i]);
    workbench::find_runner(runner)->run(screen.kod());
    EXPECT_EQ(screen.kod().run_records.size(), 1u) << runner;
    return screen.kod().run_records.empty() ? workbench::RunRecord{}
                                            : screen.kod().run_records.back();
}

TEST(RunRecord, HoldsTheFiguresOfTheReportUnrounded) {
    // R: t.test(c(1, 2, 3, 4, 5, 7), c(2, 4, 5, 4, 5, 9, 8), var.equal = TRUE)
    const auto t = record_of("StudentTTest", {"1 2 3 4 5 7", "2 4 5 4 5 9 8"});
    EXPECT_EQ(t.runner, "StudentTTest");
    EXPECT_EQ(t.title, "StudentTTest");
    EXPECT_EQ(t.group_sizes, (Sizes{6, 7}));
    EXPECT_EQ(t.total_size(), 13u);
    ASSERT_TRUE(t.outcome);
    EXPECT_EQ(t.outcome->statistic_name, "t");
    EXPECT_NEAR(t.outcome->statistic, -1.25910225417676, 1e-12);
    EXPECT_EQ(t.degrees_of_freedom, (Sizes{11}));
    EXPECT_FALSE(t.tie_corrected);

    // R: summary(aov(y ~ g)): Sum Sq 16.2222222222 and 32.6666666667 on 2
    // and 6 degrees of freedom
    const auto anova = record_of("OneWayAnovaTest", {"1 2 3", "4 5 6", "2 3 9"});
    EXPECT_EQ(anova.degrees_of_freedom, (Sizes{2, 6}));
    ASSERT_TRUE(anova.sums_of_squares);
    EXPECT_NEAR(anova.sums_of_squares->fit.sum_of_squares, 16.2222222222222, 1e-10);
    EXPECT_NEAR(anova.sums_of_squares->total.sum_of_squares, 48.8888888888889, 1e-10);
    EXPECT_EQ(anova.sums_of_squares->residual.degrees_of_freedom, 6);

    // Missing values are counted, not kept; "x" is not read.
    // R: wilcox.test(c(1, 2, 2, 3), c(2, 3, 4, 5), exact = FALSE,
    //    correct = FALSE): W 2.5, p 0.101591499861653
    const auto tied = record_of("MannWhitneyTest", {"1 2 2 3 999999999999 x", "2 3 4 5"});
    EXPECT_EQ(tied.group_sizes, (Sizes{4, 4}));
    EXPECT_EQ(tied.missing, (Sizes{2, 0}));
    EXPECT_TRUE(tied.degrees_of_freedom.empty());
    ASSERT_TRUE(tied.tie_corrected);
    EXPECT_DOUBLE_EQ(tied.tie_corrected->statistic, 2.5);
    EXPECT_NEAR(tied.tie_corrected->p, 0.101591499861653, 1e-12);
    EXPECT_FALSE(record_of("MannWhitneyTest", {"1 2 3", "4 5 6"}).tie_corrected);

    const auto kruskal = record_of("KruskalWallisTest", {"1 2 3", "4 5 6", "7 8 10"});
    ASSERT_TRUE(kruskal.outcome);
    EXPECT_EQ(kruskal.outcome->statistic_name, "ks:");  // the name the report prints
    EXPECT_EQ(kruskal.degrees_of_freedom, (Sizes{2}));

    const auto descriptive = record_of("Descriptivestatistics", {"1 NaN 3 999999999999"});
    EXPECT_EQ(descriptive.group_sizes, (Sizes{3}));
    EXPECT_EQ(descriptive.missing, (Sizes{1}));
    EXPECT_FALSE(descriptive.outcome);
}

TEST(RunRecord, TheTwoByTwoTableKeepsItsCountsAndFigures) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    k.at.set_text("10");
    k.af.set_text("20");
    k.bt.set_text("30");
    k.bf.set_text("40");
    k.Ki_kare();
    ASSERT_EQ(k.run_records.size(), 1u);
    const auto& table = k.run_records[0].two_by_two;
    ASSERT_TRUE(table);
    EXPECT_EQ(table->counts, (std::array<std::int32_t, 4>{10, 20, 30, 40}));
    EXPECT_EQ(table->total, 100);
    // R: chisq.test(matrix(c(10, 30, 20, 40), 2), correct = FALSE)$statistic
    EXPECT_NEAR(table->chi_square, 0.793650793650794, 1e-12);
    // R: fisher.test(matrix(c(10, 30, 20, 40), 2))$p.value
    EXPECT_NEAR(table->fisher_p, 0.504475769851628, 1e-9);
    EXPECT_TRUE(k.run_records[0].group_sizes.empty());
}

// One record per report, none for a count message or a failed run, and
// none left once the result text is emptied.
TEST(RunRecord, OneRecordForEachReportOfTheResultText) {
    WorkbenchScreen screen;
    auto& k = screen.kod();
    screen.add_selected("a", "1 2 3 4 5 6");
    screen.add_selected("b", "2 1 4 3 6");
    k.tum();  // the first test of pairs refuses the unequal sizes and ends it
    const std::string& text = k.sonuc.text();
    std::size_t reports = 0;
    for (std::size_t at = text.find("---------Results"); at != std::string::npos;
         at = text.find("---------Results", at + 1))
        ++reports;
    ASSERT_GT(reports, 0u);
    EXPECT_EQ(k.run_records.size(), reports);
    EXPECT_EQ(k.run_records.back().runner, "StudentTTest");

    k.sonucsil();
    EXPECT_TRUE(k.run_records.empty());
    k.Descriptivestatistics();  // two selected: the count message only
    EXPECT_TRUE(k.run_records.empty());
}

}  // namespace
