// The slide viewer screen in the running app.
#include <QAccessible>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QRegularExpression>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>
#include <functional>

#include "app_harness.h"

namespace {

class SlidesScreenTest : public app_testing::AppTest {
  protected:
    void open_slides() { ASSERT_TRUE(opens_screen("slides", [&] { tap("menu_slides"); })); }

    QString slide() { return find("slide")->property("source").toUrl().fileName(); }

    bool enabled(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        return item && item->isEnabled();
    }

    QQuickItem* item(const QString& name) { return qobject_cast<QQuickItem*>(find(name)); }

    // With HYPOTEST_SCREENSHOT_DIR set (scripts/screenshots does), a picture
    // of the window at the given size under that name.
    void save_picture(const QString& name, QSize size) {
        const QString folder = qEnvironmentVariable("HYPOTEST_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        session().window()->resize(size);
        QTest::qWait(300);  // the layout, the fonts and the banner settle
        const QImage picture = session().window()->grabWindow();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name))) << name.toStdString();
    }

    QString accessible_name(const QString& name) {
        QAccessible::setActive(true);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(find(name));
        return face ? face->text(QAccessible::Name) : QString();
    }

    // The marks under the picture's axis, left to right as they stand.
    QStringList marks() {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (at->objectName() == "mark" && at->isVisible()) found << at;
            for (QQuickItem* child : at->childItems()) walk(child);
        };
        walk(item("picture"));
        std::sort(found.begin(), found.end(),
                  [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
        QStringList texts;
        for (QQuickItem* mark : found) texts << mark->property("text").toString();
        return texts;
    }

    // A text that shows whole: not elided, not wider than its box, and
    // within the window.
    bool shows_whole(const QString& name) {
        QQuickItem* text = item(name);
        if (!text || text->property("text").toString().isEmpty()) return false;
        const double left = text->mapToScene(QPointF(0, 0)).x();
        const double painted = text->property("contentWidth").toDouble();
        return !text->property("truncated").toBool() && painted <= text->width() + 1 &&
               left >= 0 && left + text->width() <= session().window()->width() + 1;
    }
};

TEST_F(SlidesScreenTest, StepsThroughWithoutWrappingAndDisablesTheControlThatWouldDoNothing) {
    open_slides();
    EXPECT_EQ(slide(), "slide_1.png");
    EXPECT_FALSE(enabled("previous"));
    EXPECT_TRUE(enabled("next"));
    for (const char* expected : {"slide_2.png", "slide_3.png"}) {
        tap("next");
        EXPECT_EQ(slide(), QString(expected));
    }
    // On the last slide next is shown but cannot be tapped; the viewer's
    // own next still does nothing there.
    EXPECT_TRUE(visible("next"));
    EXPECT_FALSE(enabled("next"));
    EXPECT_TRUE(enabled("previous"));
    behaviour("viewer")->call("sonraki");
    let_frames_pass();
    EXPECT_EQ(slide(), "slide_3.png");
    EXPECT_EQ(text_of("position"), "3 / 3");

    for (const char* expected : {"slide_2.png", "slide_1.png"}) {
        tap("previous");
        EXPECT_EQ(slide(), QString(expected));
    }
    EXPECT_FALSE(enabled("previous"));
    behaviour("viewer")->call("onceki");
    let_frames_pass();
    EXPECT_EQ(slide(), "slide_1.png");
    EXPECT_EQ(text_of("position"), "1 / 3");
    // The picture really loads from the app's resources.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return find("slide")->property("status").toInt() == 1; }, 2000));
}

// By keyboard alone: Enter on next up to the last slide leaves the focus on
// a control that still works, not on the disabled one.
TEST_F(SlidesScreenTest, TheFocusLeavesNextWhenItIsDisabled) {
    open_slides();
    item("next")->forceActiveFocus(Qt::TabFocusReason);
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(session().window(), Qt::Key_Return);
        let_frames_pass();
    }
    EXPECT_EQ(slide(), "slide_3.png");
    EXPECT_TRUE(item("previous")->hasActiveFocus());
    // The last slide, for the pictures.
    save_picture("slides-decision-360x640.png", QSize(360, 640));
    save_picture("slides-decision-1280x800.png", QSize(1280, 800));
}

