#include "app_session.h"

#include <QCommandLineParser>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointF>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "behaviour_bridge.h"
#include "guide/texts.h"
#include "shell/screen_catalogue.h"

namespace app {
namespace {

// Android's Back key, and Escape on the desktop, as the back key.
class BackKeyFilter : public QObject {
  public:
    explicit BackKeyFilter(QtSystem& system) : system_(system) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
                if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) &&
                    !key->isAutoRepeat()) {
                    if (event->type() == QEvent::KeyRelease) {
                        system_.back_released();
                    } else if (!leave_text_field(watched) && !close_overlay(watched)) {
                        system_.back_pressed();
                    }
                    return true;
                }
                break;
            }
            case QEvent::FocusOut:
            case QEvent::Hide:
                system_.back_released();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // While the user types in a field, the back key first leaves the field,
    // as a phone's Back first closes its keyboard: leaving the screen at once
    // would throw away what was typed on it.
    static bool leave_text_field(QObject* watched) {
        auto* window = qobject_cast<QQuickWindow*>(watched);
        QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
        if (!focused ||
            !(focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit")))
            return false;
        // Inside a focus scope the field would take focus back from a scope
        // above it, so it gives up its own focus.
        focused->setFocus(false);
        return true;
    }

    // A sheet over the screen (the import's preview) that the back key
    // closes as its Cancel does, before it would leave the screen under it.
    static bool close_overlay(QObject* watched) {
        auto* window = qobject_cast<QQuickWindow*>(watched);
        QQuickItem* overlay = window ? shown_overlay(window->contentItem()) : nullptr;
        return overlay && QMetaObject::invokeMethod(overlay, "closeOnBack");
    }

    static QQuickItem* shown_overlay(QQuickItem* item) {
        if (!item || !item->isVisible()) return nullptr;
        if (item->property("closesOnBack").toBool()) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = shown_overlay(child)) return found;
        return nullptr;
    }

    QtSystem& system_;
};

}  // namespace

namespace {

void describe_options(QCommandLineParser& parser) {
    parser.setApplicationDescription("Hypotest: pick, run and report a hypothesis test.");
    parser.addHelpOption();
    parser.addOptions({
        {"settings", "Keep the stored settings in FILE (an INI file).", "FILE"},
        {"data", "Use FOLDER as the data folder.", "FOLDER"},
        {"size", "Window size, for example 360x640 or 1280x800.", "WxH", "360x640"},
        {"screen", "Open the screen NAME first.", "NAME"},
        {"screenshot", "Save a picture of the first screen to FILE (PNG) and quit.", "FILE"},
        {"example-run",
         "On the workbench, select two example data sets and run the Student t test on them; "
         "on the sums-of-squares calculator, work out its example lists; on the "
         "difference-test wizard, answer its questions for three dependent groups of ranks; on "
         "the cube and bar screen, load the sixth worked example and take the first fixed "
         "step: as pictures of the app show them."},
        {"example-plots",
         "On the workbench, run a test on example data sets of KIND (one: the descriptive "
         "statistics of one data set; two: the Mann-Whitney test of two with ties; paired: the "
         "regression of one on the other) and scroll to the method line and the plots; means: "
         "the one-way analysis of variance of three, scrolled to their means and intervals.",
         "KIND"},
    });
}

}  // namespace

bool print_help_if_asked(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describe_options(parser);
    // Errors wait for the full parse, once the GUI has taken its own options.
    (void)parser.parse(arguments);
    if (!parser.isSet("help") && !parser.isSet("help-all")) return false;
    // The help text names the program from the application's arguments.
    QCoreApplication console(argc, argv);
    std::fputs(qPrintable(parser.helpText()), stdout);
    return true;
}

AppOptions parse_options(const QStringList& arguments) {
    QCommandLineParser parser;
    describe_options(parser);
    parser.process(arguments);

    AppOptions options;
    options.settings_file = parser.value("settings");
    options.data_folder = parser.value("data");
    options.first_screen = parser.value("screen");
    options.screenshot = parser.value("screenshot");
    options.example_run = parser.isSet("example-run");
    options.example_plots = parser.value("example-plots");
    QStringList parts = parser.value("size").split('x');
    bool width_ok = false, height_ok = false;
    if (parts.size() == 2) {
        int width = parts[0].toInt(&width_ok), height = parts[1].toInt(&height_ok);
        if (width_ok && height_ok && width > 0 && height > 0) options.size = QSize(width, height);
    }
    if (!width_ok || !height_ok)
        qCWarning(hypotestLog) << "--size wants WxH; keeping" << options.size;
    return options;
}

QString options_problem(const AppOptions& options) {
    // The picture is taken once the first screen opens, which one that does
    // not exist never does.
    if (!options.screenshot.isEmpty() && !options.first_screen.isEmpty() &&
        !ScreenHost::screen_exists(options.first_screen))
        return "no screen named '" + options.first_screen + "'";
    return {};
}

