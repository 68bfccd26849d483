// The notes under the run controls: a run that leaves no report says why
// there, in the words the diagnostic log gets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/workbench_fixture.h"

namespace {

using testing_support::WorkbenchScreen;
using K = workbench::kod;
using DataSets = std::vector<std::pair<std::string, std::string>>;
using Typed = std::vector<std::pair<platform::InputField K::*, std::string>>;

void prepare(WorkbenchScreen& screen, const DataSets& data_sets, const Typed& typed) {
    for (const auto& [name, values] : data_sets) screen.add_selected(name, values);
    for (const auto& [field, text] : typed) (screen.kod().*field).set_text(text);
}

// Every way a single run stops short: an empty data set, a wrong number of
// selected sets, unequal paired sizes, a typed value that does not read, and
// the Z test's reference of 0. A failed run's note is its logged reason,
// with the test's title in front where the reason names only a field.
TEST(RunNotes, ARunThatStopsShortSaysWhyUnderItsControl) {
    struct Case {
        DataSets data_sets;
        Typed typed;
        workbench::RunStatus (K::*runner)();
        std::string note;
        bool logged;  // a failed run: the log has the reason too
    };
    const std::vector<Case> cases = {
        {{{"a", ""}},
         {},
         &K::Descriptivestatistics,
         "Descriptives: the interquartile range needs at least 2 numbers",
         true},
        {{{"a", "1 2 3"}, {"b", ""}},
         {},
         &K::StudentTTest,
         "StudentTTest: a data set has fewer than 2 numbers",
         true},
        {{}, {}, &K::Descriptivestatistics, "Descriptives: no data set selected; 1 needed", false},
        {{{"a", "1 2"}},
         {},
         &K::MannWhitneyTest,
         "MannWhitneyTest: 1 data set selected; 2 needed",
         false},
        {{{"a", "1"}, {"b", "2"}, {"c", "3"}},
         {},
         &K::PearsonRTest,
         "Pearson R: 3 data sets selected; 2 needed",
         false},
        {{{"a", "1 2"}},
         {},
         &K::KruskalWallisTest,
         "KruskalWallisTest: 1 data set selected; 2 or more needed",
         false},
        // The Z test appends nothing for a wrong selection: only the note
        // tells.
        {{{"a", "1"}, {"b", "2"}},
         {{&K::zm, "1"}, {&K::zv, "1"}},
         &K::ZTest,
         "ZTest: 2 data sets selected; 1 needed",
         false},
        {{{"a", "1 2 3"}, {"b", "1 2"}},
         {},
         &K::PairedStudentTTest,
         "PairedStudentTTest: the data sets differ in size (3 and 2)",
         true},
        {{{"a", "1 2"}},
         {{&K::zm, "abc"}, {&K::zv, "1"}},
         &K::ZTest,
         "ZTest: zm: 'abc' is not a number in en-US",
         true},
        {{{"a", "1 2"}},
         {{&K::zm, "1"}, {&K::zv, ""}},
         &K::ZTest,
         "ZTest: zv: nothing typed",
         true},
        {{{"a", "1 2"}},
         {{&K::singin, "NaN"}},
         &K::SignTest,
         "SignTest: singin: 'NaN' is no median to test against",
         true},
        // The count message although one set is selected: the note says
        // which reference it is about, as typed.
        {{{"a", "1 2"}},
         {{&K::zm, "0.0"}, {&K::zv, "1"}},
         &K::ZTest,
         "ZTest: zm: '0.0' reads as 0, which the Z test does not take",
         false},
        {{{"a", "1 2"}},
         {{&K::zm, "1"}, {&K::zv, "-0"}},
         &K::ZTest,
         "ZTest: zv: '-0' reads as 0, which the Z test does not take",
         false},
        {{},
         {{&K::at, "1"}, {&K::af, "2.5"}, {&K::bt, "1"}, {&K::bf, "1"}},
         &K::Ki_kare,
         "2x2 Chi-Square: af: '2.5' is not a whole number",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        WorkbenchScreen screen;
        prepare(screen, c.data_sets, c.typed);
        const std::size_t logged_before = screen.platform().log.lines().size();
        (screen.kod().*c.runner)();
        EXPECT_EQ(screen.kod().run_note.text(), c.note);
        EXPECT_EQ(screen.kod().run_all_note.text(), "");
        const auto& log = screen.platform().log.lines();
        EXPECT_EQ(log.size(), logged_before + (c.logged ? 1 : 0));
        if (c.logged && !log.empty()) {
            EXPECT_TRUE(c.note.ends_with(log.back())) << log.back();
        }
    }
}

// The note is about the last run only: a run that reports empties it, and
// so do clearing the result and choosing another test.
TEST(RunNotes, TheNoteIsEmptiedByTheNextRunAndByClearing) {
    WorkbenchScreen screen;
    K& kod = screen.kod();
    screen.add_selected("a", "1 2 3");
    kod.StudentTTest();
    EXPECT_EQ(kod.run_note.text(), "StudentTTest: 1 data set selected; 2 needed");
    kod.Descriptivestatistics();
    EXPECT_EQ(kod.run_note.text(), "");

    kod.StudentTTest();
    kod.sonucsil();
    EXPECT_EQ(kod.run_note.text(), "");

    kod.StudentTTest();
    kod.testler.select(0);
    kod.test_sec();
    EXPECT_EQ(kod.run_note.text(), "");

    kod.tum();
    ASSERT_NE(kod.run_all_note.text(), "");
    kod.Descriptivestatistics();
    EXPECT_EQ(kod.run_all_note.text(), "");
    kod.tum();
    kod.sonucsil();
    EXPECT_EQ(kod.run_all_note.text(), "");
}

// Run-all gathers the tests that did not run: one line per reason with its
// tests in sequence order, then the runner that ended the sequence.
TEST(RunNotes, RunAllNamesTheTestsThatRefusedAndWhereItStopped) {
    struct Case {
        DataSets data_sets;
        Typed typed;
        std::string note;
    };
    const std::vector<Case> cases = {
        {{},
         {},
         "Descriptives, KolmogorovSmirnovTest, ZTest: no data set selected; 1 needed\n"
         "KruskalWallisTest, OneWayAnovaTest: no data set selected; 2 or more needed\n"
         "MannWhitneyTest, StudentTTest, KendallTauTest, SpearmanRhoTest, Pearson R, "
         "LinearRegression, PairedStudentTTest, WilcoxonSignedRankTest: no data set selected; 2 "
         "needed"},
        {{{"group_1", "1 2 3 4 5"}},
         {{&K::zm, ""}},
         "KruskalWallisTest, OneWayAnovaTest: 1 data set selected; 2 or more needed\n"
         "MannWhitneyTest, StudentTTest: 1 data set selected; 2 needed\n"
         "ZTest: zm: nothing typed; the tests after it did not run"},
        {{{"group_1", "1 2 3"}, {"group_2", "4 5 6 7"}},
         {},
         "Descriptives, KolmogorovSmirnovTest, ZTest: 2 data sets selected; 1 needed\n"
         "KendallTauTest: the data sets differ in size (3 and 4); the tests after it did not run"},
        {{{"group_1", "1 2"}},
         {},
         "Descriptives: the population estimates of spread need at least 3 numbers; the tests "
         "after it did not run"},
        {{{"group_1", "1 2 3 4 5"}, {"group_2", "2 4 5 4 5"}},
         {},
         "Descriptives, KolmogorovSmirnovTest, ZTest: 2 data sets selected; 1 needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        WorkbenchScreen screen;
        prepare(screen, c.data_sets, c.typed);
        screen.kod().tum();
        EXPECT_EQ(screen.kod().run_all_note.text(), c.note);
        // The runners inside the sequence leave the single run's note alone.
        EXPECT_EQ(screen.kod().run_note.text(), "");
    }
}

}  // namespace
