/*
 * Checks the two offers shown under a workbench report: a check of a parametric test's
 * assumptions, and a comparison of pairs after a significant result of three or more groups. Most
 * tests build an Offers, select data sets, run a test by its runner name and then read the offers,
 * the findings and the report. The offers follow the workbench at frame_end, so a test that
 * changes the workbench directly has to end a frame before it looks. Phrases and guide steps are
 * read from the shipped text tables, so a wording changed there can fail these tests without any
 * change to code.
 */
#include "workbench/follow_ups.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "guide/text_table.h"
#include "platform/disk_resources.h"
#include "support/workbench_fixture.h"
#include "workbench/runners.h"
#include "workbench/workbench_tests.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::FollowUps;

// The fields of the record "assumption_checks" of a shipped table.
std::vector<std::string> shipped_phrases(int language) {
    // Static, so the resources are opened once and serve every later call, whatever the language.
    static const platform::DiskResources resources(HYPOTEST_RESOURCE_DIR);
    const std::string table =
        resources.read("text/" + std::to_string(language) + ".txt").value_or("");
    // A table that can't be read counts as empty text, so this loop finds nothing and the caller
    // gets an empty list instead of an error here.
    for (std::string_view record : guide::table_records(table)) {
        const std::vector<std::string_view> fields = guide::record_fields(record);
        if (guide::shown_field(fields.front()) != "assumption_checks") continue;
        std::vector<std::string> shown;
        // The record's name is kept as entry 0, so an index into the result is the field number
        // that constants such as kCheckControl stand for.
        for (std::string_view field : fields) shown.emplace_back(guide::shown_field(field));
        return shown;
    }
    return {};
}

// The workbench with its offers under the report, in English.
struct Offers {
    // Has to be declared before follow_ups, whose initialiser takes its context from screen;
    // members are built in the order of declaration.
    WorkbenchScreen screen;
    FollowUps follow_ups{screen.platform().context()};
    explicit Offers(int language = 7) {
        follow_ups.workbench = &screen.kod();
        const std::vector<std::string> phrases = shipped_phrases(language);
        // Sized from the record before any text is set, so that entry k of the widgets holds field
        // k of the table.
        follow_ups.phrases.resize(phrases.size());
        for (std::size_t k = 0; k < phrases.size(); ++k) follow_ups.phrases.at(k).set_text(phrases[k]);
        follow_ups.frame_end();
    }
    // The runner must be a name find_runner knows, as the result is used at once. The frame ended
    // afterwards lets the offers take in the new report.
    void run(const char* runner) {
        workbench::find_runner(runner)->run(screen.kod());
        follow_ups.frame_end();
    }
};

TEST(FollowUps, EveryLanguageHoldsEveryPhraseWithItsPlaces) {
    // How many figures or names each phrase takes.
    const std::size_t places[] = {0, 0, 0, 3, 4, 1, 2, 3, 0, 0, 1, 0, 0, 0, 0};
    for (int language = 0; language <= 7; ++language) {
        SCOPED_TRACE(language);
        const std::vector<std::string> phrases = shipped_phrases(language);
        // An assertion, not an expectation, because phrases.size() bounds the loop that indexes
        // places. A new phrase needs its own entry in places as well.
        ASSERT_EQ(phrases.size(), std::size_t{workbench::kPhraseCount});
        // Starts at 1 because field 0 is the record's name, not a phrase.
        for (std::size_t k = 1; k < phrases.size(); ++k) {
            EXPECT_FALSE(phrases[k].empty()) << k;
            for (std::size_t place = 1; place <= 4; ++place) {
                const bool held = phrases[k].find("%" + std::to_string(place)) != std::string::npos;
                // Tests both ways: phrase 3 takes three values, so %1, %2 and %3 must occur and %4
                // must not. A translation that drops a figure fails, and so does one that asks for
                // a value too many.
                EXPECT_EQ(held, place <= places[k]) << "phrase " << k << " place " << place;
            }
        }
    }
}

