/*
 * Drives the test-choosing wizard through its own step operations and checks the stored answers,
 * the labels and panels shown, and the screen that is opened. The three answers are the group
 * count, the dependency and the kind of data. Steps alter the answers alone, yenitestara looks
 * them up and publishes the result, and sahneyegit opens the screen of the latest find. The order
 * therefore matters: answers stepped after a find have no effect on the screen until the next one.
 */
#include "selector/testsecici.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_services.h"

namespace {

using selector::testsecici;

// Steps the wizard from its first answers (2 groups, independent,
// parametric) to the given ones with its own operations.
void answer(testsecici& wizard, int groups, int dependency, int kind) {
    while (wizard.grupsayisi < groups) wizard.grupartir();
    while (wizard.grupsayisi > groups) wizard.grupazalt();
    // The dependency has just two values and the operation swaps them, so one call suffices where
    // the other answers need loops.
    if (wizard.bagimlilik != dependency) wizard.bagimsizlikdegis();
    while (wizard.parametriklik != kind) wizard.parametriklikartir();
}

// One expected result: dependency is 1 independent or 2 dependent, kind is 1 parametric, 2
// non-parametric or 3 categoric, and groups of 3 stands for three or more.
struct Row {
    int groups, dependency, kind;
    const char* test;
    const char* screen;
};

// Every answer the operations can give, group counts 1 to 4 and 40: three
// and more groups all fall on the same rows.
TEST(Testsecici, EveryReachableAnswerFindsItsRow) {
    // With one group the dependency has no influence, so the rows for 1 and 2 repeat each other;
    // from two groups on it selects a different test and screen.
    const Row table[] = {
        {1, 1, 1, "One Samples t test", "1_par"},
        {1, 1, 2, "Binomial Test", "1_nonpar"},
        {1, 1, 3, "One Sample Chi-Square Test", "1_kat"},
        {1, 2, 1, "One Samples t test", "1_par"},
        {1, 2, 2, "Binomial Test", "1_nonpar"},
        {1, 2, 3, "One Sample Chi-Square Test", "1_kat"},
        {2, 1, 1, "Independet Samples t test", "2_par"},
        {2, 1, 2, "Mann Whitney U Test", "2_nonpar"},
        {2, 1, 3, "Chi-Square Test", "2_kat"},
        {2, 2, 1, "Paired Samples t test", "2b_par"},
        {2, 2, 2, "Wilcoxon Test", "2b_nonpar"},
        {2, 2, 3, "McNemar Test", "2b_kat"},
        {3, 1, 1, "One Way ANOVA", "3_par"},
        {3, 1, 2, "Kruskal Wallis Test", "3_nonpar"},
        {3, 1, 3, "Chi-Square Test", "3_kat"},
        {3, 2, 1, "Repeated ANOVA", "3b_par"},
        {3, 2, 2, "Friedman Test", "3b_nonpar"},
        {3, 2, 3, "Cochran's Q Test", "3b_kar"},
    };
    // Both word lists are indexed by the answer's coding, which starts at 1; slot 0 is a filler.
    const char* dependency_words[] = {"", "independent", "dependent"};
    const char* kind_words[] = {"", "parametric", "non-parametric", "categoric"};
    for (const Row& row : table) {
        // Rows for three groups are replayed with 3, 4 and 40, so a lookup that matched exactly 3
        // would fail here. The label must still show the real count, such as 40.
        for (int groups :
             row.groups < 3 ? std::vector<int>{row.groups} : std::vector<int>{3, 4, 40}) {
            platform::MemoryPlatform p(platform::NumberCulture::invariant(), "/d",
                                       {"selector", row.screen});
            testsecici wizard(p.context());
            answer(wizard, groups, row.dependency, row.kind);
            wizard.yenitestara();
            std::string where = std::to_string(groups) + "/" + std::to_string(row.dependency) +
                                "/" + std::to_string(row.kind);
            EXPECT_EQ(wizard.test.text(), row.test) << where;
            EXPECT_EQ(wizard.grup.text(), std::to_string(groups)) << where;
            EXPECT_EQ(wizard.bagimsiz.text(), dependency_words[row.dependency]) << where;
            EXPECT_EQ(wizard.para.text(), kind_words[row.kind]) << where;
            EXPECT_TRUE(wizard.gotusu.is_shown());
            // The two panels exclude each other: one group shows tekmetin, two or more show
            // cokgrup.
            EXPECT_EQ(wizard.cokgrup.is_shown(), groups >= 2) << where;
            EXPECT_EQ(wizard.tekmetin.is_shown(), groups == 1) << where;
            wizard.sahneyegit();
            // A size of one proves that neither the steps nor the find opened a screen by
            // themselves. It is an assertion because back() on an empty list is undefined.
            ASSERT_EQ(p.screens.loads().size(), 1u);
            EXPECT_EQ(p.screens.loads().back(), row.screen) << where;
        }
    }
}

TEST(Testsecici, StepsWrapAndStopAtTheirEnds) {
    platform::MemoryPlatform p;
    testsecici wizard(p.context());
    // The count starts at 2, so the second step down meets the limit at 1 and must not wrap or
    // reach 0.
    wizard.grupazalt();
    wizard.grupazalt();
    EXPECT_EQ(wizard.grupsayisi, 1);
    // Two steps up take the count from 1 to 3 while the dependency keeps its value.
    wizard.bag_artir();
    wizard.bag_artir();
    EXPECT_EQ(wizard.grupsayisi, 3);
    EXPECT_EQ(wizard.bagimlilik, 1) << "the dependency buttons step the group count";
    wizard.bag_azalt();
    EXPECT_EQ(wizard.grupsayisi, 2);
    EXPECT_EQ(wizard.bagimlilik, 1);

    wizard.parametriklikazalt();
    EXPECT_EQ(wizard.parametriklik, 3) << "down from parametric is categoric";
    wizard.parametriklikartir();
    EXPECT_EQ(wizard.parametriklik, 1) << "up from categoric is parametric";
    // Two swaps bring the dependency back to where it began.
    wizard.bagimsizlikdegis();
    wizard.bagimsizlikdegis();
    EXPECT_EQ(wizard.bagimlilik, 1);

    wizard.yaziguncelle();
    EXPECT_EQ(wizard.grup.text(), "2");
    EXPECT_EQ(wizard.test.text(), "your test is") << "a refresh alone finds nothing";
}

// Until a find, the layout's texts and panels stay and go opens "2_par";
// afterwards go opens the screen of the last find, whatever was stepped since.
TEST(Testsecici, StepsChangeNothingShownUntilAFind) {
    platform::MemoryPlatform p;
    testsecici wizard(p.context());
    wizard.grup.set_text("layout");
    wizard.test.set_text("layout");
    wizard.gotusu.hide();
    wizard.grupartir();
    wizard.bagimsizlikdegis();
    wizard.parametriklikartir();
    EXPECT_EQ(wizard.grup.text(), "layout");
    EXPECT_EQ(wizard.test.text(), "layout");
    EXPECT_FALSE(wizard.gotusu.is_shown());
    // The answers already stand at 3 groups, dependent, non-parametric, but the screen is still
    // the starting one because nothing has been looked up.
    wizard.sahneyegit();
    EXPECT_EQ(p.screens.loads().back(), "2_par");

    wizard.yenitestara();  // 3 dependent non-parametric
    // This leaves the count at 1, for which a new find would give the Binomial Test; the label,
    // the test and the screen must stay those of the find with 3.
    wizard.grupazalt();
    wizard.grupazalt();
    EXPECT_EQ(wizard.test.text(), "Friedman Test");
    EXPECT_EQ(wizard.grup.text(), "3");
    wizard.sahneyegit();
    EXPECT_EQ(p.screens.loads().back(), "3b_nonpar");
}

TEST(Testsecici, AnswersOutsideTheirCodingsKeepTheLastFind) {
    platform::MemoryPlatform p;
    testsecici wizard(p.context());
    // This find with the first answers, 2 independent parametric, supplies the result that has to
    // survive below.
    wizard.yenitestara();
    // The fields are public, so a value no step can produce is assigned directly. A step from such
    // a value leaves it as it is rather than bringing it back into 1 to 3.
    wizard.parametriklik = 7;
    wizard.parametriklikartir();
    EXPECT_EQ(wizard.parametriklik, 7);
    wizard.bagimlilik = 5;
    wizard.bagimsizlikdegis();
    EXPECT_EQ(wizard.bagimlilik, 5);
    // The markers show that a find with unknown codes leaves these labels unwritten; clearing them
    // or writing a default word would replace "kept".
    wizard.para.set_text("kept");
    wizard.bagimsiz.set_text("kept");
    wizard.yenitestara();
    // The stored name and screen are checked directly: a lookup that matches no row must not blank
    // them, or a later go would have no screen to open.
    EXPECT_EQ(wizard.testadi, "Independet Samples t test");
    EXPECT_EQ(wizard.gidilecekbolumadi, "2_par");
    EXPECT_EQ(wizard.para.text(), "kept");
    EXPECT_EQ(wizard.bagimsiz.text(), "kept");
}

}  // namespace
