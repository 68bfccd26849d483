// The workbench in every language of the tables: what its sections show
// comes from the language's table (and the advert's word with it), while the
// report stays the program's own; in Arabic the workbench runs from the
// right with its report left to right.
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <cmath>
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
#include "workbench/texts.h"

namespace {

using app_testing::AppTest;

using app_testing::table_caption;

// A text as shown, without the marks that a right-to-left page puts around
// its lines and runs: the words stay.
QString without_direction_marks(QString text) {
    return text.remove(QRegularExpression("[\\x{2066}-\\x{2069}\\x{200E}\\x{200F}]"));
}

const int kEnglish = guide::language_coded("en")->number;
const int kArabic = guide::language_coded("ar")->number;

class WorkbenchLanguages : public AppTest {
  protected:
    void open_workbench_in(int language) {
        if (host().currentScreen() != "ana2") {
            ASSERT_TRUE(opens_screen("ana2", [&] { host().load("ana2"); }));
        }
        behaviour("texts")->call("dilsec", {language});
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }

    QString banner_text() {
        QObject* label = find_in(session().window(), "bannerText");
        return label ? label->property("text").toString() : QString();
    }

    static QString name_of(QQuickItem* item) {
        QString name = item->objectName();
        for (QQuickItem* up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
            if (!up->objectName().isEmpty()) name = "in " + up->objectName();
        return name.isEmpty() ? QString(item->metaObject()->className()) : name;
    }

    // Every shown text that is cut off, wider than its box or past the
    // window's edge (the workbench scrolls up and down only).
    QStringList texts_that_do_not_fit() {
        const double window = session().window()->width();
        QStringList problems;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
                const QString what =
                    name_of(item) + " \"" + item->property("text").toString() + "\"";
                const double width = item->width();
                const double content = item->property("contentWidth").toDouble();
                // Where a right-to-left line wraps, Qt counts the space it
                // wraps at in the line's width; the space shows nothing.
                const double slack = item->property("text").toString().isRightToLeft()
                                         ? QFontMetricsF(item->property("font").value<QFont>())
                                               .horizontalAdvance(' ')
                                         : 0;
                const QPointF left = item->mapToScene(QPointF(0, 0));
                const double right = item->mapToScene(QPointF(width, 0)).x();
                if (item->property("truncated").toBool()) problems << what + " is cut off";
                if (content > width + slack + 0.5)
                    problems << QString("%1 is %2 wide in %3").arg(what).arg(content).arg(width);
                if (right > window + 0.5 || left.x() < -0.5)
                    problems << QString("%1 reaches past the window").arg(what);
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(screen());
        return problems;
    }

    // Once the layout has settled after the screen opened.
    void expect_every_text_fits() {
        if (QTest::qWaitFor([&] { return texts_that_do_not_fit().isEmpty(); }, 1000)) return;
        EXPECT_EQ(texts_that_do_not_fit(), QStringList{});
    }

    // The heading of the data sets and its controls, which wrap onto more
    // lines where they do not fit on one: each stands after the one before
    // in the reading order, beside it (to its right, or its left where the
    // screen is mirrored) or on a line below. The heading and the first
    // control share their line, so the order shows on every screen.
    void expect_heading_row_reads(bool mirrored) {
        const QStringList order = {"dataSetsHeading", "importSheet", "pasteSets", "addRow"};
        const auto corner = [&](const QString& name) {
            auto* item = qobject_cast<QQuickItem*>(find(name));
            return item ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
        };
        EXPECT_NEAR(corner(order[0]).y(), corner(order[1]).y(), 1);
        for (qsizetype i = 1; i < order.size(); ++i) {
            const QPointF before = corner(order[i - 1]);
            const QPointF after = corner(order[i]);
            if (std::abs(before.y() - after.y()) < 1) {
                EXPECT_EQ(after.x() < before.x(), mirrored) << order[i].toStdString();
            } else {
                EXPECT_GT(after.y(), before.y()) << order[i].toStdString();
            }
        }
    }
};

// Each control shows its caption of the language's table, a translation
// where the language has its own word; a test of the list keeps its name.
TEST_F(WorkbenchLanguages, EveryCaptionIsInTheCurrentLanguage) {
    struct Shown {
        const char* control;
        const char* key;
    };
    const Shown shown[] = {
        {"title", "workbench.title"},
        {"addRow", "workbench.add_row"},
        {"importSheet", "workbench.import"},
        {"runAll", "workbench.run_all"},
        {"clear", "workbench.clear"},
        {"saveSets", "workbench.save_sets"},
        {"listSets", "workbench.list"},
        {"openSet", "workbench.open"},
        {"saveResult", "workbench.save_result"},
        {"exportSheet", "workbench.export_sheet"},
        {"exportSetsXlsx", "data_exports.export_xlsx"},
        {"exportSetsCsv", "data_exports.export_csv"},
        {"agreementText", "workbench.agreement_text"},
        {"accept", "workbench.accept"},
        {"usageText", "workbench.how_to_text"},
        {"usageClose", "workbench.got_it"},
        {"resultHint", "workbench.report_hint"},
        {"copyReport", "workbench.copy"},
        {"dataSetsHeading", "workbench.data_sets"},
        {"pasteSets", "workbench.paste"},
        {"rowCategorical_0", "workbench.categorical"},
        {"savedReportsHeading", "workbench.saved_reports"},
        {"undo", "workbench.undo"},
        {"cancelRun", "workbench.cancel"},
    };
    for (const guide::LanguageRow& language : guide::kLanguages) {
        SCOPED_TRACE(language.table);
        open_workbench_in(language.number);
        for (const Shown& control : shown) {
            const QString expected = table_caption(language.number, control.key);
            EXPECT_FALSE(expected.isEmpty()) << control.key;
            EXPECT_EQ(without_direction_marks(text_of(control.control)), expected)
                << control.control;
            if (language.number != kEnglish) {
                EXPECT_NE(expected, table_caption(kEnglish, control.key)) << control.key;
            }
        }
        EXPECT_TRUE(
            text_of("selection").startsWith(table_caption(language.number, "workbench.selected")));
        EXPECT_EQ(find("tests")->property("displayText").toString(),
                  table_caption(language.number, "workbench.choose_test"));
        EXPECT_EQ(find("savedReports")->property("displayText").toString(),
                  table_caption(language.number, "workbench.choose_report"));
        EXPECT_EQ(find("rowValues_0")->property("placeholderText").toString(),
                  table_caption(language.number, "workbench.values_hint"));
        EXPECT_EQ(banner_text(), table_caption(language.number, "guide_controls.advertisement"));
        // What stands in place of a screen that could not be loaded.
        EXPECT_EQ(session().language().screenProblem(),
                  table_caption(language.number, "guide_controls.screen_problem"));
        EXPECT_EQ(session().language().mainMenu(),
                  table_caption(language.number, "guide_controls.main_menu"));
        // At a phone's width every caption shows whole, with the agreement
        // and with the data sets, a test's panel and the storage in view.
        expect_every_text_fits();
    }
    tap("accept");
    tap("usageClose");
    choose("tests", "Student T Test");
    for (const QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        session().window()->resize(size);
        for (const guide::LanguageRow& language : guide::kLanguages) {
            SCOPED_TRACE(std::string(language.table) + (size.width() > 400 ? " wide" : ""));
            open_workbench_in(language.number);
            expect_every_text_fits();
        }
    }
    // The test list's entries are the program's own words.
    open_workbench_in(kEnglish);
    choose("tests", "Sign Test");
    EXPECT_EQ(find("tests")->property("displayText").toString(), "Sign Test");
}

// What a test needs, beside it in the list and under its run control while
// the selection does not fit, in the language's words around the count.
TEST_F(WorkbenchLanguages, WhatATestNeedsIsSaidInTheLanguage) {
    for (const guide::LanguageRow& language : guide::kLanguages) {
        SCOPED_TRACE(language.table);
        open_workbench_in(language.number);
        choose("tests", "Student T Test");
        ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "fits_StudentTTest"); }, 2000));
        const QString need = table_caption(language.number, "workbench.needs_two");
        EXPECT_EQ(text_of("fits_StudentTTest"),
                  table_caption(language.number, "workbench.needs_sentence")
                      .replace("{0}", need)
                      .replace("{1}", "0"));
        const int student = find("tests")->property("currentIndex").toInt();
        EXPECT_EQ(behaviour("kod")->value(behaviour("kod")->element("tests", student, "needs")),
                  need);
    }
}

