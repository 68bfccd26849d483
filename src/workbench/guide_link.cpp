/*
 * Links the workbench and the guide pages in both directions. The same GuideLink serves both kinds
 * of screen: with workbench set it stands on the workbench, without it on the guide page named by
 * page. The leaving screen puts a GuideHandOver into the screen memory and names its destination
 * in target; setup() on the arriving screen takes it. A handed test waits in pending_runner_ until
 * the first frame_end().
 */
#include "workbench/guide_link.h"

#include <any>
#include <utility>

#include "workbench/kod.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

constexpr std::string_view kHandOverKey = "guide_link";

// The last report came of that runner with a predictor marked categorical:
// the page on categorical predictors is the one it follows.
bool ran_with_category(const kod& workbench, std::string_view runner) {
    // The empty check comes first, as back() needs a record.
    if (workbench.run_records.empty() || workbench.last_run != runner) return false;
    const std::optional<RegressionRecord>& regression = workbench.run_records.back().regression;
    if (!regression) return false;
    for (bool categorical : regression->categorical)
        if (categorical) return true;
    return false;
}

}  // namespace

void hand_over(platform::ScreenMemory* memory, GuideHandOver hand_over) {
    if (memory) memory->keep(std::string(kHandOverKey), std::move(hand_over));
}

std::optional<GuideHandOver> take_hand_over(platform::ScreenMemory* memory,
                                            std::string_view screen) {
    if (!memory) return std::nullopt;
    std::any kept = memory->take(kHandOverKey);
    // The pointer form gives null when nothing, or a value of another type, was kept, where the
    // reference form would throw.
    auto* handed = std::any_cast<GuideHandOver>(&kept);
    if (!handed || handed->to != screen) return std::nullopt;
    return std::move(*handed);
}

const WorkbenchTest* test_of_page(std::string_view page) {
    // Without this, an empty page would match the first test that has no further guide page.
    if (page.empty()) return nullptr;
    for (const WorkbenchTest& test : workbench_tests()) {
        if (test.guide_page == page || test.further_guide_page == page) return &test;
    }
    return nullptr;
}

std::string GuideLink::this_screen() const {
    return workbench ? std::string(texts::kWorkbenchScreen) : page;
}

void GuideLink::setup() {
    workbench_link.set_shown(test_of_page(page) != nullptr);
    std::optional<GuideHandOver> handed = take_hand_over(context_.memory, this_screen());
    if (handed) {
        back_screen = handed->from;
        handed_report = std::move(handed->report);
        handed_record = std::move(handed->record);
        open_at_calculator = !workbench && handed->from == texts::kWorkbenchScreen;
        if (workbench) pending_runner_ = handed->runner;
    }
    follow_choice();
}

void GuideLink::choose(std::string_view runner) {
    const auto tests = workbench_tests();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        // A runner that is not in the test list leaves the present choice untouched.
        if (tests[i].runner != runner) continue;
        workbench->testler.select(i);
        workbench->test_sec();
        // The page's test is a choice as the user's is: the rows it takes
        // are selected when they are there.
        workbench->select_fitting_rows();
        return;
    }
}

// The handed test is chosen once every object of the screen is set up, so
// the workbench's own set-up (its test list, a kept choice) comes first.
void GuideLink::frame_end() {
    if (workbench && !pending_runner_.empty()) {
        choose(pending_runner_);
        // Cleared so that the handed test is chosen once; otherwise each frame would override what
        // the user picks afterwards.
        pending_runner_.clear();
    }
    follow_choice();
}

void GuideLink::follow_choice() {
    const bool shown = !chosen_page().empty();
    if (page_link.is_shown() != shown) page_link.set_shown(shown);
}

void GuideLink::open_workbench() {
    // Cleared first, so a page without a test leaves no earlier destination behind.
    target.clear();
    const WorkbenchTest* test = test_of_page(page);
    if (!test) return;
    target = std::string(texts::kWorkbenchScreen);
    hand_over(context_.memory, {page, target, std::string(test->runner), {}, std::nullopt});
}

void GuideLink::open_guide_page() {
    target = chosen_page();
    // This also covers a missing workbench, for which chosen_page() is empty, so the pointer can
    // be used below.
    if (target.empty()) return;
    std::optional<RunRecord> record;
    if (!workbench->run_records.empty()) record = workbench->run_records.back();
    hand_over(context_.memory, {std::string(texts::kWorkbenchScreen),
                                target,
                                {},
                                workbench->sonuc.text(),
                                std::move(record)});
}

std::string GuideLink::chosen_page() const {
    if (!workbench) return {};
    for (const WorkbenchTest& test : workbench_tests()) {
        // The shown panel tells which test is chosen; the first one in list order decides the
        // page.
        if (!workbench->test_panel_at(position_of(test)).is_shown()) continue;
        if (!test.further_guide_page.empty() && ran_with_category(*workbench, test.runner))
            return std::string(test.further_guide_page);
        return std::string(test.guide_page);
    }
    return {};
}

}  // namespace workbench
