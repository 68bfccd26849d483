#include "platform/text.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

TEST(Text, TrimRemovesUnicodeWhiteSpaceOnlyAtTheEnds) {
    // U+00A0 no-break space, U+3000 ideographic space, U+202F narrow no-break space.
    EXPECT_EQ(platform::trim(" \t\n1 2\r\n"), "1 2");
    EXPECT_EQ(platform::trim("\xC2\xA0"
                             "12\xE3\x80\x80"),
              "12");
    EXPECT_EQ(platform::trim_start("\xE2\x80\xAF"
                                   "1 "),
              "1 ");
    EXPECT_EQ(platform::trim_end(" 1\xE2\x80\xAF"), " 1");
    EXPECT_EQ(platform::trim(" \t "), "");
    // A lone lead byte or a non-space character that shares the lead byte stays.
    EXPECT_EQ(platform::trim("\xE2\x80\x8B"
                             "1"),
              "\xE2\x80\x8B"
              "1");  // U+200B is not White_Space
    EXPECT_EQ(platform::trim("\xC2"), "\xC2");
}

TEST(Text, SplitCutsAtEverySpaceOnly) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(platform::split_on_space("1  2"), (V{"1", "", "2"}));
    EXPECT_EQ(platform::split_on_space("1\t2,3;4"), (V{"1\t2,3;4"}));
    EXPECT_EQ(platform::split_on_space(""), (V{""}));
    EXPECT_EQ(platform::split_on_space(" a "), (V{"", "a", ""}));
}

// A translation puts the values where its language wants them; a brace that
// is no placeholder of a given value stays, so a typo shows instead of
// vanishing.
TEST(Text, FillInPutsEachValueAtItsNumber) {
    const std::array<std::string_view, 2> values = {"t", "abc"};
    EXPECT_EQ(platform::fill_in("{0}: \"{1}\" is not a number", values),
              "t: \"abc\" is not a number");
    EXPECT_EQ(platform::fill_in("\xC2\xAB{1}\xC2\xBB {0} {1}", values),
              "\xC2\xAB"
              "abc\xC2\xBB t abc");
    EXPECT_EQ(platform::fill_in("{2} {x} {} {0", values), "{2} {x} {} {0");
    EXPECT_EQ(platform::fill_in("{0}", {}), "{0}");
}

// Cut at a character's start, never inside one: the note stays valid UTF-8.
TEST(Text, ShortenedCutsLongTextsAtACharacter) {
    EXPECT_EQ(platform::shortened("abc", 3), "abc");
    EXPECT_EQ(platform::shortened("abcd", 3), "abc\xE2\x80\xA6");
    // "ab" then U+00E9 (two bytes): three bytes would split the é.
    EXPECT_EQ(platform::shortened("ab\xC3\xA9z", 3), "ab\xE2\x80\xA6");
}

}  // namespace
