/*
 * Drives two question wizards through their public step operations and checks the labels they show
 * and the screen they open. In both, steps change only the stored answers; yenitestara turns the
 * answers into a result and writes the labels, and sahneyegit then loads the screen belonging to
 * that result. The in-memory platform records the loads, so a test reads the last one back.
 * Wizards that go without a find open a fixed starting screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/memory_services.h"
#include "selector/iliskisecici.h"
#include "selector/modelseliliski.h"

namespace {

using selector::iliskisecici;
using selector::modelseliliski;

// One expected result: first and second are the two kinds, 1 parametric, 2 non-parametric, 3
// categoric, and the strings must match the wizard's exactly.
struct Relationship {
    int first, second;
    const char* measure;
    const char* screen;
};

// All nine pairs of kinds, reached with the step operations from 1 and 1.
TEST(Iliskisecici, EveryPairOfKindsFindsItsRow) {
    // The order of the two kinds does not matter: 1/3 and 3/1 share a row result. One categoric
    // kind gives Eta Squared, two give the contingency measures, yet both cases open "3_kat".
    const Relationship table[] = {
        {1, 1, "Pearson Correlation", "il_par"},
        {1, 2, "Spearman's correlation", "il_nonpar"},
        {2, 1, "Spearman's correlation", "il_nonpar"},
        {2, 2, "Spearman's correlation", "il_nonpar"},
        {1, 3, "Eta Squared", "3_kat"},
        {2, 3, "Eta Squared", "3_kat"},
        {3, 1, "Eta Squared", "3_kat"},
        {3, 2, "Eta Squared", "3_kat"},
        {3, 3, "Phi, Cramer's V or Contingency Coefficient", "3_kat"},
    };
    // Indexed by kind; the kinds start at 1, so slot 0 is a filler.
    const char* words[] = {"", "parametric", "non-parametric", "categoric"};
    for (const Relationship& row : table) {
        // A new platform and wizard for each row bring both kinds back to 1 and keep loads of
        // earlier rows out of the record.
        platform::MemoryPlatform p;
        iliskisecici wizard(p.context());
        while (wizard.parametriklik != row.first) wizard.parametriklikartir();
        while (wizard.parametriklik2 != row.second) wizard.parametriklik2azalt();
        // The find has to come after the stepping, since the labels and the screen are taken from
        // the answers at this moment. The second kind was stepped downwards, so it reaches 2 by
        // way of 3, which also exercises the wrap.
        wizard.yenitestara();
        std::string where = std::to_string(row.first) + "/" + std::to_string(row.second);
        EXPECT_EQ(wizard.test.text(), row.measure) << where;
        EXPECT_EQ(wizard.para.text(), words[row.first]) << where;
        EXPECT_EQ(wizard.para2.text(), words[row.second]) << where;
        EXPECT_TRUE(wizard.gotusu.is_shown());
        wizard.sahneyegit();
        EXPECT_EQ(p.screens.loads().back(), row.screen) << where;
    }
}

TEST(Iliskisecici, KindsWrapBothWaysAndShowOnlyAfterAFind) {
    platform::MemoryPlatform p;
    iliskisecici wizard(p.context());
    wizard.para.set_text("layout");
    wizard.gotusu.hide();
    // The label text and the hidden button set above act as markers: if a step refreshed the
    // display, the checks below would see them changed.
    wizard.parametriklik2azalt();
    EXPECT_EQ(wizard.parametriklik2, 3) << "down from parametric is categoric";
    wizard.parametriklikartir();
    wizard.parametriklikartir();
    wizard.parametriklikartir();
    EXPECT_EQ(wizard.parametriklik, 1) << "up from categoric is parametric";
    EXPECT_EQ(wizard.para.text(), "layout");
    EXPECT_FALSE(wizard.gotusu.is_shown());
    wizard.sahneyegit();
    EXPECT_EQ(p.screens.loads().back(), "il_par") << "a go before any find";
}

// One expected result: variables is the count of explanatory variables, while kind and outcome are
// 1 for continuous and 2 for categoric.
struct Model {
    int variables, kind, outcome;
    const char* model;
    const char* screen;
};

// Explanatory-variable counts 1 to 4 and 40 with every kind of them and of
// the outcome; the kind of the variables matters only for several of them
// with a categorical outcome.
TEST(Modelseliliski, EveryReachableAnswerFindsItsRow) {
    const char* words[] = {"", "continuous", "categoric"};
    for (int variables : {1, 2, 3, 4, 40}) {
        for (int kind : {1, 2}) {
            for (int outcome : {1, 2}) {
                // The empty strings are overwritten in whichever branch below applies. For example
                // 3 variables, kind 2, outcome 2 reach the last branch and expect "il_loj 1"; with
                // kind 1 the same answers expect "il_loj", and with outcome 1 "il_mul_reg".
                Model expected{variables, kind, outcome, "", ""};
                if (variables == 1 && outcome == 1)
                    expected = {1, kind, 1, "Simple Linear Regression", "il_bas_reg"};
                else if (variables == 1)
                    expected = {1, kind, 2, "Logistic Regression", "il_loj"};
                else if (outcome == 1)
                    expected = {variables, kind, 1, "Multiple Linear Regression", "il_mul_reg"};
                else
                    expected = {variables, kind, 2, "Logistic Regression",
                                kind == 2 ? "il_loj 1" : "il_loj"};
                platform::MemoryPlatform p;
                modelseliliski wizard(p.context());
                while (wizard.grupsayisi < variables) wizard.grupartir();
                // Both kinds start at 1, so a single toggle is enough to reach 2.
                if (kind == 2) wizard.parametriklikdegis();
                if (outcome == 2) wizard.parametriklik2degis();
                wizard.yenitestara();
                std::string where = std::to_string(variables) + "/" + std::to_string(kind) + "/" +
                                    std::to_string(outcome);
                EXPECT_EQ(wizard.test.text(), expected.model) << where;
                EXPECT_EQ(wizard.grup.text(), std::to_string(variables)) << where;
                EXPECT_EQ(wizard.para.text(), words[kind]) << where;
                EXPECT_EQ(wizard.para2.text(), words[outcome]) << where;
                wizard.sahneyegit();
                EXPECT_EQ(p.screens.loads().back(), expected.screen) << where;
            }
        }
    }
}

TEST(Modelseliliski, AGoBeforeAnyFindOpensTheOneSamplePage) {
    platform::MemoryPlatform p;
    modelseliliski wizard(p.context());
    wizard.grup.set_text("layout");
    // The count starts at 1 and stops there, unlike the kinds of the other wizard, which wrap.
    wizard.grupazalt();
    EXPECT_EQ(wizard.grupsayisi, 1);
    wizard.grupartir();
    wizard.parametriklik2degis();
    EXPECT_EQ(wizard.grup.text(), "layout") << "steps leave the labels";
    EXPECT_EQ(wizard.test.text(), "");
    // The answers now stand at 2 variables and a categoric outcome, but without a find they do not
    // influence the screen.
    wizard.sahneyegit();
    EXPECT_EQ(p.screens.loads().back(), "1_par");
    // A refresh writes the current count into its label and puts the prompt in the test label,
    // without looking up a model.
    wizard.yaziguncelle();
    EXPECT_EQ(wizard.grup.text(), "2");
    EXPECT_EQ(wizard.test.text(), "your test is");
}

}  // namespace
