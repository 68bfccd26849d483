#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/screen_context.h"
#include "workbench/run_record.h"
#include "workbench/workbench_tests.h"

namespace workbench {

class kod;

// What a link between a guide page and the workbench hands the screen it
// opens, through the host's memory: the workbench opens with the page's test
// chosen, a page opened from the workbench knows where its back control goes.
struct GuideHandOver {
    std::string from;    // the screen that opened the link
    std::string to;      // the screen it opens
    std::string runner;  // the test to choose in the workbench; empty for a page
    // The workbench's report, for the calculators of the page it opens;
    // empty towards the workbench.
    std::string report;
    // The record of the report's last run, whose figures the calculators
    // read; none towards the workbench or before a run.
    std::optional<RunRecord> record;
};

// One hand-over at a time: a new link replaces one that was never taken.
void hand_over(platform::ScreenMemory* memory, GuideHandOver hand_over);
// The hand-over meant for `screen`, taken out; any other is dropped, so a
// link that was left unopened does not act on a later visit.
std::optional<GuideHandOver> take_hand_over(platform::ScreenMemory* memory,
                                            std::string_view screen);

// The workbench test whose guide page is `page`; null when the workbench
// does not run that page's test.
const WorkbenchTest* test_of_page(std::string_view page);

// The link between a guide page and the workbench, on both screens: on a page
// (`page` set by its layout) it opens the workbench with the page's test
// chosen and its panel shown; on the workbench (`workbench` linked) it opens
// the guide page of the chosen test. The layout's navigation then loads the
// screen in `target`, so that leaving a screen goes the one usual way.
class GuideLink {
  public:
    explicit GuideLink(platform::ScreenContext& context) : context_(context) {}

    std::string page;
    kod* workbench = nullptr;
    // On a page: shown when the workbench runs the page's test.
    platform::Panel workbench_link{false};
    // On the workbench: shown while the test whose panel shows has a page.
    platform::Panel page_link{false};
    // Where the back control returns: the screen whose link opened this one,
    // empty when a menu or the back key did.
    std::string back_screen;
    // On a page the workbench's link opened: the workbench's report as it
    // stood, whose figures the page's calculators read.
    std::string handed_report;
    // Beside it: the record of its last run.
    std::optional<RunRecord> handed_record;
    // On a page the workbench's link opened: the page opens at its
    // effect-size calculator, where it has one, rather than at the top.
    bool open_at_calculator = false;
    // The screen the last link operation handed over to; empty when it had
    // nothing to open.
    std::string target;

    // Takes the hand-over meant for this screen: the workbench chooses the
    // handed test and shows its panel.
    void setup();
    void open_workbench();
    void open_guide_page();
    // Every frame: the page link follows the test chosen in the workbench;
    // the first frame chooses the handed test.
    void frame_end();
    // On the workbench: the guide page of the test whose panel shows, or empty.
    std::string chosen_page() const;

  private:
    std::string this_screen() const;
    void choose(std::string_view runner);
    void follow_choice();

    platform::ScreenContext& context_;
    std::string pending_runner_;
};

}  // namespace workbench
