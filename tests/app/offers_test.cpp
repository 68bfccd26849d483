// The offers under the workbench report in the running app, as a user meets
// them: "Check the assumptions" after a t test, "Which groups differ?" after
// a significant analysis of variance. (scripts/screenshots takes their
// pictures through these tests.)
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include "app_harness.h"
#include "qt_services.h"

namespace {

class OffersTest : public app_testing::AppTest {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_int("oku", 77);
    }

    void open_workbench() {
        session().window()->resize(QSize(360, 640));
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }

    QString report() { return text_of("result"); }
};

TEST_F(OffersTest, TheCheckAfterATTestSaysWhatItFoundUnderTheReport) {
    open_workbench();
    select_rows({"2.1 3.4 1.9 5.6 4.4", "1 2 2 3 3 3 10"});
    EXPECT_FALSE(visible("checkAssumptions"));
    run("Student T Test", "StudentTTest");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("checkAssumptions"); }, 2000));
    EXPECT_EQ(text_of("checkAssumptions"), "Check the assumptions");
    EXPECT_FALSE(visible("compareGroups"));
    const QString before = report();
    tap("checkAssumptions");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("assumptionFindings"); }, 2000));
    const QString findings = text_of("assumptionFindings");
    // R: shapiro.test(c(1, 2, 2, 3, 3, 3, 10)) gives W 0.6819, p 0.0023.
    EXPECT_TRUE(findings.contains("departure from normality (W = 0.6819, p = 0.0023)"))
        << findings.toStdString();
    EXPECT_TRUE(findings.contains("Mann Whitney Test")) << findings.toStdString();
    EXPECT_TRUE(findings.contains("Levene's test")) << findings.toStdString();
    EXPECT_EQ(report(), before);
    // The page settles after the findings grow: scroll once it has.
    let_frames_pass(5);
    scroll_into_view("assumptionFindings");
    scroll_into_view("assumptionFindings");
    save_picture("offers-check-360x640.png");

    // Another test's report takes the check away.
    run("Mann Whitney Test", "MannWhitneyTest");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !visible("checkAssumptions"); }, 2000));
    EXPECT_FALSE(visible("assumptionFindings"));
}

TEST_F(OffersTest, WhichGroupsDifferAfterASignificantAnovaRunsTukeysComparison) {
    open_workbench();
    select_rows({"1 2 3", "4 5 6", "7 8 9"});
    run("One Way Anova Test", "OneWayAnovaTest");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("compareGroups"); }, 2000));
    EXPECT_EQ(text_of("compareGroups"), "Which groups differ?");
    EXPECT_TRUE(visible("checkAssumptions"));
    scroll_into_view("compareGroups");
    save_picture("offers-compare-360x640.png");
    const QString before = report();
    tap("compareGroups");
    ASSERT_TRUE(QTest::qWaitFor([&] { return report().size() > before.size(); }, 2000));
    EXPECT_TRUE(report().startsWith(before));
    const QString added = report().mid(before.size());
    EXPECT_TRUE(added.contains("---------TukeyHsdTest---------"));
    // R: TukeyHSD(aov(y ~ g))$g["3-1", "p adj"] is 0.00079.
    EXPECT_TRUE(added.contains("p adj: 0.0008")) << added.toStdString();
    // Under the comparison's own report neither offer stands.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !visible("compareGroups"); }, 2000));
    EXPECT_FALSE(visible("checkAssumptions"));
    let_frames_pass(5);
    scroll_into_view("reportOffers");
    save_picture("offers-compared-360x640.png");
}

TEST_F(OffersTest, AShapiroWilkReportHasANormalQQPlotOfEachDataSet) {
    open_workbench();
    select_rows({"2.1 3.4 1.9 5.6 4.4", "1 2 2 3 3 3 10"});
    EXPECT_FALSE(visible("quantilePlots"));
    run("Shapiro Wilk Test", "ShapiroWilkTest");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("quantilePlot_1"); }, 2000));
    EXPECT_TRUE(visible("quantilePlot_0"));
    EXPECT_TRUE(report().contains("Data set is not normaly distrubuted(a=0,05)"));
    auto* area = find("quantileArea_1");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->property("points").toList().size(), 14);  // seven points, x and y
    // Another test's report takes them away.
    run("Student T Test", "StudentTTest");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !visible("quantilePlots"); }, 2000));
    run("Shapiro Wilk Test", "ShapiroWilkTest");
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("quantilePlot_1"); }, 2000));
    let_frames_pass(5);
    scroll_into_view("quantilePlot_1");
    save_picture("quantile_plots-360x640.png");
}

}  // namespace
