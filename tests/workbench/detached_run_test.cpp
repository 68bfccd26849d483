#include "workbench/detached_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/workbench_fixture.h"
#include "workbench/plot_data.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::DetachedRun;
using workbench::RunStatus;

struct Selection {
    const char* what;
    std::vector<std::pair<const char*, const char*>> sets;
};

// Selections that make every runner report, refuse, fail on its size check
// or stop short.
const std::vector<Selection> kSelections = {
    {"none", {}},
    {"one with a missing value", {{"group_1", "1 2 3 x 4 5"}}},
    {"one of two values", {{"group_1", "1 3"}}},
    {"two of one size", {{"before", "4.1 5.2 6 7.5 3.3"}, {"after", "5 6.1 6.4 8 2.9"}}},
    {"two of other sizes", {{"a", "1 2 3 4"}, {"b", "2 4 6 8 10 12"}}},
    {"three", {{"a", "1 2 3"}, {"b", "4 5 6 7"}, {"c", "2 9 4 4"}}},
};

// A screen with an earlier report, its method line, and the typed values
// of the one-sample tests and the two-by-two table.
void prepare(WorkbenchScreen& screen, const Selection& selection) {
    screen.add_selected("earlier", "5 6 7 8");
    screen.kod().Descriptivestatistics();
    screen.kod().tests.at(0).run();
    screen.kod().deg_parent.at(screen.kod().deg_parent.size() - 1).toggle.degis();
    for (const auto& [name, values] : selection.sets) screen.add_selected(name, values);
    workbench::kod& kod = screen.kod();
    kod.zm.set_text("3");
    kod.zv.set_text("1.5");
    kod.singin.set_text("2");
    kod.at.set_text("3");
    kod.af.set_text("4");
    kod.bt.set_text("5");
    kod.bf.set_text("6");
}

std::vector<std::string> records_of(const workbench::kod& kod) {
    std::vector<std::string> records;
    for (const workbench::RunRecord& record : kod.run_records) {
        std::string line = record.runner + "|" + record.title;
        for (std::size_t size : record.group_sizes) line += "|" + std::to_string(size);
        records.push_back(line);
    }
    return records;
}

// What the plots show: kind, and per data set its size, bins and box; the
// scatter's points and line.
std::string ticks_of(const workbench::Axis& axis) {
    std::string shown = ":" + std::to_string(axis.low) + "-" + std::to_string(axis.high);
    for (double tick : axis.ticks) shown += "," + std::to_string(tick);
    return shown;
}

// What the plots show with `most_ticks` ticks on the axes across them (a
// narrow window takes fewer).
std::string shown_plots(const workbench::kod& kod, std::size_t most_ticks = workbench::kMostTicks) {
    const workbench::PlotSet plots = workbench::plots_for(kod, most_ticks);
    std::string shown = std::to_string(int(plots.kind));
    for (const workbench::DataSetPlot& set : plots.data_sets) {
        shown += "|" + set.name + ":" + std::to_string(set.n) + ":" +
                 std::to_string(set.histogram.low) + ":" + std::to_string(set.box.median);
        for (std::size_t count : set.histogram.counts) shown += "," + std::to_string(count);
    }
    shown += "|" + std::to_string(plots.scatter.points.size()) + ":" +
             std::to_string(plots.scatter.slope) + ":" + std::to_string(plots.table.counts[2]);
    shown += ticks_of(plots.value_axis) + ticks_of(plots.means_axis) +
             ticks_of(plots.scatter.x_axis) + ticks_of(plots.scatter.y_axis);
    return shown;
}

void expect_same_screens(WorkbenchScreen& in_place, WorkbenchScreen& detached) {
    const workbench::kod& a = in_place.kod();
    const workbench::kod& b = detached.kod();
    EXPECT_EQ(a.sonuc.text(), b.sonuc.text());
    EXPECT_EQ(a.method_text.text(), b.method_text.text());
    EXPECT_EQ(a.run_note.text(), b.run_note.text());
    EXPECT_EQ(a.run_all_note.text(), b.run_all_note.text());
    EXPECT_EQ(a.last_run, b.last_run);
    EXPECT_EQ(records_of(a), records_of(b));
    EXPECT_EQ(a.sonuc_paneli.is_shown(), b.sonuc_paneli.is_shown());
    EXPECT_EQ(in_place.platform().log.lines(), detached.platform().log.lines());
    // The plots worked out with the run are those worked out after it.
    ASSERT_NE(b.ready_plots, nullptr);
    EXPECT_TRUE(b.ready_plots->fit(b));
    EXPECT_EQ(shown_plots(a), shown_plots(b));
    EXPECT_EQ(shown_plots(a, 3), shown_plots(b, 3));
}

