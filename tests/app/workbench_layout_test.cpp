// The workbench's layout as a student meets it on a phone: the lines under
// the rows and typed values, the draft and replace questions, the test
// list's needs, the report in view at its verdict, and a name for every
// control a screen reader reaches.
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QRectF>
#include <functional>
#include <string>

#include "app_harness.h"
#include "qt_services.h"

namespace {

class WorkbenchLayoutTest : public app_testing::AppTest {
  protected:
    void open_workbench() {
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }

    QQuickItem* item(const QString& name) { return qobject_cast<QQuickItem*>(find(name)); }

    void wait_for_row(int index) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return find_in(screen(), "rowName_" + QString::number(index)); }, 2000));
    }

    // Two selected rows, with the Student t test chosen.
    void two_rows_for_the_t_test() {
        tap("addRow");
        wait_for_row(1);
        type("rowValues_0", "1 2 3 4 5");
        type("rowValues_1", "3 4 5 6 9");
        tap("rowToggle_0");
        tap("rowToggle_1");
        choose("tests", "Student T Test");
        QTest::qWait(50);  // the panel is laid out before the user can tap its run control
    }

    // The page's visible band, in the page's content coordinates.
    bool line_in_sight(int position) {
        auto* page = find("scroller")->property("contentItem").value<QQuickItem*>();
        QObject* result = find("result");
        QRectF line;
        EXPECT_TRUE(QMetaObject::invokeMethod(result, "positionToRectangle",
                                              Q_RETURN_ARG(QRectF, line), Q_ARG(int, position)));
        const double top =
            qobject_cast<QQuickItem*>(result)->mapToItem(page, QPointF(0, line.y())).y();
        return top >= 0 && top + line.height() <= page->height();
    }
};

// An edit made after the row is selected is what the next report describes.
TEST_F(WorkbenchLayoutTest, AnEditAfterSelectingReachesTheReport) {
    open_workbench();
    type("rowValues_0", "1 2 3");
    tap("rowToggle_0");
    choose("tests", "Descriptive statistics");
    type("rowValues_0", "4 5 6");
    tap("run_Descriptivestatistics");
    const QString report = text_of("result");
    EXPECT_TRUE(report.contains("\nMean  5\n")) << report.toStdString();
}

// A column pasted from a spreadsheet becomes the list the reader takes, and
// the line under the row says what was read.
TEST_F(WorkbenchLayoutTest, APastedColumnBecomesAListWithItsSummary) {
    open_workbench();
    EXPECT_FALSE(visible("rowSummary_0"));
    type("rowValues_0", "1.5\r\n2\n\n3\tx\n");
    EXPECT_EQ(text_of("rowValues_0"), "1.5 2 3 x");
    EXPECT_TRUE(visible("rowSummary_0"));
    EXPECT_EQ(text_of("rowSummary_0"), "3 numbers; not read: x");
    EXPECT_FALSE(visible("rowWarning_0"));
}

// Deleting a row leaves the others with their names and values.
TEST_F(WorkbenchLayoutTest, DeletingARowKeepsTheOthersNames) {
    open_workbench();
    tap("addRow");
    wait_for_row(1);
    type("rowValues_1", "4 5");
    tap("rowDelete_0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !find_in(screen(), "rowName_1"); }, 2000));
    EXPECT_EQ(text_of("rowName_0"), "group_2");
    EXPECT_EQ(text_of("rowValues_0"), "4 5");
}

// The test list says what each test takes, and the run control's panel says
// when the selection does not fit it.
TEST_F(WorkbenchLayoutTest, TheRunControlSaysWhenTheSelectionDoesNotFit) {
    open_workbench();
    tap("addRow");
    wait_for_row(1);
    tap("rowToggle_0");
    choose("tests", "Student T Test");
    ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "fits_StudentTTest"); }, 2000));
    EXPECT_TRUE(visible("fits_StudentTTest"));
    EXPECT_EQ(text_of("fits_StudentTTest"), "This test needs 2 data sets; 1 selected.");
    tap("rowToggle_1");
    EXPECT_FALSE(visible("fits_StudentTTest"));
    EXPECT_EQ(find("tests")->property("displayText").toString(), "Student T Test");

    choose("tests", "Chi-Square");  // typed values only: any selection fits
    ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "fits_Ki_kare"); }, 2000));
    EXPECT_FALSE(visible("fits_Ki_kare"));
}

