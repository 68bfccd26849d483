// The workbench screen in the running app: rows, selection, the test list,
// a run and its report, and the panels of tests not yet there.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QRectF>
#include <QUrl>
#include <cmath>
#include <functional>

#include "app_harness.h"

namespace {

class WorkbenchScreenTest : public app_testing::AppTest {
  protected:
    void open_workbench() {
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }
};

TEST_F(WorkbenchScreenTest, TwoRowsSelectedRunAndReported) {
    open_workbench();
    EXPECT_EQ(text_of("rowName_0"), "group_1");
    tap("addRow");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app_testing::AppTest::find_in(screen(), "rowName_1"); }, 2000));
    EXPECT_EQ(text_of("rowName_1"), "group_2");
    type("rowValues_0", "1 2 3");
    type("rowValues_1", "4 5 6");
    tap("rowToggle_0");
    EXPECT_TRUE(visible("rowTick_0"));
    choose("tests", "Descriptive statistics");
    ASSERT_TRUE(visible("DescriptiveStatistics_panel"));
    EXPECT_FALSE(visible("ZTest_panel"));
    tap("run_Descriptivestatistics");
    QString report = text_of("result");
    EXPECT_TRUE(report.contains("---------Descriptives---------")) << report.toStdString();
    EXPECT_TRUE(report.contains("1-group_1")) << report.toStdString();
    EXPECT_TRUE(report.contains("\nMean  2\n")) << report.toStdString();

    tap("clear");
    EXPECT_EQ(text_of("result"), "");
    tap("rowToggle_1");
    EXPECT_EQ(text_of("selection"), "Selected: group_1 group_2");
    tap("run_Descriptivestatistics");
    EXPECT_EQ(text_of("result"), "\n#you must select 1 data set for this test!");
}

// Under the report, the run's result as a thesis writes it; R:
// t.test(a, b, var.equal = TRUE) and effectsize::cohens_d(a, b) for the
// two sets typed here. The copy control puts the line on the clipboard.
TEST_F(WorkbenchScreenTest, TheResultsLineStandsUnderTheReport) {
    open_workbench();
    tap("addRow");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app_testing::AppTest::find_in(screen(), "rowName_1"); }, 2000));
    type("rowValues_0", "5.1 4.8 6.2 5.9 5.5 6.8 5.0 6.1");
    type("rowValues_1", "4.2 4.9 5.0 3.8 4.4 5.2 4.1 4.6");
    tap("rowToggle_0");
    tap("rowToggle_1");
    EXPECT_FALSE(visible("resultsCard"));
    choose("tests", "Student T Test");
    tap("run_StudentTTest");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("resultsCard"); }, 2000));
    EXPECT_EQ(text_of("resultsLine"),
              "t(14) = 3.84, p = .002, d = 1.92, 95% CI [0.69, 3.11], significant at α = .05.");
    tap("copyResultsLine");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text_of("resultsLine"));
    tap("clear");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !visible("resultsCard"); }, 2000));
}

// The back key loses nothing: the rows, their selection, the chosen test and
// the report are there again when the user comes back.
TEST_F(WorkbenchScreenTest, BackAndReturnKeepsTheWork) {
    open_workbench();
    type("rowValues_0", "1 2 3");
    tap("rowToggle_0");
    choose("tests", "Descriptive statistics");
    tap("run_Descriptivestatistics");
    const QString report = text_of("result");
    ASSERT_TRUE(report.contains("Descriptives")) << report.toStdString();
    // An edit after selecting reaches the selection the next run reads.
    type("rowValues_0", "4 5 6");
    EXPECT_EQ(behaviour("kod")->value("veriler"), QVariant(QStringList{"4 5 6"}));

    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    open_workbench();
    EXPECT_EQ(text_of("rowValues_0"), "4 5 6");
    EXPECT_TRUE(visible("rowTick_0"));
    EXPECT_EQ(text_of("result"), report);
    EXPECT_TRUE(visible("DescriptiveStatistics_panel"));
    EXPECT_EQ(behaviour("kod")->value("draft_panel"), QVariant(false));
}

