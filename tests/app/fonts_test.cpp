// The app's fonts cover every script its texts need: Latin with Turkish
// letters, Cyrillic and Chinese.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {

bool some_family_has(const QFont& app_font, char32_t letter) {
    for (const QString& family : app_font.families()) {
        QFont font(family);
        if (QFontInfo(font).family() != family) continue;  // not installed
        if (QFontMetrics(font).inFontUcs4(letter)) return true;
    }
    return false;
}

TEST(AppFonts, CoverLatinTurkishCyrillicAndChinese) {
    const QFont font = QGuiApplication::font();
    ASSERT_GE(font.families().size(), 2);
    const char32_t letters[] = {U'a', U'ş', U'ğ', U'İ', U'ı', U'Ж', U'я', U'中', U'检', U'±'};
    for (char32_t letter : letters)
        EXPECT_TRUE(some_family_has(font, letter)) << std::hex << unsigned(letter);
}

}  // namespace
