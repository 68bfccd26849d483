// The effect-size calculators of the guide pages in the running app: the
// inputs each placement lists, a calculation against the core's, and the
// workbench's report filling the calculator of its test's page.
#include "effectsize/effect_size.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <string>

#include "app_harness.h"
#include "effectsize/placements.h"
#include "shell/screen_catalogue.h"
#include "platform/memory_services.h"
#include "screen_host.h"

namespace {

using effectsize::Placement;

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What the core's own calculator shows for these inputs: the reference the
// screen must agree with.
struct CoreResult {
    QString sonuc;
    QString yorum;
};
CoreResult core_result(const Placement& placement, const std::array<QString, 4>& inputs,
                       std::string_view culture) {
    platform::MemoryPlatform platform(*platform::NumberCulture::for_tag(culture), "/data",
                                      {"ana2"});
    effectsize::effect_size calculator(platform.context());
    calculator.sinir_alt = placement.sinir_alt;
    calculator.sinir_ort = placement.sinir_ort;
    calculator.sinir_ust = placement.sinir_ust;
    platform::InputField* fields[] = {&calculator.girdi1, &calculator.girdi2, &calculator.girdi3,
                                      &calculator.girdi4};
    for (std::size_t i = 0; i < 4; ++i) fields[i]->set_text(inputs[i].toStdString());
    (calculator.*effectsize::find_operation(placement.operation)->run)();
    return {qt(calculator.sonuc.text()), qt(calculator.yorum.text())};
}

class EffectSizePanelTest : public app_testing::AppTest {
  protected:
    bool open_page(const QString& page) {
        return opens_screen(page, [&] { host().load(page.toStdString()); });
    }

    static QString input_name(std::size_t calculator, std::size_t input) {
        return QString("calculator%1_girdi%2").arg(calculator).arg(input + 1);
    }
    static QString caption_name(std::size_t calculator, std::size_t input) {
        return QString("calculator%1_caption%2").arg(calculator).arg(input + 1);
    }
    static QString part(std::size_t calculator, const char* name) {
        return QString("calculator%1_%2").arg(calculator).arg(name);
    }

    // Opens the workbench, types two data sets, selects them and runs
    // Student's t test on them.
    void run_student_t(const QString& a, const QString& b) {
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
        tap("addRow");
        ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "rowName_1"); }, 2000));
        type("rowValues_0", a);
        type("rowValues_1", b);
        tap("rowToggle_0");
        tap("rowToggle_1");
        choose("tests", "Student T Test");
        tap("run_StudentTTest");
        ASSERT_TRUE(text_of("result").contains("---------StudentTTest---------"))
            << text_of("result").toStdString();
    }

    // The link beside the report to the guide page of the chosen test.
    void follow_guide_link(const QString& page) {
        let_frames_pass();  // the link follows the chosen test once a frame
        ASSERT_TRUE(opens_screen(page, [&] { tap("openGuidePage"); }));
        let_frames_pass();
    }

    // The calculator's section at the top of the page, as the user scrolls
    // to it.
    void scroll_to_calculator() {
        auto* panel = qobject_cast<QQuickItem*>(find("effect_size_panel"));
        ASSERT_NE(panel, nullptr);
        QQuickItem* flickable = panel->parentItem();
        while (flickable && !flickable->inherits("QQuickFlickable"))
            flickable = flickable->parentItem();
        ASSERT_NE(flickable, nullptr);
        auto* content = flickable->property("contentItem").value<QQuickItem*>();
        const qreal top = panel->mapToItem(content, QPointF(0, 0)).y() - 8;
        const qreal last = flickable->property("contentHeight").toReal() - flickable->height();
        flickable->setProperty("contentY", std::max<qreal>(0, std::min(top, last)));
        let_frames_pass(3);
    }

    // Taps calculate and checks the screen against the core's calculator.
    void expect_calculated_as_the_core(const Placement& placement, std::string_view culture) {
        std::array<QString, 4> inputs;
        for (std::size_t i = 0; i < 4; ++i)
            inputs[i] = placement.inputs[i].empty() ? qt(effectsize::kUnshownInputText)
                                                    : text_of(input_name(0, i));
        tap(part(0, "calculate"));
        const CoreResult core = core_result(placement, inputs, culture);
        EXPECT_EQ(text_of(part(0, "sonuc")), core.sonuc);
        EXPECT_EQ(text_of(part(0, "yorum")), core.yorum);
    }
};

