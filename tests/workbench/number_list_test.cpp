#include "workbench/number_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/text.h"
#include "workbench/kod.h"

namespace {

using workbench::kod;
using Values = std::vector<double>;
using Tokens = std::vector<std::string>;

struct ListCase {
    const char* text;
    Values values;
    Tokens missing;
};

TEST(NumberList, ReadsValuesAndListsMissingTokens) {
    const ListCase cases[] = {
        {"1 2 3", {1, 2, 3}, {}},
        {"1  2", {1, 2}, {""}},
        {" 1 2", {1, 2}, {""}},
        {"1 2 ", {1, 2}, {}},
        {"", {}, {""}},
        {"   ", {}, {""}},
        {"3 999999999999 4", {3, 4}, {"999999999999"}},
        {"3 x 4", {3, 4}, {"x"}},
        {"1,5 2", {2}, {"1,5"}},
        {"4,55 4,20 3,90", {}, {"4,55", "4,20", "3,90"}},
        {"1,234 5", {1234, 5}, {}},
        {"999,999,999,999 7", {7}, {"999,999,999,999"}},
        {"1e3", {1000}, {}},
        {"1.5.2", {}, {"1.5.2"}},
        {"1\t2", {}, {"1\t2"}},
        {"1;2 3", {3}, {"1;2"}},
        {"\t1 2\n", {1, 2}, {}},
        {" \t 1", {1}, {"", ""}},
        {"7 \t 8", {7, 8}, {""}},
        {"-Infinity 1e999 +0.5", {-INFINITY, 0.5}, {"1e999"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(kod::veri_hizli(c.text), c.values);
        EXPECT_EQ(kod::missing_hizli(c.text), c.missing);
        workbench::NumberList scanned = workbench::scan_number_list(c.text);
        EXPECT_EQ(scanned.values, c.values);
        EXPECT_EQ(scanned.missing, c.missing.size());
    }
}

// A comma only groups thousands: anything else with a comma is a decimal
// written the other way and does not read, as a whole piece.
TEST(NumberList, ACommaOnlyGroupsThousands) {
    const struct {
        const char* piece;
        std::optional<double> value;
    } cases[] = {
        {"1,234", 1234},
        {"12,345,678.5", 12345678.5},
        {"-1,000e3", -1e6},
        {"+999,999", 999999},
        {"1,000.", 1000},
        {"1,234E-2", 12.34},
        {"1,234\t", 1234},
        {"4,55", std::nullopt},
        {"1,5", std::nullopt},
        {"12,3456", std::nullopt},
        {"1,000,00", std::nullopt},
        {"1,23e4", std::nullopt},
        {",5", std::nullopt},
        {"-,123", std::nullopt},
        {"1,,000", std::nullopt},
        {"1,", std::nullopt},
        {"1,234,", std::nullopt},
        {"1234,567", std::nullopt},
        {"0,123", std::nullopt},  // no grouped number starts with a zero
        {"01,234", std::nullopt},
        {"1.234,5", std::nullopt},
        {"1,000.5,0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.piece)));
        EXPECT_EQ(workbench::read_list_number(c.piece), c.value);
        const std::string text = std::string("2 ") + c.piece + " 3";
        const workbench::NumberList scanned = workbench::scan_number_list(text, 1);
        EXPECT_EQ(scanned.values.size(), c.value ? 3u : 2u);
        EXPECT_EQ(scanned.unread_comma, !c.value);
        EXPECT_EQ(kod::missing_hizli(text).size(), c.value ? 0u : 1u);
    }
}

// A field made without a text of its own (a row of an empty template)
// reads as the empty text: one missing piece, no values, and no reader is
// handed a null pointer (which the sanitizers of the test build report).
TEST(NumberList, ATextMadeWithoutABufferOfItsOwnReadsAsTheEmptyText) {
    const platform::SharedText none;
    EXPECT_NE(none.view().data(), nullptr);
    const workbench::NumberList list = workbench::scan_number_list(none.view());
    EXPECT_TRUE(list.values.empty());
    EXPECT_EQ(list.missing, 1u);
    EXPECT_EQ(workbench::number_list_memory_need(none), 24u);
}

TEST(NumberList, NaNIsAValueNotAMissingToken) {
    Values v = kod::veri_hizli("NaN 1");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(std::isnan(v[0]));
    EXPECT_TRUE(kod::missing_hizli("NaN 1").empty());
}

// The one-pass scan that the runners use must agree with the two readers on
// any text, so the count printed is always the length of missing_hizli.
TEST(NumberList, OnePassScanAgreesWithBothReaders) {
    const std::vector<std::string> alphabet = {
        " ",   " ",        "\t", "\n", "1",    "2.5", "-", "x", ",", "999999999999",
        "NaN", "\xC2\xA0", "e",  ".",  ",234", "0"};
    std::mt19937 random(20261223);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
        workbench::NumberList scanned = workbench::scan_number_list(text);
        Values values = kod::veri_hizli(text);
        ASSERT_EQ(scanned.values.size(), values.size()) << testing::PrintToString(text);
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(scanned.values[i] == values[i] ||
                        (std::isnan(values[i]) && std::isnan(scanned.values[i])));
        }
        ASSERT_EQ(scanned.missing, kod::missing_hizli(text).size()) << testing::PrintToString(text);
    }
}

}  // namespace

namespace {

// The values are allocated once, one per piece: a list of millions never
// moves while it grows. Spaces at every offset of an eight-byte word.
TEST(NumberList, TheValuesAreAllocatedOnceForEveryPiece) {
    for (const std::string& text :
         {std::string("1"), std::string("1 2 3"), std::string("10 2 30 4 50 6 70 8 9"),
          std::string("1  2 x 3,5   4"), std::string("123456 7 8901234 5 67 8 9 0 1 2 3")}) {
        const workbench::NumberList list = workbench::scan_number_list(text);
        const auto pieces = static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
        EXPECT_EQ(list.values.capacity(), pieces) << text;
        EXPECT_EQ(list.values.size() + list.missing, pieces) << text;
    }
    // Spaces counted sixteen bytes at a time, in blocks of 4080 bytes: every
    // length around a lane and a block boundary, blanks anywhere.
    std::mt19937 random(2026122401);
    std::bernoulli_distribution blank(0.3);
    for (std::size_t length : {15u, 16u, 17u, 31u, 4079u, 4080u, 4081u, 4096u, 8161u, 12345u}) {
        std::string text = "1";
        while (text.size() < length - 1) text += blank(random) ? ' ' : '7';
        text += '1';
        const workbench::NumberList list = workbench::scan_number_list(text);
        const auto pieces = static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
        EXPECT_EQ(list.values.capacity(), pieces) << length;
    }
    // Nothing but spaces fills every lane to its most within a block.
    const std::string blanks = "1" + std::string(9000, ' ') + "1";
    EXPECT_EQ(workbench::scan_number_list(blanks).values.capacity(), 9001u);
}

}  // namespace

namespace {

// A scan hands back what it has read in order, each byte once per pass over
// the text (the count of the pieces, then their reading), and reads the same
// as a scan told nothing.
TEST(NumberList, AScanGivesBackEachPartItHasReadOnce) {
    std::string body;
    for (int i = 0; body.size() < (std::size_t{20} << 20); ++i)
        body += i % 97 == 0 ? "x,1 " : std::to_string(i % 1000) + ".5 ";
    const std::string text = "  " + body + " ";
    const std::string_view trimmed = platform::trim(text);
    std::vector<std::string_view> parts;
    const workbench::NumberList list = workbench::scan_number_list(
        text, 3, [&parts](std::string_view read) { parts.push_back(read); });

    std::vector<std::string> passes(1);
    const char* expected = trimmed.data();
    for (std::string_view part : parts) {
        if (part.data() != expected) {
            ASSERT_EQ(part.data(), trimmed.data()) << "a part out of order";
            passes.emplace_back();
        }
        passes.back() += part;
        expected = part.data() + part.size();
    }
    ASSERT_EQ(passes.size(), 2u);
    for (const std::string& pass : passes) EXPECT_TRUE(pass == trimmed);
    EXPECT_GT(parts.size(), 4u);

    const workbench::NumberList plain = workbench::scan_number_list(text, 3);
    EXPECT_EQ(list.values, plain.values);
    EXPECT_EQ(list.missing, plain.missing);
    EXPECT_EQ(list.first_unread, plain.first_unread);
    EXPECT_TRUE(list.unread_comma);
}

}  // namespace
