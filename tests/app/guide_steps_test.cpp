// A student following a guide page's "Steps in this app": the rows typed in
// the order the steps give, then each row's box ticked in that order unless
// the workbench ticked it already (a second tap would untick it), then the
// test chosen. The selection must come out in the order the page needs,
// whether the workbench was opened fresh, still holds a test from before, or
// was opened from the page with its test chosen; and rows typed in another
// order are put right by unticking them all and ticking them in order.
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

#include "app_harness.h"

namespace {

enum class Opened { fresh_from_the_menu, from_the_menu_with_a_kept_test, from_the_page };

struct Walk {
    const char* page;
    Opened opened;
    // The test the workbench was left with on an earlier visit.
    const char* kept_test;
    // The rows as the page's steps have them typed, from its example.
    std::vector<std::pair<QString, QString>> rows;
    const char* test;
    // The rows the workbench ticked by itself before the student's ticks.
    std::vector<bool> ticked_by_itself;
    const char* selection;
    // A value the test's panel reads, typed as the steps say (field, value).
    std::pair<QString, QString> input;
    // Rows typed in another order than the page needs: every box unticked,
    // then these rows ticked in this order, as the steps say for that case.
    std::vector<std::size_t> retick;
};

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.page << ", " << walk.test;
}

class GuideStepsTest : public app_testing::AppTest, public testing::WithParamInterface<Walk> {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        session().window()->resize(QSize(360, 640));
        let_frames_pass(3);
    }

    void open_workbench(const Walk& walk) {
        if (walk.opened == Opened::from_the_page) {
            ASSERT_TRUE(opens_screen("guide_index", [&] { tap("menu_guide_index"); }));
            ASSERT_TRUE(opens_screen(walk.page, [&] { tap(QString("open_") + walk.page); }));
            ASSERT_TRUE(opens_screen("workbench", [&] { tap("openWorkbench"); }));
            let_frames_pass();
            return;
        }
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
        if (walk.opened == Opened::from_the_menu_with_a_kept_test) {
            choose("tests", walk.kept_test);
            ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
            ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
        }
        let_frames_pass();
    }

    static QString row(const char* what, std::size_t i) { return what + QString::number(i); }

    void type_rows(const Walk& walk) {
        for (std::size_t i = 0; i < walk.rows.size(); ++i) {
            if (i > 0) {
                tap("addRow");
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return find_in(screen(), row("rowName_", i)) != nullptr; }, 2000));
            }
            type(row("rowName_", i), walk.rows[i].first);
            type(row("rowValues_", i), walk.rows[i].second);
        }
    }
};

TEST_P(GuideStepsTest, TheStepsSelectTheRowsInTheOrderThePageNeeds) {
    const Walk& walk = GetParam();
    open_workbench(walk);
    type_rows(walk);

    std::vector<bool> ticked;
    for (std::size_t i = 0; i < walk.rows.size(); ++i)
        ticked.push_back(visible(row("rowTick_", i)));
    EXPECT_EQ(ticked, walk.ticked_by_itself);

    std::vector<std::size_t> order = walk.retick;
    if (order.empty()) {
        for (std::size_t i = 0; i < walk.rows.size(); ++i) order.push_back(i);
    } else {
        for (std::size_t i = 0; i < walk.rows.size(); ++i) {
            if (visible(row("rowTick_", i))) tap(row("rowToggle_", i));
            let_frames_pass();
        }
    }
    for (std::size_t i : order) {
        if (visible(row("rowTick_", i))) continue;
        tap(row("rowToggle_", i));
        let_frames_pass();
    }
    choose("tests", walk.test);
    let_frames_pass();
    EXPECT_EQ(text_of("selection"), walk.selection);
    for (std::size_t i = 0; i < walk.rows.size(); ++i)
        EXPECT_TRUE(visible(row("rowTick_", i))) << i;

    if (!walk.input.first.isEmpty()) type(walk.input.first, walk.input.second);
    tap("run_" + QString(walk.test).remove(' '));
    // The run takes the sets in the order selected and comes to a verdict.
    QString used = "used data sets;\n";
    for (std::size_t k = 0; k < order.size(); ++k)
        used += QString::number(k + 1) + "-" + walk.rows[order[k]].first + "\n";
    const QString report = text_of("result");
    EXPECT_TRUE(report.contains(used)) << report.toStdString();
    EXPECT_TRUE(report.contains("There was a")) << report.toStdString();
}