// The rows of the last run are offered again after a restart, from the
// draft in the data folder.
TEST_F(WorkbenchScreenTest, ARestartOffersTheDraft) {
    open_workbench();
    type("rowValues_0", "7 8 9");
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    EXPECT_TRUE(QFile::exists(folder_.filePath("data") + "/draft@workbench.txt"));

    restart();
    open_workbench();
    EXPECT_EQ(text_of("rowValues_0"), "");
    app::BehaviourBridge* wb = behaviour("kod");
    ASSERT_NE(wb, nullptr);
    EXPECT_EQ(wb->value("draft_panel"), QVariant(true));
    EXPECT_EQ(wb->value("draft_question"), QVariant("Restore the data sets you were working on?"));
    wb->call("restore_draft");
    EXPECT_TRUE(QTest::qWaitFor([&] { return text_of("rowValues_0") == "7 8 9"; }, 2000));
}

// A comma-separated file picked for import, read by the app and handed to
// the workbench: each column a row named by its header.
TEST_F(WorkbenchScreenTest, APickedSheetBecomesRows) {
    open_workbench();
    const QString path = folder_.filePath("scores.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("before;after\r\n1,5;2\r\n3;4,25\r\n");
    file.close();

    QVariantMap picked = host().readPickedFile(QUrl::fromLocalFile(path));
    EXPECT_EQ(picked.value("name"), QVariant("scores.csv"));
    ASSERT_TRUE(picked.contains("text"));
    app::BehaviourBridge* wb = behaviour("kod");
    ASSERT_NE(wb, nullptr);
    wb->call("import_sheet", {picked["name"], picked["text"]});
    EXPECT_TRUE(QTest::qWaitFor([&] { return text_of("rowName_0") == "before"; }, 2000));
    EXPECT_EQ(text_of("rowValues_0"), "1.5 3");
    EXPECT_EQ(text_of("rowValues_1"), "2 4.25");
    EXPECT_EQ(wb->value("import_note"), QVariant("Imported 2 data sets from scores.csv."));

    QVariantMap missing = host().readPickedFile(QUrl::fromLocalFile(folder_.filePath("gone.csv")));
    EXPECT_EQ(missing.value("name"), QVariant("gone.csv"));
    EXPECT_FALSE(missing.contains("text"));
    EXPECT_TRUE(host().readPickedFile(QUrl("https://example.org/a.csv")).isEmpty());
}

// Cells copied in a spreadsheet and pasted: one row per column, named from
// the header row, the note saying where they came from.
TEST_F(WorkbenchScreenTest, PastesCellsCopiedFromASpreadsheet) {
    open_workbench();
    QGuiApplication::clipboard()->setText("before\tafter\n1.5\t2\n3\t4\n");
    tap("pasteSets");
    EXPECT_EQ(text_of("importNote"), "Imported 2 data sets from the clipboard.");
    EXPECT_EQ(text_of("rowName_0"), "before");
    EXPECT_EQ(text_of("rowValues_1"), "2 4");
}

// Import as the user does it: the Import control opens the file dialog
// (Qt's own, loaded whole), the user goes to the file's folder, picks the
// file and opens it, and its columns become rows once taken in the preview.
TEST_F(WorkbenchScreenTest, ImportThroughTheFileDialog) {
    open_workbench();
    QDir(folder_.path()).mkdir("sheets");
    const QString folder = folder_.filePath("sheets");
    for (const char* name : {"notes.txt", "scores.csv"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("before;after\r\n1,5;2\r\n3;4,25\r\n");
    }

    tap("importSheet");
    QObject* loader = find("importDialog");
    ASSERT_NE(loader, nullptr);
    auto* dialog = loader->property("item").value<QObject*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, 2000));
    EXPECT_EQ(text_of("importProblem"), "");
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));

    QQuickWindow* window = session().window();
    QQuickItem* list = nullptr;
    QQuickItem* picked = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            list = qobject_cast<QQuickItem*>(find_in(window, "fileDialogListView"));
            const auto items = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
            for (QQuickItem* row : items ? items->childItems() : QList<QQuickItem*>{})
                if (row->property("fileName") == QVariant("scores.csv")) picked = row;
            return picked != nullptr;
        },
        3000));
    const auto click = [&](QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    };
    click(picked);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog->property("selectedFile").toUrl().fileName() == "scores.csv"; }, 2000));
    // The dialog's own Open button, not the workbench's.
    QQuickItem* shown = list;
    while (shown->parentItem() && !shown->parentItem()->inherits("QQuickOverlay"))
        shown = shown->parentItem();
    ASSERT_NE(shown->parentItem(), nullptr);
    QQuickItem* open = nullptr;
    std::function<void(QQuickItem*)> find_open = [&](QQuickItem* item) {
        if (item->inherits("QQuickAbstractButton") && item->property("text") == QVariant("Open"))
            open = item;
        for (QQuickItem* child : item->childItems()) find_open(child);
    };
    find_open(shown);
    ASSERT_NE(open, nullptr);
    click(open);

    // The file opens in the preview; its Take makes the rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("importPreview"); }, 2000));
    EXPECT_EQ(text_of("importPick_0"), "before");
    tap("importTake");
    EXPECT_TRUE(QTest::qWaitFor([&] { return text_of("rowName_0") == "before"; }, 2000));
    EXPECT_EQ(text_of("rowValues_0"), "1.5 3");
    EXPECT_EQ(text_of("rowValues_1"), "2 4.25");
    EXPECT_EQ(text_of("importNote"), "Imported 2 data sets from scores.csv.");
    EXPECT_FALSE(dialog->property("visible").toBool());
}

