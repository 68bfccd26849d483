/*
 * Starts a session from the command line and runs the event loop; a failed start exits with 1.
 */
#include <QGuiApplication>

#include "app_session.h"
#include "import_module.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    app::prepare_application();
    app::AppSession session(app::parse_options(application.arguments()));
    if (!session.start()) return 1;
    return application.exec();
}
