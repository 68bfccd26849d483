// The app's fonts cover every script its texts need: Latin with Turkish
// letters, Cyrillic, Chinese and Arabic, and every character of every text
// table that ships.
#include <gtest/gtest.h>

#include <QChar>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "guide/languages.h"
#include "qt_services.h"

namespace {

bool some_family_has(const QFont& app_font, char32_t letter) {
    for (const QString& family : app_font.families()) {
        QFont font(family);
        if (QFontInfo(font).family() != family) continue;  // not installed
        if (QFontMetrics(font).inFontUcs4(letter)) return true;
    }
    return false;
}

TEST(AppFonts, CoverLatinTurkishCyrillicChineseAndArabic) {
    const QFont font = QGuiApplication::font();
    ASSERT_GE(font.families().size(), 3);
    const char32_t letters[] = {U'a',  U'ş',  U'ğ', U'İ', U'ı', U'Ж', U'я',
                                U'中', U'检', U'±', U'ع', U'ة', U'،'};
    for (char32_t letter : letters)
        EXPECT_TRUE(some_family_has(font, letter)) << std::hex << unsigned(letter);
}

// The fonts of the app's family list that this machine has, each read once.
std::vector<QRawFont> installed_app_fonts() {
    std::vector<QRawFont> fonts;
    for (const QString& family : QGuiApplication::font().families()) {
        QFont font(family);
        if (QFontInfo(font).family() != family) continue;
        QRawFont raw = QRawFont::fromFont(font);
        if (raw.isValid()) fonts.push_back(raw);
    }
    return fonts;
}

// Breaks, controls and direction marks show no glyph of their own.
bool needs_glyph(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            return true;
    }
}

std::string described(char32_t c) {
    return "U+" + QString::number(unsigned(c), 16).toUpper().rightJustified(4, '0').toStdString() +
           " '" + QString::fromUcs4(&c, 1).toStdString() + "'";
}

TEST(AppFonts, CoverEveryCharacterOfEveryTextTable) {
    const std::vector<QRawFont> fonts = installed_app_fonts();
    ASSERT_FALSE(fonts.empty()) << "none of the app's fonts is installed";
    app::QtResources shipped;
    int tables = 0;
    for (const guide::LanguageRow& language : guide::kLanguages) {
        const std::string_view name = language.table;
        std::optional<std::string> table = shipped.read(name);
        if (!table) continue;
        ++tables;
        // Each character missing from every font, with where it first stands.
        std::map<char32_t, qsizetype> missing;
        const QString text = QString::fromStdString(*table);
        const QList<uint> characters = text.toUcs4();
        for (qsizetype i = 0; i < characters.size(); ++i) {
            const char32_t c = characters[i];
            if (!needs_glyph(c) || missing.count(c)) continue;
            bool covered = false;
            for (const QRawFont& font : fonts) covered = covered || font.supportsCharacter(c);
            if (!covered) missing.emplace(c, i);
        }
        for (const auto& [c, at] : missing)
            ADD_FAILURE() << "table " << name << ": " << described(c) << " (character " << at
                          << ") is in none of the app's fonts";
    }
    EXPECT_EQ(tables, int(guide::kLanguages.size()));
}

}  // namespace
