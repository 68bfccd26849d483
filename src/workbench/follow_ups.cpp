/*
 * Decides which further tests a report leads to, and runs them on request. frame_end() compares
 * the workbench's run count and selection with the copy in followed_, takes a new copy when the
 * count changes, and shows or hides the two offers to match. check_assumptions() and
 * compare_groups() call frame_end() first and go on only if their offer is still shown. The two
 * tables are searched by runner name, and the sentences come from phrases that fill_phrase()
 * completes.
 */
#include "workbench/follow_ups.h"

#include <array>
#include <cmath>

#include "platform/number_culture.h"
#include "platform/stats/levene.h"
#include "platform/stats/shapiro_wilk.h"
#include "workbench/check_runners.h"
#include "workbench/kod.h"
#include "workbench/number_list.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// The tests a report offers checks under, and what each turns to when a
// check fails. Repeated measures join here when the workbench runs them.
constexpr std::array kAssumptionPlans = {
    AssumptionPlan{"StudentTTest", false, true, "MannWhitneyTest", "WelchTTest"},
    AssumptionPlan{"PairedStudentTTest", true, false, "WilcoxonSignedRankTest", {}},
    AssumptionPlan{"OneWayAnovaTest", false, true, "KruskalWallisTest", "WelchAnovaTest"},
    AssumptionPlan{"ZTest", false, false, "SignTest", {}},
    AssumptionPlan{"PearsonRTest", false, false, "SpearmanRhoTest", {}},
    // Welch's tests drop equal variances, not normality.
    AssumptionPlan{"WelchTTest", false, false, "MannWhitneyTest", {}},
    AssumptionPlan{"WelchAnovaTest", false, false, "KruskalWallisTest", {}},
    AssumptionPlan{"RepeatedMeasuresAnovaTest", false, false, "FriedmanTest", {}},
};

// The comparison of pairs after each several-group test.
constexpr std::array kPostHocPlans = {
    PostHocPlan{"OneWayAnovaTest", "TukeyHsdTest"},
    PostHocPlan{"KruskalWallisTest", "PairwiseWilcoxonTest"},
    PostHocPlan{"FriedmanTest", "PairwiseSignedRankTest"},
    PostHocPlan{"RepeatedMeasuresAnovaTest", "PairwisePairedTTest"},
};

// The name of a test as the test list shows it; the runner's name for a
// test the workbench does not run.
std::string list_name_of(std::string_view runner) {
    const WorkbenchTest* test = find_test(runner);
    return std::string(test ? test->list_name : runner);
}

}  // namespace

const AssumptionPlan* assumption_plan(std::string_view runner) {
    for (const AssumptionPlan& plan : kAssumptionPlans)
        if (plan.runner == runner) return &plan;
    return nullptr;
}

const PostHocPlan* post_hoc_plan(std::string_view runner) {
    for (const PostHocPlan& plan : kPostHocPlans)
        if (plan.runner == runner) return &plan;
    return nullptr;
}

std::string fill_phrase(std::string_view phrase, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        // A place is one digit only, so "%12" is %1 followed by a plain 2, and "%0" is copied as
        // it stands. Inserted values are not scanned again, so a set named "%2" stays "%2".
        const bool place = phrase[i] == '%' && i + 1 < phrase.size() && phrase[i + 1] >= '1' &&
                           phrase[i + 1] <= '9';
        const auto index = place ? static_cast<std::size_t>(phrase[i + 1] - '1') : 0;
        if (place && index < values.size()) {
            text += values[index];
            ++i;
        } else {
            text += phrase[i];
        }
    }
    return text;
}

std::string FollowUps::phrase(Phrase which) const {
    // A phrase list that is still shorter than the enum gives empty text instead of an access past
    // its end.
    return which < phrases.size() ? phrases.at(which).text() : std::string();
}

std::string FollowUps::figure(double value) const {
    // Rounding is for display only; the verdicts compare the unrounded p with the chosen level.
    return context_.culture.format_general(platform::round_to_four_places(value));
}

bool FollowUps::selection_unchanged() const {
    // The size check has to come first, because the loop indexes veriler by the followed count.
    if (workbench->ad != followed_.names || workbench->veriler.size() != followed_.values.size())
        return false;
    for (std::size_t i = 0; i < followed_.values.size(); ++i)
        if (!workbench->veriler[i].same_buffer(followed_.values[i])) return false;
    return true;
}

void FollowUps::follow_last_run() {
    followed_.records = workbench->run_records.size();
    // An empty runner stands for a cleared report; frame_end() then finds that nothing fits and
    // hides both offers.
    followed_.runner = workbench->run_records.empty() ? std::string()
                                                      : workbench->run_records.back().runner;
    followed_.names = workbench->ad;
    followed_.values = workbench->veriler;
    if (!findings.text().empty()) findings.set_text({});
}

