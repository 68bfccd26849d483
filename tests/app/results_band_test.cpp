// The effect size's band under the workbench's results line in the running
// app, and the link beside the report that opens the test's guide page at
// its effect-size calculator, worked out from the run.
#include <QAccessible>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>
#include <cmath>

#include "app_harness.h"
#include "guide/languages.h"

namespace {

// A text as read, without the marks that keep its figures left to right.
QString without_direction_marks(QString text) {
    return text.remove(QRegularExpression("[\\x{2066}-\\x{2069}\\x{200E}\\x{200F}]"));
}

constexpr auto kA = "5.1 4.8 6.2 5.9 5.5 6.8 5.0 6.1";
constexpr auto kB = "4.2 4.9 5.0 3.8 4.4 5.2 4.1 4.6";

class ResultsBandScreenTest : public app_testing::AppTest {
  protected:
    void open_workbench_in(int language) {
        behaviour("texts")->call("dilsec", {language});
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    }

    // Two rows typed and selected, the test chosen and run.
    void run_on(const QString& entry, const QString& runner, const QString& a, const QString& b) {
        tap("addRow");
        ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "rowName_1"); }, 2000));
        type("rowValues_0", a);
        type("rowValues_1", b);
        tap("rowToggle_0");
        tap("rowToggle_1");
        choose("tests", entry);
        tap("run_" + runner);
        ASSERT_TRUE(QTest::qWaitFor([&] { return visible("resultsCard"); }, 2000));
        let_frames_pass(3);
    }

    QQuickItem* item(const QString& name) { return qobject_cast<QQuickItem*>(find(name)); }

    // Where an item stands on the band's scale, as a fraction of its width.
    double at_on_scale(const QString& name, bool centre) {
        QQuickItem* scale = item("bandScale");
        QQuickItem* part = item(name);
        if (!scale || !part) return NAN;
        const double x =
            part->mapToItem(scale, QPointF(0, 0)).x() + (centre ? part->width() / 2 : 0);
        return x / scale->width();
    }

    // The results card at the top of the page, for its picture.
    void bring_card_up() {
        auto* page = find("scroller")->property("contentItem").value<QQuickItem*>();
        auto* content = page->property("contentItem").value<QQuickItem*>();
        const qreal top = item("resultsCard")->mapToItem(content, QPointF(0, 0)).y() - 120;
        const qreal last = page->property("contentHeight").toReal() - page->height();
        page->setProperty("contentY", std::max<qreal>(0, std::min(top, last)));
        let_frames_pass(3);
    }

    // Whether an item of the page stands wholly within the page's window.
    bool in_view(const QString& name) {
        QQuickItem* part = item(name);
        QQuickItem* flickable = part ? part->parentItem() : nullptr;
        while (flickable && !flickable->inherits("QQuickFlickable"))
            flickable = flickable->parentItem();
        if (!flickable) return false;
        const QPointF top = part->mapToItem(flickable, QPointF(0, 0));
        return top.y() >= 0 && top.y() + part->height() <= flickable->height();
    }
};

const int kEnglish = guide::language_coded("en")->number;

// R: t.test(a, b, var.equal = TRUE) gives t = 3.844793 on 14 df;
// effectsize::cohens_d(a, b) gives d = 1.92, 95% CI [0.69, 3.11]. The
// scale runs from 0 to 3.5 (a round figure past the upper limit).
TEST_F(ResultsBandScreenTest, TheBandShowsTheRunsEffectSizeAndTheLinkItsCalculator) {
    QAccessible::setActive(true);
    open_workbench_in(kEnglish);
    run_on("Student T Test", "StudentTTest", kA, kB);
    ASSERT_TRUE(visible("effectBand"));
    EXPECT_EQ(without_direction_marks(text_of("bandSummary")),
              "d = 1.92, 95% CI [0.69, 3.11]: a large effect");
    EXPECT_NEAR(at_on_scale("bandValue", true), 1.92 / 3.5, 0.01);
    EXPECT_NEAR(at_on_scale("bandInterval", false), 0.69 / 3.5, 0.01);
    EXPECT_NEAR(item("bandInterval")->width() / item("bandScale")->width(), (3.11 - 0.69) / 3.5,
                0.01);
    // The stretches named where they fit; the large one holds the value.
    EXPECT_EQ(text_of("bandZoneName_2"), "large");
    EXPECT_TRUE(visible("bandZoneName_2"));
    EXPECT_NEAR(at_on_scale("bandZone_2", false), 0.8 / 3.5, 0.01);
    EXPECT_EQ(text_of("bandTick_4"), "3.5");
    // The small stretch is too narrow for its name on a phone: the key
    // under the scale names it.
    EXPECT_FALSE(visible("bandZoneName_0"));
    EXPECT_EQ(text_of("bandKey_0"), "small");
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(item("bandScale"));
    ASSERT_NE(described, nullptr);
    const QString words = without_direction_marks(described->text(QAccessible::Name));
    EXPECT_TRUE(words.contains("d = 1.92, 95% CI [0.69, 3.11]: a large effect"))
        << words.toStdString();
    EXPECT_TRUE(words.contains("small from 0.2, medium from 0.5, large from 0.8"))
        << words.toStdString();

    EXPECT_EQ(text_of("openGuidePage"), "Effect size (d) and guide for this test");
    bring_card_up();
    save_picture("results_band-360x640.png");

    // The page opens at its calculator, filled from the run and worked out:
    // 3.8448 * sqrt((8 + 8) / (8 * 8)) = 1.9224.
    ASSERT_TRUE(opens_screen("2_par", [&] { tap("openGuidePage"); }));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return text_of("calculator0_sonuc") == "d=t*sqrt(N1+N2/N1*N2)= 1.922"; }, 2000))
        << text_of("calculator0_sonuc").toStdString();
    EXPECT_EQ(text_of("calculator0_yorum"), "large");
    EXPECT_EQ(text_of("calculator0_girdi1"), "3.8448");
    QTest::qWait(900);  // the page follows its layout while it settles
    EXPECT_TRUE(in_view("calculator_heading"));
    EXPECT_TRUE(in_view("calculator0_sonuc"));
}

