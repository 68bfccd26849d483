// The import's preview in the running app: a picked workbook's sheet chosen,
// an SPSS file's labels shown, the ticked columns taken as rows with their
// notes, a refused file leaving the rows alone, and the preview in Arabic.
#include <QAccessible>
#include <QFile>
#include <QQuickItem>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>

#include "app_harness.h"
#include "shipped_captions.h"
#include "guide/caption_keys.h"
#include "guide/languages.h"
#include "guide/text_table.h"
#include "platform/disk_resources.h"
#include "platform/text.h"
#include "qt_services.h"

namespace {

// Joins a relative path to the test data directory, which the build supplies as a macro, so the
// tests don't depend on the directory they are started from.
QString fixture(const char* path) {
    return QString(HYPOTEST_TEST_DATA_DIR) + "/" + path;
}

using app_testing::table_caption;

// Drives the preview from outside, through the objects' names and properties. A test opens the
// workbench, hands a file over with pick(), may change the ticks with set_ticked(), then takes or
// cancels and reads the rows. The order matters, since pick() looks up objects that it expects on
// the open screen. A failed ASSERT inside a helper ends that helper only, not the test that called
// it.
class ImportPreviewTest : public app_testing::AppTest {
  protected:
    // Writes into the settings file named in the options, through a QtSettings that lives for this
    // one statement. A subclass that overrides this has to call it to keep the value.
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_int("oku", 77);  // the rows in view
    }

    void open_workbench() {
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }

    // The file as the dialog hands it over once picked.
    void pick(const QString& path) {
        QObject* runs = find("backgroundRun");
        ASSERT_NE(runs, nullptr);
        QObject* preview = find("importPreview");
        ASSERT_NE(preview, nullptr);
        // The run reports into the bridge that the preview itself exposes, so the test goes
        // through the preview's own object rather than a copy made here.
        auto* target = preview->property("preview").value<app::BehaviourBridge*>();
        ASSERT_NE(target, nullptr);
        // Calls the method by name, without opening a file dialog. invokeMethod returns false if
        // no method matches the name and argument types, so a changed signature fails here at run
        // time and not when compiling.
        ASSERT_TRUE(QMetaObject::invokeMethod(runs, "preview",
                                              Q_ARG(QUrl, QUrl::fromLocalFile(path)),
                                              Q_ARG(app::BehaviourBridge*, target)));
        // The preview may appear some time after the call, so this polls for up to three seconds.
        // A refused file must open the preview too, as its message is shown there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return visible("importPreview"); }, 3000));
        let_frames_pass();
    }

    // The preview's shown texts that are cut off, wider than their box or
    // past the window's edge.
    QStringList texts_that_do_not_fit() {
        const double window = session().window()->width();
        QStringList problems;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            const QString text = item->property("text").toString();
            // Only Text items and types derived from them are measured. A control with a "text"
            // property of its own is passed over here, but its children are still walked, so a
            // Text inside it is checked.
            if (item->inherits("QQuickText") && !text.isEmpty()) {
                const double width = item->width();
                const double right = item->mapToScene(QPointF(width, 0)).x();
                if (item->property("truncated").toBool()) problems << text + " is cut off";
                // contentWidth is the width of the laid-out text, which can exceed the item's own
                // width; up to 4 units over are let through.
                if (item->property("contentWidth").toDouble() > width + 4)
                    problems << text + " is wider than its place";
                // Both edges are compared in window coordinates, with half a unit for rounding.
                // The left edge matters in a right-to-left layout, where long text can run out on
                // that side. Height is not checked, so text further down a scrolled page is no
                // problem.
                if (right > window + 0.5 || item->mapToScene(QPointF(0, 0)).x() < -0.5)
                    problems << text + " reaches past the window";
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(qobject_cast<QQuickItem*>(find("importPreview")));
        return problems;
    }

    void set_ticked(int column, bool ticked) {
        QObject* box = find("importPick_" + QString::number(column));
        ASSERT_NE(box, nullptr);
        // Without this return, a box already in the wanted state would still send "toggled".
        if (box->property("checked").toBool() == ticked) return;
        box->setProperty("checked", ticked);
        // In Qt Quick Controls "toggled" is sent for a user's action, not when "checked" is set
        // from code. It is sent by hand so that whatever listens to it learns of the change.
        ASSERT_TRUE(QMetaObject::invokeMethod(box, "toggled"));
        let_frames_pass();
    }
};

TEST_F(ImportPreviewTest, AWorkbooksSheetIsChosenAndItsTickedColumnsBecomeRows) {
    open_workbench();
    pick(fixture("workbooks/scores.xlsx"));
    EXPECT_EQ(text_of("importPreviewFile"), "scores.xlsx");
    ASSERT_TRUE(visible("importSheets"));
    EXPECT_EQ(text_of("importPick_0"), "score");
    // The three texts count among the missing, which is why three cells are quoted and three are
    // missing. With no number in it, the column starts unticked.
    EXPECT_EQ(text_of("importCounts_2"),
              "0 numbers; 3 missing; not read: row 2: 'ok', row 4: 'absent', row 7: 'two words'");
    EXPECT_FALSE(find("importPick_2")->property("checked").toBool());

    // Each control says what it does to a screen reader.
    QAccessible::setActive(true);
    const auto name = [&](const QString& control) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(find(control));
        // A control without an accessible interface gives an empty name, which then fails the
        // comparison instead of crashing.
        return face ? face->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name("importPick_0"), "take column score");
    EXPECT_EQ(name("importSheets"), "sheet to preview");
    EXPECT_EQ(name("importTake"), "take the ticked columns as data sets");
    EXPECT_EQ(name("importCancel"), "close the preview, taking nothing");

