// The app under load, offscreen: one tap on the cube and bar screen with few
// and with many bars already drawn (quoted as the ratio of the two), and
// the frames drawn while run-all works on two data sets of a million
// numbers each.
#include <utility>
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app_session.h"
#include "behaviour_bridge.h"
#include "import_module.h"
#include "ratio_reporter.h"
#include "teaching/kupuret.h"
#include "workbench/texts.h"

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

// Runs the event loop, frames and all, until the background runs are done.
void wait_until_done(QObject* runs) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!runs->property("running").toBool()) loop.exit(0);
    });
    poll.start(1);
    loop.exec();
}

// The workbench on the screen: its workbench object and its background runs;
// none (the benchmark skipped with the reason) when either is missing.
std::pair<app::BehaviourBridge*, QObject*> open_workbench(OpenScreen& app,
                                                          benchmark::State& state) {
    if (!app.open("workbench")) {
        state.SkipWithError("the workbench did not open");
        return {nullptr, nullptr};
    }
    app::BehaviourBridge* kod = behaviour_on_screen(app.session, "kod");
    QObject* runs = app.session.window()->findChild<QObject*>("backgroundRun");
    if (!kod || !runs) {
        state.SkipWithError("no workbench on the screen");
        return {nullptr, nullptr};
    }
    return {kod, runs};
}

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

// Two columns of `rows` numbers with 17 digits, as a sheet holds them.
std::string sheet_of(int rows) {
    std::string sheet = "x,y\n";
    sheet.reserve(std::size_t(rows) * 40);
    std::uint64_t state = 88172645463325252ull;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return double(state >> 11) / double(1ull << 53);
    };
    char cell[64];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(cell, sizeof cell, "%.17g,%.17g\n", 10 + next(), 10.2 + next());
        sheet += cell;
    }
    return sheet;
}

// Run-all of two data sets of 10^6 numbers, from its tap to its report,
// with the window asked for a frame every 16 ms as an animation does: the
// longest time between two frames drawn (max_gap_ms) says whether the
// screen froze.
// `at_once` keeps the run on the interface thread, as every run was before:
// the frames then wait for all of it.
void RunAllOfMillionsWhileFramesGoOn(benchmark::State& state, bool at_once) {
    OpenScreen app;
    const auto [kod, runs] = open_workbench(app, state);
    if (!kod) return;
    if (at_once) runs->setProperty("threshold", QVariant::fromValue(qint64(1) << 50));
    kod->call("import_sheet", {"large.csv", QString::fromStdString(sheet_of(1'000'000))});
    kod->call("deg_parent.0.degis");
    kod->call("deg_parent.1.degis");
    QTimer animation;
    QObject::connect(&animation, &QTimer::timeout, [&] { app.session.window()->update(); });
    animation.start(16);
    // The draft of the imported rows is written some frames after the
    // import, on the interface thread: before the runs, not during one.
    for (int settle = 0; settle < 2 * workbench::texts::kDraftEveryFrames; ++settle)
        app.frames->wait_past(app.frames->count());
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The plots of the selection without a run are drawn before the tap.
        kod->call("sonucsil");
        for (int settle = 0; settle < 4; ++settle) app.frames->wait_past(app.frames->count());
        state.ResumeTiming();
        QElapsedTimer gap;
        gap.start();
        auto frame = QObject::connect(app.session.window(), &QQuickWindow::frameSwapped,
                                      [&] { longest = std::max(longest, double(gap.restart())); });
        QMetaObject::invokeMethod(runs, "start", Q_ARG(QString, "tum"));
        wait_until_done(runs);
        // And the frames that show the report.
        for (int shown = 0; shown < 3; ++shown) app.frames->wait_past(app.frames->count());
        QObject::disconnect(frame);
    }
    if (kod->value("sonuc").toString().count("---------") < 20)
        state.SkipWithError("run-all gave no reports");
    state.counters["max_gap_ms"] = longest;
}
BENCHMARK_CAPTURE(RunAllOfMillionsWhileFramesGoOn, off_the_interface_thread, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(RunAllOfMillionsWhileFramesGoOn, at_once, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The import of a picked sheet of two columns of 10^6 numbers, from the
// tap to the frames that show its rows, frames asked for as above;
// `at_once` imports as the layout does a small file, on the interface
// thread.
void ImportOfMillionsWhileFramesGoOn(benchmark::State& state, bool at_once) {
    OpenScreen app;
    const auto [kod, runs] = open_workbench(app, state);
    if (!kod) return;
    QTemporaryDir folder;
    QFile file(folder.filePath("large.csv"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray::fromStdString(sheet_of(1'000'000))) < 0) {
        state.SkipWithError("the sheet was not written");
        return;
    }
    file.close();
    QTimer animation;
    QObject::connect(&animation, &QTimer::timeout, [&] { app.session.window()->update(); });
    animation.start(16);
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer gap;
        gap.start();
        auto frame = QObject::connect(app.session.window(), &QQuickWindow::frameSwapped,
                                      [&] { longest = std::max(longest, double(gap.restart())); });
        bool took = false;
        const QUrl picked = QUrl::fromLocalFile(file.fileName());
        if (at_once) {
            const QVariantMap read = app.session.host().readPickedFile(picked);
            kod->call("import_sheet", {read["name"], read["text"]});
            took = kod->value("deg_parent").toInt() == 2;
        } else {
            QMetaObject::invokeMethod(runs, "importLarge", Q_RETURN_ARG(bool, took),
                                      Q_ARG(QUrl, picked));
        }
        if (!took) {
            state.SkipWithError("the import was not taken");
            return;
        }
        wait_until_done(runs);
        for (int shown = 0; shown < 3; ++shown) app.frames->wait_past(app.frames->count());
        QObject::disconnect(frame);
        state.PauseTiming();
        // The rows go again, and their draft is written, before the next.
        while (kod->value("deg_parent").toInt() > 0) kod->call("delete_row", {0});
        for (int settle = 0; settle < 2 * workbench::texts::kDraftEveryFrames; ++settle)
            app.frames->wait_past(app.frames->count());
        state.ResumeTiming();
    }
    state.counters["max_gap_ms"] = longest;
}
BENCHMARK_CAPTURE(ImportOfMillionsWhileFramesGoOn, off_the_interface_thread, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(ImportOfMillionsWhileFramesGoOn, at_once, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The simulation's diagnostic lines, one a bar, would bury the table.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "hypotest=false");
    QGuiApplication application(argc, argv);
    app::prepare_application();
    return bench::run_with_ratios(argc, argv, {{"TapOnBars<1'000>", "TapOnBars<10>"}});
}