// The home control is drawn as the back control beside it, as on the other
// screens: a sign at the same size, named in the current language.
TEST_F(SlidesScreenTest, TheHomeControlMatchesTheBackControl) {
    open_slides();
    QQuickItem* back = item("back");
    QQuickItem* home = item("homeButton");
    ASSERT_TRUE(back && home);
    EXPECT_EQ(home->property("font").value<QFont>().pixelSize(),
              back->property("font").value<QFont>().pixelSize());
    EXPECT_EQ(home->property("text").toString().size(), 1);
    EXPECT_EQ(home->property("flat"), back->property("flat"));
    EXPECT_EQ(home->height(), back->height());
    EXPECT_EQ(accessible_name("homeButton"), "main menu");
    EXPECT_EQ(accessible_name("back"), "back");
    ASSERT_TRUE(opens_screen("ana2", [&] { tap("homeButton"); }));
}

struct SlideLanguage {
    int language;
    const char* title;
    const char* mark;  // the last slide's right critical value
};

class SlidesInEveryLanguage : public SlidesScreenTest,
                              public testing::WithParamInterface<SlideLanguage> {};

// Every slide teaches on its own in every language: a caption, the titles
// of both axes and the marks under the axis, all in the language, all shown
// whole on a phone, at the default and at the largest text size.
TEST_P(SlidesInEveryLanguage, EachSlideHasItsCaptionAndAxisTitles) {
    const SlideLanguage& param = GetParam();
    for (int size : {90, 180}) {
        SCOPED_TRACE(size);
        session().settings().set_int("lang", param.language);
        session().settings().set_int("font_size", size);
        if (screen()->objectName() != "ana2") {
            ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
        }
        open_slides();
        EXPECT_TRUE(text_of("title").contains(QString(param.title))) << text_of("title").toStdString();
        EXPECT_FALSE(text_of("previous").isEmpty());
        EXPECT_FALSE(text_of("next").isEmpty());

        QSet<QString> captions;
        QSet<QString> axis_titles;
        for (int shown = 0; shown < 3; ++shown) {
            SCOPED_TRACE(shown);
            if (shown > 0) tap("next");
            // Without the direction marks an Arabic text carries.
            QString caption = text_of("caption");
            caption.remove(QRegularExpression(QStringLiteral("[\u200e\u200f\u202a-\u202e\u2066-\u2069]")));
            // Each caption opens with its slide's number, whatever the script.
            EXPECT_TRUE(caption.contains(QString::number(shown + 1) + ".")) << caption.toStdString();
            EXPECT_GT(caption.size(), 60);
            captions << caption;
            axis_titles << text_of("acrossTitle") << text_of("upTitle");
            // The picture is named by its caption for a screen reader.
            EXPECT_EQ(accessible_name("slide"), text_of("caption"));
            for (const char* name : {"caption", "acrossTitle", "upTitle", "position"})
                EXPECT_TRUE(shows_whole(name)) << name;
        }
        EXPECT_EQ(captions.size(), 3);
        EXPECT_EQ(axis_titles.size(), 4);  // value and count; statistic and density
        EXPECT_EQ(marks(), (QStringList{QString(param.mark).replace("1", "−1"), "0", param.mark}));
        // The buttons' row settles into one column or one row as the last
        // slide disables next.
        for (const char* name : {"previous", "next"})
            EXPECT_TRUE(QTest::qWaitFor([&] { return shows_whole(name); }, 1000)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SlidesInEveryLanguage,
    testing::Values(SlideLanguage{0, "Wie ein Test entscheidet", "1,96"},
                    SlideLanguage{1, "Bir test nasıl karar verir", "1,96"},
                    SlideLanguage{2, "Cómo decide una prueba", "1.96"},
                    SlideLanguage{3, "检验如何作出决定", "1.96"},
                    SlideLanguage{4, "Comment un test décide", "1,96"},
                    SlideLanguage{5, "Как критерий принимает решение", "1,96"},
                    SlideLanguage{6, "كيف يتخذ الاختبار قراره", "1.96"},
                    SlideLanguage{7, "How a test decides", "1.96"}),
    [](const testing::TestParamInfo<SlideLanguage>& info) {
        return "language_" + std::to_string(info.param.language);
    });

// In Arabic the screen runs from the right: next stands left of previous.
// The picture and the texts laid on it keep their places, since its axes do.
TEST_F(SlidesScreenTest, ArabicRunsFromTheRightAroundAnUnmirroredPicture) {
    session().settings().set_int("lang", 6);
    open_slides();
    tap("next");
    tap("next");
    EXPECT_LT(item("next")->mapToScene(QPointF(0, 0)).x(),
              item("previous")->mapToScene(QPointF(0, 0)).x());
    const QStringList shown = marks();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.first(), "−1.96");
    EXPECT_LT(item("upTitle")->mapToScene(QPointF(0, 0)).x(), session().window()->width() / 2.0);
    save_picture("slides-decision-ar-360x640.png", QSize(360, 640));
}


}  // namespace
