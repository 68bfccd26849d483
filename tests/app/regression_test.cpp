// The multiple linear and the logistic regression in the running app: a row
// marked categorical by its switch, the reports, and the plots beside them
// (residuals against fitted values; the fitted probability curve), at a
// phone's size. With HYPOTEST_SCREENSHOT_DIR set (scripts/screenshots does)
// the report and the plots of each are pictured.
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "app_harness.h"
#include "qt_services.h"

namespace {

// Fixture for both regressions: each test opens the workbench at phone size, fills the rows, runs
// one test and then reads the same run three ways, from the report text, from the plot model's
// properties and from the items on screen. The first row is the outcome and the rows after it are
// the predictors.
class RegressionTest : public app_testing::AppTest {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_int("oku", 77);
    }

    // The resize comes first, so the screen is already laid out 360 wide when the rows are filled.
    // A failed ASSERT in here leaves only this helper; the calling test goes on.
    void open_workbench() {
        session().window()->resize(QSize(360, 640));
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }

    // A flip of a row's switch as a finger makes it.
    void flip(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isVisible());
        // toggle() changes the switch's state but does not emit toggled, which Qt Quick Controls
        // keeps for a user's own action. The signal is therefore invoked by hand, or a handler on
        // it would not run.
        ASSERT_TRUE(QMetaObject::invokeMethod(item, "toggle"));
        ASSERT_TRUE(QMetaObject::invokeMethod(item, "toggled"));
        let_frames_pass();
    }

    QObject* model() { return find("plotModel"); }
};

TEST_F(RegressionTest, MultipleRegressionReportAndResidualPlot) {
    open_workbench();
    select_rows({"exam", "study", "sleep"},
                {"62 74 58 80 65 78 55 83 72 68", "4 6 3 8 5 7 2 9 6 5", "7 6 8 7 5 8 6 7 9 6"});
    run("Multiple Linear Regression", "MultipleLinearRegression");
    const QString report = text_of("result");
    EXPECT_TRUE(report.contains("---------MultipleLinearRegression---------")) << report.toStdString();
    EXPECT_TRUE(report.contains("\nstudy  4.2915 \u00B1 0.2606\n"));
    // Ten observations less two slopes and the intercept leave 10 - 2 - 1 = 7 residual degrees of
    // freedom.
    EXPECT_TRUE(report.contains("\nF 142.6869 (2 and 7 dof)  p:2.12353209258783E-06\n"));
    EXPECT_TRUE(text_of("methodLine").startsWith("MultipleLinearRegression: least squares by "
                                                 "Householder QR"));
    EXPECT_EQ(model()->property("kind").toString(), "residuals");
    // The list is flat, two numbers a point: 10 observations give 20 entries.
    EXPECT_EQ(model()->property("model").toMap()["points"].toList().size(), 20);
    EXPECT_TRUE(visible("modelPlot"));
    EXPECT_TRUE(visible("zeroLine"));
    EXPECT_FALSE(visible("probabilityCurve"));
    EXPECT_EQ(text_of("modelPlotTitle"), "Residuals against fitted values");
    scroll_into_view("result");
    save_picture("multiple_regression-report-360x640.png");
    scroll_into_view("modelPlot");
    save_picture("multiple_regression-plot-360x640.png");
}

TEST_F(RegressionTest, LogisticRegressionWithACategoricalRow) {
    open_workbench();
    select_rows({"passed", "hours", "school"},
                {"0 0 0 0 1 0 0 1 0 1 0 1 1 0 1 1 1 1 1 1",
                 "1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11",
                 "1 2 3 1 2 3 1 2 3 1 2 3 1 2 3 1 2 3 1 2"});
    // Row names count from 0, so 2 is the third row, school.
    flip("rowCategorical_2");
    app::BehaviourBridge* wb = behaviour("kod");
    ASSERT_NE(wb, nullptr);
    EXPECT_EQ(wb->value("deg_parent.2.categorical").toBool(), true);
    // The neighbouring row, hours, must stay numeric: the flip reaches its own row alone.
    EXPECT_EQ(wb->value("deg_parent.1.categorical").toBool(), false);
    scroll_into_view("rowCategorical_2");
    save_picture("logistic_regression-rows-360x640.png");
    run("Logistic Regression", "LogisticRegression");
    const QString report = text_of("result");
    EXPECT_TRUE(report.contains("\nOutcome: passed (1 against 0)\n")) << report.toStdString();
    // A categorical row with codes 1, 2 and 3 enters as separate terms for 2 and 3, not as one
    // slope.
    EXPECT_TRUE(report.contains("\nschool=2  ")) << report.toStdString();
    EXPECT_TRUE(report.contains("\nschool=3  "));
    EXPECT_TRUE(report.contains("Likelihood-ratio test of each predictor"));
    EXPECT_EQ(model()->property("kind").toString(), "probability");
    const QVariantMap plot = model()->property("model").toMap();
    EXPECT_EQ(plot["points"].toList().size(), 40);
    // Again two numbers a point: 202 entries are 101 points along the curve, while the 20
    // observations make the 40 above.
    EXPECT_EQ(plot["curve"].toList().size(), 202);
    EXPECT_TRUE(visible("probabilityCurve"));
    EXPECT_FALSE(visible("zeroLine"));
    EXPECT_EQ(text_of("modelPlotTitle"), "Fitted probability over the first predictor");
    scroll_into_view("result");
    save_picture("logistic_regression-report-360x640.png");
    scroll_into_view("modelPlot");
    save_picture("logistic_regression-plot-360x640.png");

    // Flipped back, the codes are numbers again.
    flip("rowCategorical_2");
    run("Logistic Regression", "LogisticRegression");
    // The result text keeps the first run's report, which does hold school=2, so only the part
    // after the last heading is searched.
    EXPECT_FALSE(text_of("result").section("---------LogisticRegression---------", -1)
                     .contains("school=2"));
}

}  // namespace