    choose("importSheets", "Second");
    // The first column's caption tells which sheet is shown: "x" on Second, "score" on Scores. The
    // ticks are set only after the return to Scores, so they apply to the sheet that is taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text_of("importPick_0") == "x"; }, 2000));
    choose("importSheets", "Scores");
    ASSERT_TRUE(QTest::qWaitFor([&] { return text_of("importPick_0") == "score"; }, 2000));
    set_ticked(1, false);
    set_ticked(2, true);
    tap("importTake");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !visible("importPreview"); }, 2000));
    EXPECT_EQ(text_of("rowName_0"), "score");
    // The row holds six values, two of them 999999999999. The summary counts those two as missing
    // and the other four as numbers.
    EXPECT_EQ(text_of("rowValues_0"), "12.5 14 999999999999 999999999999 9.25 11");
    EXPECT_EQ(text_of("rowSummary_0"), "4 numbers; 2 missing");
    // Rows are filled without gaps: column 1 was unticked, so column 2 lands in row 1.
    EXPECT_EQ(text_of("rowName_1"), "note");
    // "two words" becomes two_words, a single entry in a row whose values are separated by spaces.
    EXPECT_EQ(text_of("rowSummary_1"), "0 numbers; 3 missing; not read: ok, absent, two_words");
    EXPECT_EQ(text_of("importNote"), "Imported 2 data sets from scores.xlsx.");
}

TEST_F(ImportPreviewTest, AnSpssFileShowsItsLabelsAndItsMissingCodesAreMissing) {
    open_workbench();
    pick(fixture("statistics_files/scores.sav"));
    EXPECT_FALSE(visible("importSheets"));
    EXPECT_EQ(text_of("importLabel_0"), "Test score");
    EXPECT_EQ(text_of("importValueLabels_1"), "labels: 1 = control, 2 = treated");
    EXPECT_TRUE(text_of("importFirstRows_1").startsWith("1 (control)\n2 (treated)"));
    save_picture("import_preview-360x640.png");
    // On a wide window the preview keeps a column of a readable width.
    session().window()->resize(1280, 800);
    let_frames_pass(3);
    auto* card = qobject_cast<QQuickItem*>(find("importColumn_0"));
    ASSERT_NE(card, nullptr);
    EXPECT_LE(card->width(), 720);
    // A card 720 wide centred in 1280 starts at (1280 - 720) / 2 = 280, so a start past 200 rules
    // out one stuck to the left edge.
    EXPECT_GT(card->mapToScene(QPointF(0, 0)).x(), 200);
    save_picture("import_preview-1280x800.png");
    tap("importTake");
    ASSERT_TRUE(QTest::qWaitFor([&] { return text_of("rowName_1") == "group"; }, 2000));
    EXPECT_EQ(text_of("rowName_0"), "score");
    // -99, declared missing, is counted as the row's own missing values are.
    EXPECT_EQ(text_of("rowSummary_0"), "5 numbers; 2 missing");
    EXPECT_FALSE(app_testing::AppTest::find_in(screen(), "rowName_2"));
}

TEST_F(ImportPreviewTest, ARefusedFileSaysWhyAndLeavesTheRows) {
    open_workbench();
    // Gives the row known content first, so that the checks after each refusal can show it was not
    // touched.
    type("rowValues_0", "1 2 3");
    pick(fixture("workbooks/truncated.xlsx"));
    EXPECT_TRUE(text_of("importPreviewNote").startsWith("Could not read truncated.xlsx: "))
        << text_of("importPreviewNote").toStdString();
    EXPECT_FALSE(app_testing::AppTest::find_in(screen(), "importPick_0"));
    tap("importCancel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !visible("importPreview"); }, 2000));
    EXPECT_EQ(text_of("rowValues_0"), "1 2 3");
    EXPECT_FALSE(app_testing::AppTest::find_in(screen(), "rowName_1"));

    // The back key closes the preview as Cancel does; the screen stays.
    pick(fixture("workbooks/truncated.xlsx"));
    hold_back_key();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !visible("importPreview"); }, 2000));
    // Lets a few frames go by, so that a change of screen set off by the same key press would show
    // in the next check.
    let_frames_pass(3);
    EXPECT_EQ(host().currentScreen(), "workbench");
    EXPECT_EQ(text_of("rowValues_0"), "1 2 3");

    pick(folder_.filePath("gone.csv"));
    EXPECT_EQ(text_of("importPreviewNote"), "Could not open gone.csv.");
}

