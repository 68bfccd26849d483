// The app's one text size: Ctrl+plus and Ctrl+minus on the desktop, kept
// across screens and starts, shared with the guide pages' stored size, and
// never so small or so large that a screen stops reading.
#include <QFont>
#include <QQuickWindow>
#include <QSettings>
#include <algorithm>
#include <functional>

#include "app_harness.h"

namespace {

class TextSizeTest : public app_testing::AppTest {
  protected:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(session().window(), Qt::Key(key), modifiers);
        QTest::qWait(20);
    }

    double pixel_size(const QString& name) {
        QObject* object = find(name);
        return object ? object->property("font").value<QFont>().pixelSize() : 0;
    }

    void open_workbench() {
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }

    // Every visible text on the screen, as the walk meets it.
    void each_text(const std::function<void(QQuickItem*)>& see) {
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() == 0) return;
            if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
                item->inherits("QQuickTextEdit"))
                see(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(screen());
    }

    double smallest_text() {
        double smallest = 1000;
        each_text([&](QQuickItem* text) {
            if (text->property("text").toString().isEmpty()) return;
            smallest =
                std::min<double>(smallest, text->property("font").value<QFont>().pixelSize());
        });
        return smallest;
    }
};

TEST_F(TextSizeTest, CtrlPlusGrowsTheTextOnEveryScreenAndIsKept) {
    open_workbench();
    const double heading = pixel_size("selection");
    const double toggle = pixel_size("rowToggle_0");
    press(Qt::Key_Plus);
    press(Qt::Key_Plus);
    EXPECT_GT(pixel_size("selection"), heading);
    EXPECT_GT(pixel_size("rowToggle_0"), toggle);
    const double grown = pixel_size("selection");

    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    ASSERT_TRUE(opens_screen("slides", [&] { tap("menu_slides"); }));
    EXPECT_GT(pixel_size("next"), 14);
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    open_workbench();
    EXPECT_EQ(pixel_size("selection"), grown);

    restart();
    open_workbench();
    EXPECT_EQ(pixel_size("selection"), grown);

    press(Qt::Key_0);
    EXPECT_EQ(pixel_size("selection"), heading);
}

// The guide pages keep their size under "font_size", 90 by default: the
// app's size is the same stored number, read afresh as a screen opens.
TEST_F(TextSizeTest, TheSizeIsTheGuidePagesStoredSize) {
    open_workbench();
    const double plain = pixel_size("selection");
    press(Qt::Key_Plus);
    EXPECT_EQ(session().settings().get_int("font_size"), 99);
    press(Qt::Key_Minus);
    EXPECT_EQ(session().settings().get_int("font_size"), 90);

    session().settings().set_int("font_size", 180);  // as a guide page's buttons leave it
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    open_workbench();
    EXPECT_EQ(pixel_size("selection"), 2 * plain);
}

// However often the size is made smaller, or a guide page stores 0 or less,
// the smallest text stays readable.
TEST_F(TextSizeTest, CtrlMinusStopsWhereTheTextStillReads) {
    open_workbench();
    for (int press_count = 0; press_count < 10; ++press_count) press(Qt::Key_Minus);
    EXPECT_GE(smallest_text(), 10);
    const double floor = pixel_size("selection");

    session().settings().set_int("font_size", -5);
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    open_workbench();
    EXPECT_EQ(pixel_size("selection"), floor);
    press(Qt::Key_Plus);
    EXPECT_GT(pixel_size("selection"), floor);
}

// At half as large again on a phone, every text of the workbench fits
// within the window and within its own box.
TEST_F(TextSizeTest, LargerTextFitsOnAPhone) {
    open_workbench();
    for (int press_count = 0; press_count < 5; ++press_count) press(Qt::Key_Plus);
    tap("addRow");
    choose("tests", "Student T Test");
    QTest::qWait(50);
    const double window_width = session().window()->width();
    QStringList clipped;
    each_text([&](QQuickItem* text) {
        const double painted = text->property("contentWidth").toDouble();
        const double left = text->mapToScene(QPointF(0, 0)).x();
        if (text->property("truncated").toBool() || painted > text->width() + 1 || left < 0 ||
            left + std::min(painted, text->width()) > window_width + 1)
            clipped << text->property("text").toString().left(30) +
                           QString(" %1 in %2 at %3").arg(painted).arg(text->width()).arg(left);
    });
    EXPECT_EQ(clipped, QStringList{});
}