// After coming back, the test list names the test whose panel shows.
TEST_F(WorkbenchLayoutTest, TheTestListFollowsTheRestoredPanel) {
    open_workbench();
    EXPECT_EQ(find("tests")->property("displayText").toString(), "Choose a test");
    choose("tests", "Sign Test");
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    open_workbench();
    EXPECT_TRUE(visible("sign_panel"));
    EXPECT_EQ(find("tests")->property("displayText").toString(), "Sign Test");
}

// A typed count that cannot be read says so under its field.
TEST_F(WorkbenchLayoutTest, ATypedValueThatCannotBeReadSaysSo) {
    open_workbench();
    choose("tests", "Chi-Square");
    ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "at"); }, 2000));
    EXPECT_TRUE(visible("at_note"));  // empty: it asks for a count
    type("at", "2.5");
    EXPECT_TRUE(visible("at_note"));
    EXPECT_TRUE(text_of("at_note").startsWith("2.5")) << text_of("at_note").toStdString();
    type("at", "3");
    EXPECT_FALSE(visible("at_note"));
}

// On a phone the report is far below the run control: after each run the
// page shows the new report's last line, its verdict, and a rule marks
// where the new report begins.
TEST_F(WorkbenchLayoutTest, TheReportScrollsToItsVerdict) {
    open_workbench();
    two_rows_for_the_t_test();
    tap("run_StudentTTest");
    QString text = text_of("result");
    ASSERT_TRUE(text.endsWith("There was not a significant differences.(a=0,05)"))
        << text.toStdString();
    const int verdict = text.lastIndexOf('\n') + 1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return line_in_sight(verdict); }, 2000));
    EXPECT_FALSE(find_in(screen(), "reportRule"));

    auto* page = find("scroller")->property("contentItem").value<QQuickItem*>();
    page->setProperty("contentY", 0);  // the user goes back up to the run control
    tap("run_StudentTTest");
    text = text_of("result");
    EXPECT_TRUE(QTest::qWaitFor([&] { return line_in_sight(text.size() - 1); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "reportRule"); }, 2000));
}

// The draft question shows on the screen after a restart and its answer
// brings the rows back.
TEST_F(WorkbenchLayoutTest, TheDraftIsOfferedOnTheScreen) {
    open_workbench();
    type("rowValues_0", "7 8 9");
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    restart();
    open_workbench();
    ASSERT_TRUE(visible("draftPanel"));
    EXPECT_EQ(text_of("draftQuestion"), "Restore the data sets you were working on?");
    tap("restoreDraft");
    EXPECT_TRUE(QTest::qWaitFor([&] { return text_of("rowValues_0") == "7 8 9"; }, 2000));
    EXPECT_FALSE(visible("draftPanel"));
}

// Saving asks before it replaces a saved name, and waits for a name.
TEST_F(WorkbenchLayoutTest, SavingOverASavedNameAsksFirst) {
    open_workbench();
    tap("accept");
    EXPECT_FALSE(item("saveSets")->isEnabled());
    type("rowValues_0", "1 2");
    type("saveName", "s1");
    tap("saveSets");
    EXPECT_FALSE(visible("replacePanel"));
    type("rowValues_0", "3 4");
    tap("saveSets");
    ASSERT_TRUE(visible("replacePanel"));
    EXPECT_TRUE(text_of("replaceQuestion").contains("s1"))
        << text_of("replaceQuestion").toStdString();
    tap("replaceConfirmed");
    EXPECT_FALSE(visible("replacePanel"));
    QFile saved(folder_.filePath("data") + "/s1.txt");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("3 4"));
}

// A saved report opens again inside the app; the copy control takes the
// whole report.
TEST_F(WorkbenchLayoutTest, ASavedReportOpensAndTheReportCopies) {
    open_workbench();
    tap("accept");
    type("rowValues_0", "1 2 3");
    tap("rowToggle_0");
    choose("tests", "Descriptive statistics");
    tap("run_Descriptivestatistics");
    tap("copyReport");
    ASSERT_NE(QGuiApplication::clipboard(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text_of("result"));
    tap("saveResult");
    tap("clear");

    EXPECT_FALSE(visible("openedReport"));
    QObject* popup = find("savedReports")->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(popup, "open"));
    const QStringList listed = behaviour("kod")->value("saved_reports").toStringList();
    ASSERT_EQ(listed.size(), 1);
    choose("savedReports", listed[0]);
    EXPECT_TRUE(visible("openedReport"));
    EXPECT_TRUE(text_of("openedReport").contains("---------Descriptives---------"))
        << text_of("openedReport").toStdString();
}

