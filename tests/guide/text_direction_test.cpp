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

// RLM: U+200F; FSI: U+2068; PDI: U+2069; LRM: U+200E.
TEST(TextDirection, EveryLineIsIsolatedBehindOneRightToLeftMark) {
    const std::string rlm = "\u200F", fsi = "\u2068", pdi = "\u2069", lrm = "\u200E";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"t.test(x, mu = 3)", rlm + fsi + "t.test(x, mu = 3)" + pdi},
        {"اختبار\nt.test(x)", rlm + fsi + "اختبار" + pdi + "\n" + fsi + "t.test(x)" + pdi},
        // Empty lines stay empty, the line breaks all stay.
        {"\na\n\nb\n", rlm + "\n" + fsi + "a" + pdi + "\n\n" + fsi + "b" + pdi + "\n"},
        // A carriage return ends its paragraph outside the isolate.
        {"a\r\nb", rlm + fsi + "a" + pdi + "\r\n" + fsi + "b" + pdi},
        // Signs that open a number keep to its left; signs between terms,
        // and signs before no digit, stay as they are.
        {"−1 و +1", rlm + fsi + lrm + "−1 و " + lrm + "+1" + pdi},
        {"1 1 −2 (-3) [+4]", rlm + fsi + "1 1 " + lrm + "−2 (" + lrm + "-3) [" + lrm + "+4]" + pdi},
        {"n − 1, n-1, t-test, - x, −", rlm + fsi + "n − 1, n-1, t-test, - x, −" + pdi},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(guide::isolate_lines(text), shown) << text;
}

}  // namespace
