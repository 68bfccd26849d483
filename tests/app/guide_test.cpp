// The guide pages in the running app: a page in English from the index,
// its language and text-size controls, a phone's width, the links between a
// page and the workbench both ways, and the critical-value tables.
#include <QFile>
#include <QQuickItem>
#include <functional>

#include "app_harness.h"

namespace {

class GuideTest : public app_testing::AppTest {
  protected:
    void open_page(const QString& page) {
        ASSERT_TRUE(opens_screen("guide_index", [&] { tap("menu_guide_index"); }));
        ASSERT_TRUE(opens_screen(page, [&] { tap("open_" + page); }));
    }

    int stored(const char* key) { return session().settings().get_int(key).value_or(-1000); }

    double pixel_size(const QString& name) {
        QObject* label = find(name);
        return label ? label->property("font").value<QFont>().pixelSize() : 0;
    }

    // Every visible item of the screen whose right edge lies past the
    // window's; what a clipping area holds is that area's to scroll.
    QStringList wider_than_the_window() {
        const double width = session().window()->width();
        QStringList wide;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // The tool bar's shadow falls past its edges by design.
            if (!item->isVisible() || item->width() <= 0 ||
                QString(item->metaObject()->className()).startsWith("ElevationEffect"))
                return;
            const double right = item->mapToScene(QPointF(item->width(), 0)).x();
            if (right > width + 0.5)
                wide << QString("%1 %2 to %3")
                            .arg(item->objectName().isEmpty() ? item->metaObject()->className()
                                                              : item->objectName())
                            .arg(item->width())
                            .arg(right);
            if (item->clip()) return;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(screen());
        return wide;
    }

