// A device where a QML module is missing: what needs it says so on screen
// and the app goes on. Each case runs in a process of its own (one CTest
// entry each), since a module once loaded stays loaded for the process.
#include <QLibraryInfo>
#include <QQmlComponent>

#include "app_harness.h"

namespace {

class MissingModulesTest : public app_testing::AppTest {
  protected:
    // From here on the engine finds no module of the system's QML folder
    // that the app has not loaded yet, as where its package is missing.
    void lose_the_systems_modules() {
        QStringList paths = session().engine().importPathList();
        paths.removeAll(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
        session().engine().setImportPathList(paths);
    }

    void open_workbench() {
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }

    // The workbench still works after the failure.
    void expect_the_workbench_goes_on() {
        tap("addRow");
        EXPECT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "rowName_1"); }, 2000));
    }
};

TEST_F(MissingModulesTest, TheDialogsModule) {
    open_workbench();
    lose_the_systems_modules();
    tap("importSheet");
    EXPECT_EQ(text_of("importProblem"),
              R"(The file dialog could not be loaded: module "QtQuick.Dialogs" is not installed)");
    expect_the_workbench_goes_on();
}

// The module of the dialog is there, the folder-list model its own QML needs
// is not: opening it as it stands would crash.
TEST_F(MissingModulesTest, TheModuleUnderQtsOwnDialog) {
    open_workbench();
    QQmlComponent dialogs(&session().engine());
    dialogs.setData("import QtQuick.Dialogs\nFileDialog {}", QUrl());
    ASSERT_TRUE(dialogs.isReady()) << dialogs.errorString().toStdString();
    lose_the_systems_modules();
    for (int tap_number = 0; tap_number < 2; ++tap_number) {
        tap("importSheet");
        EXPECT_EQ(
            text_of("importProblem"),
            R"(The file dialog could not be loaded: module "Qt.labs.folderlistmodel" is not installed)");
    }
    expect_the_workbench_goes_on();
}

// In the window, in place of the screen.
TEST_F(MissingModulesTest, AModuleOfAScreen) {
    const auto item = [&](const char* name) {
        return qobject_cast<QQuickItem*>(find_in(session().window(), name));
    };
    ASSERT_NE(item("screenProblem"), nullptr);
    EXPECT_FALSE(item("screenProblem")->isVisible());
    lose_the_systems_modules();
    tap("menu_workbench");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("screenProblem")->isVisible(); }, 2000));
    EXPECT_EQ(item("screenProblemText")->property("text").toString(),
              R"(This screen could not be loaded: module "QtQuick.Shapes" is not installed)");
    ASSERT_TRUE(opens_screen("ana2", [&] {
        ASSERT_TRUE(QMetaObject::invokeMethod(item("screenProblemBack"), "clicked"));
    }));
    EXPECT_FALSE(item("screenProblem")->isVisible());
}

}  // namespace
