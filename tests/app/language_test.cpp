// The app's side of the languages: the device language's name for the
// automatic choice, the flags and own names of the language buttons, and the
// right-to-left layout of the text screens in Arabic.
#include "language.h"

#include <QGlyphRun>
#include <QImage>
#include <QLocale>
#include <QSettings>
#include <QTextLayout>
#include <utility>

#include "app_harness.h"
#include "guide/languages.h"
#include "platform/memory_services.h"

namespace {

using app_testing::AppTest;

// The seven device languages with a table of their own among them, named as
// the first start looks them up.
TEST(SystemLanguage, NamesTheLanguageAsTheAutomaticChoiceReadsIt) {
    const std::pair<const char*, const char*> locales[] = {
        {"de_DE", "German"},  {"de_AT", "German"},  {"zh_CN", "Chinese"}, {"zh_TW", "Chinese"},
        {"zh_HK", "Chinese"}, {"fr_FR", "French"},  {"tr_TR", "Turkish"}, {"ar_EG", "Arabic"},
        {"en_GB", "English"}, {"es_ES", "Spanish"}, {"es_MX", "Spanish"}, {"ru_RU", "Russian"}};
    for (const auto& [locale, name] : locales)
        EXPECT_EQ(app::system_language_of(QLocale(locale)), name) << locale;
}

// Where the glyph of the character at `index` stands, from the left.
qreal glyph_x(const QTextLayout& layout, int index) {
    const QList<QGlyphRun> runs = layout.glyphRuns(index, 1);
    if (runs.isEmpty() || runs.front().positions().isEmpty()) {
        ADD_FAILURE() << "no glyph for character " << index;
        return 0;
    }
    return runs.front().positions().front().x();
}

// Lines wholly left to right keep their order inside Arabic text: a data
// line, an interval and a command with its full stop would otherwise show as
// "5 4 3 2 1", "CI [71.46, 76.94] 95%" and ".t.test(x)"; an Arabic line still
// runs from the right.
TEST(PageDirection, EachLineOfARightToLeftPageTakesItsOwnDirection) {
    platform::MemorySettings settings;
    app::QtResources resources;
    app::Language language(settings, resources);
    ASSERT_FALSE(language.rightToLeft());
    EXPECT_EQ(language.shown("t.test(x)\n"), "t.test(x)\n") << "left to right: unchanged";

    const QString arabic = QString::fromUtf8("اختبار ت");
    for (const QString& text :
         {QString("1 2 3 4 5"), QString("95% CI [71.46, 76.94]"), QString("t.test(x)."), arabic}) {
        const QString shown = app::Language::shown_right_to_left(text);
        QTextLayout layout(shown, QGuiApplication::font());
        layout.beginLayout();
        layout.createLine().setLineWidth(1000);
        layout.endLayout();
        const qsizetype at = shown.indexOf(text);
        ASSERT_GE(at, 0);
        if (text == arabic) {
            EXPECT_LT(glyph_x(layout, int(at + text.size() - 1)), glyph_x(layout, int(at)))
                << "Arabic from the right";
            continue;
        }
        for (qsizetype i = 1; i < text.size(); ++i)
            EXPECT_GT(glyph_x(layout, int(at + i)), glyph_x(layout, int(at + i - 1)))
                << text.toStdString() << ": character " << i << " not right of the one before";
    }
}

// Inside Arabic text a negative number keeps its sign on the left ("−1",
// not "1−").
TEST(PageDirection, SignsOfNumbersStayLeftOfTheirDigitsInArabic) {
    const QString text = QString::fromUtf8("تقع r بين −1 و +1، والفروق هي 1 1 −2 −1");
    const QString shown = app::Language::shown_right_to_left(text);
    QTextLayout layout(shown, QGuiApplication::font());
    layout.beginLayout();
    layout.createLine().setLineWidth(1000);
    layout.endLayout();
    int signs = 0;
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        if (shown[i] != QChar(0x2212) && shown[i] != '+') continue;
        ++signs;
        EXPECT_LT(glyph_x(layout, int(i)), glyph_x(layout, int(i + 1))) << "sign " << signs;
    }
    EXPECT_EQ(signs, 4);
}

TEST(LanguageButtons, ShowEveryLanguagesFlagAndOwnName) {
    platform::MemorySettings settings;
    app::QtResources resources;
    app::Language language(settings, resources);
    const QStringList names = {"Deutsch",  "Türkçe",  "Español", "中文",
                               "Français", "Русский", "العربية", "English"};
    EXPECT_EQ(language.names().mid(0, names.size()), names);
    ASSERT_EQ(language.names().size(), qsizetype(guide::kLanguages.size()));
    for (int k = 0; k < int(guide::kLanguages.size()); ++k) {
        EXPECT_EQ(language.name(k), language.names()[k]);
        const QUrl flag = language.flag(k);
        ASSERT_EQ(flag.scheme(), "qrc") << k;
        QImage picture(":" + flag.path());
        EXPECT_EQ(picture.height(), 120) << k;
        EXPECT_GE(picture.width(), 180) << k;
    }
    EXPECT_TRUE(language.flag(int(guide::kLanguages.size())).isEmpty());
    EXPECT_TRUE(language.name(-1).isEmpty());
}

class ArabicMenu : public AppTest {
  protected:
    void before_start(app::AppOptions& options) override {
        QSettings(options.settings_file, QSettings::IniFormat).setValue("int/lang", 6);
    }
};

TEST_F(ArabicMenu, RunsFromTheRightAndOnlyTextScreensAreMirrored) {
    app::Language& language = session().language();
    EXPECT_EQ(language.number(), 6);
    EXPECT_TRUE(language.mirrored());
    const QString lead = text_of("lead");
    ASSERT_FALSE(lead.isEmpty());
    EXPECT_TRUE(lead.isRightToLeft()) << lead.toStdString();
    QObject* label = find("lead");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));

    // English chosen on the menu's own object: the menu turns at once.
    behaviour("texts")->call("dilsec", {7});
    EXPECT_FALSE(language.mirrored());
    EXPECT_EQ(label->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
    behaviour("texts")->call("dilsec", {6});
    EXPECT_TRUE(language.mirrored());

    // The workbench's captions come from the tables too: it runs from the
    // right as well.
    ASSERT_TRUE(opens_screen("workbench", [&] { host().load("workbench"); }));
    EXPECT_TRUE(language.mirrored());
}

}  // namespace
