#include "platform/text.h"

#include <gtest/gtest.h>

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

}  // namespace