// A large file is read away from the interface thread; the preview shows
// it once read, and the keyboard's focus is on Take.
TEST_F(ImportPreviewTest, ALargeFileIsReadAwayFromTheScreen) {
    open_workbench();
    QObject* runs = find("backgroundRun");
    ASSERT_NE(runs, nullptr);
    // Has to be set before pick(). With the threshold at 1 the small fixture takes the path of a
    // large file.
    runs->setProperty("threshold", 1);
    pick(fixture("statistics_files/scores.sav"));
    EXPECT_EQ(text_of("importLabel_0"), "Test score");
    EXPECT_FALSE(runs->property("running").toBool());
    EXPECT_TRUE(qobject_cast<QQuickItem*>(find("importTake"))->hasActiveFocus());
    // Adding a row is disabled while the preview is open and enabled again once it closes.
    EXPECT_FALSE(qobject_cast<QQuickItem*>(find("addRow"))->isEnabled());
    tap("importCancel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !visible("importPreview"); }, 2000));
    EXPECT_TRUE(qobject_cast<QQuickItem*>(find("addRow"))->isEnabled());
    EXPECT_EQ(text_of("rowName_0"), "group_1");
}

// In every language the preview shows its table's captions and words, each
// whole at a phone's and a tablet's size.
TEST_F(ImportPreviewTest, EveryLanguageShowsItsCaptionsWhole) {
    for (const QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        session().window()->resize(size);
        for (const guide::LanguageRow& language : guide::kLanguages) {
            SCOPED_TRACE(std::string(language.table) + (size.width() > 400 ? " wide" : ""));
            // Each pass ends in the workbench with the preview open. The next one needs the main
            // screen, because open_workbench() taps its menu entry.
            if (host().currentScreen() != "ana2") {
                ASSERT_TRUE(opens_screen("ana2", [&] { host().load("ana2"); }));
            }
            // The language is switched before the workbench opens, so the screen and its preview
            // are built with it already in force.
            behaviour("texts")->call("dilsec", {language.number});
            open_workbench();
            pick(fixture("workbooks/scores.xlsx"));
            EXPECT_EQ(text_of("importPreviewHeading"),
                      table_caption(language.number, "import_preview.heading"));
            EXPECT_EQ(text_of("importTake"), table_caption(language.number, "import_preview.take"));
            // The caption carries the placeholder {0}. Column 1 of the sheet has 7 numbers, so the
            // filled-in caption must appear within the column's counts.
            EXPECT_TRUE(text_of("importCounts_1")
                            .contains(table_caption(language.number, "import_preview.numbers")
                                          .replace("{0}", "7")))
                << text_of("importCounts_1").toStdString();
            // Polls for up to a second, as the layout may still be settling; on failure the texts
            // are measured again to list them.
            EXPECT_TRUE(QTest::qWaitFor([&] { return texts_that_do_not_fit().isEmpty(); }, 1000))
                << texts_that_do_not_fit().join("; ").toStdString();
        }
    }
}

// In Arabic the preview runs from the right, in the language's words.
class ArabicImportPreviewTest : public ImportPreviewTest {
  protected:
    void before_start(app::AppOptions& options) override {
        // The base's setting is written first and the language is added to the same file.
        ImportPreviewTest::before_start(options);
        app::QtSettings(options.settings_file).set_int("lang", 6);
    }
};

TEST_F(ArabicImportPreviewTest, RunsFromTheRightInTheLanguagesWords) {
    open_workbench();
    pick(fixture("workbooks/scores.xlsx"));
    EXPECT_EQ(text_of("importPreviewHeading"), "استيراد ملف بيانات");
    EXPECT_TRUE(text_of("importCounts_0").startsWith("عدد الأرقام: 4"))
        << text_of("importCounts_0").toStdString();
    auto* take = qobject_cast<QQuickItem*>(find("importTake"));
    auto* cancel = qobject_cast<QQuickItem*>(find("importCancel"));
    ASSERT_TRUE(take && cancel);
    // Take stands at the row's far end, on the left.
    EXPECT_LT(take->mapToScene(QPointF(0, 0)).x(), cancel->mapToScene(QPointF(0, 0)).x());
    save_picture("import_preview-ar-360x640.png");
}

}  // namespace
