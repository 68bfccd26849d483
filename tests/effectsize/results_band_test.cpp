#include "effectsize/results_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "effectsize/effect_scale.h"
#include "guide/languages.h"
#include "guide/text_table.h"
#include "platform/disk_resources.h"
#include "platform/text.h"
#include "support/workbench_fixture.h"
#include "workbench/guide_link.h"
#include "workbench/kod.h"
#include "workbench/workbench_tests.h"

namespace {

using effectsize::BandGeometry;
using effectsize::EffectSize;

// Cohen (1988) and Chen, Cohen and Chen (2010), as the band's comments cite
// them.
TEST(EffectScale, EachMeasureHasItsConventionalCuts) {
    struct Case {
        std::string_view symbol;
        std::size_t smaller_side;
        std::optional<std::array<double, 3>> cuts;
        bool two_sided;
        bool ratio;
    };
    const double root2 = std::sqrt(2.0);
    const Case cases[] = {
        {"d", 2, {{0.2, 0.5, 0.8}}, true, false},
        {"d_z", 2, {{0.2, 0.5, 0.8}}, true, false},
        {"r", 2, {{0.1, 0.3, 0.5}}, true, false},
        {"r_rb", 2, {{0.1, 0.3, 0.5}}, true, false},
        {"η²", 2, {{0.01, 0.06, 0.14}}, false, false},
        {"ηp²", 2, {{0.01, 0.06, 0.14}}, false, false},
        {"φ", 2, {{0.1, 0.3, 0.5}}, false, false},
        // A 3 x 4 table: w's cuts over sqrt(3 - 1).
        {"V", 3, {{0.1 / root2, 0.3 / root2, 0.5 / root2}}, false, false},
        {"OR", 2, {{1.68, 3.47, 6.71}}, false, true},
        // No convention: no band.
        {"τ", 2, std::nullopt, false, false},
        {"R²", 2, std::nullopt, false, false},
        {"V", 1, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        const auto convention = effectsize::convention_of(c.symbol, c.smaller_side);
        ASSERT_EQ(convention.has_value(), c.cuts.has_value()) << c.symbol;
        if (!convention) continue;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(convention->cuts[i], (*c.cuts)[i]) << c.symbol << " cut " << i;
        EXPECT_EQ(convention->two_sided, c.two_sided) << c.symbol;
        EXPECT_EQ(convention->ratio, c.ratio) << c.symbol;
    }
}

// A value at a cut is of that cut's size; an effect the other way is sized
// by its magnitude, an odds ratio below 1 by its reciprocal.
TEST(EffectScale, AValueAtACutIsOfThatSize) {
    struct Case {
        std::string_view symbol;
        double value;
        EffectSize size;
    };
    const Case cases[] = {
        {"d", 0.1999, EffectSize::negligible}, {"d", 0.2, EffectSize::small},
        {"d", 0.5, EffectSize::medium},        {"d", 0.8, EffectSize::large},
        {"d", -0.85, EffectSize::large},       {"r", -0.3, EffectSize::medium},
        {"η²", 0.059, EffectSize::small},      {"η²", 0.43, EffectSize::large},
        {"OR", 0.33, EffectSize::small},       {"OR", 1 / 6.71, EffectSize::large},
        {"OR", 1.0, EffectSize::negligible},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(effectsize::size_of(c.value, *effectsize::convention_of(c.symbol)), c.size)
            << c.symbol << " " << c.value;
    }
}

std::vector<double> zone_edges(const BandGeometry& band) {
    std::vector<double> edges;
    for (const BandGeometry::Zone& zone : band.zones) {
        edges.push_back(zone.from);
        edges.push_back(zone.to);
    }
    return edges;
}

std::vector<double> labelled_ticks(const BandGeometry& band) {
    std::vector<double> values;
    for (const BandGeometry::Tick& tick : band.ticks)
        if (tick.labelled) values.push_back(tick.value);
    return values;
}

void expect_near_all(const std::vector<double>& got, const std::vector<double>& wanted,
                     std::string_view what) {
    ASSERT_EQ(got.size(), wanted.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], wanted[i], 1e-12) << what << " " << i;
}

// The scale holds the value, its interval and room past the large cut,
// between round figures; the stretches and ticks stand where their values
// do. The estimates are the results lines' of the workbench's tests.
TEST(EffectScale, TheBandStandsWhereItsFiguresDo) {
    struct Case {
        std::string_view name;
        std::string_view symbol;
        stats::EffectEstimate estimate;
        double start, end;
        std::vector<double> zone_values;  // from, to of each stretch, in the measure's units
        std::vector<double> labelled;     // the figures written under the scale
    };
    const Case cases[] = {
        // d = 1.92 [0.69, 3.11]: the 0 at the start gives way to the small
        // cut beside it.
        {"d",
         "d",
         {1.92, stats::ValueInterval{0.69, 3.11}},
         0,
         3.5,
         {0.2, 0.5, 0.5, 0.8, 0.8, 3.5},
         {0.2, 0.5, 0.8, 3.5}},
        // r = .44 [-.38, .87]: the cuts on both sides of 0, the scale cut
        // short at -0.4 (no room past a large cut the values do not reach);
        // its end gives way to the cut beside it.
        {"r",
         "r",
         {0.44, stats::ValueInterval{-0.38, 0.87}},
         -0.4,
         0.9,
         {-0.4, -0.3, -0.3, -0.1, 0.1, 0.3, 0.3, 0.5, 0.5, 0.9},
         {-0.3, -0.1, 0, 0.1, 0.3, 0.5, 0.9}},
        // An effect the other way: the room past the large cut below 0.
        {"d below 0",
         "d",
         {-1.2, stats::ValueInterval{-2.1, -0.3}},
         -2.5,
         0,
         {-2.5, -0.8, -0.8, -0.5, -0.5, -0.2},
         {-2.5, -0.8, -0.5, -0.2, 0}},
        // A small η² with no interval: the scale reaches a quarter past .14.
        {"η²",
         "η²",
         {0.03, std::nullopt},
         0,
         0.2,
         {0.01, 0.06, 0.06, 0.14, 0.14, 0.2},
         {0.01, 0.06, 0.14, 0.2}},
        // A bounded measure never passes 1.
        {"r near 1",
         "r_rb",
         {0.98, stats::ValueInterval{0.9, 0.995}},
         0,
         1,
         {0.1, 0.3, 0.3, 0.5, 0.5, 1},
         {0, 0.1, 0.3, 0.5, 1}},
    };
    for (const Case& c : cases) {
        const auto convention = *effectsize::convention_of(c.symbol);
        const BandGeometry band = effectsize::band_geometry(c.estimate, convention);
        EXPECT_NEAR(band.start, c.start, 1e-12) << c.name;
        EXPECT_NEAR(band.end, c.end, 1e-12) << c.name;
        const auto at = [&](double v) { return (v - c.start) / (c.end - c.start); };
        EXPECT_NEAR(band.value_at, at(c.estimate.value), 1e-12) << c.name;
        ASSERT_EQ(band.interval_at.has_value(), c.estimate.interval.has_value()) << c.name;
        if (band.interval_at) {
            EXPECT_NEAR((*band.interval_at)[0], at(c.estimate.interval->left), 1e-12) << c.name;
            EXPECT_NEAR((*band.interval_at)[1], at(c.estimate.interval->right), 1e-12) << c.name;
        }
        std::vector<double> zones;
        for (double v : c.zone_values) zones.push_back(at(v));
        expect_near_all(zone_edges(band), zones, c.name);
        expect_near_all(labelled_ticks(band), c.labelled, c.name);
        for (std::size_t i = 1; i < band.ticks.size(); ++i)
            EXPECT_LT(band.ticks[i - 1].at, band.ticks[i].at) << c.name;
    }
}

// An odds ratio on the scale of its logarithm, 1 in the middle: 5.50
// [1.81, 16.68] of a two-by-two table, the cuts mirrored at their reciprocals.
TEST(EffectScale, AnOddsRatioIsDrawnOnTheScaleOfItsLogarithm) {
    const BandGeometry band = effectsize::band_geometry({5.5, stats::ValueInterval{1.81, 16.68}},
                                                        *effectsize::convention_of("OR"));
    EXPECT_NEAR(band.start, 0.05, 1e-12);
    EXPECT_NEAR(band.end, 20, 1e-12);
    const auto at = [](double v) { return (std::log(v) + std::log(20.0)) / (2 * std::log(20.0)); };
    EXPECT_NEAR(band.value_at, at(5.5), 1e-12);
    EXPECT_NEAR((*band.interval_at)[0], at(1.81), 1e-12);
    EXPECT_NEAR(at(1.0), 0.5, 1e-12);
    ASSERT_EQ(band.zones.size(), 6u);
    EXPECT_NEAR(band.zones.front().to, at(1 / 6.71), 1e-12);
    EXPECT_EQ(band.zones.front().size, EffectSize::large);
    EXPECT_NEAR(band.zones.back().from, at(6.71), 1e-12);
    EXPECT_EQ(band.size, EffectSize::medium);
}

// Limits that could not be found leave the value alone on its scale.
TEST(EffectScale, AnIntervalWithoutLimitsIsDrawnAsNone) {
    const BandGeometry band = effectsize::band_geometry({0.6, stats::ValueInterval{NAN, 1.4}},
                                                        *effectsize::convention_of("d"));
    EXPECT_FALSE(band.interval_at);
    EXPECT_NEAR(band.end, 1, 1e-12);
    EXPECT_NEAR(band.value_at, 0.6, 1e-12);
}

// The fields of record `record` of a shipped table, joined as a layout
// gives them.
std::string record_text(std::string_view table_file, std::string_view record) {
    const platform::DiskResources resources(HYPOTEST_RESOURCE_DIR);
    const std::optional<std::string> table = resources.read(std::string(table_file));
    EXPECT_TRUE(table) << table_file;
    if (!table) return {};
    for (std::string_view text : guide::table_records(*table)) {
        const std::vector<std::string_view> fields = guide::record_fields(text);
        if (fields.empty() || fields.front() != record) continue;
        std::string joined;
        for (std::size_t i = 1; i < fields.size(); ++i) {
            if (i > 1) joined += '@';
            joined += guide::shown_field(fields[i]);
        }
        return joined;
    }
    ADD_FAILURE() << table_file << " has no record " << record;
    return {};
}

constexpr std::string_view kA = "5.1 4.8 6.2 5.9 5.5 6.8 5.0 6.1";
constexpr std::string_view kB = "4.2 4.9 5.0 3.8 4.4 5.2 4.1 4.6";

// The workbench, its link to the guide pages and the band under its line,
// in the language of a shipped table (English unless given another).
struct BandScreen {
    BandScreen() {
        link.workbench = &screen.kod();
        link.setup();
        band.workbench = &screen.kod();
        band.guide_link = &link;
        give_language("text/7.txt");
    }

