#include "workbench/guide_link.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/workbench_tests.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::GuideLink;

// A guide page's link object as its screen opens.
std::unique_ptr<GuideLink> page_link(platform::ScreenContext& context, std::string page) {
    // page has to be set before setup, which takes no argument and goes by it to show
    // workbench_link and to take a hand-over meant for this page.
    auto link = std::make_unique<GuideLink>(context);
    link->page = std::move(page);
    link->setup();
    return link;
}

// The workbench screen's link object, set up after the workbench and its
// first frame ended.
struct WorkbenchLink {
    // The link keeps a pointer to the kod of screen, so screen must outlive it. The pointer is set
    // before setup because a waiting hand-over chooses a test on that kod.
    explicit WorkbenchLink(WorkbenchScreen& screen) : link(screen.platform().context()) {
        link.workbench = &screen.kod();
        link.setup();
        link.frame_end();
    }
    GuideLink link;
};

std::string shown_panel_runner(workbench::kod& kod) {
    for (const workbench::WorkbenchTest& test : workbench::workbench_tests()) {
        if (kod.test_panel(test.panel)->is_shown()) return std::string(test.runner);
    }
    return {};
}

// The pages whose test the workbench runs, and what a tap on each page's
// link chooses; every other page has no link.
TEST(GuideLink, EachPageOfAWorkbenchTestOpensItWithThatTestChosen) {
    const std::pair<const char*, const char*> pages[] = {
        {"1_nonpar", "SignTest"},          {"2_par", "StudentTTest"},
        {"2_nonpar", "MannWhitneyTest"},   {"2_kat", "Ki_kare"},
        {"2b_par", "PairedStudentTTest"},  {"2b_nonpar", "WilcoxonSignedRankTest"},
        {"3_par", "OneWayAnovaTest"},      {"3_nonpar", "KruskalWallisTest"},
        {"il_par", "PearsonRTest"},        {"il_nonpar", "SpearmanRhoTest"},
        {"il_bas_reg", "LinearRegression"},
        {"1_kat", "ChiSquareGoodnessOfFitTest"}, {"2b_kat", "McNemarTest"},
        {"3_kat", "ChiSquareIndependenceTest"},  {"3b_kar", "CochranQTest"},
        {"3b_par", "RepeatedMeasuresAnovaTest"}, {"3b_nonpar", "FriedmanTest"},
        {"il_mul_reg", "MultipleLinearRegression"}, {"il_loj", "LogisticRegression"},
        {"il_loj 1", "LogisticRegression"}};
    for (const auto& [page, runner] : pages) {
        SCOPED_TRACE(page);
        WorkbenchScreen screen;
        auto on_page = page_link(screen.platform().context(), page);
        EXPECT_TRUE(on_page->workbench_link.is_shown());
        on_page->open_workbench();
        EXPECT_EQ(on_page->target, "workbench");

        WorkbenchLink on_workbench(screen);
        EXPECT_EQ(shown_panel_runner(screen.kod()), runner);
        EXPECT_EQ(screen.kod().testler.selected_text(), workbench::find_test(runner)->list_name);
        EXPECT_EQ(on_workbench.link.back_screen, page);
        EXPECT_TRUE(on_workbench.link.page_link.is_shown());
    }
    // Every page a test links to is among them (a page may link several
    // tests, of which it opens the first).
    std::set<std::string_view> linked;
    for (const workbench::WorkbenchTest& test : workbench::workbench_tests())
        for (std::string_view page : {test.guide_page, test.further_guide_page})
            if (!page.empty()) linked.insert(page);
    EXPECT_EQ(linked.size(), std::size(pages));
}

// Rows typed before the page was opened are selected for its test when they
// are as many as it takes.
TEST(GuideLink, ThePagesTestSelectsTheRowsItTakes) {
    WorkbenchScreen screen;
    screen.kod().deg_parent.at(0).fields.veri.set_text("1 2 3");
    screen.add_row("b", "4 5 6");
    page_link(screen.platform().context(), "2_par")->open_workbench();
    WorkbenchLink on_workbench(screen);
    EXPECT_EQ(screen.kod().ad, (std::vector<std::string>{"group_1", "b"}));
    EXPECT_TRUE(screen.kod().deg_parent.at(1).toggle.onay);
}

TEST(GuideLink, APageWithoutAWorkbenchTestHandsNothingOver) {
    WorkbenchScreen screen;
    auto on_page = page_link(screen.platform().context(), "1_par");
    EXPECT_FALSE(on_page->workbench_link.is_shown());
    // Called directly although the link is hidden: the method itself must name no target and leave
    // no hand-over for the workbench set up next.
    on_page->open_workbench();
    EXPECT_EQ(on_page->target, "");
    WorkbenchLink on_workbench(screen);
    EXPECT_EQ(shown_panel_runner(screen.kod()), "");
    EXPECT_EQ(on_workbench.link.back_screen, "");
}

