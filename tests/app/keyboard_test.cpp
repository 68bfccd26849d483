// The app by keyboard alone: Tab reaches every control of the workbench and
// the focused one shows the focus mark, and Enter presses any button.
#include <QQuickWindow>
#include <QSet>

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
         {"back", "accept", "usageClose", "importSheet", "addRow", "rowName_0", "rowValues_0",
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

}  // namespace