// Enter in a values field moves on; Tab goes from the rows to the test list,
// and Enter on the run control runs the test.
TEST_F(WorkbenchLayoutTest, TheKeyboardGoesFromTheRowsToTheTestAndRuns) {
    open_workbench();
    QQuickWindow* window = session().window();
    window->requestActivate();
    auto focused = [&] {
        QQuickItem* item = window->activeFocusItem();
        return item ? item->objectName() : QString();
    };
    item("rowValues_0")->forceActiveFocus(Qt::TabFocusReason);
    for (char key : std::string("4 5 6")) QTest::keyClick(window, key);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(focused(), "rowToggle_0");
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(text_of("selection"), "Selected: group_1");
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(focused(), "rowDelete_0");
    // The row's last control: whether it holds codes of a category.
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(focused(), "rowCategorical_0");
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(focused(), "tests");

    choose("tests", "Descriptive statistics");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return find_in(screen(), "run_Descriptivestatistics"); }, 2000));
    item("run_Descriptivestatistics")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(text_of("result").contains("\nMean  5\n")) << text_of("result").toStdString();
}

// On a phone the page brings a focused control into view, and the run
// control then stands above the advert banner, never under it.
TEST_F(WorkbenchLayoutTest, TheRunControlComesIntoViewAboveTheBanner) {
    open_workbench();
    tap("addRow");
    tap("addRow");
    wait_for_row(2);
    choose("tests", "Z Test");
    ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "run_ZTest"); }, 2000));
    QQuickItem* run = item("run_ZTest");
    auto* banner = qobject_cast<QQuickItem*>(find_in(session().window(), "banner"));
    ASSERT_TRUE(run && banner);
    ASSERT_TRUE(banner->isVisible());
    const double banner_top = banner->mapToScene(QPointF(0, 0)).y();
    auto run_top = [&] { return run->mapToScene(QPointF(0, 0)).y(); };
    // Below the fold to begin with, once the opened panel has been laid out
    // (under load the first frames can still show it higher).
    ASSERT_TRUE(QTest::qWaitFor([&] { return run_top() + run->height() > banner_top; }, 2000))
        << run_top() << " " << banner_top;
    run->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return run_top() >= 0 && run_top() + run->height() <= banner_top; }, 2000))
        << run_top() << " " << banner_top;
}

// Rows that forgive: a deleted row and a cleared report come back with the
// bar's Undo or with Ctrl+Z; a row's selection reads as a ticked box; the
// values field wraps and counts as the user types.
class ForgivingRowsTest : public WorkbenchLayoutTest {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_int("oku", 77);  // the rows in view
    }

    QAccessibleInterface* face(const QString& name) {
        return QAccessible::queryAccessibleInterface(find(name));
    }

    // Ctrl+Z with the focus on no text field, which would take it for its own.
    void press_undo_keys() {
        QQuickWindow* window = session().window();
        window->requestActivate();
        item("addRow")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        let_frames_pass();
    }

    // Every shown text on the screen that holds `text`, by the item showing it.
    QStringList shown_with(const QString& text) {
        QStringList found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->property("text").toString().contains(text)) found << item->objectName();
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(screen());
        return found;
    }
};

