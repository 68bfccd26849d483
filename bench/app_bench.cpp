// The app's start-up to its first frame, one screen change (tap to the next
// screen's first frame) and one frame's tick on the workbench, offscreen.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app_session.h"
#include "behaviour_bridge.h"
#include "import_module.h"

namespace {

// Runs the event loop until the window has drawn a frame of `screen`.
bool wait_for_frame_of(app::AppSession& session, const QString& screen) {
    // Gives true once the screen has opened and a frame was drawn after that, and false after ten
    // seconds without one. ScreenHost::load only queues its change, so connecting here, after a
    // load was asked for, still catches the opened signal.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    // Frames of the old screen may still be drawn while the new one loads, so a frame counts only
    // once this is set.
    bool opened = false;
    auto open = QObject::connect(&session.host(), &app::ScreenHost::opened, &loop,
                                 [&](const QString& name) {
                                     if (name == screen) opened = true;
                                 });
    // With a threaded render loop frameSwapped comes from the render thread. The queued connection
    // brings the handler to the thread of the loop, where the flag is also written.
    auto frame = QObject::connect(
        session.window(), &QQuickWindow::frameSwapped, &loop,
        [&] {
            if (opened) loop.exit(0);
        },
        Qt::QueuedConnection);
    timeout.start(10000);
    int status = loop.exec();
    QObject::disconnect(open);
    QObject::disconnect(frame);
    return status == 0;
}

// Keeps settings and data in a temporary folder, away from the user's own. The folder must outlive
// the session that uses these options.
app::AppOptions options_in(const QTemporaryDir& folder) {
    app::AppOptions options;
    options.settings_file = folder.filePath("settings.ini");
    options.data_folder = folder.filePath("data");
    return options;
}

// The workbench opened from the started app, its `kod` object; none (and the
// benchmark told why) when it did not open.
app::BehaviourBridge* open_workbench(app::AppSession& session, benchmark::State& state) {
    session.host().load("workbench");
    if (!wait_for_frame_of(session, "workbench")) {
        state.SkipWithError("the workbench did not open");
        return nullptr;
    }
    QObject* loader = session.window()->findChild<QObject*>("screenLoader");
    QObject* screen = loader ? loader->property("item").value<QObject*>() : nullptr;
    auto* workbench = screen ? screen->findChild<app::BehaviourBridge*>("kod") : nullptr;
    if (!workbench) state.SkipWithError("no workbench on the screen");
    return workbench;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    // Shared by all the iterations, so only the first start finds it empty; later ones meet
    // whatever the earlier sessions stored.
    QTemporaryDir folder;
    for (auto _ : state) {
        auto session = std::make_unique<app::AppSession>(options_in(folder));
        if (!session->start()) {
            state.SkipWithError("the main window was not made");
            return;
        }
        if (!wait_for_frame_of(*session, "ana2")) {
            state.SkipWithError("no first frame");
            return;
        }
        // Taking the session down is not part of a start, so the clock stands still for it. It
        // must still end before the next iteration makes a new one, as ScreenHost is reached
        // through a single global pointer.
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
// Measured by the wall clock, because processor time would leave out the time spent waiting for a
// frame.
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// From the menu's tap to the first frame of `screen`, and back.
void BM_ScreenChangeTo(benchmark::State& state, const char* screen) {
    QTemporaryDir folder;
    app::AppSession session(options_in(folder));
    if (!session.start() || !wait_for_frame_of(session, "ana2")) {
        state.SkipWithError("the app did not start");
        return;
    }
    const QString targets[] = {QString(screen), "ana2"};
    int next = 0;
    for (auto _ : state) {
        const QString& target = targets[next];
        next = 1 - next;
        auto* nav = session.window()->findChild<app::BehaviourBridge*>("nav");
        if (!nav) {
            QObject* loader = session.window()->findChild<QObject*>("screenLoader");
            QObject* screen = loader ? loader->property("item").value<QObject*>() : nullptr;
            nav = screen ? screen->findChild<app::BehaviourBridge*>("nav") : nullptr;
        }
        if (!nav) {
            state.SkipWithError("no navigation on the screen");
            return;
        }
        nav->call("Sahneac", {target});
        if (!wait_for_frame_of(session, target)) {
            state.SkipWithError("the screen did not change");
            return;
        }
    }
}
void BM_ScreenChange(benchmark::State& state) {
    BM_ScreenChangeTo(state, "workbench");
}
BENCHMARK(BM_ScreenChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
// The calculator's many bound labels, and the tiles' paths and materials.
BENCHMARK_CAPTURE(BM_ScreenChangeTo, sums_of_squares, "sums_of_squares")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);
BENCHMARK_CAPTURE(BM_ScreenChangeTo, tiles, "tiles")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);
// A wizard reads two records of the text table as it opens.
BENCHMARK_CAPTURE(BM_ScreenChangeTo, wizard_difference, "wizard_difference")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);
// A long guide page, and the critical-value tables, which make one cell
// per value.
BENCHMARK_CAPTURE(BM_ScreenChangeTo, guide_page, "2_par")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);
BENCHMARK_CAPTURE(BM_ScreenChangeTo, critical_values, "critical_values")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);

// One frame's tick on the workbench with three rows: the objects' frame
// updates, and every bound field that may have changed read again.
void BM_WorkbenchFrame(benchmark::State& state) {
    QTemporaryDir folder;
    app::AppSession session(options_in(folder));
    if (!session.start() || !wait_for_frame_of(session, "ana2")) {
        state.SkipWithError("the app did not start");
        return;
    }
    app::BehaviourBridge* workbench = open_workbench(session, state);
    if (!workbench) return;
    workbench->call("dekle");
    workbench->call("dekle");
    for (auto _ : state) session.host().tick();
}
BENCHMARK(BM_WorkbenchFrame)->Unit(benchmark::kMicrosecond);

// A list of range(0) numbers put into a row's values field, which wraps its
// lines, to the next frame drawn: what opening or importing a long data set
// costs the screen. Compare the sizes with each other, not with a clock.
void BM_LongListToFrame(benchmark::State& state) {
    QTemporaryDir folder;
    app::AppSession session(options_in(folder));
    if (!session.start() || !wait_for_frame_of(session, "ana2")) {
        state.SkipWithError("the app did not start");
        return;
    }
    app::BehaviourBridge* workbench = open_workbench(session, state);
    if (!workbench) return;
    QString lists[2];
    for (int which = 0; which < 2; ++which) {
        for (std::int64_t i = 0; i < state.range(0); ++i)
            lists[which] += QString::number(double(i % 997) + 0.25 * (which + 1)) + ' ';
    }
    int which = 0;
    for (auto _ : state) {
        QEventLoop loop;
        auto frame = QObject::connect(
            session.window(), &QQuickWindow::frameSwapped, &loop, [&] { loop.exit(0); },
            Qt::QueuedConnection);
        workbench->set("deg_parent.0.al", lists[which]);
        session.window()->update();
        loop.exec();
        QObject::disconnect(frame);
        which = 1 - which;
    }
}
BENCHMARK(BM_LongListToFrame)
    ->Arg(1000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is made, since Qt picks its platform plugin
    // there. A value already in the environment wins, which allows a run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    app::prepare_application();
    // Takes the library's own options, such as --benchmark_filter, out of the arguments. The
    // application's event loop is never started here; the benchmarks run loops of their own while
    // they wait.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