void prepare_application() {
    QCoreApplication::setOrganizationName("Hypotest");
    QCoreApplication::setApplicationName("Hypotest");
    QQuickStyle::setStyle("Material");
    // Latin, Turkish and Cyrillic from Noto Sans, Arabic from Noto Sans
    // Arabic, Chinese from Noto Sans CJK (simplified forms first).
    QFont font("Noto Sans");
    font.setFamilies({"Noto Sans", "Noto Sans Arabic", "Noto Sans CJK SC"});
    QGuiApplication::setFont(font);
    // The offscreen platform draws with OpenGL only through an X display
    // (Xvfb will do); without one it has no GPU, so Quick draws in software.
    if (QGuiApplication::platformName() == "offscreen" && qEnvironmentVariableIsEmpty("DISPLAY")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

AppSession::AppSession(const AppOptions& options)
    : options_(options),
      settings_(options.settings_file),
      text_size_(settings_),
      folder_(options.data_folder),
      culture_(culture_for(settings_)),
      files_(std::filesystem::path(folder_.path()), log_),
      language_(settings_, resources_),
      host_(log_, adverts_),
      context_{.settings = settings_,
               .data_folder = folder_,
               .log = log_,
               .culture = culture_,
               .objects = objects_,
               .screens = host_,
               .system = system_,
               .random = random_,
               .adverts = adverts_,
               .files = files_,
               .resources = resources_,
               .memory = &memory_,
               .scene = &scene_},
      back_key_filter_(std::make_unique<BackKeyFilter>(system_)) {
    host_.set_context(&context_);
    host_.on_frame_end([this] { system_.frame_ended(); });
    // A guide page may have stored a size of its own: the next screen opens
    // at it.
    QObject::connect(&host_, &ScreenHost::screenChanged, &text_size_, &TextSize::reload);
    // A language button's choice mirrors the page at once; a screen without
    // texts of the tables is never mirrored.
    settings_.on_change([this](std::string_view key) {
        if (key == guide::texts::kLanguageKey) language_.reload();
    });
    // A screen loads and opens within one event, so no frame shows it
    // before it is turned the way it runs.
    QObject::connect(&host_, &ScreenHost::opened, &language_, [this] {
        language_.set_text_screen(host_.has_behaviour_of(QStringLiteral("dil_kontrol")));
    });
}

// The engine, and the screens with it, ends first (it is the last member):
// behaviour objects never outlive the services they point at.
AppSession::~AppSession() = default;

bool AppSession::start() {
    // The module's qmldir, which names its QML types (the bound controls),
    // lives in the resources; Qt 6.4 does not look there by itself, and a
    // program away from the build folder finds it nowhere else.
    engine_.addImportPath(QStringLiteral("qrc:/"));
    engine_.load(QUrl("qrc:/Hypotest/qml/Main.qml"));
    QQuickWindow* main = window();
    if (!main) return false;
    main->resize(options_.size);
    main->installEventFilter(back_key_filter_.get());
    QString first = options_.first_screen.isEmpty()
                        ? QString::fromUtf8(shell::kScreens.front().name.data(),
                                            qsizetype(shell::kScreens.front().name.size()))
                        : options_.first_screen;
    host_.load(first.toStdString());
    host_.start_ticking(options_.frame_ms);
    if (!options_.screenshot.isEmpty()) save_screenshot_when_open();
    return true;
}

// Once the first screen has opened and settled (fonts laid out, the banner
// placed), a picture of the window; then the app ends.
void AppSession::save_screenshot_when_open() {
    QObject::connect(
        &host_, &ScreenHost::opened, &host_,
        [this] {
            if (options_.example_run) run_example();
            if (!options_.example_plots.isEmpty()) {
                run_plot_example();
                // Scrolled once the report and the plots are laid out.
                QTimer::singleShot(300, &host_, [this] {
                    show_item(options_.example_plots == "means" ? "meansPlot" : "reportPlots");
                });
            }
            QTimer::singleShot(options_.example_plots.isEmpty() ? 400 : 900, &host_, [this] {
                QImage picture = window()->grabWindow();
                bool saved = !picture.isNull() && picture.save(options_.screenshot);
                if (!saved)
                    qCWarning(hypotestLog)
                        << "could not save the screenshot to" << options_.screenshot;
                QCoreApplication::exit(saved ? 0 : 1);
            });
        },
        Qt::SingleShotConnection);
}

namespace {

// A screen's behaviour object: among the QML objects of its items.
BehaviourBridge* find_behaviour(QObject* root, const QString& name) {
    if (auto* found = qobject_cast<BehaviourBridge*>(root); found && root->objectName() == name)
        return found;
    for (QObject* child : root->children())
        if (BehaviourBridge* found = find_behaviour(child, name)) return found;
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems())
            if (BehaviourBridge* found = find_behaviour(child, name)) return found;
    }
    return nullptr;
}

// An item of the window by its object name, among QML children and items.
QQuickItem* find_item(QObject* root, const QString& name) {
    if (auto* found = qobject_cast<QQuickItem*>(root); found && root->objectName() == name)
        return found;
    for (QObject* child : root->children())
        if (QQuickItem* found = find_item(child, name)) return found;
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find_item(child, name)) return found;
    }
    return nullptr;
}