    void give_language(std::string_view table) {
        screen.kod().give_results_style(record_text(table, "apa_line"));
        band.give_words(record_text(table, "results_card"));
    }

    void choose(std::string_view runner) {
        const auto tests = workbench::workbench_tests();
        for (std::size_t i = 0; i < tests.size(); ++i) {
            if (tests[i].runner != runner) continue;
            screen.kod().testler.select(i);
            screen.kod().test_sec();
        }
        frame();
    }

    void frame() {
        screen.kod().frame_end();
        link.frame_end();
        band.frame_end();
    }

    // The figures of the band's line, without the marks that keep them left
    // to right.
    std::string formula() const {
        const std::string& summary = band.summary;
        const auto from = summary.find("\u2066"), to = summary.find("\u2069");
        if (from == std::string::npos || to == std::string::npos) return {};
        return summary.substr(from + 3, to - from - 3);
    }

    testing_support::WorkbenchScreen screen;
    workbench::GuideLink link{screen.platform().context()};
    effectsize::ResultsBand band{screen.platform().context()};
};

class ResultsBandTest : public ::testing::Test {
  protected:
    BandScreen s_;
};

// R: t.test(a, b, var.equal = TRUE); effectsize::cohens_d(a, b) gives
// d = 1.92, 95% CI [0.69, 3.11] (see the results line's own test).
TEST_F(ResultsBandTest, TheBandFollowsTheLastRunAndGoesWithTheReport) {
    s_.choose("StudentTTest");
    EXPECT_EQ(s_.band.guide_caption, "Effect size (d) and guide for this test");
    s_.screen.add_selected("a", kA);
    s_.screen.add_selected("b", kB);
    ASSERT_EQ(s_.screen.kod().StudentTTest(), workbench::RunStatus::Completed);
    s_.frame();
    ASSERT_TRUE(s_.band.shown);
    EXPECT_EQ(s_.band.summary, "\u2066d = 1.92, 95% CI [0.69, 3.11]\u2069: a large effect");
    EXPECT_EQ(s_.band.description,
              "Effect size \u2066d = 1.92, 95% CI [0.69, 3.11]\u2069: a large effect. "
              "Conventional cuts: small from 0.2, medium from 0.5, large from 0.8. The scale "
              "runs from 0 to 3.5.");
    EXPECT_EQ(s_.band.zone_names, (std::vector<std::string>{"small", "medium", "large"}));
    EXPECT_EQ(s_.band.zone_sizes, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(s_.band.size_names, (std::vector<std::string>{"small", "medium", "large"}));
    EXPECT_EQ(s_.band.tick_texts, (std::vector<std::string>{"", "0.2", "0.5", "0.8", "3.5"}));
    ASSERT_EQ(s_.band.interval_at.size(), 2u);
    EXPECT_NEAR(s_.band.interval_at[1], 3.11 / 3.5, 0.002);

    // German: its decimal comma, its words.
    s_.give_language("text/0.txt");
    s_.frame();
    EXPECT_EQ(s_.band.summary, "\u2066d = 1,92, 95-%-KI [0,69; 3,11]\u2069: ein großer Effekt");
    EXPECT_EQ(s_.band.guide_caption, "Effektstärke (d) und Anleitung zu diesem Test");
    EXPECT_EQ(s_.band.tick_texts[1], "0,2");

    s_.screen.kod().clear_report();
    s_.frame();
    EXPECT_FALSE(s_.band.shown);
    EXPECT_TRUE(s_.band.zones_at.empty());
}

// No variance in either group: d cannot be computed, and the line says so.
TEST_F(ResultsBandTest, NoBandWhereTheEffectSizeCannotBeComputed) {
    s_.screen.add_selected("a", "1 1 1");
    s_.screen.add_selected("b", "2 2 2");
    ASSERT_EQ(s_.screen.kod().StudentTTest(), workbench::RunStatus::Completed);
    s_.frame();
    EXPECT_NE(s_.screen.kod().results_line.text().find("d cannot be computed"), std::string::npos);
    EXPECT_FALSE(s_.band.shown);
    EXPECT_TRUE(s_.band.summary.empty());
}

// Whatever the test, the band draws the figures its line states.
TEST_F(ResultsBandTest, TheBandStatesTheFiguresOfItsLine) {
    struct Case {
        workbench::RunStatus (workbench::kod::*run)();
        std::vector<std::string_view> sets;
        std::string_view formula;
    };
    const Case cases[] = {
        {&workbench::kod::PairedStudentTTest, {kA, kB}, "d_z = 1.78, 95% CI [0.61, 2.91]"},
        {&workbench::kod::MannWhitneyTest, {kA, kB}, "r_rb = .83, 95% CI [.54, .94]"},
        {&workbench::kod::PearsonRTest, {kA, kB}, "r = .44, 95% CI [−.38, .87]"},
        {&workbench::kod::OneWayAnovaTest, {kA, kB, "3 4 5 4 3 6"}, "η² = .43, 95% CI [.07, .65]"},
    };
    for (const Case& c : cases) {
        BandScreen fresh;
        for (std::size_t i = 0; i < c.sets.size(); ++i)
            fresh.screen.add_selected("s" + std::to_string(i), c.sets[i]);
        ASSERT_EQ((fresh.screen.kod().*c.run)(), workbench::RunStatus::Completed) << c.formula;
        fresh.frame();
        EXPECT_TRUE(fresh.band.shown) << c.formula;
        EXPECT_EQ(fresh.formula(), c.formula);
    }
}

// A page without a calculator: the link says only where it goes.
TEST_F(ResultsBandTest, ALinkToAPageWithoutACalculatorNamesOnlyTheGuide) {
    s_.choose("LinearRegression");
    EXPECT_EQ(s_.band.guide_caption, "Guide for this test");
    s_.choose("OneWayAnovaTest");
    EXPECT_EQ(s_.band.guide_caption, "Effect size (η²) and guide for this test");
}

// A translation that loses a placeholder loses a figure from the screen:
// every table's band words hold each piece their English holds.
TEST(ResultsBandWords, EveryTableHoldsEveryPiece) {
    const std::vector<std::vector<std::string_view>> pieces = {{"{1}"},
                                                               {},
                                                               {},
                                                               {},
                                                               {},
                                                               {},
                                                               {},
                                                               {},
                                                               {},
                                                               {"{1}", "{2}"},
                                                               {"{1}", "{2}", "{3}", "{4}", "{5}"},
                                                               {"{1}", "{2}"},
                                                               {}};
    for (const guide::LanguageRow& language : guide::kLanguages) {
        const std::string text = record_text(language.table, "results_card");
        const std::vector<std::string_view> fields = platform::split_at(text, '@');
        ASSERT_EQ(fields.size(), pieces.size()) << language.code;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_FALSE(fields[i].empty()) << language.code << " field " << i + 1;
            for (std::string_view piece : pieces[i])
                EXPECT_NE(fields[i].find(piece), std::string_view::npos)
                    << language.code << " field " << i + 1 << " lacks " << piece;
        }
    }
}

}  // namespace