    static QString shipped(const QString& name) {
        QFile file(QString(HYPOTEST_RESOURCE_DIR) + "/" + name);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }
};

TEST_F(GuideTest, APageFromTheIndexShowsItsSectionsInEnglish) {
    open_page("2_par");
    EXPECT_EQ(text_of("b1_tanim"), "Independent-samples t test");
    EXPECT_EQ(text_of("b2_varsayim"), "Assumptions");
    EXPECT_TRUE(text_of("b3").contains("lecture: ")) << text_of("b3").toStdString();
    EXPECT_TRUE(text_of("bkvol").startsWith("Steps in this app")) << text_of("bkvol").toStdString();
    EXPECT_EQ(text_of("b8"), "");
    // The first start: English, the default size, "lang" stored, the size not.
    EXPECT_EQ(stored("lang"), 7);
    EXPECT_FALSE(session().settings().has_int("font_size"));
    // Back to the index the page was opened from.
    ASSERT_TRUE(opens_screen("guide_index", [&] { tap("back"); }));
}

TEST_F(GuideTest, ALanguageButtonRefillsThePageAndIsKept) {
    open_page("1_par");
    const QString english = text_of("b1");
    const QString enlarge = text_of("enlarge");
    ASSERT_TRUE(visible("language_0"));
    tap("language_0");
    let_frames_pass();
    EXPECT_EQ(stored("lang"), 0);
    EXPECT_NE(text_of("b1"), english);
    EXPECT_NE(text_of("enlarge"), enlarge) << "the controls' captions follow the language";
    // The next page opens in the language chosen.
    ASSERT_TRUE(opens_screen("guide_index", [&] { tap("back"); }));
    ASSERT_TRUE(opens_screen("1_nonpar", [&] { tap("open_1_nonpar"); }));
    EXPECT_NE(text_of("b1_tanim"), "Binomial test");
    tap("language_7");
    let_frames_pass();
    EXPECT_EQ(text_of("b1_tanim"), "Binomial test");
}

TEST_F(GuideTest, TheSizeButtonsChangeTheStoredSizeAndTheText) {
    open_page("1_par");
    const double at_default = pixel_size("b1");
    tap("enlarge");
    tap("enlarge");
    tap("reduce");
    let_frames_pass();
    EXPECT_EQ(stored("font_size"), 93);
    EXPECT_EQ(session().text_size().size(), 93) << "the rest of the app follows";
    EXPECT_GT(pixel_size("b1"), at_default);
    // Far below zero the text stays readable and the page stays up.
    for (int press = 0; press < 40; ++press) tap("reduce");
    let_frames_pass();
    EXPECT_EQ(stored("font_size"), 93 - 40 * 3);
    EXPECT_GE(pixel_size("b1"), 12);
    EXPECT_FALSE(text_of("b1").isEmpty());
    // The next screen opens at the stored size.
    ASSERT_TRUE(opens_screen("guide_index", [&] { tap("back"); }));
    ASSERT_TRUE(opens_screen("1_kat", [&] { tap("open_1_kat"); }));
    EXPECT_EQ(behaviour("texts")->value("b1.font_size").toInt(), 93 - 40 * 3);
}

// Ctrl+plus, the app's own size key, reaches the page's texts at once.
TEST_F(GuideTest, TheAppsSizeKeysResizeThePageToo) {
    open_page("2_par");
    const double before = pixel_size("b2");
    QTest::keyClick(session().window(), Qt::Key_Plus, Qt::ControlModifier);
    let_frames_pass();
    EXPECT_EQ(stored("font_size"), 99);
    EXPECT_EQ(behaviour("texts")->value("b2.font_size").toInt(), 99);
    EXPECT_GT(pixel_size("b2"), before);
}

TEST_F(GuideTest, OnAPhoneNothingIsWiderThanTheWindowAndLongSectionsWrap) {
    ASSERT_EQ(session().window()->width(), 360);
    for (const char* page : {"2_par", "il_loj 1", "3_kat"}) {
        open_page(page);
        let_frames_pass();
        EXPECT_EQ(wider_than_the_window(), QStringList{}) << page;
        QObject* section = find("b1");
        ASSERT_NE(section, nullptr);
        EXPECT_GT(section->property("lineCount").toInt(), 3) << page;
        // The page is longer than the window: it scrolls.
        QObject* scroller = find("scroller");
        ASSERT_NE(scroller, nullptr);
        auto* flick = scroller->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(flick, nullptr);
        EXPECT_GT(flick->property("contentHeight").toDouble(), flick->height());
        EXPECT_LE(flick->property("contentWidth").toDouble(), flick->width() + 0.5);
        ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    }
}

TEST_F(GuideTest, APageOpensTheWorkbenchWithItsTestChosenAndComesBack) {
    open_page("2_nonpar");
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("openWorkbench"); }));
    let_frames_pass();
    EXPECT_TRUE(visible("MannWhitneyTest_panel"));
    EXPECT_EQ(find("tests")->property("displayText").toString(), "Mann Whitney Test");
    EXPECT_TRUE(visible("openGuidePage"));
    // Its back control returns to the page; the back key, as everywhere, to
    // the main screen.
    ASSERT_TRUE(opens_screen("2_nonpar", [&] { tap("back"); }));
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("openWorkbench"); }));
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
}

// The test a page hands over wins over the one the workbench was left with.
TEST_F(GuideTest, ThePagesTestReplacesTheOneTheWorkbenchKept) {
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    choose("tests", "Z Test");
    let_frames_pass();
    ASSERT_TRUE(visible("ZTest_panel"));
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    open_page("3_par");
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("openWorkbench"); }));
    let_frames_pass();
    EXPECT_TRUE(visible("OneWayAnovaTest_panel"));
    EXPECT_FALSE(visible("ZTest_panel"));
}

TEST_F(GuideTest, APageWhoseTestTheWorkbenchDoesNotRunHasNoLink) {
    open_page("1_par");
    EXPECT_FALSE(visible("openWorkbench"));
}