TEST(GuideLink, TheWorkbenchOpensThePageOfTheChosenTestOnly) {
    WorkbenchScreen screen;
    WorkbenchLink on_workbench(screen);
    on_workbench.link.open_guide_page();
    EXPECT_EQ(on_workbench.link.target, "") << "no test chosen";
    EXPECT_FALSE(on_workbench.link.page_link.is_shown());

    screen.kod().testler.select(0);  // descriptive statistics: no page
    screen.kod().test_sec();
    // page_link follows the chosen test at the end of a frame, so a choice needs test_sec and then
    // frame_end before the link is looked at.
    on_workbench.link.frame_end();
    EXPECT_FALSE(on_workbench.link.page_link.is_shown());

    const auto tests = workbench::workbench_tests();
    // The table position is used as the list position, so this holds only while the list offers
    // the tests in table order.
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (tests[i].runner == "SpearmanRhoTest") screen.kod().testler.select(i);
    }
    screen.kod().test_sec();
    on_workbench.link.frame_end();
    EXPECT_TRUE(on_workbench.link.page_link.is_shown());
    on_workbench.link.open_guide_page();
    EXPECT_EQ(on_workbench.link.target, "il_nonpar");

    auto on_page = page_link(screen.platform().context(), "il_nonpar");
    EXPECT_EQ(on_page->back_screen, "workbench");
}

// The report and the record of its last run go with the link to the page, as
// they stood when the user tapped, for the page's calculators, and the page
// opens at them; the page's link to the workbench takes neither along, and a
// page opened another way has none and opens at its top.
// The logistic panel leads to the page on categorical predictors once its
// report came of a predictor marked categorical, else to the plain page.
TEST(GuideLink, TheLogisticPanelOpensThePageItsLastReportFollows) {
    WorkbenchScreen screen;
    WorkbenchLink on_workbench(screen);
    const auto tests = workbench::workbench_tests();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (tests[i].runner == "LogisticRegression") screen.kod().testler.select(i);
    }
    screen.kod().test_sec();
    on_workbench.link.open_guide_page();
    EXPECT_EQ(on_workbench.link.target, "il_loj");

    screen.add_selected("passed", "0 1 1 0 0 1 0 1 1 0 1 1");
    screen.add_selected("school", "1 1 1 2 2 2 1 1 1 2 2 2").toggle.categorical.set_on(true);
    ASSERT_EQ(workbench::find_test("LogisticRegression")->run(screen.kod()),
              workbench::RunStatus::Completed);
    on_workbench.link.open_guide_page();
    EXPECT_EQ(on_workbench.link.target, "il_loj 1");
}

TEST(GuideLink, TheReportAndItsRecordGoWithTheLinkToThePage) {
    WorkbenchScreen screen("en-US", true);
    screen.add_selected("a", "1 2 3 4 5 7");
    screen.add_selected("b", "2 4 5 4 5 9 8");
    const auto tests = workbench::workbench_tests();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (tests[i].runner == "StudentTTest") screen.kod().testler.select(i);
    }
    screen.kod().test_sec();
    screen.kod().StudentTTest();
    const std::string report = screen.kod().sonuc.text();
    ASSERT_NE(report.find("---------StudentTTest---------"), std::string::npos);

    WorkbenchLink on_workbench(screen);
    on_workbench.link.open_guide_page();
    screen.kod().sonucsil();  // what happens later on the workbench stays there
    auto on_page = page_link(screen.platform().context(), "2_par");
    EXPECT_EQ(on_page->handed_report, report);
    ASSERT_TRUE(on_page->handed_record);
    EXPECT_EQ(on_page->handed_record->runner, "StudentTTest");
    EXPECT_EQ(on_page->handed_record->group_sizes, (std::vector<std::size_t>{6, 7}));
    // The page opens at its calculator, which the record fills.
    EXPECT_TRUE(on_page->open_at_calculator);

    on_page->open_workbench();
    WorkbenchLink back(screen);
    EXPECT_EQ(back.link.handed_report, "");
    EXPECT_FALSE(back.link.handed_record);
    EXPECT_FALSE(back.link.open_at_calculator);
    const auto from_a_menu = page_link(screen.platform().context(), "2_par");
    EXPECT_EQ(from_a_menu->handed_report, "");
    EXPECT_FALSE(from_a_menu->handed_record);
    EXPECT_FALSE(from_a_menu->open_at_calculator);
}

// A link left unopened, or meant for another screen, does not act later.
TEST(GuideLink, AHandOverIsTakenOnceAndOnlyByItsScreen) {
    WorkbenchScreen screen;
    // The link object is gone at the end of this statement, but its hand-over stays in the
    // platform's memory. Setting up 3_par then discards it, although it was meant for the
    // workbench.
    page_link(screen.platform().context(), "2_par")->open_workbench();
    EXPECT_EQ(page_link(screen.platform().context(), "3_par")->back_screen, "");
    WorkbenchLink first(screen);
    EXPECT_EQ(first.link.back_screen, "") << "the index opened between: the hand-over is gone";

    page_link(screen.platform().context(), "2_par")->open_workbench();
    WorkbenchLink second(screen);
    EXPECT_EQ(second.link.back_screen, "2_par");
    WorkbenchLink third(screen);
    EXPECT_EQ(third.link.back_screen, "");
}

// A host without memory (a one-shot command) hands nothing over and nothing
// breaks.
TEST(GuideLink, WithoutMemoryTheLinkOnlyNamesItsTarget) {
    platform::MemoryPlatform services;
    platform::ScreenContext context = services.context_with({.without_memory = true});
    auto on_page = page_link(context, "2_par");
    on_page->open_workbench();
    EXPECT_EQ(on_page->target, "workbench");
    EXPECT_FALSE(workbench::take_hand_over(context.memory, "workbench"));
}

}  // namespace