// A page's steps in this app: field 9 of its record in a shipped table.
std::string shipped_steps(int language, std::string_view page) {
    static const platform::DiskResources resources(HYPOTEST_RESOURCE_DIR);
    const std::string table =
        resources.read("text/" + std::to_string(language) + ".txt").value_or("");
    for (std::string_view record : guide::table_records(table)) {
        const std::vector<std::string_view> fields = guide::record_fields(record);
        // Records with fewer than ten fields are passed over, which keeps fields[9] in range. The
        // text is returned as stored, without shown_field, and as a copy that outlives the local
        // table.
        if (fields.size() > 9 && guide::shown_field(fields.front()) == page)
            return std::string(fields[9]);
    }
    // With no such page the steps are empty, so the searches for names and captions in them fail
    // and point to the page through the trace.
    return {};
}

// The pages that advise a check, a Welch test or a comparison of pairs name
// it by its entry in the test list, and the offers by their captions, in
// every language.
TEST(FollowUps, TheGuidePagesNameTheAnalysesTheyAdviseAsTheWorkbenchShowsThem) {
    const struct {
        std::string_view page;
        std::vector<std::string_view> runners;
        std::vector<std::size_t> captions;  // fields of "assumption_checks"
    } pages[] = {
        {"1_par", {"ShapiroWilkTest"}, {}},
        {"2_par", {"WelchTTest", "ShapiroWilkTest", "LeveneTest"}, {workbench::kCheckControl}},
        {"2b_par", {"WilcoxonSignedRankTest"}, {workbench::kCheckControl}},
        {"3_par", {"WelchAnovaTest", "TukeyHsdTest"}, {workbench::kCheckControl, workbench::kCompareControl}},
        {"3_nonpar", {"PairwiseWilcoxonTest"}, {workbench::kCompareControl}},
    };
    for (int language = 0; language <= 7; ++language) {
        const std::vector<std::string> phrases = shipped_phrases(language);
        for (const auto& page : pages) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << page.page);
            const std::string steps = shipped_steps(language, page.page);
            for (std::string_view runner : page.runners) {
                // Runners are looked up by name because the guide has to use the list entry. That
                // entry is the same text for all eight languages, while the captions below come
                // from each language's own phrases.
                const workbench::WorkbenchTest* test = workbench::find_test(runner);
                ASSERT_NE(test, nullptr) << runner;
                EXPECT_NE(steps.find(test->list_name), std::string::npos) << test->list_name;
            }
            for (std::size_t caption : page.captions) {
                // Stops before phrases[caption] is read out of range, as it would be if the
                // language's record were absent or short.
                ASSERT_LT(caption, phrases.size());
                EXPECT_NE(steps.find(phrases[caption]), std::string::npos) << phrases[caption];
            }
        }
    }
}

TEST(FollowUps, FillPhrasePutsEachValueInItsPlace) {
    // The number picks the value, not the position in the text: %2 comes first yet takes the
    // second value, and %1 is filled both times it occurs.
    EXPECT_EQ(workbench::fill_phrase("%2 before %1, %1 again", {"one", "two"}),
              "two before one, one again");
    // A place without a value, a lone per cent sign and %0 stay as they are.
    EXPECT_EQ(workbench::fill_phrase("%3 at 5% and %0", {"x"}), "%3 at 5% and %0");
    EXPECT_EQ(workbench::fill_phrase("", {"x"}), "");
}

// One run and the exact text its check must give, line breaks included, so a change of wording or
// number format shows up here.
struct CheckCase {
    const char* runner;
    std::vector<std::pair<const char*, const char*>> sets;
    std::string findings;
};