// The run bar's line and the copy control's word after a copy are the
// language's: what a user reads while a run goes on and once it is copied.
TEST_F(WorkbenchLanguages, TheRunBarAndTheCopiedWordAreInTheLanguage) {
    open_workbench_in(kEnglish);
    tap("accept");
    for (const guide::LanguageRow& language : guide::kLanguages) {
        SCOPED_TRACE(language.table);
        open_workbench_in(language.number);
        EXPECT_EQ(text_of("runProgressText"), table_caption(language.number, "workbench.running"));
        type("rowValues_0", "1 2 3");
        tap("rowToggle_0");
        choose("tests", "Descriptive statistics");
        tap("run_Descriptivestatistics");
        ASSERT_FALSE(text_of("result").isEmpty());
        tap("copyReport");
        EXPECT_EQ(text_of("copyReport"), table_caption(language.number, "workbench.copied"));
        tap("clear");
        tap("rowToggle_0");
    }
}

// The bars beside an analysis of counts: their title, the keys of the
// observed and expected counts and the line on the groups left out.
TEST_F(WorkbenchLanguages, TheCountBarsSpeakTheLanguage) {
    open_workbench_in(kEnglish);
    tap("accept");
    QStringList many;
    for (int i = 1; i <= 30; ++i) many << QString::number(i);
    for (const guide::LanguageRow& language : guide::kLanguages) {
        SCOPED_TRACE(language.table);
        open_workbench_in(language.number);
        type("rowValues_0", many.join(' '));
        tap("rowToggle_0");
        choose("tests", "Chi-Square Goodness of Fit Test");
        tap("run_ChiSquareGoodnessOfFitTest");
        ASSERT_TRUE(QTest::qWaitFor([&] { return visible("countBarsLeftOut"); }, 2000));
        EXPECT_EQ(text_of("countBarsTitle"),
                  table_caption(language.number, "workbench_plots.bars_observed_expected"));
        EXPECT_EQ(text_of("countBarsKey_0"),
                  table_caption(language.number, "workbench_plots.observed"));
        EXPECT_EQ(text_of("countBarsKey_1"),
                  table_caption(language.number, "workbench_plots.expected"));
        EXPECT_EQ(
            text_of("countBarsLeftOut"),
            table_caption(language.number, "workbench_plots.bars_left_out").replace("{0}", "6"));
        tap("clear");
        tap("rowToggle_0");
    }
    // A table's bars: its columns by number, in the language's words.
    type("rowValues_0", "10 20 30");
    tap("rowToggle_0");
    tap("addRow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "rowValues_1") != nullptr; }, 2000));
    type("rowValues_1", "15 25 5");
    tap("rowToggle_1");
    for (const guide::LanguageRow& language : guide::kLanguages) {
        SCOPED_TRACE(language.table);
        open_workbench_in(language.number);
        choose("tests", "Chi-Square Independence Test");
        tap("run_ChiSquareIndependenceTest");
        ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "countBarsGroup_2"); }, 2000));
        EXPECT_EQ(text_of("countBarsTitle"),
                  table_caption(language.number, "workbench_plots.bars_table"));
        EXPECT_EQ(text_of("countBarsGroup_2"),
                  table_caption(language.number, "workbench_plots.column").replace("{0}", "3"));
        tap("clear");
    }
}

