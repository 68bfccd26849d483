// The app's own program as a user starts it from a shell: what it prints,
// how it ends, and that it does end.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "app_harness.h"

namespace {

struct Start {
    const char* what;
    QStringList arguments;  // after --settings and --data of a folder of its own
    const char* platform;   // QT_QPA_PLATFORM; empty: none, and no display either
    int status;
    const char* out;  // a line the standard output holds
    const char* err;  // a line the standard error holds
    bool picture;     // the screenshot file is there afterwards
};

TEST(CommandLine, StartsEndAsTheyShould) {
    const std::vector<Start> starts = {
        // Over SSH: no display and no platform named.
        {"help without a display",
         {"--help"},
         "",
         0,
         "  --screenshot <FILE>     Save a picture of the first screen to FILE (PNG) and",
         "",
         false},
        {"short help without a display",
         {"-h"},
         "",
         0,
         "  --screen <NAME>         Open the screen NAME first.",
         "",
         false},
        {"a picture of a screen that does not exist",
         {"--screen", "nosuch", "--screenshot", "out.png"},
         "offscreen",
         2,
         "",
         "hypotest: no screen named 'nosuch'",
         false},
        {"a picture of a screen that does",
         {"--screen", "ana2", "--screenshot", "out.png"},
         "offscreen",
         0,
         "",
         "",
         true},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        if (*start.platform) environment.insert("QT_QPA_PLATFORM", start.platform);
        QProcess app;
        app.setProcessEnvironment(environment);
        app.setWorkingDirectory(folder.path());
        app.start(HYPOTEST_APP_BINARY, QStringList{"--settings", folder.filePath("settings.ini"),
                                                   "--data", folder.filePath("data")} +
                                           start.arguments);
        ASSERT_TRUE(app.waitForStarted(5000));
        if (!app.waitForFinished(30000)) {
            app.kill();
            app.waitForFinished();
            ADD_FAILURE() << "never ended";
            continue;
        }
        const QString out = QString::fromUtf8(app.readAllStandardOutput());
        const QString err = QString::fromUtf8(app.readAllStandardError());
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(app.exitCode(), start.status) << err.toStdString();
        EXPECT_TRUE(out.split('\n').contains(start.out) || !*start.out) << out.toStdString();
        EXPECT_TRUE(err.split('\n').contains(start.err) || !*start.err) << err.toStdString();
        EXPECT_EQ(QFile::exists(folder.filePath("out.png")), start.picture);
    }
}

}  // namespace