// The calculator's worked example: both lists, SP and r, and the summaries.
void work_out_example_lists(BehaviourBridge& calculator) {
    calculator.set("gelenverilerx", "1 2 3 4");
    calculator.set("gelenverilery", "2 4 5 9");
    calculator.call("carpimlartop");
    calculator.call("hesapla_x");
    calculator.call("hesapla_y");
}

}  // namespace

// Two rows of example numbers, both selected, and the Student t test run on
// them: what a student sees after a first run. On the calculator, its worked
// example; on the difference-test wizard, the answers for three dependent
// groups of ranks and the test they name; on the cube and bar screen, a
// worked example with both colours.
void AppSession::run_example() {
    QQuickWindow* shown = window();
    QQuickItem* content = shown ? shown->contentItem() : nullptr;
    if (BehaviourBridge* calculator = content ? find_behaviour(content, "calc") : nullptr) {
        work_out_example_lists(*calculator);
        return;
    }
    if (BehaviourBridge* wizard = content ? find_behaviour(content, "wizard") : nullptr;
        wizard && wizard->className() == "testsecici") {
        for (const char* step : {"grupartir", "bagimsizlikdegis", "parametriklikartir"})
            wizard->call(step);
        wizard->call("yenitestara");
        return;
    }
    // On the cube and bar screen: the worked example with both colours.
    if (BehaviourBridge* cube = content ? find_behaviour(content, "cube") : nullptr) {
        cube->call("veriuret_ornek6");
        cube->call("mavicubukuret_sirali");
        return;
    }
    BehaviourBridge* workbench = content ? find_behaviour(content, "kod") : nullptr;
    if (!workbench) {
        qCWarning(hypotestLog) << "--example-run: no screen with a worked example is open";
        return;
    }
    workbench->call("dekle");
    workbench->set("deg_parent.0.al", "12.1 11.4 13.0 12.7 11.9 12.5");
    workbench->set("deg_parent.1.al", "13.2 12.9 14.1 13.6 12.8 13.9");
    workbench->call("deg_parent.0.degis");
    workbench->call("deg_parent.1.degis");
    const int test = int(workbench->value("testler").toStringList().indexOf("Student T Test"));
    workbench->select("testler", test);
    workbench->call("test_sec");
    workbench->call("StudentTTest");
}

// Example data sets for the pictures of the plots, all selected, and the
// test of their kind run on them.
void AppSession::run_plot_example() {
    QQuickWindow* shown = window();
    BehaviourBridge* workbench = shown ? find_behaviour(shown->contentItem(), "kod") : nullptr;
    if (!workbench) {
        qCWarning(hypotestLog) << "--example-plots: the workbench is not open";
        return;
    }
    QStringList values;
    QString entry, runner;
    if (options_.example_plots == "one") {
        values = {"12.1 11.4 13.0 12.7 11.9 12.5 14.8 12.2 12.9 13.3 11.7 12.4 16.2 12.8"};
        entry = "Descriptive statistics";
        runner = "Descriptivestatistics";
    } else if (options_.example_plots == "two") {
        values = {"3 4 4 5 5 5 6 6 7 9", "5 6 6 7 7 7 8 8 9 11 12"};
        entry = "Mann Whitney Test";
        runner = "MannWhitneyTest";
    } else if (options_.example_plots == "means") {
        values = {"3 4 4 5 5 5 6 6 7 9", "5 6 6 7 7 7 8 8 9 11 12", "4 6 7 7 8 9 9 10 12"};
        entry = "One Way Anova Test";
        runner = "OneWayAnovaTest";
    } else if (options_.example_plots == "paired") {
        values = {"1.2 2.3 2.9 4.1 5.2 5.8 7.1 8.0 8.8 10.1",
                  "2.0 4.1 5.2 5.9 7.8 8.1 10.2 11.9 12.1 14.8"};
        entry = "Simple Linear Regression";
        runner = "LinearRegression";
    } else {
        qCWarning(hypotestLog) << "--example-plots wants one, two, means or paired, not"
                               << options_.example_plots;
        return;
    }
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0) workbench->call("dekle");
        const QString row = "deg_parent." + QString::number(i);
        workbench->set(row + ".al", values[i]);
        workbench->call(row + ".degis");
    }
    workbench->select("testler", int(workbench->value("testler").toStringList().indexOf(entry)));
    workbench->call("test_sec");
    workbench->call(runner);
}

// Scrolls the workbench page so that the named item stands at its top.
void AppSession::show_item(const QString& name) {
    QQuickWindow* shown = window();
    if (!shown) return;
    QQuickItem* item = find_item(shown->contentItem(), name);
    QQuickItem* scroller = find_item(shown->contentItem(), "scroller");
    QObject* page = scroller ? scroller->property("contentItem").value<QObject*>() : nullptr;
    auto* content = page ? page->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!item || !content) return;
    const double top = item->mapToItem(content, QPointF(0, 0)).y() - 8;
    const double most = page->property("contentHeight").toDouble() - scroller->height();
    page->setProperty("contentY", std::max(0.0, std::min(top, most)));
}

QQuickWindow* AppSession::window() const {
    const auto roots = engine_.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

}  // namespace app
