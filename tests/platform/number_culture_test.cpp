/*
 * Pins how numbers are read and written in each culture, through tables of inputs and expected
 * results. Reading is tried first, in the invariant form and then in typed cultures, followed by
 * the general, fixed and single forms, a round trip through text and the rounding to four places.
 * Cultures other than the invariant one mostly come from a helper that keeps each one after its
 * first use, so the tests share them. Each table row stands alone, and its text or value is
 * attached to a failure so the row can be found.
 */
#include "platform/number_culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace {

using platform::NumberCulture;

// The reference points into a map node, and later insertions do not move nodes, so callers may
// keep it while asking for other tags. The tag must be one that for_tag knows, since its result is
// dereferenced unchecked; the unknown tag below therefore goes to for_tag directly.
const NumberCulture& culture(std::string_view tag) {
    // The transparent comparator lets find take the string_view as it is; a std::string is built
    // only when a tag is first stored.
    static std::map<std::string, NumberCulture, std::less<>> cache;
    auto it = cache.find(tag);
    if (it == cache.end()) it = cache.emplace(std::string(tag), *NumberCulture::for_tag(tag)).first;
    return it->second;
}

// An empty value means that the text must be refused, which is different from reading as zero.
struct ReadCase {
    const char* text;
    std::optional<double> value;
};