void FollowUps::frame_end() {
    if (!workbench) return;
    // The copy must be renewed before the selection is compared, or a new run would be judged
    // against the selection of the run before it.
    if (workbench->run_records.size() != followed_.records) follow_last_run();
    const bool fits = !followed_.runner.empty() && selection_unchanged();
    if (!fits && !findings.text().empty()) findings.set_text({});

    bool can_check = fits && assumption_plan(followed_.runner) != nullptr;
    bool can_compare = false;
    if (fits && post_hoc_plan(followed_.runner) && !workbench->run_records.empty()) {
        const RunRecord& record = workbench->run_records.back();
        // The level is read anew each frame, so changing it can show or hide this offer without a
        // new run. A p equal to the level counts as significant: 0.05 at 0.05 makes the offer.
        can_compare = record.outcome && record.group_sizes.size() >= 3 &&
                      record.outcome->p <= chosen_alpha(*workbench) &&
                      find_test(post_hoc_plan(followed_.runner)->post_hoc) != nullptr;
    }
    // Set only on a change, since this runs every frame.
    if (check_offer.is_shown() != can_check) check_offer.set_shown(can_check);
    if (compare_offer.is_shown() != can_compare) compare_offer.set_shown(can_compare);
}

std::vector<std::string> FollowUps::normality_sentences(const AssumptionPlan& plan) const {
    std::vector<std::vector<double>> samples;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < followed_.values.size(); ++i)
        samples.push_back(read_number_list(followed_.values[i].view()));
    // Differences need exactly two sets of equal length: {5, 7} and {4, 9} become the one sample
    // {1, -2}. Otherwise each set is tested on its own under its own name.
    if (plan.differences && samples.size() == 2 && samples[0].size() == samples[1].size()) {
        std::vector<double> differences;
        for (std::size_t k = 0; k < samples[0].size(); ++k)
            differences.push_back(samples[0][k] - samples[1][k]);
        samples = {std::move(differences)};
        names = {phrase(kDifferencesName)};
    } else {
        names = followed_.names;
    }
    std::vector<std::string> sentences;
    // Both bounds are checked because the names and the values are copied from separate lists of
    // the workbench, which may differ in length.
    for (std::size_t i = 0; i < samples.size() && i < names.size(); ++i) {
        const stats::ShapiroWilkResult result = stats::shapiro_wilk(samples[i]);
        if (!result.outcome) {
            sentences.push_back(fill_phrase(phrase(kNormalNotRun), {names[i]}));
            continue;
        }
        const double p = result.outcome->p;
        // Normality holds only for p above the level; a p equal to it counts as a failure, so 0.05
        // at 0.05 turns to the rank test.
        const bool holds = p > chosen_alpha(*workbench);
        // All four values go to either phrase; kNormalHolds has no %4, and fill_phrase() ignores a
        // value without a place.
        sentences.push_back(fill_phrase(phrase(holds ? kNormalHolds : kNormalFails),
                                        {names[i], figure(result.outcome->statistic), figure(p),
                                         list_name_of(plan.rank_test)}));
    }
    return sentences;
}

std::string FollowUps::variance_sentence(const AssumptionPlan& plan) const {
    std::vector<std::vector<double>> groups;
    for (const platform::SharedText& values : followed_.values)
        groups.push_back(read_number_list(values.view()));
    // Every followed set is one group here, and deviations are taken from the group means rather
    // than the medians. No result gives the phrase that the check was not run.
    const auto result = stats::levene_test(groups, stats::LeveneCentre::Mean);
    if (!result) return phrase(kVariancesNotRun);
    const double p = result->f_test.p;
    const bool equal = p > chosen_alpha(*workbench);
    return fill_phrase(phrase(equal ? kVariancesEqual : kVariancesDiffer),
                       {figure(result->f_test.statistic), figure(p),
                        list_name_of(plan.welch_test)});
}

void FollowUps::check_assumptions() {
    // Brings the offer up to date before its visibility is used as the condition, in case the
    // selection or the runs changed since the last frame.
    frame_end();
    const AssumptionPlan* plan = assumption_plan(followed_.runner);
    if (!check_offer.is_shown() || !plan) return;
    std::string text = fill_phrase(phrase(kCheckedAt), {std::string(workbench->alfa.selected_text())});
    for (const std::string& sentence : normality_sentences(*plan)) {
        text += texts::kLineBreak;
        text += sentence;
    }
    if (plan->variances) {
        text += texts::kLineBreak;
        text += variance_sentence(*plan);
    }
    findings.set_text(std::move(text));
}

void FollowUps::compare_groups() {
    // After this the shown offer guarantees that the current selection is still the one the
    // followed run read, so the comparison of pairs works on the same data. Once its run adds a
    // record, the next frame_end() follows that runner, which has no row in kPostHocPlans, and the
    // offer goes away.
    frame_end();
    const PostHocPlan* plan = post_hoc_plan(followed_.runner);
    if (!compare_offer.is_shown() || !plan) return;
    const WorkbenchTest* test = find_test(plan->post_hoc);
    if (test) test->run(*workbench);
}

}  // namespace workbench