// The question before a save replaces a name's data sets is asked in the
// language, the name where the language puts it.
TEST_F(WorkbenchLanguages, TheReplaceQuestionIsAskedInTheLanguage) {
    open_workbench_in(kEnglish);
    tap("accept");
    type("saveName", "s1");
    tap("saveSets");
    for (const guide::LanguageRow& language : guide::kLanguages) {
        SCOPED_TRACE(language.table);
        open_workbench_in(language.number);
        type("saveName", "s1");
        tap("saveSets");
        ASSERT_TRUE(visible("replacePanel"));
        EXPECT_EQ(text_of("replaceQuestion"),
                  table_caption(language.number, "workbench.replace_question").replace("{0}", "s1"));
        tap("replaceCancelled");
    }
}

// The plots beside the report, the critical-value tables (their corner
// cells among them) and the slides take their captions from the language's
// table as well; a corner of symbols alone stays as the table file has it.
TEST_F(WorkbenchLanguages, PlotsTablesAndSlidesFollowTheLanguage) {
    struct Shown {
        const char* screen;
        const char* control;
        const char* key;
    };
    const Shown shown[] = {
        {"workbench", "plotsHeading", "workbench_plots.plots"},
        {"workbench", "plotsEmpty", "workbench_plots.empty"},
        {"critical_values", "title", "critical_values.title"},
        {"critical_values", "cell_0_0", "critical_values.t_corner"},
        {"slides", "title", "slides.title"},
        {"slides", "caption", "slides.slide_1"},
    };
    for (const guide::LanguageRow& language : guide::kLanguages) {
        SCOPED_TRACE(language.table);
        open_workbench_in(language.number);
        for (const Shown& control : shown) {
            if (host().currentScreen() != control.screen) {
                ASSERT_TRUE(opens_screen(control.screen, [&] { host().load(control.screen); }));
            }
            const QString expected = table_caption(language.number, control.key);
            EXPECT_FALSE(expected.isEmpty()) << control.key;
            EXPECT_EQ(without_direction_marks(text_of(control.control)), expected)
                << control.control;
        }
        ASSERT_TRUE(opens_screen("critical_values", [&] { host().load("critical_values"); }));
        screen()->setProperty("chosen", 2);
        EXPECT_EQ(text_of("cell_0_0"), "df2/df1");
        screen()->setProperty("chosen", 1);
        EXPECT_EQ(text_of("cell_0_0"),
                  table_caption(language.number, "critical_values.chi_square_corner"));
    }
}

