// The app by keyboard alone: Tab reaches every control of the workbench and
// the focused one shows the focus mark, which stands out on every kind of
// control, and Enter presses any button.
#include <QColor>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "app_harness.h"

namespace {

class KeyboardTest : public app_testing::AppTest {
  protected:
    QQuickWindow* window() { return session().window(); }

    QQuickItem* item(const QString& name) { return qobject_cast<QQuickItem*>(find(name)); }

    void focus(const QString& name) {
        window()->requestActivate();
        QQuickItem* control = item(name);
        ASSERT_NE(control, nullptr);
        control->forceActiveFocus(Qt::TabFocusReason);
    }

    void press(Qt::Key key) {
        QTest::keyClick(window(), key);
        QTest::qWait(10);
    }

    // The focus marks shown on the screen, by the control each marks.
    QList<QQuickItem*> marked() {
        QList<QQuickItem*> controls;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->objectName() == "focusMark") controls << item->parentItem();
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(screen());
        return controls;
    }

    static QString label(QQuickItem* item) {
        return item->objectName().isEmpty() ? QString(item->metaObject()->className())
                                            : item->objectName();
    }
};

// Tab goes round every control of the workbench, a row's, a test panel's
// and the storage's included; each in turn, and only it, shows the mark.
TEST_F(KeyboardTest, TabMarksEveryControlOfTheWorkbenchInTurn) {
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    choose("tests", "Z Test");
    ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "run_ZTest"); }, 2000));
    focus("back");

    QSet<QString> reached;
    QStringList unmarked;
    QQuickItem* first = window()->activeFocusItem();
    for (int step = 0; step < 60; ++step) {
        QQuickItem* focused = window()->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        reached << label(focused);
        if (marked() != QList<QQuickItem*>{focused})
            unmarked << label(focused) + QString(" (%1 marks)").arg(marked().size());
        press(Qt::Key_Tab);
        if (window()->activeFocusItem() == first) break;
    }
    EXPECT_EQ(window()->activeFocusItem(), first) << "Tab never came round";
    EXPECT_EQ(unmarked, QStringList{});
    for (const char* control :
         {"back", "accept", "usageClose", "importSheet", "pasteSets", "addRow", "rowName_0", "rowValues_0",
          "rowToggle_0", "rowDelete_0", "tests", "alpha", "run_ZTest", "runAll", "savedReports",
          "saveName", "savedSets", "openSet", "exportSheet"})
        EXPECT_TRUE(reached.contains(control)) << control << " is never reached";
}

// Enter presses the focused button, whatever it does.
TEST_F(KeyboardTest, EnterPressesTheFocusedButton) {
    focus("menu_workbench");
    ASSERT_TRUE(opens_screen("workbench", [&] { press(Qt::Key_Return); }));

    focus("usageClose");
    press(Qt::Key_Enter);
    EXPECT_FALSE(visible("usagePanel"));
    focus("accept");
    press(Qt::Key_Return);
    EXPECT_FALSE(visible("agreementPanel"));

    focus("addRow");
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "rowName_1"); }, 2000));
    type("rowName_1", "kept");
    focus("rowDelete_0");
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !find_in(screen(), "rowName_1"); }, 2000));
    EXPECT_EQ(text_of("rowName_0"), "kept");

    focus("back");
    ASSERT_TRUE(opens_screen("ana2", [&] { press(Qt::Key_Return); }));
}

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double luminance(QColor colour) {
    auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct MarkedControl {
    const char* screen;  // opened from the main menu by this entry, or the menu itself
    const char* control;
};

class FocusRingTest : public KeyboardTest, public testing::WithParamInterface<MarkedControl> {};

// An item's own fill, or its background's: transparent when it has none.
QColor fill_of(QQuickItem* item) {
    if (auto* background = item->property("background").value<QQuickItem*>()) {
        const QColor colour = background->property("color").value<QColor>();
        if (colour.isValid() && colour.alpha() == 255 && background->isVisible()) return colour;
    }
    if (item->inherits("QQuickRectangle")) return item->property("color").value<QColor>();
    return Qt::transparent;
}

// The colour a control stands on: the first opaque fill among the items
// under it, or the window's.
QColor colour_around(QQuickItem* control, QQuickWindow* window) {
    for (QQuickItem* under = control->parentItem(); under; under = under->parentItem()) {
        const QColor colour = fill_of(under);
        if (colour.alpha() == 255) return colour;
    }
    return window->color();
}

QColor band_colour(QObject* rectangle) {
    auto* pen = rectangle->property("border").value<QObject*>();
    return pen ? pen->property("color").value<QColor>() : QColor();
}

// The ring's two bands against what lies on either side of it: the colour
// the control stands on and the control's own face (or, for a control with
// no face of its own, the same surroundings), all as the items draw them.
// Each neighbour has a band that differs from it by 3:1 or more, and the
// bands are wide enough to see.
TEST_P(FocusRingTest, StandsOutFromTheControlAndFromWhatIsAroundIt) {
    const MarkedControl& param = GetParam();
    if (QString(param.screen) != "ana2") {
        ASSERT_TRUE(opens_screen(param.screen, [&] { tap(QString("menu_") + param.screen); }));
    }
    focus(param.control);
    let_frames_pass(2);
    QQuickItem* control = item(param.control);
    ASSERT_TRUE(control->property("visualFocus").toBool());
    QQuickItem* mark = nullptr;
    for (QQuickItem* child : control->childItems())
        if (child->objectName() == "focusMark" && child->isVisible()) mark = child;
    ASSERT_NE(mark, nullptr);
    ASSERT_EQ(mark->childItems().size(), 1);
    QQuickItem* inner = mark->childItems().first();
    const QColor dark = band_colour(mark);
    const QColor light = band_colour(inner);
    const QColor around = colour_around(control, window());
    QColor face = fill_of(control);
    if (face.alpha() != 255) face = around;
    SCOPED_TRACE(QString("around %1, bands %2 %3, face %4")
                     .arg(around.name(), dark.name(), light.name(), face.name())
                     .toStdString());
    EXPECT_GE(mark->property("border").value<QObject*>()->property("width").toDouble(), 2);
    EXPECT_GE(inner->property("border").value<QObject*>()->property("width").toDouble(), 2);
    EXPECT_GE(contrast(dark, light), 9.0);
    for (const QColor& neighbour : {around, face})
        EXPECT_GE(std::max(contrast(dark, neighbour), contrast(light, neighbour)), 3.0)
            << neighbour.name().toStdString();
}

// A teal button on the page, a tool button on the teal bar, a grey button
// and a drop-down on the page.
INSTANTIATE_TEST_SUITE_P(Controls, FocusRingTest,
                         testing::Values(MarkedControl{"ana2", "menu_workbench"},
                                         MarkedControl{"slides", "back"},
                                         MarkedControl{"slides", "next"},
                                         MarkedControl{"workbench", "tests"}),
                         [](const testing::TestParamInfo<MarkedControl>& info) {
                             return std::string(info.param.screen) + "_" + info.param.control;
                         });

}  // namespace
