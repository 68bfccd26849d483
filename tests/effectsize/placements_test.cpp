// The calculators of the guide pages against the operations they bind and
// against the English pages' own effect-size texts, which state the same
// cuts to the reader.

#include "effectsize/placements.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour_registry.h"
#include "effectsize/effect_size.h"
#include "guide/languages.h"
#include "platform/memory_services.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "shell/screen_catalogue.h"

namespace {

using effectsize::Placement;

constexpr std::size_t kCriticalValuesField = 15;
constexpr std::size_t kSmallBandField = 16;
constexpr std::size_t kMediumBandField = 17;
constexpr std::size_t kLargeBandField = 18;

std::string read_english_table() {
    const std::filesystem::path english(guide::language_coded("en")->table);
    std::ifstream in(std::filesystem::path(HYPOTEST_TEXT_DIR) / english.filename(),
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The records of the screen catalogue's guide pages, each cut into its
// fields, in the catalogue's order.
std::vector<std::vector<std::string>> guide_pages() {
    static const std::string table = read_english_table();
    std::vector<std::vector<std::string>> records;
    for (std::string_view record : platform::split_at(table, '#')) {
        std::vector<std::string> fields;
        for (std::string_view field : platform::split_at(record, '@'))
            fields.emplace_back(platform::trim(field));
        records.push_back(std::move(fields));
    }
    std::vector<std::vector<std::string>> pages;
    for (const shell::ScreenRow& row : shell::kScreens) {
        if (row.kind != shell::ScreenKind::guide_page) continue;
        for (const auto& record : records)
            if (record.front() == row.record) pages.push_back(record);
    }
    return pages;
}

const std::vector<std::string>* page_named(const std::vector<std::vector<std::string>>& pages,
                                           std::string_view name) {
    for (const auto& page : pages) {
        if (page.front() == name) return &page;
    }
    return nullptr;
}

// The decimal numbers a text names: "0.5", ".06", "1".
std::vector<double> numbers_in(const std::string& text) {
    static const std::regex number(R"(\d*\.\d+|\d+)");
    std::vector<double> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        found.push_back(std::strtod(it->str().c_str(), nullptr));
    }
    return found;
}

bool names(const std::string& text, double cut) {
    for (double n : numbers_in(text)) {
        if (n == cut) return true;
    }
    return false;
}

TEST(Placements, BindOperationsThatExistAndShowTheInputsTheyRead) {
    const platform::ClassInfo* calculator = hypotest::behaviour_registry().find("effect_size");
    ASSERT_NE(calculator, nullptr);
    for (const Placement& p : effectsize::placements()) {
        SCOPED_TRACE(std::string(p.page) + " " + std::string(p.operation));
        EXPECT_NE(calculator->operation(p.operation), nullptr);
        const effectsize::Operation* operation = effectsize::find_operation(p.operation);
        ASSERT_NE(operation, nullptr);
        // The shown inputs come first; a sum may show fewer than it adds.
        const std::size_t shown = p.shown_inputs();
        for (std::size_t i = 0; i < shown; ++i) EXPECT_FALSE(p.inputs[i].empty());
        if (p.operation == "hesapla") {
            EXPECT_GE(shown, 1u);
        } else {
            EXPECT_EQ(shown, operation->inputs);
        }
    }
}

// Rising thresholds with nothing between the middle and the upper one, so
// every value that is a number gets a band of its own.
TEST(Placements, ThresholdsRiseAndLeaveNoGap) {
    for (const Placement& p : effectsize::placements()) {
        SCOPED_TRACE(std::string(p.page) + " " + std::string(p.operation));
        EXPECT_GT(p.sinir_alt, 0);
        EXPECT_LT(p.sinir_alt, p.sinir_ort);
        EXPECT_EQ(p.sinir_ort, p.sinir_ust);
    }
}

// The page's critical-values text names the medium and the large cut, and
// its bands are the calculator's three: each band line quotes the word the
// calculator shows, "small" ends at the lower threshold (the calculator has
// no band below it), "medium" starts there and "large" at the upper one.
TEST(Placements, PageTextsNameTheSameCuts) {
    const auto pages = guide_pages();
    ASSERT_EQ(pages.size(), shell::guide_page_count());
    for (const Placement& p : effectsize::placements()) {
        SCOPED_TRACE(std::string(p.page) + " " + std::string(p.operation));
        const std::vector<std::string>* page = page_named(pages, p.page);
        ASSERT_NE(page, nullptr);
        ASSERT_GT(page->size(), kLargeBandField);
        EXPECT_TRUE(names((*page)[kCriticalValuesField], p.sinir_alt));
        EXPECT_TRUE(names((*page)[kCriticalValuesField], p.sinir_ust));
        EXPECT_TRUE(names((*page)[kSmallBandField], p.sinir_alt));
        EXPECT_TRUE(names((*page)[kMediumBandField], p.sinir_alt));
        EXPECT_TRUE(names((*page)[kLargeBandField], p.sinir_ust));
        EXPECT_NE((*page)[kSmallBandField].find("\"small\""), std::string::npos);
        EXPECT_NE((*page)[kMediumBandField].find("\"medium\""), std::string::npos);
        EXPECT_NE((*page)[kLargeBandField].find("\"large\""), std::string::npos);
    }
}

// Every guide page has a calculator but the regression pages, whose effect
// sizes (f squared, odds ratios) none of the formulas computes.
TEST(Placements, CoverEveryPageWithAFormula) {
    std::set<std::string> without;
    for (const auto& page : guide_pages()) {
        if (effectsize::placements_of(page.front()).empty()) without.insert(page.front());
    }
    EXPECT_EQ(without, (std::set<std::string>{"il_bas_reg", "il_loj", "il_loj 1", "il_mul_reg"}));
    EXPECT_EQ(effectsize::placements_of("3b_par").size(), 2u);
}

// Each page's own worked example, typed into its calculator, gets the band
// the page gives it. Figures from the pages' examples (R, see the text
// table's README).
TEST(Placements, PageExamplesGetThePagesBands) {
    struct Example {
        std::string_view page;
        std::string_view operation;
        std::array<std::string_view, 4> inputs;
        std::string_view band;
    };
    const std::vector<Example> examples = {
        {"1_par", "es_one_sample_2", {"3.4733", "10"}, "large"},          // d = 1.10
        {"1_nonpar", "es_binom_2", {"0.8333", "0.5"}, "large"},           // g = 0.33
        {"1_kat", "es_ki_kare_coklu2", {"3.9333", "120"}, "small"},       // w = 0.18
        {"2_nonpar", "es_wilks_2", {"-2.57", "13"}, "large"},             // r = 0.71
        {"2_kat", "es_ki_kare2", {"9.0909", "100"}, "medium"},            // phi = 0.30
        {"2b_nonpar", "es_wilks_2", {"-2.38", "8"}, "large"},             // r = 0.84
        {"2b_kat", "es_mcnemar_2", {"0.75", "0.5"}, "large"},             // g = 0.25
        {"3_par", "es_anova_2", {"58.8", "93.6"}, "large"},               // eta squared .63
        {"3_kat", "es_ki_kare_coklu2", {"11.699", "150"}, "small"},       // V = 0.28
        {"3b_par", "es_kikare_yeni_3", {"12", "30.667", "14"}, "large"},  // .72
        {"3b_nonpar", "es_friedman_1", {"0.86"}, "large"},
        {"3b_kar", "es_cochran_3", {"7.6", "10", "2"}, "medium"},  // .38
        {"3_nonpar", "es_kruskal_2", {"7.22", "15"}, "large"},     // .44 on the page's formula
        {"3b_par", "es_ranova_1", {"0.72"}, "large"},
        {"il_par", "hesapla", {"0.81", "0", "0", "0"}, "large"},
        {"il_nonpar", "hesapla", {"0.83", "0", "0", "0"}, "large"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(std::string(e.page));
        const Placement* placement = nullptr;
        for (const Placement& p : effectsize::placements_of(e.page)) {
            if (p.operation == e.operation) placement = &p;
        }
        ASSERT_NE(placement, nullptr);
        platform::MemoryPlatform platform(platform::NumberCulture::invariant(), "/data",
                                          {std::string(e.page)});
        effectsize::effect_size calculator(platform.context());
        calculator.sinir_alt = placement->sinir_alt;
        calculator.sinir_ort = placement->sinir_ort;
        calculator.sinir_ust = placement->sinir_ust;
        calculator.girdi1.set_text(std::string(e.inputs[0]));
        calculator.girdi2.set_text(std::string(e.inputs[1]));
        calculator.girdi3.set_text(std::string(e.inputs[2]));
        calculator.girdi4.set_text(std::string(e.inputs[3]));
        (calculator.*effectsize::find_operation(e.operation)->run)();
        EXPECT_EQ(calculator.yorum.text(), e.band);
    }
}

}  // namespace
