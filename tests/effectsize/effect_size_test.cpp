#include "effectsize/effect_size.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory_services.h"

namespace {

using effectsize::effect_size;

constexpr std::string_view kEarlier = "(earlier band)";

// One calculator on a screen of its own, its band showing an earlier text.
struct Calculator {
    explicit Calculator(std::string_view culture = "en-US", double alt = 0.2, double ort = 0.5,
                        double ust = 0.8)
        : platform(*platform::NumberCulture::for_tag(culture), "/data", {"page"}),
          es(platform.context()) {
        es.sinir_alt = alt;
        es.sinir_ort = ort;
        es.sinir_ust = ust;
        es.yorum.set_text(std::string(kEarlier));
    }

    void run(std::string_view operation, const std::array<std::string_view, 4>& inputs) {
        std::array<platform::InputField*, 4> fields = {&es.girdi1, &es.girdi2, &es.girdi3,
                                                       &es.girdi4};
        for (std::size_t i = 0; i < 4; ++i) fields[i]->set_text(std::string(inputs[i]));
        const effectsize::Operation* found = effectsize::find_operation(operation);
        ASSERT_NE(found, nullptr) << operation;
        (es.*found->run)();
    }

    platform::MemoryPlatform platform;
    effect_size es;
};

struct Case {
    std::string_view operation;
    std::array<std::string_view, 4> inputs;
    std::string_view sonuc;
    std::string_view yorum;  // kEarlier: left as it was
};

void expect_cases(const std::vector<Case>& cases, std::string_view culture = "en-US",
                  double alt = 0.2, double ort = 0.5, double ust = 0.8) {
    for (const Case& c : cases) {
        Calculator calculator(culture, alt, ort, ust);
        calculator.run(c.operation, c.inputs);
        std::string what = std::string(c.operation) + " " + std::string(c.inputs[0]) + " " +
                           std::string(c.inputs[1]) + " " + std::string(c.inputs[2]);
        EXPECT_EQ(calculator.es.sonuc.text(), c.sonuc) << what;
        EXPECT_EQ(calculator.es.yorum.text(), c.yorum) << what;
    }
}

// Every operation with its label and the value rounded to three places, bands
// against 0.2, 0.5 and 0.8. Values by hand or from R (options(digits = 15)).
TEST(EffectSize, EveryOperationShowsItsLabelAndValue) {
    expect_cases({
        // 1 + 2 + 3 + 4; no label, not rounded: 0.0001 + 0.0002 stays 0.0003.
        {"hesapla", {"1", "2", "3", "4"}, "10", "large"},
        {"hesapla", {"0.0001", "0.0002", "0", "0"}, "0.0003", "small"},
        // 2 / sqrt(25), 3 / sqrt(25), 4 / sqrt(25).
        {"es_one_sample_2", {"2", "25"}, "d=t/sqrt(n)= 0.4", "medium"},
        {"es_one_sample_2", {"3", "25"}, "d=t/sqrt(n)= 0.6", kEarlier},
        {"es_one_sample_2", {"4", "25"}, "d=t/sqrt(n)= 0.8", "large"},
        // |0.3 - 0.5| either way round.
        {"es_binom_2", {"0.3", "0.5"}, "g=|P_o-P_h|= 0.2", "medium"},
        {"es_binom_2", {"0.5", "0.3"}, "g=|P_o-P_h|= 0.2", "medium"},
        // R: 3.9333 / (120 * 3) = 0.0109258333333333
        {"es_one_ki_3", {"3.9333", "120", "3"}, "es=Ch2/(N*df)= 0.011", "small"},
        // R: 2 * sqrt(20 / 100) = 0.894427190999916
        {"es_stundet_3", {"2", "10", "10"}, "d=t*sqrt(N1+N2/N1*N2)= 0.894", "large"},
        // R: 2.5 * sqrt((8 + 12) / (8 * 12)) = 1.14108866146910; the root is
        // over the whole ratio, not 8 + 12 / 8 * 12.
        {"es_stundet_3", {"2.5", "8", "12"}, "d=t*sqrt(N1+N2/N1*N2)= 1.141", "large"},
        // (-2)^2 / (17 - 1): the square removes the sign.
        {"es_man_2", {"-2", "17"}, "n2=Z2/(N-1)= 0.25", "medium"},
        // R: sqrt(9.0909 / 100) = 0.301511193822054
        {"es_ki_kare2", {"9.0909", "100"}, "Phi=sqrt(X2/N)= 0.302", "medium"},
        // R: sqrt(11.699 / 150) = 0.279272865372441
        {"es_ki_kare_coklu2", {"11.699", "150"}, "w=sqrt(X2/n)= 0.279", "medium"},
        // R: -5.1235 / sqrt(8) = -1.81143079670464
        {"es_paired_2", {"-5.1235", "8"}, "d=t/sqrt(N)= -1.811", "large"},
        // -2.5 / sqrt(25) = -0.5
        {"es_wilks_2", {"-2.5", "25"}, "r=Z/sqrt(N)= -0.5", kEarlier},
        {"es_mcnemar_2", {"0.75", "0.5"}, "g=|P_o-P_h|= 0.25", "medium"},
        // R: 58.8 / 93.6 = 0.628205128205128
        {"es_anova_2", {"58.8", "93.6"}, "n2=BGSS/TSS= 0.628", kEarlier},
        // R: 7.22 / (15 - 1) = 0.515714285714286
        {"es_kruskal_2", {"7.22", "15"}, "n2=X2/(N-1)= 0.516", kEarlier},
        {"es_ranova_1", {"0.71986"}, "n2=Partialn2= 0.72", kEarlier},
        {"es_friedman_1", {"0.86111"}, "Kendal's W= 0.861", "large"},
        // 7.6 / (10 * 2): the third input as entered, nothing added to it.
        {"es_cochran_3", {"7.6", "10", "2"}, "n2=(Q/(N*(df+1)))= 0.38", "medium"},
        // R: 12 / (30.667 - 14) = 0.719985600287994
        {"es_kikare_yeni_3", {"12", "30.667", "14"}, "n2=(SSBT/(SST-SSBS))= 0.72", kEarlier},
    });
}

// Three places with an exact half of the product going to the even
// neighbour; from 1e16 on the value is left as it is.
TEST(EffectSize, RoundsHalvesToEvenBelowTenToTheSixteenth) {
    expect_cases({
        {"es_ranova_1", {"0.0005"}, "n2=Partialn2= 0", "small"},      // 0.5 goes to 0
        {"es_ranova_1", {"0.0015"}, "n2=Partialn2= 0.002", "small"},  // 1.5 goes to 2
        {"es_ranova_1", {"-0.0005"}, "n2=Partialn2= 0", "small"},
        {"es_ranova_1", {"0.00051"}, "n2=Partialn2= 0.001", "small"},
        {"es_ranova_1", {"12345678.98765"}, "n2=Partialn2= 12345678.988", "large"},
        {"es_ranova_1", {"12345678901234567"}, "n2=Partialn2= 1.23456789012346E+16", "large"},
    });
    Calculator calculator;
    calculator.run("es_ranova_1", {"0.0015"});
    EXPECT_EQ(calculator.es.hesap, 0.002);  // stored rounded
}

// Division by zero and roots of negatives follow IEEE arithmetic, shown as
// the culture's texts; infinity is large, NaN leaves the band.
TEST(EffectSize, DegenerateInputsGiveInfinityOrNotANumber) {
    expect_cases({
        {"es_man_2", {"2", "1"}, "n2=Z2/(N-1)= Infinity", "large"},  // N = 1
        {"es_kruskal_2", {"3", "1"}, "n2=X2/(N-1)= Infinity", "large"},
        {"es_kruskal_2", {"0", "1"}, "n2=X2/(N-1)= NaN", kEarlier},
        {"es_anova_2", {"0", "0"}, "n2=BGSS/TSS= NaN", kEarlier},
        {"es_ki_kare2", {"-1", "4"}, "Phi=sqrt(X2/N)= NaN", kEarlier},
        {"es_one_sample_2", {"-1", "0"}, "d=t/sqrt(n)= -Infinity", "large"},
        {"es_kikare_yeni_3", {"1", "2", "2"}, "n2=(SSBT/(SST-SSBS))= Infinity", "large"},
        {"es_ranova_1", {"NaN"}, "n2=Partialn2= NaN", kEarlier},
    });
    expect_cases({{"es_man_2", {"2", "1"}, "n2=Z2/(N-1)= Infinity", "large"}}, "de-DE");
}

// An input that does not read stops the operation: result, band and value
// stay as the earlier calculation left them.
TEST(EffectSize, AnInputThatDoesNotReadChangesNothing) {
    for (std::string_view bad : {"", "   ", "abc", "2..5", "1e", "--1"}) {
        Calculator calculator;
        calculator.run("es_one_sample_2", {"4", "25"});
        calculator.run("es_stundet_3", {"2", bad, "10"});
        EXPECT_EQ(calculator.es.sonuc.text(), "d=t/sqrt(n)= 0.8") << bad;
        EXPECT_EQ(calculator.es.yorum.text(), "large") << bad;
        EXPECT_EQ(calculator.es.hesap, 0.8) << bad;
        EXPECT_EQ(calculator.platform.log.lines().back(),
                  "effect_size: '" + std::string(bad) + "' is not a number");
    }
    Calculator calculator;
    calculator.run("es_one_sample_2", {"", "25"});
    EXPECT_EQ(calculator.es.sonuc.text(), "");
    EXPECT_EQ(calculator.es.yorum.text(), kEarlier);
    EXPECT_EQ(calculator.es.hesap, 0);
}

// The note names every input that does not read, by its quantity and as
// typed, and the layout marks those inputs; the next calculation that reads
// empties both.
TEST(EffectSize, AnInputThatDoesNotReadIsNamedAndMarked) {
    struct NoteCase {
        std::string_view culture;
        std::string_view operation;
        std::array<std::string_view, 4> inputs;
        std::string note;
        std::array<bool, 4> marked;
    };
    const std::vector<NoteCase> cases = {
        {"en-US",
         "es_stundet_3",
         {"2", "abc", "10"},
         "N1: \xE2\x80\x9C"
         "abc\xE2\x80\x9D is not a number; write it like 1.5",
         {false, true, false, false}},
        {"en-US",
         "es_stundet_3",
         {"", "10", "   "},
         "t: nothing typed\nN2: nothing typed",
         {true, false, true, false}},
        // Two decimal commas do not read; the example shows the comma.
        {"de-DE",
         "es_one_sample_2",
         {"2,,5", "25"},
         "t: \xE2\x80\x9C"
         "2,,5\xE2\x80\x9D is not a number; write it like 1,5",
         {true, false, false, false}},
        // An input the operation does not read is not looked at.
        {"en-US",
         "es_friedman_1",
         {"x", "x", "x", "x"},
         "t: \xE2\x80\x9C"
         "x\xE2\x80\x9D is not a number; write it like 1.5",
         {true, false, false, false}},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.note);
        Calculator calculator(c.culture);
        calculator.es.input_names = {"t", "N1", "N2", ""};
        calculator.run(c.operation, c.inputs);
        EXPECT_EQ(calculator.es.input_note.text(), c.note);
        const std::array<bool, 4> marked = {
            calculator.es.girdi1_marked, calculator.es.girdi2_marked, calculator.es.girdi3_marked,
            calculator.es.girdi4_marked};
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(calculator.es.sonuc.text(), "");  // nothing else changed
    }