// Every guide page's calculators show exactly the inputs their placement
// lists, each captioned with the quantity it reads, and a calculate button;
// a page without a placement shows no calculator.
TEST_F(EffectSizePanelTest, EveryPageShowsTheInputsItsPlacementLists) {
    for (const shell::ScreenRow& row : shell::kScreens) {
        if (row.kind != shell::ScreenKind::guide_page) continue;
        const std::string_view name = row.name;
        const QString page = qt(name);
        ASSERT_TRUE(open_page(page)) << page.toStdString();
        const auto on_page = effectsize::placements_of(name);
        for (std::size_t c = 0; c < on_page.size(); ++c) {
            for (std::size_t i = 0; i < 4; ++i) {
                const bool listed = !on_page[c].inputs[i].empty();
                EXPECT_EQ(visible(input_name(c, i)), listed)
                    << page.toStdString() << " " << input_name(c, i).toStdString();
                EXPECT_EQ(visible(caption_name(c, i)), listed) << page.toStdString();
                if (listed) {
                    EXPECT_EQ(text_of(caption_name(c, i)), qt(on_page[c].inputs[i]))
                        << page.toStdString();
                }
            }
            EXPECT_TRUE(visible(part(c, "calculate"))) << page.toStdString();
            EXPECT_FALSE(text_of(part(c, "calculate")).isEmpty()) << page.toStdString();
        }
        EXPECT_FALSE(find_in(screen(), part(on_page.size(), "calculate"))) << page.toStdString();
        EXPECT_EQ(visible("effect_size_panel"), !on_page.empty()) << page.toStdString();
    }
}

// Typed by hand: t = 2 with ten in each group gives 2 * sqrt(20 / 100).
TEST_F(EffectSizePanelTest, ACalculationShowsTheCoresResultAndBand) {
    ASSERT_TRUE(open_page("2_par"));
    type(input_name(0, 0), "2");
    type(input_name(0, 1), "10");
    type(input_name(0, 2), "10");
    expect_calculated_as_the_core(effectsize::placements_of("2_par")[0], "en-US");
    // R: 2 * sqrt(20 / 100) = 0.894427190999916
    EXPECT_EQ(text_of(part(0, "sonuc")), "d=t*sqrt(N1+N2/N1*N2)= 0.894");
    EXPECT_EQ(text_of(part(0, "yorum")), "large");
    EXPECT_FALSE(visible(part(0, "filled_note")));
}

// R: t.test(c(1, 2, 3, 4, 5, 7), c(2, 4, 5, 4, 5, 9, 8), var.equal = TRUE)
//    t = -1.2591, df = 11; d = -1.2591 * sqrt(13 / 42) = -0.700498572956638
TEST_F(EffectSizePanelTest, TheReportFillsTheCalculatorOfItsTestsPage) {
    run_student_t("1 2 3 4 5 7", "2 4 5 4 5 9 8");
    follow_guide_link("2_par");
    EXPECT_EQ(text_of(input_name(0, 0)), "-1.2591");
    EXPECT_EQ(text_of(input_name(0, 1)), "6");
    EXPECT_EQ(text_of(input_name(0, 2)), "7");
    EXPECT_TRUE(visible(part(0, "filled_note")));
    expect_calculated_as_the_core(effectsize::placements_of("2_par")[0], "en-US");
    EXPECT_EQ(text_of(part(0, "sonuc")), "d=t*sqrt(N1+N2/N1*N2)= -0.7");
    // The band of the magnitude: 0.7 lies between the medium and large cuts.
    EXPECT_EQ(text_of(part(0, "yorum")), "medium");
    scroll_to_calculator();
    save_picture("effect_size-360x640.png");
}

