// The repeated-measures pages in the running app, as a student uses them: the
// guide page's link opens the workbench with its test chosen, the example's
// data sets typed into rows give a report that holds every line the page's
// findings quote, the profile plot stands beside it, and the page's
// calculator is filled from the run. (HYPOTEST_SCREENSHOT_DIR set: pictures
// of each report and plot at 360x640.)
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

#include "app_harness.h"
#include "qt_services.h"
#include "screen_host.h"

namespace {

struct WorkedExample {
    const char* page;
    const char* runner;
    const char* first_report_line;  // the first line after the test values
    const char* calculator_input;   // what the page's first calculator is filled with
    const char* picture;
};

class RepeatedMeasuresTest : public app_testing::AppTest {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_int("oku", 77);
    }

    bool open_page(const QString& page) {
        return opens_screen(page, [&] { host().load(page.toStdString()); });
    }

    // The example's "name: values" lines, as the page shows them.
    static QList<QPair<QString, QString>> data_lines(const QString& example) {
        QList<QPair<QString, QString>> sets;
        for (const QString& line : example.split('\n')) {
            const qsizetype colon = line.indexOf(": ");
            if (colon <= 0) continue;
            const QString name = line.left(colon);
            const QString values = line.mid(colon + 2);
            bool numbers = !values.isEmpty();
            for (const QString& piece : values.split(' ')) {
                bool read = false;
                piece.toDouble(&read);
                numbers = numbers && read;
            }
            if (numbers && !name.contains(' ')) sets.append({name, values});
        }
        return sets;
    }

    void type_rows(const QList<QPair<QString, QString>>& sets) {
        for (int i = 0; i < sets.size(); ++i) {
            if (i > 0) {
                tap("addRow");
                const QString name = "rowName_" + QString::number(i);
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return find_in(screen(), name) != nullptr; }, 2000));
            }
            type("rowName_" + QString::number(i), sets[i].first);
            type("rowValues_" + QString::number(i), sets[i].second);
            // The test chosen may have ticked the rows typed already.
            if (!visible("rowTick_" + QString::number(i))) tap("rowToggle_" + QString::number(i));
        }
    }

    // Brings the item's top (or, with `end`, its bottom) into view, as a
    // user scrolls to it.
    void scroll_to(const QString& name, bool end = false) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        auto* scroller = qobject_cast<QQuickItem*>(find("scroller"));
        ASSERT_NE(item, nullptr);
        ASSERT_NE(scroller, nullptr);
        QObject* page = scroller->property("contentItem").value<QObject*>();
        ASSERT_NE(page, nullptr);
        auto* content = page->property("contentItem").value<QQuickItem*>();
        const double top =
            end ? item->mapToItem(content, QPointF(0, item->height())).y() - scroller->height() + 8
                : item->mapToItem(content, QPointF(0, 0)).y() - 8;
        const double most = page->property("contentHeight").toDouble() - scroller->height();
        page->setProperty("contentY", std::max(0.0, std::min(top, most)));
        let_frames_pass(3);
    }

    void run_worked_example(const WorkedExample& c) {
        session().window()->resize(QSize(360, 640));
        ASSERT_TRUE(open_page(c.page));
        const QString example = text_of("b3");
        const QString findings = text_of("b5");
        const auto sets = data_lines(example);
        ASSERT_EQ(sets.size(), 3) << example.toStdString();

        // The page's link opens the workbench with the page's test chosen.
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("openWorkbench"); }));
        let_frames_pass(2);
        type_rows(sets);
        tap(QString("run_") + c.runner);
        let_frames_pass(3);

        const QString report = text_of("result");
        const QStringList lines = report.split('\n');
        const qsizetype values = lines.indexOf("# Test Values");
        ASSERT_GE(values, 0) << report.toStdString();
        EXPECT_EQ(lines.value(values + 1), c.first_report_line);
        const QStringList quoted = findings.split('\n');
        for (qsizetype i = values + 1; i < lines.size(); ++i) {
            if (lines[i].isEmpty()) continue;
            EXPECT_TRUE(quoted.contains(lines[i]))
                << c.page << ": the findings do not quote '" << lines[i].toStdString() << "'";
        }

        // The profile beside the report: three means, six subjects.
        QObject* plots = find("plotModel");
        ASSERT_NE(plots, nullptr);
        EXPECT_EQ(plots->property("kind").toString(), "profile");
        const QVariantMap profile = plots->property("profile").toMap();
        EXPECT_EQ(profile["means"].toList().size(), 3);
        EXPECT_EQ(profile["subjects"].toList().size(), 6);
        EXPECT_TRUE(visible("profilePlot"));
        EXPECT_TRUE(visible("profileArea"));
        EXPECT_FALSE(text_of("profileCaption").isEmpty());
        EXPECT_TRUE(text_of("methodLine").startsWith(QString(c.runner) + ": "));
        scroll_to("result", true);
        save_picture(QString(c.picture) + "-report-360x640.png");
        scroll_to("profilePlot");
        save_picture(QString(c.picture) + "-plot-360x640.png");

        // Back to the page: its calculator is filled from the run.
        let_frames_pass();
        ASSERT_TRUE(opens_screen(c.page, [&] { tap("openGuidePage"); }));
        let_frames_pass();
        EXPECT_EQ(text_of("calculator0_girdi1"), c.calculator_input);
    }
};

// R: summary(aov(score ~ time + Error(student/time))) gives F 12.86 and
// p 0.00172 (see the page's R steps); friedman.test gives 10.333, p 0.005704.
TEST_F(RepeatedMeasuresTest, RepeatedMeasuresPageWorkedExample) {
    run_worked_example({"3b_par", "RepeatedMeasuresAnovaTest",
                        "Conditions: SS = 12 df = 2 MS = 6 F = 12.8571 p = 0.0017", "0.72",
                        "repeated_measures"});
}

TEST_F(RepeatedMeasuresTest, FriedmanPageWorkedExample) {
    run_worked_example({"3b_nonpar", "FriedmanTest", "χ²F 10.3333", "0.8611", "friedman"});
}

// A subject without a value under one condition: the run stops, and the
// line under Run says why, as the user sees it.
TEST_F(RepeatedMeasuresTest, ARefusalIsShownUnderRun) {
    ASSERT_TRUE(open_page("3b_par"));
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("openWorkbench"); }));
    let_frames_pass(2);
    type_rows({{"week1", "5 7 6"}, {"week4", "6 7"}});
    tap("run_RepeatedMeasuresAnovaTest");
    let_frames_pass(2);
    EXPECT_TRUE(visible("runNote_RepeatedMeasuresAnovaTest"));
    EXPECT_EQ(text_of("runNote_RepeatedMeasuresAnovaTest"),
              "RepeatedMeasuresAnovaTest: the data sets differ in size (3 and 2)");
    EXPECT_FALSE(text_of("result").contains("---------RepeatedMeasuresAnovaTest"));
}

}  // namespace