    // Named by its field when the layout gives no quantity; the page's
    // words replace the note's at once, also while it shows.
    Calculator calculator;
    calculator.run("es_anova_2", {"1", "zwei"});
    EXPECT_EQ(calculator.es.input_note.text(),
              "girdi2: \xE2\x80\x9C"
              "zwei\xE2\x80\x9D is not a number; write it like 1.5");
    calculator.es.unread_input_words.set_text("{0}: \xC2\xAB{1}\xC2\xBB ist keine Zahl");
    EXPECT_EQ(calculator.es.input_note.text(),
              "girdi2: \xC2\xAB"
              "zwei\xC2\xBB ist keine Zahl");
    calculator.run("es_anova_2", {"1", "2"});
    EXPECT_EQ(calculator.es.input_note.text(), "");
    EXPECT_FALSE(calculator.es.girdi2_marked);
    EXPECT_EQ(calculator.es.sonuc.text(), "n2=BGSS/TSS= 0.5");
}

// Only the inputs an operation reads have to read.
TEST(EffectSize, ReadsOnlyTheInputsItNeeds) {
    expect_cases({
        {"es_friedman_1", {"0.4", "x", "x", "x"}, "Kendal's W= 0.4", "medium"},
        {"es_wilks_2", {"2", "16", "x", ""}, "r=Z/sqrt(N)= 0.5", kEarlier},
        {"hesapla", {"1", "2", "3", ""}, "", kEarlier},
    });
}

