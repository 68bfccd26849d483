#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QSize>
#include <QString>
#include <memory>

#include "language.h"
#include "platform/disk_files.h"
#include "platform/number_culture.h"
#include "platform/object_directory.h"
#include "platform/screen_context.h"
#include "qt_scene.h"
#include "qt_services.h"
#include "screen_host.h"
#include "text_size.h"

class QQuickWindow;

namespace app {

struct AppOptions {
    QString settings_file;  // empty: the user's own settings
    QString data_folder;    // empty: the app data location
    QSize size{360, 640};
    QString first_screen;  // empty: the first of the screen order
    int frame_ms = 16;
    QString screenshot;  // set: save the first screen's picture here and quit
    // The workbench, the calculator, the difference wizard or the cube and bar
    // screen shows an example.
    bool example_run = false;
    // "one", "two" or "paired": the workbench shows a run on example data
    // sets of that kind, scrolled to the method line and the plots.
    QString example_plots;
};

// Prints the help when the command line asks for it (--help) and says so.
// It needs no display, so it runs before the GUI starts: over SSH there is
// none, and the GUI would end the program before the help.
bool print_help_if_asked(int argc, char** argv);

// Reads --settings, --data, --size WxH, --screen NAME, --screenshot FILE and
// --example-run, --example-plots KIND from the command line; exits on an
// unknown option.
AppOptions parse_options(const QStringList& arguments);

// Why the options cannot be carried out (a screenshot of a screen that does
// not exist), or empty when they can.
QString options_problem(const AppOptions& options);

// Fonts and the Quick Controls style; before the first window.
void prepare_application();

// The running app: every platform service over Qt, the screen host and the
// QML engine with the main window.
class AppSession {
  public:
    explicit AppSession(const AppOptions& options);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // Loads the main window and asks for the first screen; false when the
    // window could not be made.
    bool start();
    QQuickWindow* window() const;
    ScreenHost& host() { return host_; }
    QtSystem& system() { return system_; }
    QtSettings& settings() { return settings_; }
    TextSize& text_size() { return text_size_; }
    Language& language() { return language_; }
    QQmlApplicationEngine& engine() { return engine_; }

  private:
    void save_screenshot_when_open();
    void run_example();
    void run_plot_example();
    void show_item(const QString& name);

    AppOptions options_;
    QtSettings settings_;
    TextSize text_size_;
    QtDataFolder folder_;
    QtLog log_;
    platform::NumberCulture culture_;
    platform::ObjectDirectory objects_;
    QtSystem system_;
    QtRandom random_;
    StandInAdvertising adverts_;
    platform::DiskFiles files_;
    QtResources resources_;
    Language language_;
    // The screens' state while the app runs, so the back key loses nothing.
    platform::ScreenMemory memory_;
    QtScene scene_;
    ScreenHost host_;
    platform::ScreenContext context_;
    std::unique_ptr<QObject> back_key_filter_;
    QQmlApplicationEngine engine_;
};

}  // namespace app