TEST_F(ForgivingRowsTest, ADeletedRowComesBackWithUndoAndWithCtrlZ) {
    QAccessible::setActive(true);
    open_workbench();
    tap("addRow");
    tap("addRow");
    wait_for_row(2);
    type("rowValues_1", "4 5 6");
    type("rowValues_2", "7 8");
    tap("rowToggle_2");
    tap("rowToggle_1");
    EXPECT_FALSE(visible("undoBar"));

    tap("rowDelete_1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !find_in(screen(), "rowName_2"); }, 2000));
    EXPECT_EQ(text_of("rowName_1"), "group_3");
    EXPECT_EQ(text_of("selection"), "Selected: group_3");
    ASSERT_TRUE(visible("undoBar"));
    EXPECT_EQ(text_of("undoMessage"), "Deleted group_2");
    // The lists stand level with their names, scrolled to their start.
    for (const char* row : {"0", "1"}) {
        EXPECT_EQ(item(QString("rowValues_") + row)->mapToScene(QPointF(0, 0)).y(),
                  item(QString("rowName_") + row)->mapToScene(QPointF(0, 0)).y())
            << row;
    }
    // The row that moved up shows its short list on one line, as the other.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return item("rowValues_1")->height() == item("rowValues_0")->height(); }, 2000))
        << item("rowValues_1")->height() << " " << item("rowValues_0")->height();
    EXPECT_TRUE(face("undo") && face("undo")->text(QAccessible::Name) == "undo");
    save_picture("workbench_undo-360x640.png");

    tap("undo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "rowName_2"); }, 2000));
    EXPECT_FALSE(visible("undoBar"));
    EXPECT_EQ(text_of("rowName_1"), "group_2");
    EXPECT_EQ(text_of("rowValues_1"), "4 5 6");
    EXPECT_EQ(text_of("rowSummary_1"), "3 numbers");
    EXPECT_TRUE(visible("rowTick_1"));
    EXPECT_EQ(text_of("rowName_2"), "group_3");
    EXPECT_EQ(text_of("selection"), "Selected: group_3 group_2");

    tap("rowDelete_0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return text_of("rowName_0") == "group_2"; }, 2000));
    press_undo_keys();
    EXPECT_TRUE(QTest::qWaitFor([&] { return text_of("rowName_0") == "group_1"; }, 2000));
    EXPECT_EQ(text_of("rowName_1"), "group_2");
}

// The report cleared by mistake comes back whole; the bar goes by itself,
// and Ctrl+Z still takes the clearing back after it has gone.
TEST_F(ForgivingRowsTest, AClearedReportComesBackAndTheBarGoesByItself) {
    open_workbench();
    type("rowValues_0", "1 2 3 4");
    tap("rowToggle_0");
    choose("tests", "Descriptive statistics");
    tap("run_Descriptivestatistics");
    const QString report = text_of("result");
    ASSERT_TRUE(report.contains("Descriptives")) << report.toStdString();
    tap("clear");
    EXPECT_EQ(text_of("result"), "");
    ASSERT_TRUE(visible("undoBar"));
    EXPECT_EQ(text_of("undoMessage"), "Report cleared");
    tap("undo");
    EXPECT_EQ(text_of("result"), report);

    tap("clear");
    ASSERT_TRUE(visible("undoBar"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !visible("undoBar"); }, 15000));
    EXPECT_EQ(text_of("result"), "");
    press_undo_keys();
    EXPECT_EQ(text_of("result"), report);
}

// The selection shows as a box, ticked when selected, with the names a
// screen reader has always said and a check box's state; the empty field's
// hint reads as an example, never as numbers already there.
TEST_F(ForgivingRowsTest, TheSelectionIsATickAndTheHintAnExample) {
    QAccessible::setActive(true);
    open_workbench();
    EXPECT_FALSE(visible("rowTick_0"));
    EXPECT_EQ(face("rowToggle_0")->role(), QAccessible::CheckBox);
    EXPECT_FALSE(face("rowToggle_0")->state().checked);
    EXPECT_EQ(face("rowToggle_0")->text(QAccessible::Name), "select group_1");
    tap("rowToggle_0");
    EXPECT_TRUE(visible("rowTick_0"));
    EXPECT_TRUE(face("rowToggle_0")->state().checked);
    EXPECT_EQ(face("rowToggle_0")->text(QAccessible::Name), "deselect group_1");
    tap("rowToggle_0");
    EXPECT_FALSE(visible("rowTick_0"));

    EXPECT_EQ(text_of("rowValues_0"), "");
    EXPECT_EQ(find("rowValues_0")->property("placeholderText").toString(), "e.g. 1.5 2 3");
}

// Key by key, the line under the row counts what the field holds so far.
TEST_F(ForgivingRowsTest, TheCountFollowsEachKey) {
    open_workbench();
    QQuickWindow* window = session().window();
    window->requestActivate();
    item("rowValues_0")->forceActiveFocus(Qt::TabFocusReason);
    const std::pair<char, QString> keys[] = {
        {'1', "1 number"},
        {' ', "1 number"},
        {'2', "2 numbers"},
        {'.', "2 numbers"},
        {'5', "2 numbers"},
        {' ', "2 numbers"},
        {'x', "2 numbers; not read: x"},
    };
    for (const auto& [key, count] : keys) {
        QTest::keyClick(window, key);
        EXPECT_EQ(text_of("rowSummary_0"), count) << "after " << key;
    }
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_EQ(text_of("rowSummary_0"), "2 numbers");
    EXPECT_EQ(text_of("rowValues_0"), "1 2.5 ");
}

// On a phone a long list wraps: the field grows to a few lines and no more,
// shows the list from its start, and follows the cursor to its end.
TEST_F(ForgivingRowsTest, ALongListWrapsToAFewLines) {
    open_workbench();
    auto* field = item("rowValues_0");
    const double one_line = field->height();
    QString many;
    for (int i = 1; i <= 60; ++i) many += QString::number(i * 1.25) + (i < 60 ? " " : "");
    auto* view = field->parentItem()->parentItem();  // the field's own scrolling view
    ASSERT_TRUE(view->inherits("QQuickFlickable"));
    type("rowValues_0", "1 2");
    EXPECT_EQ(view->height(), one_line);
    type("rowValues_0", many);
    // Four lines: the one line's field and three more.
    const double line = QFontMetricsF(field->property("font").value<QFont>()).lineSpacing();
    EXPECT_NEAR(view->height(), one_line + 3 * line, 2.0);
    EXPECT_GT(field->height(), view->height());
    EXPECT_EQ(view->property("contentY").toDouble(), 0.0);
    EXPECT_EQ(text_of("rowSummary_0"), "60 numbers");

    QQuickWindow* window = session().window();
    window->requestActivate();
    field->forceActiveFocus(Qt::TabFocusReason);
    field->setProperty("cursorPosition", many.size());
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, '7');
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->property("contentY").toDouble() > 0; }, 2000));
    EXPECT_EQ(text_of("rowSummary_0"), "61 numbers");
    save_picture("workbench_rows-360x640.png");
}

