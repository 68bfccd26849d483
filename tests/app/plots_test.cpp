// The method line and the plots beside the workbench report in the running
// app: what they show for one, two and paired data sets, at a phone's and a
// tablet's size. (scripts/screenshots takes the pictures of the same runs
// with the app's --example-plots.)
#include <QAccessible>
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

    QObject* model() { return find("plotModel"); }

    // Every visible item named `name` under `root`, in the order of the
    // item tree.
    static void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
        if (!root || !root->isVisible()) return;
        if (root->objectName() == name) found.append(root);
        for (QQuickItem* child : root->childItems()) collect(child, name, found);
    }
    QList<QQuickItem*> shown_under(const QString& parent, const QString& name, int which = 0) {
        QList<QQuickItem*> parents;
        collect(qobject_cast<QQuickItem*>(screen()), parent, parents);
        QList<QQuickItem*> found;
        if (which < parents.size()) collect(parents[which], name, found);
        return found;
    }
    // The tick labels of an axis as shown, and whether they stand apart
    // (none overlaps the next) and in order along it.
    QStringList tick_labels(const QString& axis, int which = 0, bool vertical = false) {
        QStringList texts;
        const QList<QQuickItem*> labels = shown_under(axis, "tickLabel", which);
        for (int i = 0; i < labels.size(); ++i) {
            texts << labels[i]->property("text").toString();
            if (i == 0) continue;
            const QRectF before = labels[i - 1]->mapRectToScene(labels[i - 1]->boundingRect());
            const QRectF now = labels[i]->mapRectToScene(labels[i]->boundingRect());
            if (vertical) {
                EXPECT_LE(now.bottom(), before.top() + 0.5) << axis.toStdString() << " " << texts.join(" ").toStdString();
            } else {
                EXPECT_GE(now.left(), before.right() - 0.5) << axis.toStdString() << " " << texts.join(" ").toStdString();
            }
        }
        return texts;
    }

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
        // The value axis ticked at nice steps around 11.4 to 16.2, the
        // counts from zero to the tallest bin (5 values in 12 to 13).
        EXPECT_EQ(tick_labels("valueTicks"), (QStringList{"10", "12", "14", "16", "18"}));
        EXPECT_EQ(tick_labels("countTicks", 0, true), (QStringList{"0", "1", "2", "3", "4", "5"}));
        EXPECT_GE(set["bins"].toList().size(), 5);
        // The mean's mark beside the median's line, at 12.85 on 10 to 18.
        auto* box = qobject_cast<QQuickItem*>(find("boxPlot"));
        auto* mean = qobject_cast<QQuickItem*>(find("boxMean"));
        auto* median = qobject_cast<QQuickItem*>(find("boxMedian"));
        ASSERT_TRUE(box && mean && median);
        EXPECT_TRUE(mean->isVisible());
        EXPECT_NEAR(mean->x() + mean->width() / 2, box->width() * (12.85 - 10) / 8, 1.0);
        EXPECT_NEAR(median->x(), box->width() * (12.6 - 10) / 8, 1.0);
        EXPECT_TRUE(visible("boxLegend"));
        // One data set: no test compares means.
        EXPECT_FALSE(visible("meansPlot"));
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
        // Both data sets on one value axis, and their means with their t
        // intervals after the comparison.
        EXPECT_EQ(tick_labels("valueTicks", 0), tick_labels("valueTicks", 1));
        EXPECT_TRUE(visible("meansPlot"));
        EXPECT_EQ(text_of("meansHeading"), "Means with 95 % confidence intervals");
        QStringList intervals;
        for (QQuickItem* line : shown_under("meansPlot", "meanIntervalText"))
            intervals << line->property("text").toString();
        // R: t.test(c(3, 4, 4, 5, 5, 5, 6, 6, 7, 9))$conf.int: 4.17481 6.62519;
        // mean(y); t.test(y <- c(5, 6, 6, 7, 7, 7, 8, 8, 9, 11, 12))$conf.int: 7.818181818,
        // 6.383018172 9.253345465
        EXPECT_EQ(intervals, (QStringList{"group_1: 5.4 [4.1748, 6.6252]",
                                          "group_2: 7.8182 [6.383, 9.2533]"}));
        EXPECT_EQ(shown_under("meansPlot", "meanDot").size(), 2);
        EXPECT_GE(tick_labels("meansTicks").size(), 3);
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
        EXPECT_EQ(tick_labels("scatterXTicks"), (QStringList{"0", "5", "10", "15"}));
        EXPECT_EQ(tick_labels("scatterYTicks", 0, true), (QStringList{"0", "5", "10", "15"}));
        EXPECT_FALSE(visible("meansPlot"));
        EXPECT_TRUE(text_of("methodLine")
                        .startsWith("LinearRegression: p from the F distribution with 1 and 8 "
                                    "degrees of freedom."));
        scroll_to_plots();

        QAccessible::setActive(true);
        app::BehaviourBridge* wb = behaviour("kod");
        ASSERT_NE(wb, nullptr);
        for (const char* cell : {"at", "af", "bt", "bf"}) wb->set(cell, "12");
        wb->set("bf", "30");
        wb->call("Ki_kare");
        let_frames_pass(3);
        EXPECT_EQ(model()->property("kind").toString(), "table");
        EXPECT_TRUE(visible("tableBars"));
        EXPECT_FALSE(visible("scatterPlot"));
        // Each bar names its cell and its count, on a ticked count axis.
        QStringList cells, counts, names;
        for (QQuickItem* cell : shown_under("tableBars", "tableBarCell"))
            cells << cell->property("text").toString();
        for (QQuickItem* count : shown_under("tableBars", "tableBarCount"))
            counts << count->property("text").toString();
        for (QQuickItem* bar : shown_under("tableBars", "tableBar"))
            names << QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name);
        EXPECT_EQ(cells, (QStringList{"A, True", "A, False", "B, True", "B, False"}));
        EXPECT_EQ(counts, (QStringList{"12", "12", "12", "30"}));
        EXPECT_EQ(names, (QStringList{"A, True: 12", "A, False: 12", "B, True: 12", "B, False: 30"}));
        EXPECT_EQ(tick_labels("tableCountTicks", 0, true), (QStringList{"0", "10", "20", "30"}));
        restart();
    }
}

// At the largest text size on a phone the axes carry fewer ticks, still
// apart from each other, and the heights grow with the text.
TEST_F(PlotsTest, AtTheLargestTextSizeTheTicksStayApart) {
    session().settings().set_int("font_size", 180);
    open_workbench(QSize(360, 640));
    select_rows({"3 4 4 5 5 5 6 6 7 9", "5 6 6 7 7 7 8 8 9 11 12 250"});
    run("Mann Whitney Test", "MannWhitneyTest");
    const QStringList values = tick_labels("valueTicks");
    EXPECT_GE(values.size(), 2);
    EXPECT_LT(values.size(), 6) << values.join(" ").toStdString();
    EXPECT_GE(tick_labels("countTicks", 1, true).size(), 2);
    EXPECT_GE(tick_labels("meansTicks").size(), 2);
}

}  // namespace
