/*
 * Runs the app: help is answered before a QGuiApplication exists, then the options are checked and
 * the session started ahead of the event loop. Bad options exit with 2, a failed start with 1.
 */
#include <QGuiApplication>
#include <cstdio>

#include "app_session.h"
#include "import_module.h"

int main(int argc, char** argv) {
    if (app::print_help_if_asked(argc, argv)) return 0;
    QGuiApplication application(argc, argv);
    app::prepare_application();
    const app::AppOptions options = app::parse_options(application.arguments());
    if (const QString problem = app::options_problem(options); !problem.isEmpty()) {
        std::fprintf(stderr, "hypotest: %s\n", qPrintable(problem));
        return 2;
    }
    app::AppSession session(options);
    if (!session.start()) return 1;
    return application.exec();
}