TEST_F(GuideTest, TheWorkbenchOpensTheGuidePageOfTheChosenTestAndComesBack) {
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    choose("tests", "Descriptive statistics");
    let_frames_pass();
    EXPECT_FALSE(visible("openGuidePage")) << "no guide page on this test";
    choose("tests", "PearsonR Test");
    let_frames_pass();
    ASSERT_TRUE(opens_screen("il_par", [&] { tap("openGuidePage"); }));
    EXPECT_EQ(text_of("b1_tanim"), "Pearson correlation");
    // Back to the workbench as it was left.
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("back"); }));
    EXPECT_TRUE(visible("PearsonRTest_panel"));
}

TEST_F(GuideTest, TheCriticalValueTablesShowTheShippedCells) {
    ASSERT_TRUE(opens_screen("critical_values", [&] { tap("menu_critical_values"); }));
    EXPECT_EQ(text_of("title"), "Critical values");
    // F at 0.05: line 3 (df2 = 3), column 2 (df1 = 2), as the file has it.
    choose("tableChoice", "F distribution, upper tail α = 0.05");
    let_frames_pass();
    const QStringList line = shipped("tables/f_0.05.csv").split('\n').at(3).split(',');
    ASSERT_GT(line.size(), 2);
    EXPECT_EQ(text_of("cell_2_3"), line.at(2));
    EXPECT_EQ(text_of("cell_0_0"), "df2/df1");
    // The grid scrolls both ways in its own area; the screen does not.
    QObject* area = find("tableArea");
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->property("contentWidth").toDouble(), area->property("width").toDouble());
    EXPECT_GT(area->property("contentHeight").toDouble(), area->property("height").toDouble());
    EXPECT_EQ(wider_than_the_window(), QStringList{});
}

// Scrolled both ways, the grid keeps its first line over its columns and its
// first column beside its lines, every heading in line with the cells it
// heads; another table starts at its top left.
TEST_F(GuideTest, TheCriticalTablesHeadingsStayInPlaceWhileTheGridScrolls) {
    for (const QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        session().window()->resize(size);
        ASSERT_TRUE(opens_screen("critical_values", [&] { host().load("critical_values"); }));
        choose("tableChoice", "F distribution, upper tail α = 0.05");
        let_frames_pass();
        QObject* area = find("tableArea");
        ASSERT_NE(area, nullptr);
        const auto at = [&](const QString& cell) {
            auto* item = qobject_cast<QQuickItem*>(find(cell));
            return item ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
        };
        const QPointF corner = at("cell_0_0"), head = at("cell_5_0"), edge = at("cell_0_9");
        const double across = area->property("contentWidth").toDouble() -
                              area->property("width").toDouble();
        const double down = area->property("contentHeight").toDouble() -
                            area->property("height").toDouble();
        ASSERT_GT(across, 0) << "the F table is wider than the window";
        ASSERT_GT(down, 0);
        area->setProperty("contentX", across);
        area->setProperty("contentY", down);
        let_frames_pass();
        EXPECT_EQ(at("cell_0_0"), corner);
        EXPECT_EQ(at("cell_5_0").y(), head.y());
        EXPECT_EQ(at("cell_0_9").x(), edge.x());
        EXPECT_NEAR(at("cell_5_0").x(), head.x() - across, 0.5);
        EXPECT_NEAR(at("cell_0_9").y(), edge.y() - down, 0.5);
        // The last column's heading over the last column, the last line's
        // df beside the last line.
        EXPECT_EQ(at("cell_18_0").x(), at("cell_18_31").x());
        EXPECT_EQ(at("cell_0_31").y(), at("cell_18_31").y());
        EXPECT_EQ(text_of("cell_18_0"), "120");
        // The headings are drawn over nothing but the grid's own corner.
        auto* body = qobject_cast<QQuickItem*>(area);
        EXPECT_GE(body->mapToScene(QPointF(0, 0)).y(), at("cell_0_0").y() + 1);
        save_picture(QString("critical_values-scrolled-%1x%2.png").arg(size.width()).arg(size.height()));

        choose("tableChoice", QString::fromUtf8("Standard normal, probabilities Φ(z)"));
        let_frames_pass();
        EXPECT_EQ(area->property("contentX").toDouble(), 0);
        EXPECT_EQ(area->property("contentY").toDouble(), 0);
        EXPECT_EQ(at("cell_3_0").x(), at("cell_3_1").x());
        EXPECT_EQ(wider_than_the_window(), QStringList{});
    }
}

