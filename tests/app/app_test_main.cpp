#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app_session.h"
#include "import_module.h"

// Every app test program runs the app offscreen with its fixed style, unless
// told to draw on a display (scripts/screenshots takes pictures on Xvfb).
int main(int argc, char** argv) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != "xcb") qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    app::prepare_application();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