// Typed values read in the current culture (its separators, group separators
// after the first digit, white space around) and results print in it.
TEST(EffectSize, ReadsAndPrintsInTheCurrentCulture) {
    expect_cases(
        {
            // 1234.5 / 2469 = 0.5
            {"es_anova_2", {"1.234,5", " 2.469 "}, "n2=BGSS/TSS= 0,5", kEarlier},
            {"es_stundet_3", {"2", "10", "10"}, "d=t*sqrt(N1+N2/N1*N2)= 0,894", "large"},
            {"hesapla", {"1.000.000", "0,25", "-1e3", "2,5E-1"}, "999000,5", "large"},
            // A point is a group separator here: 0.5 reads as 5.
            {"es_ranova_1", {"0.5"}, "n2=Partialn2= 5", "large"},
        },
        "de-DE");
    // French groups with a narrow no-break space.
    expect_cases({{"es_anova_2",
                   {"1\xE2\x80\xAF"
                    "234,5",
                    "2469"},
                   "n2=BGSS/TSS= 0,5",
                   kEarlier}},
                 "fr-FR");
}

// The band of the rounded value, by its magnitude: a value equal to the
// lower threshold is not small, one equal to the middle one not medium, one
// equal to the upper one large. A negative effect bands as large as its
// positive twin, and the result keeps its sign.
TEST(EffectSize, BandsTheMagnitudeOfTheRoundedValue) {
    expect_cases({
        {"es_ranova_1", {"0.2"}, "n2=Partialn2= 0.2", "medium"},
        {"es_ranova_1", {"0.1996"}, "n2=Partialn2= 0.2", "medium"},  // rounded first
        {"es_ranova_1", {"0.1994"}, "n2=Partialn2= 0.199", "small"},
        {"es_ranova_1", {"0.5"}, "n2=Partialn2= 0.5", kEarlier},
        {"es_ranova_1", {"0.7999"}, "n2=Partialn2= 0.8", "large"},
        // -4.5 / sqrt(25) = -0.9
        {"es_one_sample_2", {"-4.5", "25"}, "d=t/sqrt(n)= -0.9", "large"},
        {"es_one_sample_2", {"-2", "25"}, "d=t/sqrt(n)= -0.4", "medium"},
        {"es_paired_2", {"-0.5", "25"}, "d=t/sqrt(N)= -0.1", "small"},
        {"es_ranova_1", {"-Infinity"}, "n2=Partialn2= -Infinity", "large"},
    });
    // A Wilcoxon Z of -2.5 over 25 pairs, as packages commonly report it, on
    // the r bands (0.3, 0.5): -2.5 / sqrt(25) = -0.5.
    expect_cases({{"es_wilks_2", {"-2.5", "25"}, "r=Z/sqrt(N)= -0.5", "large"}}, "en-US", 0.3, 0.5,
                 0.5);
}

}  // namespace