// A long list (a file's, a sheet's) stays on one line, which costs the
// screen little however long it is; typing past the length keeps the focus
// and the cursor at the end.
TEST_F(ForgivingRowsTest, ALongListStaysOnOneLineAndTypingKeepsTheFocus) {
    open_workbench();
    const double one_line = item("rowValues_0")->height();
    QString long_list;
    for (int i = 0; i < 600; ++i) long_list += QString::number(i + 0.125) + " ";
    type("rowValues_0", long_list.trimmed());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return item("rowValues_0")->inherits("QQuickTextField"); }, 2000));
    EXPECT_EQ(text_of("rowValues_0"), long_list.trimmed());
    EXPECT_LE(item("rowValues_0")->height(), one_line);
    EXPECT_EQ(text_of("rowSummary_0"), "600 numbers");
    type("rowValues_0", "1 2 3");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return item("rowValues_0")->inherits("QQuickTextArea"); }, 2000));
    EXPECT_EQ(text_of("rowValues_0"), "1 2 3");

    QString ones = QString("1 ").repeated(999) + "1";  // one key short of long
    ASSERT_EQ(ones.size(), 1999);
    type("rowValues_0", ones);
    QQuickWindow* window = session().window();
    window->requestActivate();
    item("rowValues_0")->forceActiveFocus(Qt::TabFocusReason);
    item("rowValues_0")->setProperty("cursorPosition", ones.size());
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, '2');
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return item("rowValues_0")->inherits("QQuickTextField"); }, 2000));
    ASSERT_NE(window->activeFocusItem(), nullptr);
    EXPECT_EQ(window->activeFocusItem()->objectName(), "rowValues_0");
    QTest::keyClick(window, '3');
    EXPECT_TRUE(text_of("rowValues_0").endsWith("1 23"));
    EXPECT_EQ(text_of("rowSummary_0"), "1001 numbers");
}

