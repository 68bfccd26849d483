// How a layout's bound controls follow the behaviour objects: each field on
// its own, changes made in a frame, and paths that lead nowhere.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include "app_harness.h"
#include "workbench/kod.h"

namespace {

using app_testing::AppTest;

class BindingsTest : public AppTest {
  protected:
    workbench::kod& open_workbench() {
        EXPECT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
        app::BehaviourBridge* bridge = behaviour("kod");
        EXPECT_NE(bridge, nullptr);
        return *static_cast<workbench::kod*>(bridge->object().object);
    }

    // A layout made on the side of the current screen, opened as the host
    // opens a screen's objects.
    std::unique_ptr<QObject> make_layout(const QByteArray& qml) {
        QQmlComponent component(&session().engine());
        component.setData(qml, QUrl("qrc:/Hypotest/qml/screens/made_in_test.qml"));
        std::unique_ptr<QObject> made(component.create());
        EXPECT_NE(made, nullptr) << component.errorString().toStdString();
        if (!made) return made;
        for (auto* bridge : made->findChildren<app::BehaviourBridge*>()) {
            bridge->apply_links();
            bridge->run_setup();
        }
        host().refresh_now();
        return made;
    }

    int bad_binding_lines(const QString& path) {
        int count = 0;
        for (const QString& line : host().logLines())
            count += line.startsWith("bad binding: SwitchScenes " + path + " ");
        return count;
    }
};

// Nothing announces a plain value (the save name is a text of the
// workbench), so only the frame's own refresh can bring a change made in the
// frame to the screen, before the frame is over.
TEST_F(BindingsTest, AFieldChangedDuringAFrameReachesTheLayout) {
    workbench::kod& wb = open_workbench();
    ASSERT_EQ(text_of("saveName"), "");
    bool changed = false;
    QString shown_after_the_frame;
    QObject::connect(&host(), &app::ScreenHost::frameEnded, &host(), [&] {
        if (changed) return;
        changed = true;
        wb.dad = "made in a frame";
        QMetaObject::invokeMethod(
            &host(), [&] { shown_after_the_frame = text_of("saveName"); }, Qt::QueuedConnection);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown_after_the_frame.isNull(); }, 2000));
    EXPECT_EQ(shown_after_the_frame, "made in a frame");
}

// A control changed outside any operation or frame (as a service's answer
// would) tells its bindings by itself.
TEST_F(BindingsTest, AControlChangedOutsideAnOperationReachesTheLayout) {
    workbench::kod& wb = open_workbench();
    wb.u2.set_text("told by the control");
    EXPECT_TRUE(QTest::qWaitFor([&] { return text_of("u2") == "told by the control"; }, 2000));
}

// Each bound control hears only of its own field.
TEST_F(BindingsTest, OnlyTheChangedFieldNotifies) {
    open_workbench();
    QObject* saved = find("saved");
    QObject* u2 = find("u2");
    ASSERT_TRUE(saved && u2);
    QSignalSpy saved_changes(saved, SIGNAL(textChanged(QString)));
    QSignalSpy u2_changes(u2, SIGNAL(textChanged(QString)));
    type("rowValues_0", "1 2 3");
    tap("rowToggle_0");
    EXPECT_EQ(saved_changes.count(), 0);
    EXPECT_EQ(u2_changes.count(), 0);
    behaviour("kod")->set("kayitadi", "elsewhere");
    EXPECT_EQ(text_of("saved"), "elsewhere");
    EXPECT_EQ(saved_changes.count(), 1);
    EXPECT_EQ(u2_changes.count(), 0);
}

// A misspelt field or operation is reported in the log once the screen is
// open (and then fails the test that shows the layout); a right one is not.
TEST_F(BindingsTest, AMisspeltPathIsReportedLoudly) {
    bad_bindings_expected_ = true;
    auto layout = make_layout(R"(
        import QtQuick
        import Hypotest
        Item {
            Behaviour { id: home; className: "SwitchScenes" }
            BoundLabel { objectName: "right"; behaviour: home; path: "sceneNum" }
            BoundLabel { behaviour: home; path: "sceneNun" }
            BoundInput { behaviour: home; path: "butons" }
            BoundDropdown { behaviour: home; path: "optons" }
            BoundToggle { behaviour: home; path: "buton" }
            OperationButton { objectName: "wrongOperation"; behaviour: home; operation: "Pres" }
            OperationButton { behaviour: home; operation: "Press" }
        }
    )");
    ASSERT_NE(layout, nullptr);
    for (const char* path : {"sceneNun", "butons", "optons", "buton", "Pres"})
        EXPECT_EQ(bad_binding_lines(path), 1) << path;
    EXPECT_EQ(bad_binding_lines("sceneNum"), 0);
    EXPECT_EQ(bad_binding_lines("Press"), 0);
    EXPECT_EQ(layout->findChild<QObject*>("right")->property("text").toString(), "0");
    EXPECT_FALSE(layout->findChild<QObject*>("wrongOperation")->property("enabled").toBool());
}

// Opening a saved set makes its rows afresh: each row's controls follow the
// new row at their place, and the controls of rows that went are no bad
// bindings.
TEST_F(BindingsTest, RowControlsFollowTheRowsAsTheyComeAndGo) {
    open_workbench();
    tap("accept");
    type("rowValues_0", "7 8 9");
    type("saveName", "one");
    tap("saveSets");
    tap("addRow");
    tap("addRow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return AppTest::find_in(screen(), "rowName_2"); }, 2000));
    type("rowValues_0", "1");
    type("rowValues_2", "6 7");
    tap("listSets");
    choose("savedSets", "one");
    tap("openSet");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !AppTest::find_in(screen(), "rowName_1"); }, 2000));
    EXPECT_EQ(text_of("rowValues_0"), "7 8 9");
    tap("addRow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return AppTest::find_in(screen(), "rowName_1"); }, 2000));
    EXPECT_EQ(text_of("rowValues_1"), "");
}

}  // namespace
