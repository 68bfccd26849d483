// The analyses of counts in the running app, as a student follows a guide
// page's worked example: the rows typed and selected, the test chosen in the
// list, Run tapped; the report shows the figures the page quotes and the bars
// stand beside it. (With HYPOTEST_SCREENSHOT_DIR set, pictures of each
// report and its plot at a phone's size.)
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

#include "app_harness.h"
#include "qt_services.h"

namespace {

// The fields drive one run of the parameterized test from typing to guide page. names and values
// are parallel: values[i] holds the space-separated numbers typed for the row called names[i], so
// both lists need the same length.
struct WorkedExample {
    QString runner;
    QString entry;
    QStringList names;
    QStringList values;
    // What the guide page's findings quote of the report.
    QStringList quoted;
    // What makes a group depends on the test: four counts in one row give 4, three rows of two
    // counts give 2, and three rows of ten answers give 3.
    int groups;  // of the bars
    // The guide page, what its calculator is filled with from the report,
    // and the band it then finds.
    QString page;
    // Compared as text, so the digits must match in full: 3.93333333333333 here, although the
    // report line rounds it to 3.9333.
    QStringList calculator;
    QString band;
};

class CountTestsTest : public app_testing::AppTest,
                       public ::testing::WithParamInterface<WorkedExample> {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_int("oku", 77);
    }

    // A failed ASSERT leaves only this helper; the calling test runs on.
    void scroll_to(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        auto* scroller = qobject_cast<QQuickItem*>(find("scroller"));
        ASSERT_NE(item, nullptr);
        ASSERT_NE(scroller, nullptr);
        QObject* page = scroller->property("contentItem").value<QObject*>();
        ASSERT_NE(page, nullptr);
        auto* content = page->property("contentItem").value<QQuickItem*>();
        // Mapping into the scrolled content gives a position that doesn't depend on how far the
        // page is scrolled already. The 8 leaves a small margin above the item.
        const double top = item->mapToItem(content, QPointF(0, 0)).y() - 8;
        const double most = page->property("contentHeight").toDouble() - scroller->height();
        // The position is held between the top and the last full view: with top 892, content 1200
        // high and a view of 600, contentY becomes 600. Content shorter than the view makes most
        // negative, and the outer max then gives 0.
        page->setProperty("contentY", std::max(0.0, std::min(top, most)));
        let_frames_pass(2);
    }
};

TEST_P(CountTestsTest, TheWorkedExampleShowsThePagesFiguresAndItsBars) {
    const WorkedExample& example = GetParam();
    // Set before the screen opens, because the width check on the bars and the pictures are meant
    // for this size.
    session().window()->resize(QSize(360, 640));
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    select_rows(example.names, example.values);
    choose("tests", example.entry);
    tap("run_" + example.runner);
    let_frames_pass(3);

    const QString report = text_of("result");
    const QStringList lines = report.split('\n');
    // Whole lines are compared, not parts of the report: "p: 0.2688" isn't satisfied by a line
    // such as "exact multinomial p: 0.2688".
    for (const QString& line : example.quoted)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << report.toStdString();
    EXPECT_TRUE(text_of("methodLine").startsWith(example.runner + ": "))
        << text_of("methodLine").toStdString();

    QObject* plots = find("plotModel");
    ASSERT_NE(plots, nullptr);
    EXPECT_EQ(plots->property("kind").toString(), "bars");
    const QVariantMap bars = plots->property("bars").toMap();
    EXPECT_EQ(bars["groups"].toList().size(), example.groups);
    EXPECT_TRUE(visible("countBars"));
    EXPECT_FALSE(visible("tableBars"));
    auto* drawn = qobject_cast<QQuickItem*>(find("countBars"));
    auto* scroller = qobject_cast<QQuickItem*>(find("scroller"));
    ASSERT_NE(drawn, nullptr);
    EXPECT_LE(drawn->width(), scroller->width());

    scroll_to("result");
    save_picture("counts-" + example.runner + "-report-360x640.png");
    scroll_to("countBarsPlot");
    save_picture("counts-" + example.runner + "-plot-360x640.png");

    // The link beside the report opens the test's guide page, its
    // calculator filled from the run's record.
    let_frames_pass();
    ASSERT_TRUE(opens_screen(example.page, [&] { tap("openGuidePage"); }));
    let_frames_pass(3);
    // The calculator's fields are numbered from 1, the list from 0. They are read before calculate
    // is tapped and nothing is typed into them, so the values can come only from the link.
    for (int i = 0; i < example.calculator.size(); ++i)
        EXPECT_EQ(text_of(QString("calculator0_girdi%1").arg(i + 1)), example.calculator[i]) << i;
    tap("calculator0_calculate");
    let_frames_pass();
    EXPECT_EQ(text_of("calculator0_yorum"), example.band);
}