// The figures: R 4.2.2, shapiro.test(x) and car::leveneTest(y ~ g, center = mean),
// rounded to four places.
TEST(FollowUps, TheCheckSaysWhatEachAssumptionCheckFoundAndLeavesTheReport) {
    // The cases reach both answers of each check. With p = 0.6107 against 0.05 normality is kept,
    // with p = 0.0023 it is not and the rank test is named. Levene's line appears for Student's t
    // and the ANOVA, but not for the paired test, Pearson's r or Welch's t. Trailing zeros are
    // dropped, so 0.5380 reads 0.538.
    const std::vector<CheckCase> cases = {
        // shapiro.test(c(2.1, 3.4, 1.9, 5.6, 4.4)); shapiro.test(c(1, 2, 2, 3, 3, 3, 10));
        // leveneTest(c(a, b) ~ factor(rep(1:2, c(5, 7))), center = mean)
        {"StudentTTest",
         {{"a", "2.1 3.4 1.9 5.6 4.4"}, {"b", "1 2 2 3 3 3 10"}},
         "The assumptions, checked at a=0,05 (the report above is unchanged):\n"
         "a: the Shapiro–Wilk test finds no departure from normality (W = 0.9321, p = 0.6107), "
         "so normality can be assumed.\n"
         "b: the Shapiro–Wilk test finds a departure from normality (W = 0.6819, p = 0.0023); "
         "the rank test, Mann Whitney Test, does not assume normality.\n"
         "Levene's test finds no difference between the variances (F = 0.4066, p = 0.538), so "
         "equal variances can be assumed."},
        // The differences c(1, 2, 3, 4, 5) - c(2, 2, 5, 3, 8): shapiro.test(c(-1, 0, -2, 1, -3))
        {"PairedStudentTTest",
         {{"a", "1 2 3 4 5"}, {"b", "2 2 5 3 8"}},
         "The assumptions, checked at a=0,05 (the report above is unchanged):\n"
         "The differences: the Shapiro–Wilk test finds no departure from normality (W = 0.9868, "
         "p = 0.9672), so normality can be assumed."},
        // shapiro.test(c(1, 2, 3, 4, 5)); shapiro.test(c(1, 1, 1, 2, 9))
        {"PearsonRTest",
         {{"x", "1 2 3 4 5"}, {"y", "1 1 1 2 9"}},
         "The assumptions, checked at a=0,05 (the report above is unchanged):\n"
         "x: the Shapiro–Wilk test finds no departure from normality (W = 0.9868, p = 0.9672), "
         "so normality can be assumed.\n"
         "y: the Shapiro–Wilk test finds a departure from normality (W = 0.6331, p = 0.0017); "
         "the rank test, Spearman Rho Test, does not assume normality."},
        // Welch's t: normality only, for it does without equal variances.
        // shapiro.test(c(1, 2, 3, 4, 5)); shapiro.test(c(2, 2, 5, 3, 8))
        {"WelchTTest",
         {{"a", "1 2 3 4 5"}, {"b", "2 2 5 3 8"}},
         "The assumptions, checked at a=0,05 (the report above is unchanged):\n"
         "a: the Shapiro–Wilk test finds no departure from normality (W = 0.9868, p = 0.9672), "
         "so normality can be assumed.\n"
         "b: the Shapiro–Wilk test finds no departure from normality (W = 0.8539, p = 0.2073), "
         "so normality can be assumed."},
        // Three groups of very unequal spread
        {"OneWayAnovaTest",
         {{"a", "10 11 12 13 14"}, {"b", "1 9 20 31 40 52"}, {"c", "20 20.5 21 21.5 22"}},
         "The assumptions, checked at a=0,05 (the report above is unchanged):\n"
         "a: the Shapiro–Wilk test finds no departure from normality (W = 0.9868, p = 0.9672), "
         "so normality can be assumed.\n"
         "b: the Shapiro–Wilk test finds no departure from normality (W = 0.9771, p = 0.9362), "
         "so normality can be assumed.\n"
         "c: the Shapiro–Wilk test finds no departure from normality (W = 0.9868, p = 0.9672), "
         "so normality can be assumed.\n"
         "Levene's test finds that the variances differ (F = 12.7647, p = 0.0009); Welch Anova "
         "Test does not assume equal variances."},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.runner);
        // A new screen for each case, so no report, record or selection carries over from the one
        // before.
        Offers offers;
        for (const auto& [name, values] : c.sets) offers.screen.add_selected(name, values);
        // Still hidden from the frame ended in the constructor, when no test had run.
        EXPECT_FALSE(offers.follow_ups.check_offer.is_shown());
        offers.run(c.runner);
        ASSERT_TRUE(offers.follow_ups.check_offer.is_shown());
        // Taken after the run and before the check, so the comparisons below show that the check
        // itself adds neither text to the report nor a run record.
        const std::string report = offers.screen.kod().sonuc.text();
        const std::size_t records = offers.screen.kod().run_records.size();
        offers.follow_ups.check_assumptions();
        EXPECT_EQ(offers.follow_ups.findings.text(), c.findings);
        EXPECT_EQ(offers.screen.kod().sonuc.text(), report);
        EXPECT_EQ(offers.screen.kod().run_records.size(), records);
        // Ending another frame must not wipe the findings while report and selection are the same;
        // a changed selection does wipe them, as a later test shows.
        offers.follow_ups.frame_end();
        EXPECT_EQ(offers.follow_ups.findings.text(), c.findings) << "kept while nothing changes";
    }
}

