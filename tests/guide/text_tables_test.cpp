// The translated text tables against the English one. A screen shows label k
// from field k of its record, so a table with a record or field too many or
// too few shifts every text after it; a hash or at sign typed into a
// translation does exactly that, and so does a lost one. Every table present
// must therefore match the English table record by record and field by field,
// keep each record's key, and be translated throughout.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "guide/languages.h"
#include "platform/text.h"

namespace {

const int kEnglish = guide::language_coded("en")->number;
constexpr std::size_t kFirstGuideRecord = 1;
constexpr std::size_t kLastGuideRecord = 21;
constexpr std::size_t kGuideFields = 20;  // the key and the nineteen fields of a page

// The app's name, a word that English and French share (the cube and bar
// screen's blue category) and one that English and German share (the box
// plot's median).
constexpr std::array kSharedTexts = {std::string_view("Hypotest"), std::string_view("aubergine"),
                                     std::string_view("Median")};

std::optional<std::string> read_table(int language) {
    const std::filesystem::path path =
        std::filesystem::path(HYPOTEST_TEXT_DIR) / (std::to_string(language) + ".txt");
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using Table = std::vector<std::vector<std::string_view>>;

Table records_of(std::string_view text) {
    Table table;
    for (std::string_view record : platform::split_at(text, '#')) {
        table.push_back(platform::split_at(record, '@'));
    }
    return table;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// A formula, number list or symbol line: nothing in it is an English word
// of three or more letters.
bool holds_no_word(std::string_view text) {
    std::size_t run = 0;
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        run = letter ? run + 1 : 0;
        if (run >= 3) return false;
    }
    return true;
}

bool may_stay_english(std::string_view text) {
    for (std::string_view shared : kSharedTexts) {
        if (text == shared) return true;
    }
    return holds_no_word(text);
}

// The "{0}" to "{9}" in a field, sorted: a translation must keep every
// place a typed text or a number goes, or the note loses it.
std::vector<std::string_view> placeholders(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t at = text.find('{'); at != std::string_view::npos;
         at = text.find('{', at + 1)) {
        if (at + 2 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9' &&
            text[at + 2] == '}')
            found.push_back(text.substr(at, 3));
    }
    std::sort(found.begin(), found.end());
    return found;
}

const std::string& english_text() {
    static const std::string text = read_table(kEnglish).value_or(std::string());
    return text;
}

class TextTable : public testing::TestWithParam<int> {};

TEST(TextTableChecks, Utf8AndEnglishRules) {
    EXPECT_TRUE(valid_utf8("Größe, örneklem, 统计, إحصاء, 😀"));
    EXPECT_FALSE(valid_utf8("\xC0\xAF"));          // overlong slash
    EXPECT_FALSE(valid_utf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(valid_utf8("\xF4\x90\x80\x80"));  // above U+10FFFF
    EXPECT_FALSE(valid_utf8("abc\xE2\x88"));       // cut in the middle
    EXPECT_FALSE(valid_utf8("\x80"));
    EXPECT_TRUE(may_stay_english("t = (x̄ − μ₀) / (s / √n)"));
    EXPECT_TRUE(may_stay_english("Hypotest"));
    EXPECT_FALSE(may_stay_english("Next"));
    EXPECT_FALSE(may_stay_english("Small effect: 0.2 ≤ |d| < 0.5"));
}

TEST(EnglishTextTable, HasEveryGuidePageWithItsFields) {
    ASSERT_FALSE(english_text().empty()) << "no English table in " HYPOTEST_TEXT_DIR;
    EXPECT_TRUE(valid_utf8(english_text()));
    const Table english = records_of(english_text());
    ASSERT_GT(english.size(), kLastGuideRecord);
    for (std::size_t r = kFirstGuideRecord; r <= kLastGuideRecord; ++r) {
        EXPECT_EQ(english[r].size(), kGuideFields) << "record " << r;
    }
}

TEST_P(TextTable, MatchesTheEnglishTableAndIsTranslated) {
    const int language = GetParam();
    const std::optional<std::string> text = read_table(language);
    if (!text) GTEST_SKIP() << "no table for language " << language;

    ASSERT_TRUE(valid_utf8(*text)) << language << ".txt is not valid UTF-8";
    const Table english = records_of(english_text());
    const Table table = records_of(*text);
    ASSERT_EQ(table.size(), english.size()) << "record count of " << language << ".txt";

    for (std::size_t r = 1; r < english.size(); ++r) {
        const std::string where = std::to_string(language) + ".txt, record " + std::to_string(r) +
                                  " (" + std::string(english[r].front()) + ")";
        if (table[r].size() != english[r].size()) {
            ADD_FAILURE() << "field count of " << where << ": " << table[r].size() << " instead of "
                          << english[r].size();
            continue;
        }
        EXPECT_EQ(table[r].front(), english[r].front()) << "key of " << where;
        if (r >= kFirstGuideRecord && r <= kLastGuideRecord) {
            EXPECT_FALSE(platform::trim(table[r][1]).empty()) << "heading of " << where;
        }
        for (std::size_t f = 1; f < english[r].size(); ++f) {
            const std::string_view shown = platform::trim_end(table[r][f]);
            const std::string_view original = platform::trim_end(english[r][f]);
            if (!platform::trim(original).empty()) {
                EXPECT_FALSE(platform::trim(shown).empty())
                    << "field " << f << " empty in " << where;
            }
            EXPECT_EQ(placeholders(shown), placeholders(original))
                << "the placeholders of field " << f << " of " << where;
            if (shown == original && !may_stay_english(original)) {
                ADD_FAILURE() << "field " << f << " of " << where
                              << " is still in English: " << original.substr(0, 80);
            }
        }
    }
}

// The workbench marks a selected row with a tick in its check box; the rows
// once had a sign that turned into a green plus, and a step still telling a
// student to tap it and look for the plus sends them after a control that is
// not there. Each language's word for that plus, by language code.
TEST(TextTableSteps, NoPageTellsToTapARowsSign) {
    constexpr std::size_t kStepsField = 9;
    const std::pair<std::string_view, std::string_view> plus_words[] = {
        {"en", "green +"}, {"de", "grün"},   {"tr", "yeşil"}, {"es", "+ verde"},
        {"zh", "绿色"},    {"fr", "+ vert"}, {"ru", "зелён"}, {"ar", "خضراء"}};
    for (const auto& [code, word] : plus_words) {
        const int language = guide::language_coded(code)->number;
        const std::optional<std::string> text = read_table(language);
        if (!text) continue;
        const Table table = records_of(*text);
        for (std::size_t r = kFirstGuideRecord; r <= kLastGuideRecord && r < table.size(); ++r) {
            if (table[r].size() <= kStepsField) continue;
            EXPECT_EQ(table[r][kStepsField].find(word), std::string_view::npos)
                << language << ".txt, " << table[r].front() << ": " << word;
        }
    }
}

// Every language of the list but English, wherever it stands.
std::vector<int> translations() {
    std::vector<int> numbers;
    for (const guide::LanguageRow& language : guide::kLanguages)
        if (language.number != kEnglish) numbers.push_back(language.number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextTable, testing::ValuesIn(translations()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Language" + std::to_string(info.param);
                         });

}  // namespace
