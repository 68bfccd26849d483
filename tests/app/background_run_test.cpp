// Runs on large data sets in the running app: they go on away from the
// interface thread while frames keep coming, show how far they have got,
// give the report a run at once gives, and a cancel leaves the workbench as
// it was.
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "app_harness.h"

namespace {

// About a megabyte of numbers with decimals, the same for every run.
QString large_values(int seed) {
    QString values;
    values.reserve(1'200'000);
    unsigned state = 12345u + unsigned(seed);
    for (int i = 0; i < 200'000; ++i) {
        state = state * 1103515245u + 12345u;
        if (i) values += ' ';
        values += QString::number((state >> 8) % 1000) + '.' + QString::number((state >> 4) % 10);
    }
    return values;
}

class BackgroundRunTest : public app_testing::AppTest {
  protected:
    // A small row, then two columns of a sheet as its import makes them.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
        type("rowValues_0", "1 2 3");
        QString sheet = "x,y\n";
        const QStringList x = large_values(1).split(' '), y = large_values(2).split(' ');
        for (int i = 0; i < x.size(); ++i) sheet += x[i] + "," + y[i] + "\n";
        behaviour("kod")->call("import_sheet", {"large.csv", sheet});
        ASSERT_TRUE(QTest::qWaitFor([&] { return find_in(screen(), "rowToggle_2"); }, 5000));
        // The whole column, not the part its field shows.
        ASSERT_EQ(behaviour("kod")->value("deg_parent.1.al").toString(), large_values(1));
    }

    QObject* runs() { return find("backgroundRun"); }
    bool running() { return runs()->property("running").toBool(); }

    // Frames drawn while `act` and the run it starts go on, the window asked
    // for one every 16 ms as an animation would.
    int frames_during_run(const std::function<void()>& act) {
        int frames = 0;
        auto counting =
            QObject::connect(session().window(), &QQuickWindow::frameSwapped, [&] { ++frames; });
        QTimer animation;
        QObject::connect(&animation, &QTimer::timeout, [&] { session().window()->update(); });
        animation.start(16);
        act();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !running(); }, 100'000));
        QObject::disconnect(counting);
        return frames;
    }
};

// Run-all of two large sets: the tap comes back before the report, the bar
// shows the runners done, frames go on, and the report is the one a run
// on the interface thread appends.
TEST_F(BackgroundRunTest, RunAllOfLargeSetsLetsFramesGoOnAndReportsAsAtOnce) {
    tap("rowToggle_1");
    tap("rowToggle_2");
    const int frames = frames_during_run([&] {
        tap("runAll");
        EXPECT_TRUE(running());
        EXPECT_TRUE(visible("runProgressBar"));
        EXPECT_TRUE(visible("cancelRun"));
        EXPECT_TRUE(text_of("runProgressText").endsWith("of 13 tests done"))
            << text_of("runProgressText").toStdString();
        EXPECT_EQ(text_of("result"), "");
    });
    EXPECT_GE(frames, 2);
    EXPECT_FALSE(visible("runProgressBar"));
    const QString report = text_of("result");
    EXPECT_TRUE(report.contains("---------MannWhitneyTest---------"))
        << report.left(400).toStdString();
    EXPECT_TRUE(report.contains("---------WilcoxonSignedRankTest---------"));

    tap("clear");
    runs()->setProperty("threshold", QVariant::fromValue(qint64(1) << 40));
    tap("runAll");
    EXPECT_FALSE(running());
    EXPECT_EQ(text_of("result"), report);
}

// One test's run of a large set goes off the thread as well.
TEST_F(BackgroundRunTest, OneTestsRunOfALargeSetReportsWhenDone) {
    tap("rowToggle_1");
    choose("tests", "Descriptive statistics");
    const int frames = frames_during_run([&] {
        tap("run_Descriptivestatistics");
        EXPECT_TRUE(running());
    });
    EXPECT_GE(frames, 1);
    const QString report = text_of("result");
    EXPECT_TRUE(report.contains("---------Descriptives---------"));
    EXPECT_TRUE(report.contains("Count/n  200000")) << report.left(400).toStdString();
}

