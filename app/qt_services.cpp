/*
 * Puts Qt behind the platform interfaces: stored settings, the data folder, the log, device calls,
 * random numbers, shipped resources, a pretend advertising service and the choice of number
 * culture. Text arrives as UTF-8 views, which need not end in a zero byte, so it is converted to
 * QString with its explicit size. Most failures are quiet: a missing value or refused name comes
 * back as nullopt, and a refused link or folder only leaves a warning in the log. The banners and
 * their service share one State, through which the screen host learns of changes.
 */
#include "qt_services.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include "platform/memory_need.h"

Q_LOGGING_CATEGORY(hypotestLog, "hypotest")

namespace app {
namespace {

// The key "volume" is stored as "int/volume" here and as "text/volume" below. Changing either
// prefix would leave the values users already have out of reach.
QString int_key(std::string_view key) {
    return "int/" + QString::fromUtf8(key.data(), qsizetype(key.size()));
}
QString text_key(std::string_view key) {
    return "text/" + QString::fromUtf8(key.data(), qsizetype(key.size()));
}

}  // namespace

// With no file name, QSettings finds its place from the organization and application names, so
// those must be set before this object is made.
QtSettings::QtSettings(const QString& file)
    : settings_(file.isEmpty() ? std::make_unique<QSettings>()
                               : std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

std::optional<int> QtSettings::get_int(std::string_view key) const {
    QVariant value = settings_->value(int_key(key));
    if (!value.isValid()) return std::nullopt;
    // An INI file gives its values back as text, so the number is parsed here: "12" reads as 12,
    // while "abc" reads as nullopt and not as 0.
    bool ok = false;
    int number = value.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

void QtSettings::set_int(std::string_view key, int value) {
    settings_->setValue(int_key(key), value);
    // Synced before the hook runs, so a listener that reads the stored settings finds the new
    // value. The hook gets the bare key, without its group, and cannot tell from it whether an
    // integer or a text changed.
    settings_->sync();
    changed(key);
}

std::optional<std::string> QtSettings::get_text(std::string_view key) const {
    QVariant value = settings_->value(text_key(key));
    // A key that was never stored gives nullopt, so a caller can tell it from an empty text.
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void QtSettings::set_text(std::string_view key, std::string_view value) {
    settings_->setValue(text_key(key), QString::fromUtf8(value.data(), qsizetype(value.size())));
    settings_->sync();
    changed(key);
}

QtDataFolder::QtDataFolder(QString override_path) {
    QString path = override_path.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                       : override_path;
    // mkpath makes missing parent folders too and accepts a folder that is already there.
    QDir().mkpath(path);
    path_ = QDir::toNativeSeparators(path).toStdString();
}

void QtLog::write(std::string_view line) {
    QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
    // Without noquote() QDebug would put the line in quotes and escape characters inside it.
    qCInfo(hypotestLog).noquote() << text;
    keep(text);
}

void QtLog::warn(const QString& text) {
    qCWarning(hypotestLog).noquote() << text;
    keep(text);
}

// Keeps the newest 200 lines, while written_ goes on counting: after 201 lines the list starts at
// the second one and written_ is 201. A reader that wants to know whether anything is new must
// compare written(), because the list's size stops changing once it is full.
void QtLog::keep(const QString& text) {
    lines_.append(text);
    ++written_;
    constexpr qsizetype kKept = 200;
    if (lines_.size() > kKept) lines_.removeFirst();
}

// Settled when the app is built. A target that matches none of the four tests counts as Linux.
platform::OperatingSystem QtSystem::operating_system() const {
#if defined(Q_OS_ANDROID)
    return platform::OperatingSystem::Android;
#elif defined(Q_OS_IOS)
    return platform::OperatingSystem::IOS;
#elif defined(Q_OS_WIN)
    return platform::OperatingSystem::Windows;
#elif defined(Q_OS_MACOS)
    return platform::OperatingSystem::MacOS;
#else
    return platform::OperatingSystem::Linux;
#endif
}

// Qt has one Chinese language and tells the simplified and traditional
// forms apart by script, so every Chinese device gives the plain "Chinese".
std::string system_language_of(const QLocale& locale) {
    return QLocale::languageToString(locale.language()).toStdString();
}

std::optional<std::uint64_t> QtSystem::available_memory() const {
    return platform::device_available_memory();
}

std::string QtSystem::system_language() const {
    return system_language_of(QLocale::system());
}

// Links come from settings and layouts; only web pages are opened, never a
// local file or another program's scheme.
void QtSystem::open_link(std::string_view url) {
    QUrl link(QString::fromUtf8(url.data(), qsizetype(url.size())), QUrl::StrictMode);
    if (!link.isValid() || (link.scheme() != "https" && link.scheme() != "http")) {
        qCWarning(hypotestLog) << "not opening a link that is not a web page:" << link.toString();
        return;
    }
    QDesktopServices::openUrl(link);
}

// Only an existing folder, as a local file address: the path never reaches a
// shell or another program's arguments.
void QtSystem::open_folder(std::string_view path) {
    QString folder = QString::fromUtf8(path.data(), qsizetype(path.size()));
    // QDir::exists() is also false for a path that names a file, so files are refused here too.
    if (!QDir(folder).exists()) {
        qCWarning(hypotestLog) << "not opening a folder that is not there:" << folder;
        return;
    }
    // fromLocalFile treats "#" and "%" in a folder's name as plain characters, where parsing the
    // path as an address would give them a meaning.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void QtSystem::copy_text(std::string_view text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

std::string QtSystem::pasted_text() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

// After the current operation has returned, like a screen load.
void QtSystem::quit() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

namespace {

// Resource names are checked before they become a path, so no name reaches
// outside the shipped folder.
std::optional<QString> shipped_path(std::string_view name) {
    // Both read() and exists() come through here, so a refused name looks just like a resource
    // that is not there. An accepted "flags.txt" becomes ":/shipped/flags.txt", a path in Qt's
    // resource system.
    if (platform::resource_name_problem(name)) return std::nullopt;
    return QString::fromUtf8(QtResources::kResourcePrefix.data(),
                             qsizetype(QtResources::kResourcePrefix.size())) +
           QString::fromUtf8(name.data(), qsizetype(name.size()));
}

}  // namespace

std::optional<std::string> QtResources::read(std::string_view name) const {
    std::optional<QString> path = shipped_path(name);
    if (!path) return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray content = file.readAll();
    // Built with its size, so zero bytes inside the content are kept. An empty resource gives an
    // empty string, not nullopt.
    return std::string(content.constData(), std::size_t(content.size()));
}

bool QtResources::exists(std::string_view name) const {
    std::optional<QString> path = shipped_path(name);
    return path && QFile::exists(*path);
}

int QtRandom::uniform_int(int low, int high) {
    // The upper bound is left out of the draw: (1, 7) gives 1 to 6. An empty or reversed range
    // gives low, since bounded() needs high above low.
    if (high <= low) return low;
    return QRandomGenerator::global()->bounded(low, high);
}

namespace {

// Draws nothing itself: it counts itself in the shared State and reports each step. Creating,
// showing and destroying one banner takes alive from 0 to 1 and back, shown likewise, and adds
// three events.
class StandInBanner : public platform::BannerView {
  public:
    StandInBanner(std::shared_ptr<StandInAdvertising::State> state, QString unit)
        : state_(std::move(state)) {
        ++state_->alive;
        // The State holds one unit for all banners, that of the newest, and it stays after the
        // banner is destroyed.
        state_->unit = std::move(unit);
        note("created");
    }
    // A banner view that goes away takes its stand-in off the window.
    ~StandInBanner() override { destroy(); }
    void load(const platform::AdRequest&) override {}
    void show() override {
        // A second show() would count the banner twice, and one after destroy() would leave shown
        // above zero with nothing to lower it.
        if (!alive_ || shown_) return;
        shown_ = true;
        ++state_->shown;
        note("shown");
    }
    void destroy() override {
        // The destructor calls this again after an explicit destroy(); the guard keeps the counts
        // from dropping twice.
        if (!alive_) return;
        alive_ = false;
        --state_->alive;
        if (shown_) --state_->shown;
        note("destroyed");
    }

  private:
    // Called after the counts are updated, because the hook's listeners read them at once.
    void note(const char* event) {
        state_->events.append(event);
        if (state_->changed) state_->changed();
    }
    // Shared ownership lets a banner outlive the service that made it and still update its counts.
    std::shared_ptr<StandInAdvertising::State> state_;
    bool alive_ = true;
    bool shown_ = false;
};

class StandInInterstitial : public platform::InterstitialAd {
  public:
    void load(const platform::AdRequest&) override {}
    bool is_loaded() const override { return false; }
    void show() override {}
    void destroy() override {}
};

}  // namespace

StandInAdvertising::StandInAdvertising() : state_(std::make_shared<State>()) {}

std::unique_ptr<platform::BannerView> StandInAdvertising::create_banner(std::string_view unit_id,
                                                                        platform::BannerSize,
                                                                        platform::BannerPosition) {
    return std::make_unique<StandInBanner>(
        state_, QString::fromUtf8(unit_id.data(), qsizetype(unit_id.size())));
}

std::unique_ptr<platform::InterstitialAd> StandInAdvertising::create_interstitial(
    std::string_view) {
    return std::make_unique<StandInInterstitial>();
}

// Tries the setting, then the system locale, then the invariant culture. An unknown tag in the
// settings is logged and falls through to the system locale, so a bad setting never leaves the app
// without a culture.
platform::NumberCulture culture_for(const platform::Settings& settings) {
    if (auto chosen = settings.get_text(kCultureSettingKey)) {
        if (auto culture = platform::NumberCulture::for_tag(*chosen)) return *culture;
        qCWarning(hypotestLog) << "unknown number culture in the settings:"
                               << QString::fromStdString(*chosen);
    }
    if (auto culture = platform::NumberCulture::for_tag(QLocale::system().name().toStdString()))
        return *culture;
    return platform::NumberCulture::invariant();
}

}  // namespace app