// At the largest size on a phone, in a language that runs from the left
// and one that runs from the right: the test list shows its chosen entry
// whole, and the list it opens stays within the window.
TEST_F(TextSizeTest, AtTheLargestSizeTheTestListShowsWholeAndOpensWithinTheWindow) {
    for (int language : {7, 6}) {
        SCOPED_TRACE(language);
        session().settings().set_int("lang", language);
        session().settings().set_int("font_size", 180);
        if (screen()->objectName() != "ana2") {
            ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
        }
        open_workbench();
        choose("tests", "Mann Whitney Test");
        let_frames_pass();
        QObject* box = find("tests");
        ASSERT_NE(box, nullptr);
        auto* shown = box->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->property("text").toString(), "Mann Whitney Test");
        EXPECT_FALSE(shown->property("truncated").toBool());
        EXPECT_LE(shown->property("contentWidth").toDouble(),
                  shown->width() - shown->property("leftPadding").toDouble() -
                      shown->property("rightPadding").toDouble() + 1);
        EXPECT_LE(shown->property("contentHeight").toDouble(),
                  shown->height() - shown->property("topPadding").toDouble() -
                      shown->property("bottomPadding").toDouble() + 1);
        const QRectF field = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        EXPECT_GE(field.left(), 0);
        EXPECT_LE(field.right(), session().window()->width());

        auto* popup = box->property("popup").value<QObject*>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(popup, "open"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 2000));
        auto* face = popup->property("background").value<QQuickItem*>();
        ASSERT_NE(face, nullptr);
        const QRectF list = face->mapRectToScene(QRectF(0, 0, face->width(), face->height()));
        EXPECT_GE(list.left(), 0);
        EXPECT_LE(list.right(), session().window()->width());
        EXPECT_GT(list.width(), 0);
        ASSERT_TRUE(QMetaObject::invokeMethod(popup, "close"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, 2000));
    }
}

struct ShownSize {
    int stored;
    int language;
    const char* value;  // what the indicator says
    double position;    // where its mark stands, 0 at the smallest end
};

class TextSizeIndicatorTest : public TextSizeTest,
                              public testing::WithParamInterface<ShownSize> {};

// A guide page shows where its text size stands between the two ends, in
// its language; a size stored beyond an end (the page's own buttons know no
// bound) shows at that end, as its text does.
TEST_P(TextSizeIndicatorTest, ShowsTheSizeAndItsEnds) {
    const ShownSize& param = GetParam();
    session().settings().set_int("lang", param.language);
    session().settings().set_int("font_size", param.stored);
    ASSERT_TRUE(opens_screen("guide_index", [&] { tap("menu_guide_index"); }));
    ASSERT_TRUE(opens_screen("2_par", [&] { tap("open_2_par"); }));
    EXPECT_EQ(text_of("textSizeValue"), param.value);
    const QString ends = text_of("textSizeSmallest") + " " + text_of("textSizeLargest");
    EXPECT_EQ(ends, param.language == 7 || param.language == 3 ? "86% 200%" : "86\u00a0% 200\u00a0%");
    auto* track = qobject_cast<QQuickItem*>(find("textSizeTrack"));
    auto* mark = qobject_cast<QQuickItem*>(find("textSizeMark"));
    ASSERT_TRUE(track && mark);
    EXPECT_NEAR((mark->x() + mark->width() / 2) / track->width(), param.position, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TextSizeIndicatorTest,
    testing::Values(ShownSize{90, 7, "Text size: 100%", 13.0 / 103},
                    ShownSize{77, 7, "Text size: 86% (smallest)", 0},
                    ShownSize{-3, 7, "Text size: 86% (smallest)", 0},
                    ShownSize{180, 7, "Text size: 200% (largest)", 1},
                    ShownSize{300, 7, "Text size: 200% (largest)", 1},
                    ShownSize{135, 0, "Textgröße: 150\u00a0%", 58.0 / 103},
                    ShownSize{180, 4, "Taille du texte : 200\u00a0% (la plus grande)", 1},
                    ShownSize{77, 3, "文字大小：86%（最小）", 0}),
    [](const testing::TestParamInfo<ShownSize>& info) {
        return "size_" + std::to_string(info.index);
    });

// The page's own buttons move the indicator at once.
TEST_F(TextSizeTest, TheGuidePagesButtonsMoveTheIndicator) {
    ASSERT_TRUE(opens_screen("guide_index", [&] { tap("menu_guide_index"); }));
    ASSERT_TRUE(opens_screen("2_par", [&] { tap("open_2_par"); }));
    tap("enlarge");
    let_frames_pass();
    EXPECT_EQ(text_of("textSizeValue"), "Text size: 103%");
    tap("reduce");
    tap("reduce");
    let_frames_pass();
    EXPECT_EQ(text_of("textSizeValue"), "Text size: 97%");
}

}  // namespace