// On a wide window a table narrower than the window spreads its columns
// over the whole width; on a phone a cell keeps the width its figures need.
TEST_F(GuideTest, ANarrowCriticalTableUsesTheWidthOfAWideWindow) {
    const auto table_right = [&](const QString& last_heading) {
        auto* item = qobject_cast<QQuickItem*>(find(last_heading));
        return item ? item->mapToScene(QPointF(item->width(), 0)).x() : 0.0;
    };
    session().window()->resize(1280, 800);
    ASSERT_TRUE(opens_screen("critical_values", [&] { host().load("critical_values"); }));
    auto* frame = qobject_cast<QQuickItem*>(find("gridFrame"));
    ASSERT_NE(frame, nullptr);
    const double frame_right = frame->mapToScene(QPointF(frame->width(), 0)).x();
    // The t table: df and three α.
    EXPECT_EQ(text_of("cell_3_0"), "0.01");
    EXPECT_GT(table_right("cell_3_0"), frame_right - 8);
    EXPECT_LE(table_right("cell_3_0"), frame_right + 0.5);
    choose("tableChoice", QString::fromUtf8("Standard normal, probabilities Φ(z)"));
    let_frames_pass();
    EXPECT_GT(table_right("cell_10_0"), frame_right - 16);
    EXPECT_LE(table_right("cell_10_0"), frame_right + 0.5);
    QObject* area = find("tableArea");
    EXPECT_LE(area->property("contentWidth").toDouble(), area->property("width").toDouble() + 0.5);

    session().window()->resize(360, 640);
    let_frames_pass();
    auto* cell = qobject_cast<QQuickItem*>(find("cell_3_0"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->width(), 76);
}

// The z table says what its cells are, the t table ends with the critical
// z values, and each table says which tail its α is.
TEST_F(GuideTest, TheCriticalValueScreenSaysWhatEachTableHolds) {
    ASSERT_TRUE(opens_screen("critical_values", [&] { tap("menu_critical_values"); }));
    EXPECT_TRUE(text_of("reading").startsWith("Two-tailed:")) << text_of("reading").toStdString();
    const QStringList t_lines = shipped("tables/t.csv").split('\n');
    const int last = int(t_lines.size()) - 2;  // the file ends with a line feed
    ASSERT_GT(last, 0);
    EXPECT_EQ(text_of("cell_0_" + QString::number(last)), QString::fromUtf8("∞"));
    // R: qnorm(0.95), qnorm(0.975), qnorm(0.995)
    EXPECT_EQ(text_of("cell_1_" + QString::number(last)), "1.645");
    EXPECT_EQ(text_of("cell_2_" + QString::number(last)), "1.960");
    EXPECT_EQ(text_of("cell_3_" + QString::number(last)), "2.576");
    choose("tableChoice", "Chi-square distribution, upper tail");
    let_frames_pass();
    EXPECT_TRUE(text_of("reading").startsWith("Upper tail:"));
    choose("tableChoice", QString::fromUtf8("Standard normal, probabilities Φ(z)"));
    let_frames_pass();
    EXPECT_TRUE(text_of("reading").contains(QString::fromUtf8("Φ(z) = P(Z ≤ z)")))
        << text_of("reading").toStdString();
    EXPECT_EQ(text_of("cell_0_0"), "z");
    // R: pnorm(1.96) = 0.97500210485178
    EXPECT_EQ(text_of("cell_7_20"), "0.9750");
    EXPECT_EQ(wider_than_the_window(), QStringList{});
    save_picture("critical_values_z-360x640.png");
}

}  // namespace