TEST_F(WorkbenchScreenTest, CopyingTheReportPutsItOnTheClipboard) {
    open_workbench();
    type("rowValues_0", "1 2 3");
    tap("rowToggle_0");
    choose("tests", "Descriptive statistics");
    tap("run_Descriptivestatistics");
    EXPECT_EQ(text_of("copyReport"), "Copy");
    tap("copyReport");
    ASSERT_NE(QGuiApplication::clipboard(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text_of("result"));
    // The control says so for a moment, then is itself again.
    EXPECT_EQ(text_of("copyReport"), "Copied");
    EXPECT_TRUE(QTest::qWaitFor([&] { return text_of("copyReport") == "Copy"; }, 4000));
    // Nothing to copy: nothing said.
    tap("clear");
    tap("copyReport");
    let_frames_pass(2);
    EXPECT_EQ(text_of("copyReport"), "Copy");
}

TEST_F(WorkbenchScreenTest, ShowsTheDataFolderAndTheThreeLevels) {
    open_workbench();
    QString folder = folder_.filePath("data");
    EXPECT_EQ(behaviour("kod")->value("u1"), QVariant("here:\n" + folder));
    EXPECT_EQ(text_of("u2"), "here:\n" + folder);
    QObject* alpha = find("alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->property("currentText").toString(), "a=0,05");
    choose("alpha", "a=0,01");
    EXPECT_EQ(behaviour("kod")->selectedIndex("alfa"), 2);
}

// Every panel's run control works exactly when its runner is there; the
// others say so.
TEST_F(WorkbenchScreenTest, PanelsRunWhatIsRegisteredAndSaySoOtherwise) {
    open_workbench();
    app::BehaviourBridge* workbench = behaviour("kod");
    ASSERT_NE(workbench, nullptr);
    const QStringList entries = workbench->value("testler").toStringList();
    ASSERT_FALSE(entries.isEmpty());
    ASSERT_EQ(workbench->value("tests").toInt(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const QString test = "tests." + QString::number(i) + ".";
        QString run = workbench->value(test + "runner").toString();
        choose("tests", entries[i]);
        EXPECT_TRUE(visible(workbench->value(test + "panel_name").toString()))
            << entries[i].toStdString();
        auto* button = qobject_cast<QQuickItem*>(find("run_" + run));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), workbench->hasOperation(run)) << run.toStdString();
    }
    choose("tests", "Z Test");
    EXPECT_TRUE(visible("zm"));
    EXPECT_TRUE(visible("zv"));
    choose("tests", "Chi-Square");
    for (const char* cell : {"at", "af", "bt", "bf"}) EXPECT_TRUE(visible(cell)) << cell;
    choose("tests", "Sign Test");
    EXPECT_TRUE(visible("singin"));
}

// The storage controls reach the workbench's files: the data sets saved
// under a name come back after the rows are gone.
TEST_F(WorkbenchScreenTest, SavesAndReopensDataSetsAndAResult) {
    open_workbench();
    tap("accept");
    EXPECT_FALSE(visible("agreementPanel"));
    EXPECT_TRUE(session().settings().get_int("oku").has_value());
    type("rowValues_0", "7 8 9");
    type("saveName", "s1");
    tap("saveSets");
    EXPECT_TRUE(QFile::exists(folder_.filePath("data") + "/s1.txt"));
    type("rowValues_0", "");
    tap("listSets");
    choose("savedSets", "s1");
    tap("openSet");
    EXPECT_EQ(text_of("rowValues_0"), "7 8 9");

    tap("rowToggle_0");
    choose("tests", "Descriptive statistics");
    tap("run_Descriptivestatistics");
    tap("saveResult");
    EXPECT_TRUE(text_of("saved").startsWith("SAVED: ")) << text_of("saved").toStdString();
}

// The user reads the sentence that accepting writes to agreement.txt.
TEST_F(WorkbenchScreenTest, TheAgreementShownIsTheOneRecorded) {
    open_workbench();
    QString shown = text_of("agreementText");
    tap("accept");
    QFile recorded(folder_.filePath("data") + "/agreement.txt");
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown, QString::fromUtf8(recorded.readAll()));
}