// Language 0 is German. The data are those of the paired case above, so W and p must be the same
// figures, with the decimal point kept, and only the phrases differ.
TEST(FollowUps, TheCheckSpeaksTheCurrentLanguage) {
    Offers offers(0);
    offers.screen.add_selected("a", "1 2 3 4 5");
    offers.screen.add_selected("b", "2 2 5 3 8");
    offers.run("PairedStudentTTest");
    offers.follow_ups.check_assumptions();
    EXPECT_EQ(offers.follow_ups.findings.text(),
              "Die Voraussetzungen, geprüft bei a=0,05 (der Bericht oben bleibt unverändert):\n"
              "Die Differenzen: Der Shapiro-Wilk-Test findet keine Abweichung von der "
              "Normalverteilung (W = 0.9868, p = 0.9672); Normalverteilung kann angenommen "
              "werden.");
}

TEST(FollowUps, TheCheckIsOfferedOnlyUnderAParametricTestOfTheSelectionAsItStands) {
    Offers offers;
    offers.screen.add_selected("a", "1 2 3 4 5");
    offers.screen.add_selected("b", "2 4 6 8 11");
    offers.run("MannWhitneyTest");
    EXPECT_FALSE(offers.follow_ups.check_offer.is_shown());
    // Called although nothing is offered: after a rank test it has to leave the findings empty.
    offers.follow_ups.check_assumptions();
    EXPECT_EQ(offers.follow_ups.findings.text(), "");

    offers.run("StudentTTest");
    EXPECT_TRUE(offers.follow_ups.check_offer.is_shown());
    offers.follow_ups.check_assumptions();
    EXPECT_NE(offers.follow_ups.findings.text(), "");
    // Another selection: the findings were of the data the run read.
    offers.screen.add_selected("c", "3 4 5");
    // The third set was selected without a new run, so the report no longer matches the selection.
    // Both the offer and the old findings must go at the end of this frame.
    offers.follow_ups.frame_end();
    EXPECT_FALSE(offers.follow_ups.check_offer.is_shown());
    EXPECT_EQ(offers.follow_ups.findings.text(), "");
    // A cleared report takes the offer away.
    offers.screen.kod().deg_parent.at(2).toggle.degis();
    // One of the three sets was just switched off, which brings the selection back to the two this
    // test compares.
    offers.run("StudentTTest");
    EXPECT_TRUE(offers.follow_ups.check_offer.is_shown());
    // Only the report is cleared here and the selection stays, so it is the missing report that
    // takes the offer away.
    offers.screen.kod().sonucsil();
    offers.follow_ups.frame_end();
    EXPECT_FALSE(offers.follow_ups.check_offer.is_shown());
}