// Both groups without spread: d cannot be computed; the line says so and
// no band is drawn.
TEST_F(ResultsBandScreenTest, NoBandWhereTheEffectSizeCannotBeComputed) {
    open_workbench_in(kEnglish);
    run_on("Student T Test", "StudentTTest", "1 1 1", "2 2 2");
    EXPECT_TRUE(text_of("resultsLine").contains("d cannot be computed from these data"))
        << text_of("resultsLine").toStdString();
    EXPECT_FALSE(visible("effectBand"));
}

// The regression's page has no calculator: the link names only the guide,
// and the page opens at its top.
TEST_F(ResultsBandScreenTest, APageWithoutACalculatorOpensAtItsTop) {
    open_workbench_in(kEnglish);
    run_on("Simple Linear Regression", "LinearRegression", "1 2 3 4 5", "2 4 5 4 5");
    EXPECT_EQ(text_of("openGuidePage"), "Guide for this test");
    ASSERT_TRUE(opens_screen("il_bas_reg", [&] { tap("openGuidePage"); }));
    QTest::qWait(900);
    auto* page = find("scroller")->property("contentItem").value<QQuickItem*>();
    EXPECT_EQ(page->property("contentY").toReal(), 0);
}

// The card in German and in Arabic: the band's words in the language, its
// figures left to right (the Arabic page runs from the right).
struct LanguageCase {
    const char* code;
    QString summary;
    QString small_name;
    QString link;
    QString picture;
};

class ResultsBandLanguageTest : public ResultsBandScreenTest {
  protected:
    void expect_band_in(const LanguageCase& c) {
        open_workbench_in(guide::language_coded(c.code)->number);
        run_on("Student T Test", "StudentTTest", kA, kB);
        ASSERT_TRUE(visible("effectBand"));
        EXPECT_EQ(without_direction_marks(text_of("bandSummary")), c.summary);
        // The key names each shade, however narrow its stretch.
        EXPECT_EQ(text_of("bandKey_0"), c.small_name);
        EXPECT_TRUE(visible("bandKey_0"));
        EXPECT_EQ(text_of("openGuidePage"), c.link);
        // Smaller figures to the left, in either direction of reading.
        EXPECT_LT(at_on_scale("bandTick_1", false), at_on_scale("bandTick_4", false));
        EXPECT_LT(at_on_scale("bandZone_0", false), at_on_scale("bandZone_2", false));
        bring_card_up();
        save_picture(c.picture);
    }
};

TEST_F(ResultsBandLanguageTest, InGerman) {
    expect_band_in({"de", "d = 1,92, 95-%-KI [0,69; 3,11]: ein großer Effekt", "klein",
                    "Effektstärke (d) und Anleitung zu diesem Test",
                    "results_band-de-360x640.png"});
}

TEST_F(ResultsBandLanguageTest, InArabic) {
    expect_band_in({"ar", "d = 1.92, 95% CI [0.69, 3.11]: أثر كبير", "صغير",
                    "حجم الأثر (d) وشرح هذا الاختبار", "results_band-ar-360x640.png"});
}

}  // namespace