// The rows of each page's example, typed as its steps say.
const std::pair<QString, QString> kExam{"exam", "62 74 58 80 65 78 55 83 72 68"};
const std::pair<QString, QString> kStudy{"study", "4 6 3 8 5 7 2 9 6 5"};
const std::pair<QString, QString> kSleep{"sleep", "7 6 8 7 5 8 6 7 9 6"};
const std::pair<QString, QString> kBefore{"before", "12 15 11 18 14 16 13 17"};
const std::pair<QString, QString> kAfter{"after", "14 19 12 21 19 18 16 21"};
const std::pair<QString, QString> kFertA{"fert_A", "20 22 19 24 21"};
const std::pair<QString, QString> kFertB{"fert_B", "25 27 24 28 26"};
const std::pair<QString, QString> kFertC{"fert_C", "22 23 21 25 24"};
const std::pair<QString, QString> kHours{"hours", "22 25 18 27 24 30 21 19 26 28 23 29"};

INSTANTIATE_TEST_SUITE_P(Pages, GuideStepsTest,
                         testing::Values(
                             // The outcome typed first: a fresh workbench ticks nothing, the
                             // student ticks all three in row order.
                             Walk{"il_mul_reg",
                                  Opened::fresh_from_the_menu,
                                  "",
                                  {kExam, kStudy, kSleep},
                                  "Multiple Linear Regression",
                                  {false, false, false},
                                  "Selected: exam study sleep",
                                  {},
                                  {}},
                             // The page's link chose the test: both rows ticked as typed, in row
                             // order, which is before − after.
                             Walk{"2b_par",
                                  Opened::from_the_page,
                                  "",
                                  {kBefore, kAfter},
                                  "Paired Student T Test",
                                  {true, true},
                                  "Selected: before after",
                                  {},
                                  {}},
                             // A two-set test kept from before ticks the first two rows; the
                             // student ticks the third.
                             Walk{"3_par",
                                  Opened::from_the_menu_with_a_kept_test,
                                  "Student T Test",
                                  {kFertA, kFertB, kFertC},
                                  "One Way Anova Test",
                                  {true, true, false},
                                  "Selected: fert_A fert_B fert_C",
                                  {},
                                  {}},
                             // A one-set test kept from before ticks the first row as it is typed.
                             Walk{"2b_par",
                                  Opened::from_the_menu_with_a_kept_test,
                                  "Sign Test",
                                  {kBefore, kAfter},
                                  "Paired Student T Test",
                                  {true, false},
                                  "Selected: before after",
                                  {},
                                  {}},
                             // The page's one row, ticked by the page's test as it is typed.
                             Walk{"1_nonpar",
                                  Opened::from_the_page,
                                  "",
                                  {kHours},
                                  "Sign Test",
                                  {true},
                                  "Selected: hours",
                                  {"singin", "20"},
                                  {}},
                             // The rows typed in the example's order, outcome last: the page's
                             // test ticks all three in row order, the student unticks them and
                             // ticks the outcome first.
                             Walk{"il_mul_reg",
                                  Opened::from_the_page,
                                  "",
                                  {kStudy, kSleep, kExam},
                                  "Multiple Linear Regression",
                                  {true, true, true},
                                  "Selected: exam study sleep",
                                  {},
                                  {2, 0, 1}}),
                         [](const testing::TestParamInfo<Walk>& info) {
                             return QString(info.param.page).remove(' ').toStdString() + "_" +
                                    std::to_string(info.index);
                         });

}  // namespace
