// The app under load, offscreen: one tap on the cube and bar screen with few
// and with many bars already drawn (quoted as the ratio of the two).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "app_session.h"
#include "behaviour_bridge.h"
#include "import_module.h"
#include "ratio_reporter.h"
#include "teaching/kupuret.h"

namespace {

app::AppOptions options_in(const QTemporaryDir& folder) {
    app::AppOptions options;
    options.settings_file = folder.filePath("settings.ini");
    options.data_folder = folder.filePath("data");
    return options;
}

// Runs the event loop until the window has drawn a frame after `since`
// frames were drawn, or ten seconds passed.
class Frames {
  public:
    explicit Frames(QQuickWindow* window) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &counter_, [this] { ++count_; });
    }
    int count() const { return count_; }
    bool wait_past(int since) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (count_ > since) loop.exit(0);
        });
        QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
        poll.start(0);
        return loop.exec() == 0;
    }

  private:
    QObject counter_;
    int count_ = 0;
};

app::BehaviourBridge* behaviour_on_screen(app::AppSession& session, const char* name) {
    QObject* loader = session.window()->findChild<QObject*>("screenLoader");
    QObject* screen = loader ? loader->property("item").value<QObject*>() : nullptr;
    return screen ? screen->findChild<app::BehaviourBridge*>(name) : nullptr;
}

// The app started on `screen`, its first frame drawn.
struct OpenScreen {
    QTemporaryDir folder;
    app::AppSession session{options_in(folder)};
    std::unique_ptr<Frames> frames;

    bool open(const char* screen) {
        if (!session.start()) return false;
        frames = std::make_unique<Frames>(session.window());
        if (!frames->wait_past(0)) return false;
        session.host().load(screen);
        return frames->wait_past(frames->count());
    }
};

// From a tap that adds one bar to the frame that shows it, on a sample of
// `Bars` bars: the sample is built again to that size, untimed, before each
// tap.
template <int Bars>
void TapOnBars(benchmark::State& state) {
    OpenScreen app;
    if (!app.open("cube_bars")) {
        state.SkipWithError("the cube and bar screen did not open");
        return;
    }
    app::BehaviourBridge* cube = behaviour_on_screen(app.session, "cube");
    if (!cube) {
        state.SkipWithError("no simulation on the screen");
        return;
    }
    // Of each tap, the operation and the labels it changes, before the frame.
    double operation_ns = 0;
    auto& sim = *static_cast<teaching::kupuret*>(cube->object().object);
    for (auto _ : state) {
        state.PauseTiming();
        // Straight to the simulation: the screen catches up with all of it
        // in its next frame.
        sim.veritemizle();
        for (int i = 0; i < Bars; ++i) {
            if (i % 2) {
                sim.maviekle(4 + i % 13, 1);
            } else {
                sim.kirmiziekle(5 + i % 15, 1);
            }
        }
        // One frame for the host's tick to show the copies, one to draw them.
        for (int frame = 0; frame < 2; ++frame) {
            app.session.window()->update();
            app.frames->wait_past(app.frames->count());
        }
        const int drawn = app.frames->count();
        state.ResumeTiming();
        QElapsedTimer operation;
        operation.start();
        cube->call("rastgele_nicel_uret");
        operation_ns += double(operation.nsecsElapsed());
        if (!app.frames->wait_past(drawn)) {
            state.SkipWithError("no frame after the tap");
            return;
        }
    }
    state.counters["operation_ms"] = operation_ns / 1e6 / double(state.iterations());
}
BENCHMARK_TEMPLATE(TapOnBars, 10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);
BENCHMARK_TEMPLATE(TapOnBars, 1'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The simulation's diagnostic lines, one a bar, would bury the table.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) qputenv("QT_LOGGING_RULES", "hypotest=false");
    QGuiApplication application(argc, argv);
    app::prepare_application();
    return bench::run_with_ratios(argc, argv, {{"TapOnBars<1'000>", "TapOnBars<10>"}});
}