// Once a typed value is filled in, its name still shows beside it.
TEST_F(WorkbenchScreenTest, TypedValuesKeepTheirNamesInSight) {
    open_workbench();
    const std::pair<const char*, QStringList> panels[] = {
        {"Z Test", {"zm", "zv"}},
        {"Sign Test", {"singin"}},
        {"Chi-Square", {"at", "af", "bt", "bf"}},
    };
    for (const auto& [entry, fields] : panels) {
        choose("tests", entry);
        QStringList names;
        for (const QString& field : fields) {
            type(field, "7");
            EXPECT_TRUE(visible(field + "Label")) << field.toStdString();
            names << text_of(field + "Label");
        }
        EXPECT_FALSE(names.contains(QString())) << entry;
        EXPECT_EQ(names.removeDuplicates(), 0) << entry;
    }
}

// A run appends below the earlier reports, out of sight on a phone: the
// result comes into view, the new report from its first line when it fits.
TEST_F(WorkbenchScreenTest, ANewReportComesIntoView) {
    open_workbench();
    type("rowValues_0", "1 2 3 4 5 6 7 8 9 10");
    tap("rowToggle_0");
    choose("tests", "Descriptive statistics");
    QTest::qWait(50);  // the panel is laid out before the user can tap its run control
    auto* page = find("scroller")->property("contentItem").value<QQuickItem*>();
    auto* result = qobject_cast<QQuickItem*>(find("result"));
    ASSERT_TRUE(page && result);
    auto in_sight = [&](int position) {
        QRectF line;
        EXPECT_TRUE(QMetaObject::invokeMethod(result, "positionToRectangle",
                                              Q_RETURN_ARG(QRectF, line), Q_ARG(int, position)));
        double top = result->mapToItem(page, QPointF(0, line.y())).y();
        return top >= 0 && top + line.height() <= page->height();
    };
    ASSERT_FALSE(in_sight(0));  // below the rows and the test list on a phone
    tap("run_Descriptivestatistics");
    QString text = text_of("result");
    EXPECT_TRUE(QTest::qWaitFor([&] { return in_sight(1) && in_sight(text.size() - 1); }, 2000));

    tap("run_Descriptivestatistics");
    text = text_of("result");
    int second = text.indexOf("---------Descriptives", text.indexOf("---------Descriptives") + 1);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return in_sight(second) && in_sight(text.size() - 1); }, 2000));
}

// The saved-names list reads the names file whenever it is opened, so the
// sets of earlier visits are there without a separate refresh.
TEST_F(WorkbenchScreenTest, TheSavedSetsListFillsWhenOpened) {
    QDir().mkpath(folder_.filePath("data"));
    QFile names(folder_.filePath("data") + "/varnameskvoltest.txt");
    ASSERT_TRUE(names.open(QIODevice::WriteOnly));
    names.write("@earlier");
    names.close();
    open_workbench();
    EXPECT_EQ(behaviour("kod")->value("Maindropdown").toStringList(), QStringList{});
    QObject* popup = find("savedSets")->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(popup, "open"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return behaviour("kod")->value("Maindropdown").toStringList() ==
                   QStringList{"", "earlier"};
        },
        2000));
    EXPECT_TRUE(popup->property("visible").toBool());
}

class AgreedWorkbenchTest : public WorkbenchScreenTest {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_int("oku", 77);
    }
};

TEST_F(AgreedWorkbenchTest, AcceptedAgreementHidesBothPanels) {
    open_workbench();
    EXPECT_FALSE(visible("agreementPanel"));
    EXPECT_FALSE(visible("usagePanel"));
}

TEST_F(WorkbenchScreenTest, PanelsShowUntilAgreed) {
    open_workbench();
    EXPECT_TRUE(visible("agreementPanel"));
    EXPECT_TRUE(visible("usagePanel"));
    tap("usageClose");
    EXPECT_FALSE(visible("usagePanel"));
}

}  // namespace