// The agreement the workbench shows in English is, word for word, the one
// accepting it records.
TEST_F(WorkbenchLanguages, TheEnglishAgreementIsTheRecordedSentence) {
    open_workbench_in(kEnglish);
    const std::string_view recorded = workbench::texts::kAgreementSentence;
    EXPECT_EQ(text_of("agreementText"),
              QString::fromUtf8(recorded.data(), qsizetype(recorded.size())));
}

// In Arabic the rows' controls run from the right: each control of the data
// sets' heading stands left of the one before it, and the captions align
// right; the report and its values keep their left-to-right form.
TEST_F(WorkbenchLanguages, ArabicRunsFromTheRightWithTheReportLeftToRight) {
    open_workbench_in(kEnglish);
    tap("accept");
    expect_heading_row_reads(false);
    EXPECT_FALSE(session().language().mirrored());

    open_workbench_in(kArabic);
    EXPECT_TRUE(session().language().mirrored());
    expect_heading_row_reads(true);
    EXPECT_EQ(find("usageText")->property("effectiveHorizontalAlignment").toInt(),
              int(Qt::AlignRight));
    type("rowValues_0", "1 2 3 4 5");
    tap("rowToggle_0");
    choose("tests", "Descriptive statistics");
    tap("run_Descriptivestatistics");
    const QString report = text_of("result");
    ASSERT_FALSE(report.isEmpty());
    EXPECT_EQ(find("result")->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
}

}  // namespace
