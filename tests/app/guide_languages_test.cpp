// The guide pages in every language of the list on a phone: every text fits
// its place (nothing cut off, nothing past its box or the window), and the
// right-to-left pages (Arabic) run from the right with their formulas left to right.
#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app_harness.h"
#include "guide/languages.h"
#include "shell/screen_catalogue.h"
#include "language.h"

namespace {

class GuideLanguages : public app_testing::AppTest {
  protected:
    void open(const QString& page) {
        ASSERT_TRUE(opens_screen(page, [&] { host().load(page.toStdString()); }));
    }

    void choose_language(int language) {
        tap("language_" + QString::number(language));
        let_frames_pass();
    }

    static QString name_of(QQuickItem* item) {
        QString name = item->objectName();
        for (QQuickItem* up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
            if (!up->objectName().isEmpty()) name = "in " + up->objectName();
        return name.isEmpty() ? QString(item->metaObject()->className()) : name;
    }

    // Every shown text of the screen that is cut off (elided, or lines
    // dropped), reaches past its own box, or reaches past the window's
    // right edge; the page scrolls up and down only, so every text counts.
    QStringList texts_that_do_not_fit() {
        const double window = session().window()->width();
        QStringList problems;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
                const QString what = name_of(item);
                const double width = item->width();
                const double content = item->property("contentWidth").toDouble();
                // Where a right-to-left line wraps, Qt counts the space it
                // wraps at in the line's width; the space shows nothing.
                const QString text = item->property("text").toString();
                const double slack = text.isRightToLeft()
                                         ? QFontMetricsF(item->property("font").value<QFont>())
                                               .horizontalAdvance(' ')
                                         : 0;
                const double right = item->mapToScene(QPointF(width, 0)).x();
                if (item->property("truncated").toBool()) problems << what + " is cut off";
                if (content > width + slack + 0.5)
                    problems << QString("%1 is %2 wide in %3").arg(what).arg(content).arg(width);
                if (right > window + 0.5)
                    problems << QString("%1 reaches %2 of %3").arg(what).arg(right).arg(window);
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(screen());
        return problems;
    }

    // A right-to-left language chosen on an English page: the page runs
    // from the right with its formulas left to right, and turns back.
    void shows_right_to_left(int language) {
        EXPECT_LT(left_of("back"), left_of("title")) << "English: back on the left";
        choose_language(language);
        ASSERT_TRUE(session().language().mirrored());
        EXPECT_GT(left_of("back"), left_of("title")) << "back on the right";
        EXPECT_EQ(text_of("back"), QString::fromUtf8("›"));
        for (const char* label : {"title", "b1_tanim", "b1", "b2", "bkvol"}) {
            QObject* text = find(label);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight))
                << label;
        }
        // The formula is a line of its own, isolated so that it reads left to
        // right (U+2068 ... U+2069); the table's own text stays unmarked.
        const QString formula = QString::fromUtf8("t = (x̄ − μ₀) / (s / √n)");
        EXPECT_TRUE(text_of("b1").contains(QChar(0x2068) + formula + QChar(0x2069)))
            << text_of("b1").toStdString();
        EXPECT_FALSE(behaviour("texts")->value("b1").toString().contains(QChar(0x2068)));
        // The language bar starts at the right: its caption stands right of the
        // first button.
        EXPECT_GT(left_of("languageCaption"), left_of("language_0"));
        // Back to English: the page turns back.
        choose_language(guide::language_coded("en")->number);
        EXPECT_FALSE(session().language().mirrored());
        EXPECT_LT(left_of("back"), left_of("title"));
    }

    // Scrolls the page so that the named item stands at the top.
    void scroll_to(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        ASSERT_NE(item, nullptr) << name.toStdString();
        QQuickItem* flickable = item->parentItem();
        while (flickable && !flickable->inherits("QQuickFlickable"))
            flickable = flickable->parentItem();
        ASSERT_NE(flickable, nullptr);
        auto* content = flickable->property("contentItem").value<QQuickItem*>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y() - 8;
        const qreal last = flickable->property("contentHeight").toReal() - flickable->height();
        flickable->setProperty("contentY", std::max<qreal>(0, std::min(top, last)));
        let_frames_pass(3);
    }

    double left_of(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        return item ? item->mapToScene(QPointF(0, 0)).x() : -1;
    }
};

TEST_F(GuideLanguages, EveryPageFitsAPhoneInEveryLanguage) {
    ASSERT_EQ(session().window()->width(), 360);
    ASSERT_EQ(session().window()->height(), 640);
    for (const shell::ScreenRow& row : shell::kScreens) {
        if (row.kind != shell::ScreenKind::guide_page) continue;
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        open(name);
        for (const guide::LanguageRow& each : guide::kLanguages) {
            const int language = each.number;
            choose_language(language);
            ASSERT_EQ(session().language().number(), language);
            EXPECT_EQ(texts_that_do_not_fit(), QStringList{})
                << name.toStdString() << " in language " << language;
        }
    }
}

// Every right-to-left language of the list; Arabic is one.
std::vector<int> right_to_left_languages() {
    std::vector<int> numbers;
    for (const guide::LanguageRow& language : guide::kLanguages)
        if (language.direction == guide::Direction::right_to_left) numbers.push_back(language.number);
    return numbers;
}

TEST_F(GuideLanguages, RightToLeftPagesRunFromTheRightWithFormulasLeftToRight) {
    const std::vector<int> languages = right_to_left_languages();
    ASSERT_NE(std::find(languages.begin(), languages.end(), guide::language_coded("ar")->number),
              languages.end());
    const int english = guide::language_coded("en")->number;
    open("1_par");
    for (int language : languages) {
        SCOPED_TRACE("language " + std::to_string(language));
        choose_language(english);
        shows_right_to_left(language);
    }
}

// The Arabic report sentence: each run of statistics is isolated left to
// right inside the right-to-left sentence, brackets and all, and the words
// between them are Arabic.
TEST_F(GuideLanguages, ArabicReportSentenceKeepsItsStatisticsInOrder) {
    open("1_nonpar");
    choose_language(guide::language_coded("ar")->number);
    const QString lri(QChar(0x2066)), pdi(QChar(0x2069));
    const QString shown = text_of("b6");
    EXPECT_TRUE(shown.contains(lri + "p = .039" + pdi)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(lri + "mid-p = .022" + pdi + ")")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(lri + "g = .33" + pdi)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("(") + lri + "Mdn = 24.5" + pdi))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains("exact binomial"));
    scroll_to("b6_rapor");
    save_picture("guide-apa-ar-360x640.png");
}

TEST_F(GuideLanguages, EveryLanguageButtonShowsItsFlagAndOwnName) {
    QAccessible::setActive(true);
    open("2_par");
    for (const guide::LanguageRow& language : guide::kLanguages) {
        const QString button = "language_" + QString::number(language.number);
        QObject* control = find(button);
        ASSERT_NE(control, nullptr);
        const QString own = QString::fromUtf8(language.own_name.data(),
                                              qsizetype(language.own_name.size()));
        EXPECT_EQ(control->property("text").toString(), own);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->text(QAccessible::Name).endsWith(": " + own))
            << face->text(QAccessible::Name).toStdString();
        QObject* flag = app_testing::AppTest::find_in(control, "flag");
        ASSERT_NE(flag, nullptr) << button.toStdString();
        EXPECT_TRUE(flag->property("visible").toBool()) << button.toStdString() << ": no flag";
        EXPECT_GT(flag->property("width").toDouble(), flag->property("height").toDouble());
    }
}

}  // namespace
