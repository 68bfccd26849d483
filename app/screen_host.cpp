#include "screen_host.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantMap>
#include <algorithm>
#include <vector>

#include "behaviour_bridge.h"
#include "qt_services.h"
#include "shell/screen_order.h"

namespace app {
namespace {

ScreenHost* g_host = nullptr;

QString name_of(const shell::ScreenEntry& entry) {
    return QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
}

}  // namespace

ScreenHost::ScreenHost(QtLog& log, StandInAdvertising& adverts) : log_(log), adverts_(adverts) {
    g_host = this;
    adverts_.state().changed = [this] { emit bannerChanged(); };
    connect(&ticker_, &QTimer::timeout, this, &ScreenHost::tick);
}

ScreenHost::~ScreenHost() {
    adverts_.state().changed = nullptr;
    if (g_host == this) g_host = nullptr;
}

ScreenHost* ScreenHost::create(QQmlEngine* engine, QJSEngine*) {
    QJSEngine::setObjectOwnership(g_host, QJSEngine::CppOwnership);
    g_host->engine_ = engine;
    return g_host;
}

ScreenHost* ScreenHost::instance() {
    return g_host;
}

bool ScreenHost::screen_exists(const QString& name) {
    return !name.isEmpty() && QFile::exists(":/Hypotest/qml/screens/" + name + ".qml");
}

QUrl ScreenHost::layout_url(const QString& name) {
    return QUrl("qrc:/Hypotest/qml/screens/" + name + ".qml");
}

int ScreenHost::count() const {
    return static_cast<int>(shell::kScreenOrder.size());
}

// The load happens once the operation that asked for it has returned, so the
// caller and its screen are still there while it runs.
void ScreenHost::load(std::string_view name) {
    bool first = !pending_.has_value();
    pending_ = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (first) QMetaObject::invokeMethod(this, &ScreenHost::apply_pending, Qt::QueuedConnection);
}

void ScreenHost::load(int number) {
    if (number < 0 || number >= count()) {
        log_.write("no screen number " + std::to_string(number));
        return;
    }
    load(shell::kScreenOrder[static_cast<std::size_t>(number)].name);
}

void ScreenHost::apply_pending() {
    if (!pending_) return;
    QString name = *pending_;
    pending_.reset();
    if (!screen_exists(name)) {
        log_.write("no screen named '" + name.toStdString() + "'");
        note_log();
        return;
    }
    // The behaviour objects of the old screen end with it, before the new
    // screen's are made.
    for (BehaviourBridge* bridge : std::vector<BehaviourBridge*>(bridges_)) bridge->release();
    bridges_.clear();
    // Loading the screen on show loads it afresh: the layout goes first, or
    // the same source would keep the old one.
    if (name == current_) {
        current_.clear();
        emit screenChanged();
    }
    current_ = name;
    current_number_ = -1;
    for (std::size_t i = 0; i < shell::kScreenOrder.size(); ++i) {
        if (name_of(shell::kScreenOrder[i]) == name) current_number_ = static_cast<int>(i);
    }
    opening_ = true;
    emit screenChanged();
}

QUrl ScreenHost::screenSource() const {
    return current_.isEmpty() ? QUrl() : layout_url(current_);
}

// The menu lists its entries in the order of its text record's fields, which
// puts the question-led screens before the tools.
QVariantList ScreenHost::menuEntries() const {
    std::vector<const shell::ScreenEntry*> offered;
    for (const shell::ScreenEntry& entry : shell::kScreenOrder)
        if (entry.menu_field > 0 && screen_exists(name_of(entry))) offered.push_back(&entry);
    std::stable_sort(offered.begin(), offered.end(),
                     [](const auto* a, const auto* b) { return a->menu_field < b->menu_field; });
    QVariantList entries;
    for (const shell::ScreenEntry* entry : offered)
        entries.append(QVariantMap{{"name", name_of(*entry)}, {"field", entry->menu_field}});
    return entries;
}

bool ScreenHost::bannerShown() const {
    return adverts_.state().shown > 0;
}
QString ScreenHost::bannerUnit() const {
    return adverts_.state().unit;
}
int ScreenHost::bannersAlive() const {
    return adverts_.state().alive;
}
QStringList ScreenHost::bannerEvents() const {
    return adverts_.state().events;
}
QStringList ScreenHost::logLines() const {
    return log_.lines();
}

bool ScreenHost::has_behaviour_of(const QString& class_name) const {
    return std::any_of(bridges_.begin(), bridges_.end(), [&](const BehaviourBridge* bridge) {
        return bridge->className() == class_name;
    });
}

void ScreenHost::screenOpened() {
    if (!opening_) return;
    opening_ = false;
    std::vector<BehaviourBridge*> opening(bridges_);
    for (BehaviourBridge* bridge : opening) bridge->apply_links();
    for (BehaviourBridge* bridge : opening) bridge->run_setup();
    refresh_now();
    emit opened(current_);
}

void ScreenHost::tick() {
    ++frames_;
    for (BehaviourBridge* bridge : std::vector<BehaviourBridge*>(bridges_)) bridge->frame_end();
    if (frame_end_hook_) frame_end_hook_();
    emit frameEnded();
    // What the frame changed reaches the screen in the same frame.
    refresh_now();
}

QVariantMap ScreenHost::readPickedFile(const QUrl& file) const {
    QVariantMap picked;
    if (!file.isLocalFile()) {
        log_.write("not reading a picked file that is not on this device");
        return picked;
    }
    const QString path = file.toLocalFile();
    picked["name"] = QFileInfo(path).fileName();
    QFile opened(path);
    if (!opened.open(QIODevice::ReadOnly) || opened.size() > kLargestPickedFile) {
        log_.write("could not read the picked file '" + path.toStdString() + "'");
        return picked;
    }
    const QByteArray bytes = opened.readAll();
    picked["text"] = QString::fromUtf8(bytes);
    return picked;
}

QString ScreenHost::loadProblem(const QUrl& address) {
    if (!engine_) return QStringLiteral("no QML engine");
    QQmlComponent component(engine_, address);
    if (!component.isError()) return {};
    log_.write("could not load " + address.toString().toStdString() + ": " +
               component.errorString().trimmed().toStdString());
    note_log();
    return component.errors().constLast().description();
}

// Where the platform has no file dialog of its own, Qt Quick's is QML that
// imports modules of its own (a folder-list model among them). Qt 6.4 does
// not check that it loaded: opening it without them dereferences the missing
// dialog and crashes. So the same QML is loaded first, in the same engine
// and style, and the dialog opens only when it loads.
QString ScreenHost::fileDialogProblem() {
    static const QString kQtsFileDialog =
        QStringLiteral(":/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/FileDialog.qml");
    if (!QFile::exists(kQtsFileDialog)) return {};
    return loadProblem(QUrl("qrc" + kQtsFileDialog));
}

void ScreenHost::loadFirstScreen() {
    load(shell::kScreenOrder.front().name);
}

void ScreenHost::add_bridge(BehaviourBridge* bridge) {
    bridges_.push_back(bridge);
}

void ScreenHost::remove_bridge(BehaviourBridge* bridge) {
    std::erase(bridges_, bridge);
}

void ScreenHost::refresh_now() {
    refresh_pending_ = false;
    for (BehaviourBridge* bridge : std::vector<BehaviourBridge*>(bridges_)) {
        if (std::find(bridges_.begin(), bridges_.end(), bridge) != bridges_.end())
            bridge->refresh_watches();
    }
    if (log_.written() != log_lines_shown_) {
        log_lines_shown_ = log_.written();
        emit logged();
    }
}

void ScreenHost::schedule_refresh() {
    if (refresh_pending_) return;
    refresh_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (refresh_pending_) refresh_now();
        },
        Qt::QueuedConnection);
}

void ScreenHost::report_bad_binding(const QString& class_name, const QString& path,
                                    const QString& reason) {
    log_.warn(QStringLiteral("bad binding: ") + class_name + " " + path + " - " + reason);
    schedule_refresh();
}

void ScreenHost::start_ticking(int interval_ms) {
    ticker_.start(interval_ms);
}

}  // namespace app
