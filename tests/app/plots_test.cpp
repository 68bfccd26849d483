// The method line and the plots beside the workbench report in the running
// app: what they show for one, two and paired data sets, at a phone's and a
// tablet's size. (scripts/screenshots takes the pictures of the same runs
// with the app's --example-plots.)
#include <QQuickWindow>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

#include "app_harness.h"
#include "qt_services.h"

namespace {

class PlotsTest : public app_testing::AppTest {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_int("oku", 77);
    }

    void open_workbench(QSize size) {
        session().window()->resize(size);
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }

    // Rows of the given values, all selected, in order.
    void select_rows(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) {
            if (i > 0) {
                tap("addRow");
                const QString name = "rowName_" + QString::number(i);
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return app_testing::AppTest::find_in(screen(), name) != nullptr; },
                    2000));
            }
            type("rowValues_" + QString::number(i), values[i]);
            tap("rowToggle_" + QString::number(i));
        }
    }

    void run(const QString& entry, const QString& runner) {
        choose("tests", entry);
        tap("run_" + runner);
        let_frames_pass(3);
    }

    QObject* model() { return find("plotModel"); }

    // Brings the method line and the plots to the top of the page, as a
    // user scrolls to them, and checks that they stand in the window.
    void scroll_to_plots() {
        auto* plots = qobject_cast<QQuickItem*>(find("reportPlots"));
        auto* scroller = qobject_cast<QQuickItem*>(find("scroller"));
        ASSERT_NE(plots, nullptr);
        ASSERT_NE(scroller, nullptr);
        QObject* page = scroller->property("contentItem").value<QObject*>();
        ASSERT_NE(page, nullptr);
        auto* content = page->property("contentItem").value<QQuickItem*>();
        const double top = plots->mapToItem(content, QPointF(0, 0)).y() - 8;
        const double most = page->property("contentHeight").toDouble() - scroller->height();
        page->setProperty("contentY", std::max(0.0, std::min(top, most)));
        let_frames_pass(2);
        const double shown = plots->mapToItem(scroller, QPointF(0, 0)).y();
        EXPECT_GE(shown, 0);
        EXPECT_LT(shown, scroller->height() / 2);
        // Nothing of the plots is wider than the page.
        EXPECT_LE(plots->width(), scroller->width());
    }
};

// One data set: its histogram and box plot, no method line for the
// descriptive report, which runs no test.
TEST_F(PlotsTest, OneDataSet) {
    for (QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        open_workbench(size);
        select_rows({"12.1 11.4 13.0 12.7 11.9 12.5 14.8 12.2 12.9 13.3 11.7 12.4 16.2 12.8"});
        run("Descriptive statistics", "Descriptivestatistics");
        EXPECT_EQ(model()->property("kind").toString(), "sets");
        const QVariantList sets = model()->property("dataSets").toList();
        ASSERT_EQ(sets.size(), 1);
        qulonglong counted = 0;
        const QVariantMap set = sets[0].toMap();
        EXPECT_EQ(set["n"].toULongLong(), 14u);
        EXPECT_TRUE(set["boxDrawn"].toBool());
        EXPECT_EQ(set["outliers"].toList().size(), 2);  // 14.8 and 16.2
        for (const QVariant& bin : set["bins"].toList()) counted += bin.toDouble() > 0;
        EXPECT_GT(counted, 0u);
        EXPECT_TRUE(visible("histogram"));
        EXPECT_TRUE(visible("boxPlot"));
        EXPECT_FALSE(visible("methodSection"));
        EXPECT_FALSE(visible("scatterPlot"));
        EXPECT_EQ(text_of("plotsHeading"), "Plots of the selected data");
        scroll_to_plots();
        // An edit of the selected row's values: the plots follow it.
        type("rowValues_0", "1 2 3");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QVariantList now = model()->property("dataSets").toList();
                return now.size() == 1 && now[0].toMap()["n"].toULongLong() == 3u;
            },
            3000));
        restart();
    }
}

// Two data sets with ties: the method line names the exact null
// distribution, the ranking of ties and the textbook figure beside it.
TEST_F(PlotsTest, TwoDataSetsWithTheMethodLine) {
    for (QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        open_workbench(size);
        select_rows({"3 4 4 5 5 5 6 6 7 9", "5 6 6 7 7 7 8 8 9 11 12"});
        run("Mann Whitney Test", "MannWhitneyTest");
        EXPECT_TRUE(visible("methodSection"));
        EXPECT_EQ(text_of("methodHeading"), "How p was found");
        const QString method = text_of("methodLine");
        EXPECT_TRUE(method.startsWith("MannWhitneyTest: p from the exact null distribution of U"))
            << method.toStdString();
        EXPECT_TRUE(
            method.contains("the textbook figure, mid-ranks with the tie-corrected variance: U "))
            << method.toStdString();
        // Never in the report.
        EXPECT_FALSE(text_of("result").contains("textbook"));
        EXPECT_EQ(model()->property("dataSets").toList().size(), 2);
        scroll_to_plots();
        restart();
    }
}

// Paired data: the scatter plot with the regression report's line, and the
// bars of the two-by-two table after it.
TEST_F(PlotsTest, PairedDataAndTheTable) {
    for (QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        open_workbench(size);
        select_rows({"1.2 2.3 2.9 4.1 5.2 5.8 7.1 8.0 8.8 10.1",
                     "2.0 4.1 5.2 5.9 7.8 8.1 10.2 11.9 12.1 14.8"});
        run("Simple Linear Regression", "LinearRegression");
        EXPECT_EQ(model()->property("kind").toString(), "pairs");
        const QVariantMap scatter = model()->property("scatter").toMap();
        EXPECT_EQ(scatter["points"].toList().size(), 20);
        EXPECT_TRUE(scatter["fitted"].toBool());
        EXPECT_TRUE(visible("scatterPlot"));
        EXPECT_TRUE(visible("fittedLine"));
        EXPECT_TRUE(text_of("methodLine")
                        .startsWith("LinearRegression: p from the F distribution with 1 and 8 "
                                    "degrees of freedom."));
        scroll_to_plots();

        app::BehaviourBridge* wb = behaviour("kod");
        ASSERT_NE(wb, nullptr);
        for (const char* cell : {"at", "af", "bt", "bf"}) wb->set(cell, "12");
        wb->set("bf", "30");
        wb->call("Ki_kare");
        let_frames_pass(3);
        EXPECT_EQ(model()->property("kind").toString(), "table");
        EXPECT_TRUE(visible("tableBars"));
        EXPECT_FALSE(visible("scatterPlot"));
        restart();
    }
}

}  // namespace