// Beyond the groups a phone's width takes, the bars say how many they leave
// out.
TEST_F(CountTestsTest, ManyCategoriesDrawTheFirstAndCountTheRest) {
    session().window()->resize(QSize(360, 640));
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    // One row of thirty counts, "1 2 3 ... 30", makes thirty categories; 24 are drawn and the
    // label must account for the other 6.
    QStringList many;
    for (int i = 1; i <= 30; ++i) many << QString::number(i);
    select_rows({"many"}, {many.join(' ')});
    choose("tests", "Chi-Square Goodness of Fit Test");
    tap("run_ChiSquareGoodnessOfFitTest");
    let_frames_pass(3);
    EXPECT_EQ(find("plotModel")->property("bars").toMap()["groups"].toList().size(), 24);
    EXPECT_TRUE(visible("countBarsLeftOut"));
    EXPECT_EQ(text_of("countBarsLeftOut"), "... and 6 more groups, not drawn");
    auto* drawn = qobject_cast<QQuickItem*>(find("countBars"));
    auto* scroller = qobject_cast<QQuickItem*>(find("scroller"));
    ASSERT_NE(drawn, nullptr);
    EXPECT_LE(drawn->width(), scroller->width());
}

// The figures can be checked by hand. For 35 28 22 35 the expected count is 120 / 4 = 30, so
// chi-square is (25 + 4 + 64 + 25) / 30 = 3.9333. McNemar uses only the unequal pairs 5 and 15:
// 10² / 20 = 5, or 9² / 20 = 4.05 with the correction, and 15 / 20 gives the calculator's 0.75.
// Cochran's column totals are 7, 4 and 2, which lead to Q = 2 × (3 × 69 − 13²) / (3 × 13 − 29) =
// 7.6.
INSTANTIATE_TEST_SUITE_P(
    GuidePages, CountTestsTest,
    ::testing::Values(
        WorkedExample{"ChiSquareGoodnessOfFitTest",
                      "Chi-Square Goodness of Fit Test",
                      {"menus"},
                      {"35 28 22 35"},
                      {"chi-square: 3.9333", "df: 3", "p: 0.2688", "exact multinomial p: 0.2584",
                       "w: 0.181", "There was not a significant differences.(a=0,05)"},
                      4,
                      "1_kat",
                      {"3.93333333333333", "120"},
                      "small"},
        WorkedExample{
            "McNemarTest",
            "McNemar Test",
            {"table"},
            {"20 5 15 10"},
            {"chi-square (continuity corrected): 4.05", "p (continuity corrected): 0.0442",
             "chi-square (uncorrected): 5", "p (uncorrected): 0.0253", "exact binomial p: 0.0414",
             "There was a significant differences.(a=0,05)"},
            2,
            "2b_kat",
            {"0.75", "0.5"},
            "large"},
        WorkedExample{
            "ChiSquareIndependenceTest",
            "Chi-Square Independence Test",
            {"science", "arts", "business"},
            {"35 15", "18 32", "25 25"},
            {"chi-square: 11.6987", "df: 2", "p: 0.0029", "exact p (Fisher-Freeman-Halton): 0.0031",
             "Cramer's V: 0.2793", "contingency coefficient C: 0.269",
             "There was a significant relation.(a=0,05)"},
            2,
            "3_kat",
            {"11.6987179487179", "150"},
            "small"},
        WorkedExample{
            "CochranQTest",
            "Cochran Q Test",
            {"task1", "task2", "task3"},
            {"1 1 0 1 0 1 1 0 1 1", "1 0 0 1 0 1 0 0 1 0", "0 0 0 1 0 0 0 0 1 0"},
            {"Q: 7.6", "df: 2", "p: 0.0224", "There was a significant differences.(a=0,05)"},
            3,
            "3b_kar",
            {"7.6", "10", "2"},
            "medium"}),
    [](const ::testing::TestParamInfo<WorkedExample>& info) {
        // The runner becomes part of the test's name, so it must be unique in the list and hold
        // only letters, digits or underscores, as GoogleTest requires.
        return info.param.runner.toStdString();
    });

}  // namespace