// On a wide window the data column scrolls on its own: the report's column
// scrolls and the rows stay where they are. The saved reports have a card of
// their own, and the data folder is shown once in either layout.
TEST_F(ForgivingRowsTest, TheWideDataColumnStaysWhileTheReportScrolls) {
    const QString folder = folder_.filePath("data");
    for (const QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        session().window()->resize(size);
        open_workbench();
        EXPECT_EQ(shown_with(folder), QStringList{"u2"}) << size.width();
        auto* reports = item("savedReports");
        auto* section = item("savedReportsSection");
        ASSERT_TRUE(reports && section);
        EXPECT_TRUE(section->isAncestorOf(reports));
        EXPECT_FALSE(item("resultSection")->isAncestorOf(reports));
        EXPECT_FALSE(section->isAncestorOf(item("reportPlots")));
        ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    }

    open_workbench();
    EXPECT_TRUE(visible("dataScroller"));
    two_rows_for_the_t_test();
    for (int i = 0; i < 4; ++i) tap("run_StudentTTest");  // a report well taller than the window
    auto* scroller = item("scroller");
    auto* page = scroller->property("contentItem").value<QQuickItem*>();
    ASSERT_GT(page->property("contentHeight").toDouble(), scroller->height() + 300);
    EXPECT_TRUE(scroller->isAncestorOf(item("result")));
    EXPECT_FALSE(scroller->isAncestorOf(item("rowValues_0")));
    auto* row = item("rowToggle_1");
    page->setProperty("contentY", 0);
    let_frames_pass();
    const QPointF rows_before = row->mapToScene(QPointF(0, 0));
    const QPointF report_before = item("result")->mapToScene(QPointF(0, 0));
    page->setProperty("contentY", page->property("contentHeight").toDouble() - scroller->height());
    let_frames_pass(3);
    EXPECT_LT(item("result")->mapToScene(QPointF(0, 0)).y(), report_before.y() - 100);
    EXPECT_EQ(row->mapToScene(QPointF(0, 0)), rows_before);
    tap("rowToggle_1");  // still there to tap, at the same place
    EXPECT_EQ(text_of("selection"), "Selected: group_1");
    save_picture("workbench_wide_scrolled-1280x800.png");
}

// On a wide window Tab goes down the data column, then down the report's,
// and each column brings the focused control into its view.
TEST_F(ForgivingRowsTest, TabGoesDownTheDataColumnThenTheReports) {
    session().window()->resize(1280, 800);
    open_workbench();
    for (int i = 0; i < 12; ++i) tap("addRow");  // rows taller than the window
    wait_for_row(12);
    auto* data = item("dataScroller")->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return data->property("contentHeight").toDouble() > data->height() + 200; }, 2000));
    QQuickWindow* window = session().window();
    window->requestActivate();
    item("rowDelete_12")->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return data->property("contentY").toDouble() > 0; }, 2000));
    QStringList order;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        order << (window->activeFocusItem() ? window->activeFocusItem()->objectName() : "");
    }
    // The last row's categorical switch stands after its delete control.
    EXPECT_EQ(order, (QStringList{"rowCategorical_12", "saveName", "savedSets", "listSets",
                                  "openSet", "saveResult", "exportSheet", "exportSetsXlsx",
                                  "exportSetsCsv", "openFolder", "tests", "alpha"}));
}

class DecimalCommaWorkbenchTest : public WorkbenchLayoutTest {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings settings(options.settings_file);
        settings.set_text("number_culture", "de-DE");
        settings.set_int("oku", 77);  // the rows in view, not the agreement
    }

    // With HYPOTEST_SCREENSHOT_DIR set (scripts/screenshots does), a picture
    // of the window under that name.
    void save_picture(const QString& name) {
        const QString folder = qEnvironmentVariable("HYPOTEST_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        QTest::qWait(300);  // fonts and the banner settle
        const QImage picture = session().window()->grabWindow();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name))) << name.toStdString();
    }
};