// A cancelled run leaves the report, its method lines, the notes and the
// plots as they were; the next run appends one report, not two.
TEST_F(BackgroundRunTest, CancelLeavesTheWorkbenchAsItWas) {
    tap("rowToggle_0");
    choose("tests", "Descriptive statistics");
    tap("run_Descriptivestatistics");
    const QString report = text_of("result");
    ASSERT_TRUE(report.contains("Descriptives"));
    tap("rowToggle_0");
    tap("rowToggle_1");
    tap("rowToggle_2");
    auto* kod = behaviour("kod");
    const QVariant method = kod->value("method_text");
    const QVariant last_run = kod->value("last_run");

    tap("runAll");
    ASSERT_TRUE(running());
    tap("cancelRun");
    EXPECT_FALSE(running());
    EXPECT_FALSE(visible("runProgressBar"));
    let_frames_pass();
    EXPECT_EQ(text_of("result"), report);
    EXPECT_EQ(text_of("runAllNote"), "");
    EXPECT_EQ(kod->value("method_text"), method);
    EXPECT_EQ(kod->value("last_run"), last_run);

    frames_during_run([&] { tap("runAll"); });
    const QString after = text_of("result");
    ASSERT_TRUE(after.startsWith(report));
    EXPECT_EQ(after.count("---------MannWhitneyTest---------"), 1);
}

// Leaving the screen during a run ends it with the screen: back on the
// workbench, the rows are there and the report is as it was left.
TEST_F(BackgroundRunTest, LeavingTheScreenDuringARunThrowsTheRunAway) {
    tap("rowToggle_1");
    tap("rowToggle_2");
    tap("runAll");
    ASSERT_TRUE(running());
    ASSERT_TRUE(opens_screen("ana2", [&] { host().load("ana2"); }));
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    EXPECT_FALSE(running());
    EXPECT_EQ(text_of("result"), "");
    EXPECT_EQ(behaviour("kod")->value("deg_parent").toInt(), 3);
    frames_during_run([&] { tap("runAll"); });
    EXPECT_EQ(text_of("result").count("---------MannWhitneyTest---------"), 1);
}

// A picked sheet of a megabyte or more is read and cut into columns away
// from the interface thread; its rows come when it is done, whole. A
// cancelled import adds nothing; a small sheet is the layout's to import
// at once.
TEST_F(BackgroundRunTest, ALargeSheetIsReadAwayFromTheInterfaceThread) {
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QString& text) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return QUrl::fromLocalFile(file.fileName());
    };
    QString sheet = "p,q\n";
    const QStringList p = large_values(3).split(' '), q = large_values(4).split(' ');
    for (int i = 0; i < p.size(); ++i) sheet += p[i] + "," + q[i] + "\n";
    const QUrl large = write("large2.csv", sheet);
    const auto import = [&](const QUrl& file) {
        bool took = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(runs(), "importLarge", Q_RETURN_ARG(bool, took),
                                              Q_ARG(QUrl, file)));
        return took;
    };
    auto* kod = behaviour("kod");
    EXPECT_FALSE(import(write("small.csv", "a,b\n1,2\n")));
    EXPECT_EQ(kod->value("deg_parent").toInt(), 3);

    int frames = frames_during_run([&] {
        ASSERT_TRUE(import(large));
        EXPECT_TRUE(running());
        EXPECT_EQ(text_of("runProgressText"), "Reading the file…");
        EXPECT_EQ(kod->value("deg_parent").toInt(), 3);
    });
    EXPECT_GE(frames, 1);
    ASSERT_EQ(kod->value("deg_parent").toInt(), 5);
    EXPECT_EQ(kod->value("deg_parent.3.ad").toString(), "p");
    EXPECT_EQ(kod->value("deg_parent.4.al").toString(), large_values(4));
    EXPECT_TRUE(text_of("importNote").contains("large2.csv"))
        << text_of("importNote").toStdString();

    ASSERT_TRUE(import(large));
    tap("cancelRun");
    EXPECT_FALSE(running());
    frames_during_run([&] { ASSERT_TRUE(import(large)); });
    EXPECT_EQ(kod->value("deg_parent").toInt(), 7);
}

}  // namespace