// A comma counts as a group mark wherever it follows a digit of the whole part, with no check of
// group length: '1,5' is 15 and '1,,0' is 10. It is refused at the start and after the point. The
// two ends of the range differ too: '1e-400' underflows to 0, but '1e400' is refused rather than
// read as infinity.
TEST(NumberCulture, TokenRuleInTheFixedEnglishForm) {
    const ReadCase cases[] = {
        {"12", 12},
        {"+12", 12},
        {"-12", -12},
        {"15.5", 15.5},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"1,5", 15},
        {"1,000.5", 1000.5},
        {"1,,0", 10},
        {"1,", 1},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-1", 0.25},
        {" \t7\n", 7},
        {"1e-400", 0},
        {"1e-310", 1e-310},
        {"999999999999", 999999999999.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {",5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"x", std::nullopt},
        {"1x", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"+Infinity", std::nullopt},
        {"infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"1\t2", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5,0", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = NumberCulture::invariant().parse(c.text);
        // Stops the test when one side has a value and the other has none, so the dereference
        // below cannot reach an empty optional.
        ASSERT_EQ(read.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(*read, *c.value);
        }
    }
}

// The table above refuses 'nan', 'inf', 'infinity' and '+Infinity', so both the case and the sign
// matter here. The last check looks at the sign bit because -0.0 == 0.0 would hide a lost minus.
TEST(NumberCulture, SpecialValuesReadOnlyInTheirExactSpelling) {
    const auto& en = NumberCulture::invariant();
    EXPECT_TRUE(std::isnan(*en.parse("NaN")));
    EXPECT_EQ(*en.parse("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(*en.parse("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::signbit(*en.parse("-1e-400")));
}

TEST(NumberCulture, TypedValuesReadInTheirCulture) {
    EXPECT_EQ(*culture("de-DE").parse("0,5"), 0.5);
    // The point groups digits there, so '0.5' is five, not one half.
    EXPECT_EQ(*culture("de-DE").parse("0.5"), 5);
    EXPECT_EQ(*culture("de-DE").parse("1.234,5"), 1234.5);
    EXPECT_EQ(*culture("tr-TR").parse("-2,25e1"), -22.5);
    EXPECT_FALSE(culture("de-DE").parse("0,5,1").has_value());
    // French groups with U+202F; U+00A0 is accepted too.
    EXPECT_EQ(*culture("fr-FR").parse("1\xE2\x80\xAF"
                                      "234,5"),
              1234.5);
    // The literal is split because a hex escape takes in every hex digit after it: written
    // together, 234 would become part of the escape.
    EXPECT_EQ(*culture("fr-FR").parse("1\xC2\xA0"
                                      "234,5"),
              1234.5);
    // An ordinary space is no group mark, even where the no-break spaces are.
    EXPECT_FALSE(culture("fr-FR").parse("1 234,5").has_value());
    EXPECT_EQ(*culture("en-US").parse("0.5"), 0.5);
    EXPECT_FALSE(NumberCulture::for_tag("xx-YY").has_value());
    EXPECT_EQ(NumberCulture::for_tag("de_DE")->tag(), "de-DE");
}

struct FormatCase {
    double value;
    const char* text;
};

// Fifteen significant digits with trailing zeros dropped, so 0.1 + 0.2 shows as 0.3. The exponent
// form starts at 1E+15 and below 0.0001, with a sign and at least two exponent digits. Negative
// zero loses its sign.
TEST(NumberCulture, GeneralFormatWithFifteenDigits) {
    const FormatCase cases[] = {
        {2.5, "2.5"},
        {2, "2"},
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {-1.8974, "-1.8974"},
        {0.707106781186548, "0.707106781186548"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {1234567890123456, "1.23456789012346E+15"},
        {1.5e300, "1.5E+300"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {1.2e-7, "1.2E-07"},
        {-4.94065645841247e-324, "-4.94065645841247E-324"},
        {9.9999999999999999e14, "1E+15"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(NumberCulture::invariant().format_general(c.value), c.text) << c.value;
    }
    EXPECT_EQ(culture("de-DE").format_general(1.4142), "1,4142");
    EXPECT_EQ(culture("fr-FR").format_general(-1.2e-7), "-1,2E-07");
    // The general form writes no group marks, only the culture's decimal mark.
    EXPECT_EQ(culture("tr-TR").format_general(1234567.5), "1234567,5");
}

// Fixed forms: cut to 15 (or 7) significant digits first, then a half goes
// away from zero, in both steps. Worked by hand: 2.675 is stored as 2.67499999999999982...,
// which is 2.67500000000000 at 15 digits, so it shows 2.68.
TEST(NumberCulture, FixedFormsRoundTheCutDigitsHalfAwayFromZero) {
    struct FixedCase {
        double value;
        int decimals, significant;
        const char* text;
    };
    // A negative value that rounds to zero drops its minus, and 1e20 is written out in full
    // instead of with an exponent.
    const FixedCase cases[] = {
        {1.125, 2, 15, "1.13"},
        {6.25, 1, 15, "6.3"},
        {93.75, 1, 15, "93.8"},
        {2.675, 2, 15, "2.68"},
        {-1.125, 2, 15, "-1.13"},
        {-0.001, 2, 15, "0.00"},
        {0.005, 2, 15, "0.01"},
        {999.995, 2, 15, "1000.00"},
        {43.1666666666667, 2, 15, "43.17"},
        {4, 2, 15, "4.00"},
        {0, 1, 15, "0.0"},
        {1e20, 1, 15, "100000000000000000000.0"},
        {static_cast<float>(3.2015621), 2, 7, "3.20"},
        {static_cast<float>(0.705), 2, 7, "0.71"},  // 0.7050000 as a single
        // Singles that are exact halves at the seventh digit: the cut goes
        // up first (a half to even would give 312159.2, then "312159.20").
        {312159.25f, 2, 7, "312159.30"},
        {-312159.25f, 2, 7, "-312159.30"},
        {1048574.5f, 1, 7, "1048575.0"},
        {2099999.5f, 1, 7, "2100000.0"},  // the cut carries through the nines
        // A double that is an exact half at the fifteenth digit.
        {100000000000000.5, 2, 15, "100000000000001.00"},
        {4.94065645841247e-324, 2, 15, "0.00"},
        {std::numeric_limits<double>::quiet_NaN(), 2, 15, "NaN"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(NumberCulture::invariant().format_fixed(c.value, c.decimals, c.significant),
                  c.text)
            << c.value;
    }
    EXPECT_EQ(culture("de-DE").format_fixed(1.125, 2), "1,13");
}

// Digits are cut at seven, not fifteen: 0.1f widened to a double is 0.100000001490116 at fifteen
// digits, but 0.1 at seven. 1234567 just fits, while the ten digits of 2147483648 need the
// exponent form.
TEST(NumberCulture, SingleGeneralFormWithSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {13.0f, "13"},
        {33.5f, "33.5"},
        {0.1f, "0.1"},
        {12.5f, "12.5"},
        {2147483648.0f, "2.147484E+09"},
        {1234567.0f, "1234567"},
        {-0.00001f, "-1E-05"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberCulture::invariant().format_single(value), text) << value;
    EXPECT_EQ(culture("de-DE").format_single(33.5f), "33,5");
}

// Fifteen digits do not identify every double, so the comparison allows a relative 1e-14: 1.0 / 3
// comes back as 0.333333333333333, about 3e-16 lower. Text must be read in the culture that wrote
// it, as '123456,789' would be 123456789 in en-US.
TEST(NumberCulture, FormattedValuesReadBackExactly) {
    for (double v : {0.1, 1.0 / 3, 123456.789, 6.02214076e23, 1e-300, -2.5e-5}) {
        for (std::string_view tag : {"en-US", "de-DE", "fr-FR"}) {
            std::string text = culture(tag).format_general(v);
            auto back = culture(tag).parse(text);
            ASSERT_TRUE(back) << text;
            EXPECT_NEAR(*back, v, std::fabs(v) * 1e-14) << text;
        }
    }
}

TEST(NumberCulture, RoundsToFourPlacesHalfToEven) {
    const FormatCase cases[] = {
        {0.00015, "0.0001"},  // the product is just below 1.5
        {0.12345, "0.1234"},  // an exact half goes to even
        {0.12355, "0.1236"},
        {2.00005, "2"},
        {-2.00015, "-2.0002"},
        {0.00004, "0"},
        {-0.00004, "0"},  // no negative zero
        {1.41421356, "1.4142"},
        {123456789.123456, "123456789.1235"},
        {123456789012.34567, "123456789012.346"},
        {1e16 + 2, "1E+16"},  // unchanged from 1e16 up
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const FormatCase& c : cases) {
        // The result is checked through its text, which has fifteen digits of its own: twelve
        // before the point in 123456789012.346 leave room for three decimals, not four.
        EXPECT_EQ(
            NumberCulture::invariant().format_general(platform::round_to_four_places(c.value)),
            c.text)
            << c.value;
    }
    // The text 1E+16 would look the same had the 2 been lost, so the double itself is compared as
    // well.
    EXPECT_EQ(platform::round_to_four_places(1e16 + 2), 1e16 + 2);
}

}  // namespace
