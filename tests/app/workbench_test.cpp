// The workbench screen in the running app: rows, selection, the test list,
// a run and its report, and the panels of tests not yet there.
#include <QFile>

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
    EXPECT_EQ(text_of("rowToggle_0"), "+");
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

TEST_F(WorkbenchScreenTest, ShowsTheDataFolderAndTheThreeLevels) {
    open_workbench();
    QString folder = folder_.filePath("data");
    EXPECT_EQ(text_of("u1"), "here:\n" + folder);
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
    ASSERT_EQ(entries.size(), 15);
    QVariantList panels = screen()->property("panels").toList();
    ASSERT_EQ(panels.size(), 15);
    for (int i = 0; i < 15; ++i) {
        QVariantMap panel = panels[i].toMap();
        QString run = panel.value("run").toString();
        choose("tests", entries[i]);
        EXPECT_TRUE(visible(panel.value("panel").toString())) << entries[i].toStdString();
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