// Decimals typed with a comma are named under the row, not read as
// thousands; the device's own decimal comma is named once.
TEST_F(DecimalCommaWorkbenchTest, ACommaForAPointIsWarnedOf) {
    open_workbench();
    type("rowValues_0", "4,55 4,20");
    EXPECT_EQ(text_of("rowSummary_0"),
              "0 numbers; not read: 4,55, 4,20; write decimals with a point (4.55)");
    EXPECT_TRUE(visible("rowWarning_0"));
    EXPECT_EQ(text_of("rowWarning_0"),
              "this device writes decimals with ',': lists use a decimal point");
    save_picture("decimal_comma-360x640.png");
    type("rowValues_0", "1,500 2");
    EXPECT_EQ(text_of("rowSummary_0"), "2 numbers");
    EXPECT_EQ(
        text_of("rowWarning_0"),
        "this device writes decimals with ',': lists use a decimal point; 1,500 reads as 1500");
}

// Every control a screen reader can reach on a screen: its item tree, with
// the controls' inner parts (a drop-down's text, a view's bars) left to
// their control.
class AccessibilityTest : public app_testing::AppTest {
  protected:
    static bool is_control(QQuickItem* item) {
        if (!item->inherits("QQuickControl")) return false;
        for (const char* container :
             {"QQuickPane", "QQuickScrollView", "QQuickScrollBar", "QQuickScrollIndicator"}) {
            if (item->inherits(container)) return false;
        }
        QQuickItem* owner = item->parentItem();
        return !(owner && owner->inherits("QQuickControl") &&
                 owner->property("contentItem").value<QQuickItem*>() == item);
    }

    void collect(QQuickItem* item, QStringList& unnamed) {
        if (!item->isVisible()) return;
        if (is_control(item)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
            const QString label = item->objectName().isEmpty()
                                      ? QString(item->metaObject()->className())
                                      : item->objectName();
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty() ||
                face->role() == QAccessible::NoRole || face->role() == QAccessible::Client)
                unnamed << label;
        }
        for (QQuickItem* child : item->childItems()) collect(child, unnamed);
    }

    QStringList unnamed_controls() {
        QStringList unnamed;
        collect(screen(), unnamed);
        return unnamed;
    }

    QString accessible_name(const QString& name) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(find(name));
        return face ? face->text(QAccessible::Name) : QString();
    }
};

TEST_F(AccessibilityTest, EveryControlOfEveryScreenHasANameAndARole) {
    QAccessible::setActive(true);
    EXPECT_EQ(unnamed_controls(), QStringList{}) << "ana2";

    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    tap("addRow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "rowName_1"); }, 2000));
    for (const char* test : {"Z Test", "Chi-Square", "Sign Test", "Student T Test"}) {
        choose("tests", test);
        QTest::qWait(20);
        EXPECT_EQ(unnamed_controls(), QStringList{}) << test;
    }
    EXPECT_EQ(accessible_name("back"), "Back");
    EXPECT_EQ(accessible_name("rowToggle_0"), "select group_1");
    tap("rowToggle_0");
    EXPECT_EQ(accessible_name("rowToggle_0"), "deselect group_1");

    for (const QVariant& entry : host().menuEntries()) {
        const QString screen_name = entry.toMap().value("name").toString();
        if (screen_name.isEmpty() || screen_name == "workbench") continue;
        ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
        ASSERT_TRUE(opens_screen(screen_name, [&] { tap("menu_" + screen_name); }))
            << screen_name.toStdString();
        EXPECT_EQ(unnamed_controls(), QStringList{}) << screen_name.toStdString();
    }
}

// A guide page, reached from the index, names every control too, the
// language buttons and the link to the workbench among them.
TEST_F(AccessibilityTest, EveryControlOfAGuidePageHasANameAndARole) {
    QAccessible::setActive(true);
    ASSERT_TRUE(opens_screen("guide_index", [&] { tap("menu_guide_index"); }));
    ASSERT_TRUE(opens_screen("2_par", [&] { tap("open_2_par"); }));
    EXPECT_EQ(unnamed_controls(), QStringList{});
    EXPECT_EQ(accessible_name("back"), "Back");
}

// Touch targets a finger can hit: no control of the workbench smaller than
// 48 by 48.
TEST_F(AccessibilityTest, ControlsAreLargeEnoughToTouch) {
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    choose("tests", "Chi-Square");
    QTest::qWait(20);
    QStringList small;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (is_control(item) && !item->inherits("QQuickTextArea") &&
            (item->height() < 48 || item->width() < 48))
            small << item->objectName() + QString(" %1x%2").arg(item->width()).arg(item->height());
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(screen());
    EXPECT_EQ(small, QStringList{});
}

}  // namespace