// Where offered is false, post_hoc is null; the loop moves on to the next case before it would
// read it.
struct CompareCase {
    const char* runner;
    std::vector<std::pair<const char*, const char*>> sets;
    bool offered;
    const char* post_hoc;  // the title of the report it appends
};

TEST(FollowUps, ASignificantResultOfThreeOrMoreGroupsOffersItsComparisonOfPairs) {
    // Clearly different groups: the means are 2, 5 and 8 and the variance within each is 1, so the
    // ANOVA has F = 27 / 1 = 27 on 2 and 6 degrees of freedom. The rank sums 6, 15 and 24 give a
    // Kruskal-Wallis H of 7.2.
    const std::vector<std::pair<const char*, const char*>> apart = {
        {"a", "1 2 3"}, {"b", "4 5 6"}, {"c", "7 8 9"}};
    // Interleaved groups with means 5, 5.33 and 4.67: F is about 0.33 / 9.89 = 0.03, far from
    // significant.
    const std::vector<std::pair<const char*, const char*>> together = {
        {"a", "1 5 9"}, {"b", "2 6 8"}, {"c", "3 4 7"}};
    const std::vector<CompareCase> cases = {
        {"OneWayAnovaTest", apart, true, "---------TukeyHsdTest---------"},
        {"KruskalWallisTest", apart, true, "---------PairwiseWilcoxonTest---------"},
        {"OneWayAnovaTest", together, false, nullptr},
        // Two groups: the test itself says which differ.
        {"OneWayAnovaTest", {{"a", "1 2 3"}, {"b", "7 8 9"}}, false, nullptr},
        {"StudentTTest", {{"a", "1 2 3"}, {"b", "7 8 9"}}, false, nullptr},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(std::string(c.runner) + " " + c.sets.front().second);
        Offers offers;
        for (const auto& [name, values] : c.sets) offers.screen.add_selected(name, values);
        offers.run(c.runner);
        EXPECT_EQ(offers.follow_ups.compare_offer.is_shown(), c.offered);
        const std::string before = offers.screen.kod().sonuc.text();
        // Called in every case, offered or not, because without an offer it must leave the report
        // exactly as it was.
        offers.follow_ups.compare_groups();
        const std::string after = offers.screen.kod().sonuc.text();
        if (!c.offered) {
            EXPECT_EQ(after, before);
            continue;
        }
        // With start position 0, rfind can match only at the very beginning, so this asks whether
        // the new report starts with the whole old one.
        ASSERT_EQ(after.rfind(before, 0), 0u) << "the report above stays";
        // Searching from the old report's end makes sure the title stands in the part just
        // appended.
        EXPECT_NE(after.find(c.post_hoc, before.size()), std::string::npos);
        offers.follow_ups.frame_end();
        EXPECT_FALSE(offers.follow_ups.compare_offer.is_shown()) << "not under its own report";
    }
}

// Looks the plans up by runner name alone, with no screen, data or run. Null means that a test has
// no plan, so each pointer is asserted before its post_hoc is read.
TEST(FollowUps, TestsNotYetRunByTheWorkbenchHaveTheirPlans) {
    ASSERT_NE(workbench::post_hoc_plan("FriedmanTest"), nullptr);
    EXPECT_EQ(workbench::post_hoc_plan("FriedmanTest")->post_hoc, "PairwiseSignedRankTest");
    ASSERT_NE(workbench::post_hoc_plan("RepeatedMeasuresAnovaTest"), nullptr);
    EXPECT_EQ(workbench::post_hoc_plan("RepeatedMeasuresAnovaTest")->post_hoc,
              "PairwisePairedTTest");
    EXPECT_NE(workbench::assumption_plan("RepeatedMeasuresAnovaTest"), nullptr);
    // The two kinds of plan are independent: Kruskal-Wallis offers a comparison of pairs, as
    // tested above, yet has no assumptions to check.
    EXPECT_EQ(workbench::assumption_plan("KruskalWallisTest"), nullptr);
}

}  // namespace
