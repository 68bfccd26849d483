#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_list.h"
#include "platform/controls.h"
#include "platform/screen_context.h"
#include "platform/shared_text.h"

namespace workbench {

class kod;

// What a report offers under it, by the runner that made it: the checks of
// a parametric test's assumptions, and the comparison of pairs of groups
// after a significant several-group test. A runner not in these tables has
// no such offer; a test added later joins by a row.
struct AssumptionPlan {
    std::string_view runner;
    bool differences = false;  // normality of the paired differences, not of each set
    bool variances = false;    // equal variances across the sets
    std::string_view rank_test;   // the test to turn to when normality fails
    std::string_view welch_test;  // the test to turn to when the variances differ
};
struct PostHocPlan {
    std::string_view runner;
    std::string_view post_hoc;
};
const AssumptionPlan* assumption_plan(std::string_view runner);
const PostHocPlan* post_hoc_plan(std::string_view runner);

// The places of the phrases in the record "assumption_checks" (label k shows
// field k; see resources/text/README.md). Each phrase holds %1, %2, ... for
// the names and figures that fill it, as the other records do.
enum Phrase : std::size_t {
    kCheckControl = 1,
    kCompareControl,
    kNormalHolds,      // %1 set, %2 W, %3 p
    kNormalFails,      // %1 set, %2 W, %3 p, %4 the rank test
    kNormalNotRun,     // %1 set
    kVariancesEqual,   // %1 F, %2 p
    kVariancesDiffer,  // %1 F, %2 p, %3 the Welch test
    kVariancesNotRun,
    kDifferencesName,
    kCheckedAt,  // %1 the significance level
    // The captions of the normal quantile-quantile plots beside the report.
    kQuantilePlotCaption,
    kNormalQuantilesAxis,
    kSortedValuesAxis,
    kQuartileLine,
    kPhraseCount
};

// The phrase with each %k (k from 1 to 9) replaced by values[k - 1]; a place
// without a value stays as it is.
std::string fill_phrase(std::string_view phrase, const std::vector<std::string>& values);

// Under the workbench report: the offers that follow its last run, for the
// selection that run read. The layout links the workbench and fills
// `phrases` from the current language's record "assumption_checks".
class FollowUps {
  public:
    explicit FollowUps(platform::ScreenContext& context) : context_(context) {}

    kod* workbench = nullptr;
    platform::ControlList<platform::TextLabel> phrases;
    // "Check the assumptions": shown under a parametric test's report.
    platform::Panel check_offer{false};
    // "Which groups differ?": shown under a significant result of three or
    // more groups.
    platform::Panel compare_offer{false};
    // What the checks found, one sentence per check; the report above stays
    // as it is.
    platform::TextLabel findings;

    // Every frame: the offers follow the last run and the selection; a new
    // run, a cleared report or a changed selection takes the findings away.
    void frame_end();
    void check_assumptions();
    // Runs the matching comparison of pairs: its report joins the others.
    void compare_groups();

  private:
    // The run the offers stand under: which runner, the selection it read.
    struct Followed {
        std::size_t records = 0;
        std::string runner;
        std::vector<std::string> names;
        std::vector<platform::SharedText> values;
    };
    bool selection_unchanged() const;
    void follow_last_run();
    std::string phrase(Phrase which) const;
    std::string figure(double value) const;
    std::vector<std::string> normality_sentences(const AssumptionPlan& plan) const;
    std::string variance_sentence(const AssumptionPlan& plan) const;

    platform::ScreenContext& context_;
    Followed followed_;
};

}  // namespace workbench