// Every test and run-all, on every selection, in a point and a comma
// culture: run on a copy and taken in, the screen shows what running in
// place shows, down to the notes, the records and the log.
TEST(DetachedRun, TakenInItLeavesWhatARunInPlaceLeaves) {
    for (const char* culture : {"en-US", "de-DE"}) {
        for (const Selection& selection : kSelections) {
            const std::size_t tests = WorkbenchScreen(culture).kod().tests.size();
            for (std::size_t test = 0; test <= tests; ++test) {
                const std::optional<std::size_t> which =
                    test < tests ? std::optional<std::size_t>(test) : std::nullopt;
                SCOPED_TRACE(std::string(culture) + ", " + selection.what + ", " +
                             (which ? "test " + std::to_string(test) : "run-all"));
                WorkbenchScreen in_place(culture), detached(culture);
                prepare(in_place, selection);
                prepare(detached, selection);
                const RunStatus status =
                    which ? in_place.kod().tests.at(*which).run() : in_place.kod().tum();
                DetachedRun run(detached.kod(), which);
                run.run();
                ASSERT_TRUE(run.finished());
                EXPECT_EQ(run.take_into(detached.kod()), status);
                expect_same_screens(in_place, detached);
            }
        }
    }
}

// Until it is taken in, the run touches nothing of the workbench, not even
// the numbers it keeps with the selected texts; one asked to stop gives
// nothing to take.
TEST(DetachedRun, NothingReachesTheWorkbenchBeforeItIsTakenOrWhenStopped) {
    WorkbenchScreen screen;
    prepare(screen, kSelections[3]);
    workbench::kod& kod = screen.kod();
    const std::string report = kod.sonuc.text();
    const std::string method = kod.method_text.text();
    const std::size_t records = kod.run_records.size();
    const std::size_t log_lines = screen.platform().log.lines().size();
    std::vector<const void*> kept;
    for (const platform::SharedText& text : kod.veriler) kept.push_back(text.derived().get());

    DetachedRun run(kod, std::nullopt);
    run.run();
    EXPECT_EQ(run.progress().done, run.progress().total);
    EXPECT_GT(run.progress().total, 1u);
    EXPECT_EQ(kod.sonuc.text(), report);
    EXPECT_EQ(kod.method_text.text(), method);
    EXPECT_EQ(kod.run_records.size(), records);
    for (std::size_t i = 0; i < kod.veriler.size(); ++i)
        EXPECT_EQ(kod.veriler[i].derived().get(), kept[i]) << i;

    DetachedRun stopped(kod, std::nullopt);
    stopped.progress().stop = true;
    stopped.run();
    EXPECT_FALSE(stopped.finished());
    EXPECT_EQ(stopped.take_into(kod), std::nullopt);
    EXPECT_EQ(kod.sonuc.text(), report);
    EXPECT_EQ(kod.method_text.text(), method);
    EXPECT_EQ(kod.run_records.size(), records);
    EXPECT_EQ(screen.platform().log.lines().size(), log_lines);

    ASSERT_TRUE(run.take_into(kod));
    EXPECT_GT(kod.sonuc.text().size(), report.size());
}

// Plots made with a run are taken only while the selection and the last
// run are theirs: another selection gets plots of its own.
TEST(DetachedRun, ItsPlotsGoOnceTheSelectionChanges) {
    WorkbenchScreen screen;
    prepare(screen, kSelections[3]);
    workbench::kod& kod = screen.kod();
    DetachedRun run(kod, std::nullopt);
    run.run();
    ASSERT_TRUE(run.take_into(kod));
    ASSERT_TRUE(kod.ready_plots && kod.ready_plots->fit(kod));
    EXPECT_EQ(workbench::plots_for(kod).data_sets.size(), 2u);
    kod.deg_parent.at(kod.deg_parent.size() - 1).toggle.degis();
    EXPECT_FALSE(kod.ready_plots->fit(kod));
    ASSERT_EQ(workbench::plots_for(kod).data_sets.size(), 1u);
    EXPECT_EQ(workbench::plots_for(kod).data_sets[0].name, "before");
    kod.at.set_text("9");
    kod.deg_parent.at(kod.deg_parent.size() - 1).toggle.degis();
    EXPECT_FALSE(kod.ready_plots->fit(kod));
}

}  // namespace
