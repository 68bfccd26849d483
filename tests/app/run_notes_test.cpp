// The notes under the workbench's run controls in the running app: a run
// that leaves no report says why under Run, and run-all says which tests did
// not run under Run all.
#include <QAccessible>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <vector>

#include "app_harness.h"

namespace {

class RunNotesTest : public app_testing::AppTest {
  protected:
    // The agreement accepted, so that the screen shows its controls only.
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_int("oku", 77);
    }

    void open_workbench_with_two_rows() {
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
        tap("addRow");
        ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "rowName_1"); }, 2000));
    }

    // What a screen reader says of the control beyond its name.
    QString description_of(const QString& name) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(find(name));
        return face ? face->text(QAccessible::Description) : QString();
    }

    // Wholly inside the window, where the user sees it without scrolling.
    bool in_view(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        if (!item || !item->isVisible()) return false;
        const QRectF box = item->mapRectToScene(item->boundingRect());
        return box.top() >= 0 && box.bottom() <= screen()->height();
    }

    // Taps the rows' toggles until exactly the wanted rows are selected.
    void select_rows(bool first, bool second) {
        const bool wanted[] = {first, second};
        for (int row = 0; row < 2; ++row) {
            const QString toggle = "rowToggle_" + QString::number(row);
            if (visible("rowTick_" + QString::number(row)) != wanted[row]) tap(toggle);
        }
    }
};

// Each way a run stops short, typed and tapped as a user would: the note
// under Run gives the reason, and the line that only counts the selection
// gives way to it; a run that reports empties the note.
TEST_F(RunNotesTest, ARunThatStopsShortSaysWhyUnderRun) {
    QAccessible::setActive(true);
    open_workbench_with_two_rows();
    struct Case {
        QString first, second;
        bool first_selected, second_selected;
        QString test, runner;
        std::vector<std::pair<QString, QString>> typed;
        QString note;
    };
    const std::vector<Case> cases = {
        {"1 2 3",
         "",
         true,
         false,
         "Student T Test",
         "StudentTTest",
         {},
         "StudentTTest: 1 data set selected; 2 needed"},
        {"1 2 3",
         "",
         true,
         true,
         "Student T Test",
         "StudentTTest",
         {},
         "StudentTTest: a data set has fewer than 2 numbers"},
        {"1 2 3",
         "4 5",
         true,
         true,
         "Paired Student T Test",
         "PairedStudentTTest",
         {},
         "PairedStudentTTest: the data sets differ in size (3 and 2)"},
        {"1 2 3",
         "4 5",
         true,
         false,
         "Z Test",
         "ZTest",
         {{"zm", "abc"}, {"zv", "1"}},
         "ZTest: zm: 'abc' is not a number in en-US"},
        // Nothing at all in the report for this one.
        {"1 2 3",
         "4 5",
         true,
         true,
         "Z Test",
         "ZTest",
         {{"zm", "2"}},
         "ZTest: 2 data sets selected; 1 needed"},
        {"1 2 3", "4 5", true, false, "Z Test", "ZTest", {{"zm", "2"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        type("rowValues_0", c.first);
        type("rowValues_1", c.second);
        select_rows(c.first_selected, c.second_selected);
        choose("tests", c.test);
        for (const auto& [field, text] : c.typed) type(field, text);
        tap("run_" + c.runner);
        EXPECT_EQ(visible("runNote_" + c.runner), !c.note.isEmpty());
        EXPECT_EQ(text_of("runNote_" + c.runner), c.note);
        EXPECT_FALSE(visible("fits_" + c.runner));
        EXPECT_EQ(description_of("run_" + c.runner), c.note);
    }

    // The last failure, in view for its picture, with no report below for
    // the page to follow.
    tap("clear");
    type("zm", "abc");
    tap("run_ZTest");
    ASSERT_TRUE(visible("runNote_ZTest"));
    QTest::qWait(500);  // the page has stopped following the earlier reports
    scroll_into_view("runNote_ZTest");
    save_picture("run_note-360x640.png");
    // Another test's panel does not show a note that was about this one.
    choose("tests", "Student T Test");
    EXPECT_FALSE(visible("runNote_StudentTTest"));
}

// Run all with one data set and no Z test reference: the tests that need
// two, and the Z test at which the sequence stopped, under Run all.
TEST_F(RunNotesTest, RunAllSaysWhichTestsDidNotRun) {
    open_workbench_with_two_rows();
    type("rowValues_0", "1 2 3 4 5");
    select_rows(true, false);
    tap("runAll");
    // The page brings the note into view, not the newest report lines.
    EXPECT_TRUE(QTest::qWaitFor([&] { return in_view("runAllNote"); }, 2000));
    QTest::qWait(500);
    EXPECT_TRUE(in_view("runAllNote"));
    EXPECT_EQ(text_of("runAllNote"),
              "KruskalWallisTest, OneWayAnovaTest: 1 data set selected; 2 or more needed\n"
              "MannWhitneyTest, StudentTTest: 1 data set selected; 2 needed\n"
              "ZTest: zm: nothing typed; the tests after it did not run");
    save_picture("run_all_note-360x640.png");
    tap("clear");
    EXPECT_FALSE(visible("runAllNote"));
}

}  // namespace
