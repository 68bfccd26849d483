#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app_session.h"
#include "import_module.h"

// Every app test program runs the app offscreen with its fixed style.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    app::prepare_application();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
