// From the main menu to the results line of two typed data sets on a phone,
// as a user goes: every tap counted (typing a data set is one, a choice from
// a drop-down list is one), scrolling done as a user scrolls and not
// counted. The path and its count are printed.
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <iostream>
#include <string>

#include "app_harness.h"

namespace {

class WalkTest : public app_testing::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        session().window()->resize(QSize(360, 640));
        let_frames_pass(3);
    }

    // Whether the whole control stands in the window and in every page or
    // view around it, where a finger can reach it.
    bool in_sight(QQuickItem* item) {
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF window(QPointF(0, 0), session().window()->size());
        if (!window.contains(box)) return false;
        for (QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
            if (!around->inherits("QQuickFlickable")) continue;
            const QRectF view =
                around->mapRectToScene(QRectF(0, 0, around->width(), around->height()));
            if (!view.contains(box)) return false;
        }
        return true;
    }

    // The page scrolled, as a user scrolls it, until `name` is in sight;
    // `line` is the item on the page that carries it (a field scrolls within
    // its own view too).
    void bring_into_sight(const QString& name, const QString& line) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        ASSERT_NE(item, nullptr) << name.toStdString();
        if (in_sight(item)) return;
        scroll_into_view(line);
        path_ << "(scroll to " + name + ")";
        ASSERT_TRUE(in_sight(item)) << name.toStdString() << " is out of sight after scrolling";
    }

    void step(const QString& what) {
        ++taps_;
        path_ << QString::number(taps_) + ". " + what;
    }

    void walk_tap(const QString& name) {
        bring_into_sight(name, name);
        tap(name);
        step("tap " + name);
    }

    void walk_type(const QString& field, const QString& line, const QString& text) {
        bring_into_sight(field, line);
        type(field, text);
        step("type \"" + text + "\" into " + field);
    }

    void walk_choose(const QString& list, const QString& entry) {
        bring_into_sight(list, list);
        choose(list, entry);
        step("choose \"" + entry + "\" in " + list);
    }

    void wait_for(const QString& name) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), name) != nullptr; }, 5000))
            << name.toStdString();
        let_frames_pass();
    }

    // The two data sets typed, the first in the row the workbench opens
    // with, the second in a row added for it.
    void type_both() {
        walk_type("rowValues_0", "rowName_0", "5.1 4.8 6.2 5.9 5.5 6.8 5.0 6.1");
        walk_tap("addRow");
        wait_for("rowValues_1");
        walk_type("rowValues_1", "rowName_1", "4.2 4.9 5.0 3.8 4.4 5.2 4.1 4.6");
    }

    void open_workbench() {
        const int opened = opens();
        walk_tap("menu_workbench");
        ASSERT_TRUE(wait_for_open("workbench", opened));
        wait_for("rowValues_0");
    }

    // The run, and its results line read where the user scrolls to it; R:
    // t.test(a, b, var.equal = TRUE) and effectsize::cohens_d(a, b) for the
    // two sets typed.
    void run_and_read_the_results_line(const std::string& walk) {
        // The two rows holding values are the two the test takes.
        EXPECT_TRUE(visible("rowTick_0"));
        EXPECT_TRUE(visible("rowTick_1"));
        wait_for("run_StudentTTest");
        walk_tap("run_StudentTTest");
        ASSERT_TRUE(QTest::qWaitFor([&] { return visible("resultsCard"); }, 5000));
        bring_into_sight("resultsLine", "resultsLine");
        EXPECT_EQ(text_of("resultsLine"),
                  "t(14) = 3.84, p = .002, d = 1.92, 95% CI [0.69, 3.11], significant at α = .05.");

        std::cout << walk << ", to the results line at 360x640:\n";
        for (const QString& line : path_) std::cout << "  " << line.toStdString() << '\n';
        std::cout << "taps: " << taps_ << std::endl;
        RecordProperty("taps", taps_);
        EXPECT_LE(taps_, 10);
    }

    int taps_ = 0;
    QStringList path_;
};

TEST_F(WalkTest, TwoDataSetsTypedThenTheTestChosenInTenTapsAtMost) {
    open_workbench();
    type_both();
    walk_choose("tests", "Student T Test");
    run_and_read_the_results_line("typed, then the test chosen");
}

TEST_F(WalkTest, TheTestChosenThenTwoDataSetsTypedInTenTapsAtMost) {
    open_workbench();
    walk_choose("tests", "Student T Test");
    type_both();
    run_and_read_the_results_line("the test chosen, then typed");
}

// By the question: the wizard names the test of its first answers as it
// opens, its page opens the workbench with the test chosen.
TEST_F(WalkTest, ThroughTheWizardAndTheTestsPageInTenTapsAtMost) {
    const std::pair<QString, QString> screens[] = {{"menu_wizard_difference", "wizard_difference"},
                                                   {"sahneyegit", "2_par"},
                                                   {"openWorkbench", "workbench"}};
    for (const auto& [control, opened] : screens) {
        const int before = opens();
        walk_tap(control);
        ASSERT_TRUE(wait_for_open(opened, before)) << opened.toStdString();
        let_frames_pass();
    }
    wait_for("rowValues_0");
    EXPECT_TRUE(visible("StudentTTest_panel"));
    type_both();
    run_and_read_the_results_line("through the difference wizard");
}

}  // namespace
