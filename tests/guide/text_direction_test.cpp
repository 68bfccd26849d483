#include "guide/text_direction.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "guide/languages.h"

namespace {

// The list says which languages run from the right; Arabic is one of them
// and the numbers around the list none.
TEST(TextDirection, OnlyTheRightToLeftLanguagesOfTheListRunRightToLeft) {
    for (const guide::LanguageRow& language : guide::kLanguages)
        EXPECT_EQ(guide::is_right_to_left(language.number),
                  language.direction == guide::Direction::right_to_left)
            << language.number;
    EXPECT_TRUE(guide::is_right_to_left(guide::language_coded("ar")->number));
    EXPECT_FALSE(guide::is_right_to_left(guide::language_coded("en")->number));
    EXPECT_FALSE(guide::is_right_to_left(-1));
    EXPECT_FALSE(guide::is_right_to_left(int(guide::kLanguages.size())));
}

// RLM: U+200F; FSI: U+2068; RLI: U+2067; LRI: U+2066; PDI: U+2069;
// LRM: U+200E.
const std::string rlm = "\u200F", fsi = "\u2068", rli = "\u2067", lri = "\u2066", pdi = "\u2069",
                  lrm = "\u200E";

// A line without right-to-left letters takes its direction from its first
// letter.
TEST(TextDirection, EveryLineIsIsolatedBehindOneRightToLeftMark) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"t.test(x, mu = 3)", rlm + fsi + "t.test(x, mu = 3)" + pdi},
        {"اختبار\nt.test(x)", rlm + rli + "اختبار" + pdi + "\n" + fsi + "t.test(x)" + pdi},
        // Empty lines stay empty, the line breaks all stay.
        {"\na\n\nb\n", rlm + "\n" + fsi + "a" + pdi + "\n\n" + fsi + "b" + pdi + "\n"},
        // A carriage return ends its paragraph outside the isolate.
        {"a\r\nb", rlm + fsi + "a" + pdi + "\r\n" + fsi + "b" + pdi},
        // Signs that open a number keep to its left; signs between terms,
        // and signs before no digit, stay as they are.
        {"1 1 −2 (-3) [+4]", rlm + fsi + "1 1 " + lrm + "−2 (" + lrm + "-3) [" + lrm + "+4]" + pdi},
        {"n − 1, n-1, t-test, - x, −", rlm + fsi + "n − 1, n-1, t-test, - x, −" + pdi},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(guide::isolate_lines(text), shown) << text;
}

// In a line with right-to-left letters every formula or number run reads
// left to right as written: it ends at the next Arabic letter or comma,
// keeps the brackets it opens and closes (a bracket whose partner lies
// outside belongs to the sentence) and the signs, points and bars that
// touch it.
TEST(TextDirection, FormulasInsideRightToLeftSentencesKeepTheirOrder) {
    const std::pair<std::string, std::string> cases[] = {
        {"−1 و +1", rlm + rli + lri + "−1" + pdi + " و " + lri + "+1" + pdi + pdi},
        {"أظهر (Mdn = 24.5 ساعة)، p = .039 (mid-p = .022)، g = .33.",
         rlm + rli + "أظهر (" + lri + "Mdn = 24.5" + pdi + " ساعة)، " + lri +
             "p = .039 (mid-p = .022)" + pdi + "، " + lri + "g = .33" + pdi + "." + pdi},
        {"بفترة ثقة 95% CI [71.46, 76.94].",
         rlm + rli + "بفترة ثقة " + lri + "95% CI [71.46, 76.94]" + pdi + "." + pdi},
        {"القيمة (60%) و .007 و (−2.77)", rlm + rli + "القيمة (" + lri + "60%" + pdi + ") و " +
                                              lri + ".007" + pdi + " و (" + lri + "−2.77" + pdi +
                                              ")" + pdi},
        // A bracket the run opens but does not close ends it.
        {"البالغ 70 (M = 74.20 تقريبًا)", rlm + rli + "البالغ " + lri + "70" + pdi + " (" + lri +
                                             "M = 74.20" + pdi + " تقريبًا)" + pdi},
        // So does one it closes but did not open; fractions are figures.
        {"(كوهين، 1988): |d| = 0.2 و B(n, ½)", rlm + rli + "(كوهين، " + lri + "1988" + pdi +
                                                   "): " + lri + "|d| = 0.2" + pdi + " و " + lri +
                                                   "B(n, ½)" + pdi + pdi},
        // Bars close inside the run; marks stay on their letter.
        {"حيث |d| = 0.2 و x̄ = 74.2",
         rlm + rli + "حيث " + lri + "|d| = 0.2" + pdi + " و " + lri + "x̄ = 74.2" + pdi + pdi},
        {"في R: pairwise.t.test(x, g, p.adjust.method = \"holm\") و Cⱼ",
         rlm + rli + "في " + lri + "R: pairwise.t.test(x, g, p.adjust.method = \"holm\")" + pdi +
             " و " + lri + "Cⱼ" + pdi + pdi},
        {"t(9) = 3.47, p = .007 فقط",
         rlm + rli + lri + "t(9) = 3.47, p = .007" + pdi + " فقط" + pdi},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(guide::isolate_lines(text), shown) << text;
}

}  // namespace
