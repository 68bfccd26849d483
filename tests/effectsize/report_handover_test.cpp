/*
 * Checks how a workbench report travels to a guide page through a ScreenMemory. hand_over_report()
 * leaves the report for one named page, and take_report_inputs() gives that page its calculator
 * inputs and uses the handover up. The reports come from a real run of the t test on a workbench
 * screen, so the tests also depend on the printed form of its figures.
 */
#include "effectsize/report_handover.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_memory.h"
#include "support/workbench_fixture.h"

namespace {

using effectsize::InputTexts;
using testing_support::WorkbenchScreen;
using Handed = std::vector<std::optional<InputTexts>>;

// The report of a Student t test on two data sets, as the workbench prints it
// in `culture`.
std::string student_report(std::string_view culture) {
    // The order of the data sets matters: a before b gives the negative t and the sizes 6 and 7.
    // The text is returned by value, so it outlives the screen.
    WorkbenchScreen screen(culture, true);
    screen.add_selected("a", "1 2 3 4 5 7");
    screen.add_selected("b", "2 4 5 4 5 9 8");
    screen.kod().StudentTTest();
    return screen.kod().sonuc.text();
}

// The cultures are static because a reference is returned. A tag other than "de-DE" gets en-US.
const platform::NumberCulture& culture(std::string_view tag) {
    static const platform::NumberCulture en = *platform::NumberCulture::for_tag("en-US");
    static const platform::NumberCulture de = *platform::NumberCulture::for_tag("de-DE");
    return tag == "de-DE" ? de : en;
}

// R: t.test(a, b, var.equal = TRUE)$statistic = -1.25910225417676, n 6 and 7
TEST(ReportHandover, ThePageOfTheChosenTestTakesTheReportsInputsOnce) {
    for (std::string_view tag : {"en-US", "de-DE"}) {
        platform::ScreenMemory memory;
        effectsize::hand_over_report(memory, "2_par", student_report(tag), culture(tag));
        const std::string t = tag == "de-DE" ? "-1,2591" : "-1.2591";
        EXPECT_EQ(effectsize::take_report_inputs(memory, "2_par"),
                  (Handed{InputTexts{t, "6", "7", "0"}}))
            << tag;
        // An empty list means nothing was waiting for the page, unlike a list holding nullopt,
        // where a calculator exists but the report has no figures for it.
        EXPECT_EQ(effectsize::take_report_inputs(memory, "2_par"), Handed{}) << tag;
    }
}

TEST(ReportHandover, AnotherPageLeavesItForThePageItWasHandedTo) {
    platform::ScreenMemory memory;
    effectsize::hand_over_report(memory, "2_par", student_report("en-US"), culture("en-US"));
    EXPECT_EQ(effectsize::take_report_inputs(memory, "2b_par"), Handed{});
    EXPECT_EQ(effectsize::take_report_inputs(memory, "guide_index"), Handed{});
    // This take comes last because a successful one removes the handover.
    EXPECT_EQ(effectsize::take_report_inputs(memory, "2_par").size(), 1u);
}

// One entry per calculator of the page, in the page's order, even where the
// report holds nothing for it; a page without a calculator gets none.
TEST(ReportHandover, OneEntryPerCalculatorOfThePage) {
    const std::string report = student_report("en-US");
    const std::vector<std::pair<std::string_view, Handed>> cases = {
        {"3b_par", Handed{std::nullopt, std::nullopt}},
        // Student's t figures are no paired report.
        {"2b_par", Handed{std::nullopt}},
        {"il_bas_reg", Handed{}},
    };
    for (const auto& [page, handed] : cases) {
        // A fresh memory keeps one case's handover from reaching the next.
        platform::ScreenMemory memory;
        effectsize::hand_over_report(memory, page, report, culture("en-US"));
        EXPECT_EQ(effectsize::take_report_inputs(memory, page), handed) << page;
    }
}

TEST(ReportHandover, ALaterHandoverReplacesAnEarlierOne) {
    platform::ScreenMemory memory;
    effectsize::hand_over_report(memory, "2_par", student_report("en-US"), culture("en-US"));
    // Even an empty report replaces the figures, leaving one empty entry for the page's
    // calculator.
    effectsize::hand_over_report(memory, "2_par", "", culture("en-US"));
    EXPECT_EQ(effectsize::take_report_inputs(memory, "2_par"), Handed{std::nullopt});
    effectsize::hand_over_report(memory, "2_par", student_report("en-US"), culture("en-US"));
    // The memory holds one handover at a time, so handing over to 3_par also drops the one for
    // 2_par.
    effectsize::hand_over_report(memory, "3_par", student_report("en-US"), culture("en-US"));
    EXPECT_EQ(effectsize::take_report_inputs(memory, "2_par"), Handed{});
}

}  // namespace