// The captions are the shared controls' texts in the page's language, and
// follow the page's language buttons.
TEST_F(EffectSizePanelTest, TheCaptionsFollowThePagesLanguage) {
    ASSERT_TRUE(open_page("3b_par"));
    EXPECT_EQ(text_of("calculator_heading"), "Effect-size calculator");
    EXPECT_EQ(text_of(part(1, "calculate")), "Calculate");
    tap("language_0");
    let_frames_pass();
    EXPECT_EQ(text_of("calculator_heading"), "Effektstärke-Rechner");
    EXPECT_EQ(text_of(part(0, "calculate")), "Berechnen");
    EXPECT_EQ(text_of(part(1, "calculate")), "Berechnen");
    EXPECT_EQ(text_of(part(1, "band_caption")), "Einstufung");
}

// An input that does not read is ringed in red and named in the note under
// the calculate button, in the page's language; a screen reader hears the
// note on the marked input. A calculation that reads empties both.
TEST_F(EffectSizePanelTest, AnInputThatDoesNotReadIsMarkedAndNamed) {
    QAccessible::setActive(true);
    ASSERT_TRUE(open_page("2_par"));
    type(input_name(0, 0), "2");
    type(input_name(0, 1), "abc");
    type(input_name(0, 2), "");
    tap(part(0, "calculate"));
    const QString note =
        "N1: \u201C"
        "abc\u201D is not a number; write it like 1.5\nN2: nothing typed";
    EXPECT_EQ(text_of(part(0, "input_note")), note);
    EXPECT_TRUE(visible(part(0, "input_note")));
    EXPECT_FALSE(visible(part(0, "girdi1_mark")));
    EXPECT_TRUE(visible(part(0, "girdi2_mark")));
    EXPECT_TRUE(visible(part(0, "girdi3_mark")));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(find(input_name(0, 1)));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Description), note);
    EXPECT_EQ(text_of(part(0, "sonuc")), "");
    scroll_to_calculator();
    save_picture("effect_size_note-360x640.png");

    tap("language_0");
    let_frames_pass();
    EXPECT_EQ(text_of(part(0, "input_note")),
              "N1: \u201E"
              "abc\u201C ist keine Zahl; schreiben Sie sie wie 1.5\n"
              "Bei N2 ist nichts eingegeben");
    // In Arabic each line runs from the right, the symbol and the typed text
    // inside it as written.
    tap("language_6");
    let_frames_pass();
    const QString arabic = text_of(part(0, "input_note"));
    ASSERT_EQ(arabic.count('\n'), 1) << arabic.toStdString();
    for (const QString& line : arabic.split('\n')) {
        EXPECT_TRUE(line.isRightToLeft()) << line.toStdString();
        EXPECT_TRUE(line.contains(line.contains("abc") ? "N1" : "N2")) << line.toStdString();
    }
    scroll_to_calculator();
    save_picture("effect_size_note-ar-360x640.png");
    tap("language_7");
    let_frames_pass();

    type(input_name(0, 1), "10");
    type(input_name(0, 2), "10");
    tap(part(0, "calculate"));
    EXPECT_FALSE(visible(part(0, "input_note")));
    EXPECT_FALSE(visible(part(0, "girdi2_mark")));
    EXPECT_EQ(text_of(part(0, "sonuc")), "d=t*sqrt(N1+N2/N1*N2)= 0.894");
}

// A page opened another way starts empty: the report went to its own page.
TEST_F(EffectSizePanelTest, APageOpenedWithoutTheLinkStartsEmpty) {
    ASSERT_TRUE(open_page("2_par"));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(text_of(input_name(0, i)), "");
    EXPECT_EQ(text_of(part(0, "sonuc")), "");
    EXPECT_FALSE(visible(part(0, "filled_note")));
}

class DecimalCommaEffectSizeTest : public EffectSizePanelTest {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_text("number_culture", "de-DE");
    }
};

TEST_F(DecimalCommaEffectSizeTest, TheReportFillsTheCalculatorInTheCulturesForm) {
    run_student_t("1 2 3 4 5 7", "2 4 5 4 5 9 8");
    follow_guide_link("2_par");
    EXPECT_EQ(text_of(input_name(0, 0)), "-1,2591");
    expect_calculated_as_the_core(effectsize::placements_of("2_par")[0], "de-DE");
    EXPECT_EQ(text_of(part(0, "sonuc")), "d=t*sqrt(N1+N2/N1*N2)= -0,7");
    EXPECT_EQ(text_of(part(0, "yorum")), "medium");
}

}  // namespace
