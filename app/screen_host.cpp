/*
 * Decides which screen is on show and drives the behaviour objects on it. A load request is
 * queued, then apply_pending() releases the old screen's bridges and announces the new layout;
 * screenOpened() links and sets up the new bridges, and each timer tick ends a frame and refreshes
 * what the screen watches. The host also gives layouts their menu, guide lists, captions, banner
 * state and log lines. Work that may be asked for in the middle of another operation, such as
 * loading or refreshing after a bad binding, goes through the event loop.
 */
#include "screen_host.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantMap>
#include <algorithm>
#include <map>
#include <vector>

#include "behaviour_bridge.h"
#include "guide/caption_keys.h"
#include "guide/languages.h"
#include "guide/text_table.h"
#include "platform/text.h"
#include "qt_services.h"
#include "shell/screen_catalogue.h"

namespace app {
namespace {

// Not an owner: the constructor sets it and the destructor clears it. A host must exist before QML
// first asks create() for one.
ScreenHost* g_host = nullptr;

// The label of a dil_kontrol's plain list that shows field k of its record.
QString label_path(int field) {
    return QStringLiteral("textler.") + QString::number(field);
}

QString name_of(const shell::ScreenRow& row) {
    return QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
}

const shell::ScreenRow* row_of(const QString& name) {
    // Kept in a variable because the view passed on points into these bytes.
    const QByteArray utf8 = name.toUtf8();
    return shell::screen_named(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

bool is_guide_page(const QString& name) {
    const shell::ScreenRow* row = row_of(name);
    return row != nullptr && row->kind == shell::ScreenKind::guide_page;
}

// Written without a scheme, so that ":" can be put in front for QFile and "qrc:" for a QUrl.
const QString kScreenLayouts = QStringLiteral("/Hypotest/qml/screens/");
const QString kGuidePageLayout = QStringLiteral("/Hypotest/qml/guide/GuidePage.qml");

}  // namespace

ScreenHost::ScreenHost(QtLog& log, StandInAdvertising& adverts) : log_(log), adverts_(adverts) {
    g_host = this;
    // The hook holds this host, and the adverts' state can outlast it, so the destructor has to
    // take the hook out again.
    adverts_.state().changed = [this] { emit bannerChanged(); };
    connect(&ticker_, &QTimer::timeout, this, &ScreenHost::tick);
}

ScreenHost::~ScreenHost() {
    adverts_.state().changed = nullptr;
    if (g_host == this) g_host = nullptr;
}

ScreenHost* ScreenHost::create(QQmlEngine* engine, QJSEngine*) {
    // Without this the QML engine would own the object it gets here and delete it, though C++ made
    // it.
    QJSEngine::setObjectOwnership(g_host, QJSEngine::CppOwnership);
    g_host->engine_ = engine;
    return g_host;
}

ScreenHost* ScreenHost::instance() {
    return g_host;
}

// Every guide page is the one guide-page layout made with the page's name;
// any other screen has a layout of its own name.
bool ScreenHost::screen_exists(const QString& name) {
    // A guide page counts as present by its catalogue row alone. For other names the layout file
    // decides: "menu" needs ":/Hypotest/qml/screens/menu.qml".
    if (is_guide_page(name)) return true;
    return !name.isEmpty() && QFile::exists(":" + kScreenLayouts + name + ".qml");
}

// Any two guide pages get the same address, which apply_pending() relies on to see that a layout
// must be reloaded.
QUrl ScreenHost::layout_url(const QString& name) {
    if (is_guide_page(name)) return QUrl("qrc:" + kGuidePageLayout);
    return QUrl("qrc:" + kScreenLayouts + name + ".qml");
}

int ScreenHost::count() const {
    return static_cast<int>(shell::kScreens.size());
}

// The load happens once the operation that asked for it has returned, so the
// caller and its screen are still there while it runs.
void ScreenHost::load(std::string_view name) {
    // Only the first request queues a call; later ones just replace the name. After load("a") and
    // load("b") in one operation, only "b" is opened.
    bool first = !pending_.has_value();
    pending_ = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (first) QMetaObject::invokeMethod(this, &ScreenHost::apply_pending, Qt::QueuedConnection);
}

void ScreenHost::load(int number) {
    // Numbers run from 0 to count() - 1. Any other is logged and leaves the current screen alone.
    if (number < 0 || number >= count()) {
        log_.write("no screen number " + std::to_string(number));
        return;
    }
    load(shell::kScreens[static_cast<std::size_t>(number)].name);
}

void ScreenHost::apply_pending() {
    if (!pending_) return;
    QString name = *pending_;
    // Cleared before the work starts, so a load() made while this one runs counts as a first
    // request and queues its own call.
    pending_.reset();
    // Checked before anything is released, so a wrong name leaves the current screen and its
    // objects running.
    if (!screen_exists(name)) {
        log_.write("no screen named '" + name.toStdString() + "'");
        note_log();
        return;
    }
    // The behaviour objects of the old screen end with it, before the new
    // screen's are made.
    for (BehaviourBridge* bridge : std::vector<BehaviourBridge*>(bridges_)) bridge->release();
    // screenOpened() takes everything in this list as part of the new screen, so nothing of the
    // old one may remain.
    bridges_.clear();
    // Loading the screen on show, or another page of the same layout, loads
    // it afresh: the layout goes first, or the same source would keep the
    // old one.
    if (!current_.isEmpty() && layout_url(name) == layout_url(current_)) {
        // An empty name makes screenSource() an empty address, so the signal below unloads the
        // layout. Going from one guide page to another takes this path.
        current_.clear();
        emit screenChanged();
    }
    current_ = name;
    const QByteArray utf8 = name.toUtf8();
    current_number_ =
        shell::screen_number(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    // Set before the signal, because the layout may be built while it is emitted, and
    // screenOpened() does nothing unless this is true.
    opening_ = true;
    emit screenChanged();
}

QUrl ScreenHost::screenSource() const {
    return current_.isEmpty() ? QUrl() : layout_url(current_);
}

// The shared guide layout learns from pageName which page to show; other layouts get no
// properties.
QVariantMap ScreenHost::screenProperties() const {
    if (!is_guide_page(current_)) return {};
    return QVariantMap{{"pageName", current_}};
}

// The menu lists its entries in the order of its text record's fields, which
// puts the question-led screens before the tools.
QVariantList ScreenHost::menuEntries() const {
    // Holds pointers into the catalogue, so nothing is copied. Rows without a positive menu_field,
    // or whose screen has no layout, are left out.
    std::vector<const shell::ScreenRow*> offered;
    for (const shell::ScreenRow& row : shell::kScreens)
        if (row.menu_field > 0 && screen_exists(name_of(row))) offered.push_back(&row);
    // Stable, so rows with the same field stay in catalogue order.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const auto* a, const auto* b) { return a->menu_field < b->menu_field; });
    QVariantList entries;
    for (const shell::ScreenRow* row : offered)
        entries.append(QVariantMap{{"name", name_of(*row)},
                                   {"field", row->menu_field},
                                   {"group", row->group},
                                   {"caption", label_path(row->menu_field)}});
    return entries;
}

QVariantList ScreenHost::menuGroups() const {
    // The map sorts groups by heading number, and each group keeps the order of menuEntries().
    // Fields 2, 3 and 4 in groups 10, 12 and 10 give group 10 with 2 and 4, then group 12 with 3.
    std::map<int, QVariantList> groups;
    for (const QVariant& entry : menuEntries())
        groups[entry.toMap().value("group").toInt()].append(entry);
    QVariantList shown;
    for (const auto& [heading, entries] : groups)
        shown.append(QVariantMap{
            {"heading", heading}, {"caption", label_path(heading)}, {"entries", entries}});
    return shown;
}

// Groups in the order their first page stands in the screen order.
QVariantList ScreenHost::guideGroups() const {
    // The two lists run in step: pages[i] belongs to headings[i].
    std::vector<int> headings;
    std::vector<QVariantList> pages;
    // Counts through all guide pages, not per group. Pages in groups A, B, A get the first, second
    // and third entry, so A holds the first and third. Reordering guide pages in the catalogue
    // therefore changes which label each one shows.
    int entry = shell::kGuideIndexFirstEntry;
    for (const shell::ScreenRow& row : shell::kScreens) {
        if (row.kind != shell::ScreenKind::guide_page) continue;
        auto found = std::find(headings.begin(), headings.end(), row.group);
        if (found == headings.end()) {
            headings.push_back(row.group);
            pages.emplace_back();
            // push_back may have moved the list's storage, so the old iterator cannot be used any
            // more.
            found = headings.end() - 1;
        }
        pages[std::size_t(found - headings.begin())].append(
            QVariantMap{{"name", name_of(row)}, {"field", entry}, {"caption", label_path(entry)}});
        ++entry;
    }
    QVariantList groups;
    for (std::size_t i = 0; i < headings.size(); ++i)
        groups.append(QVariantMap{
            {"heading", headings[i]}, {"caption", label_path(headings[i])}, {"pages", pages[i]}});
    return groups;
}

// Every table has the same records in the same order, so the default
// language's table numbers them for all.
int ScreenHost::record(const QString& name) {
    // Built on the first call and kept, even if it came out empty, so the context must be in place
    // before any record is looked up.
    if (!record_names_) {
        record_names_.emplace();
        // Used without a null test below: the default language must be among the known ones.
        const guide::LanguageRow* fallback = guide::language_of(guide::texts::kDefaultLanguage);
        const std::string table =
            (context_ ? context_->resources.read(fallback->table) : std::nullopt)
                .value_or(std::string());
        for (std::string_view text : guide::table_records(table)) {
            std::vector<std::string_view> fields = guide::record_fields(text);
            // A record's first field is its name, and its place in the table, from 0, is the
            // number returned.
            record_names_->emplace_back(platform::trim(fields.front()));
        }
    }
    const std::string wanted = name.toStdString();
    auto found = std::find(record_names_->begin(), record_names_->end(), wanted);
    if (found != record_names_->end()) return static_cast<int>(found - record_names_->begin());
    log_.write("no text record named '" + wanted + "'");
    // The lookup may come from a binding still being evaluated, so the new log line is announced
    // later through the event loop.
    schedule_refresh();
    return -1;
}

// Gives one empty text per label of the record. An unknown record is reported and still gets one,
// so that label 0 exists for a layout to bind to.
QVariantList ScreenHost::blankCaptions(const QString& record_name) {
    const guide::CaptionRecord* named = guide::caption_record(record_name.toStdString());
    if (!named) report_bad_binding(QStringLiteral("captions"), record_name, "no caption record");
    QVariantList labels;
    for (std::size_t i = 0; i < (named ? guide::caption_labels(*named) : 1); ++i)
        labels.append(QString());
    return labels;
}

// The label paths that caption() returns, such as "textler.2", point into the "textler" list here,
// so it needs its full length from the start. text_index is -1 for an unknown record.
QVariantMap ScreenHost::captions(const QString& record_name) {
    return QVariantMap{{"test_ekrani", false},
                       {"has_bayrak", false},
                       {"text_index", record(record_name)},
                       {"textler", blankCaptions(record_name)}};
}

QStringList ScreenHost::captionKeys(const QString& record_name) {
    const std::string wanted = record_name.toStdString();
    const guide::CaptionRecord* named = guide::caption_record(wanted);
    if (!named) {
        report_bad_binding(QStringLiteral("captions"), record_name, "no caption record");
        return {};
    }
    QStringList keys;
    // Starts at 1 because field 0 is the record's own name: a record with 4 labels gives keys for
    // fields 1, 2 and 3.
    for (std::size_t field = 1; field < guide::caption_labels(*named); ++field)
        keys.append(QString::fromStdString(guide::caption_key(wanted, int(field))));
    return keys;
}

QString ScreenHost::caption(const QString& key) {
    // An empty key means label 0 and is no error. An unknown key is reported and gives an empty
    // path.
    if (key.isEmpty()) return label_path(0);
    const std::optional<guide::CaptionField> field = guide::caption_field(key.toStdString());
    if (!field) {
        report_bad_binding(QStringLiteral("captions"), key, "no caption of that name");
        return {};
    }
    return label_path(field->field);
}

// The banner readers take their values straight from the adverts' shared state; bannerChanged,
// sent by the hook set in the constructor, tells bindings to read them again.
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
    // Only the first call after a load does anything, so the setup cannot run twice for one
    // screen.
    if (!opening_) return;
    opening_ = false;
    std::vector<BehaviourBridge*> opening(bridges_);
    // Every bridge is linked before any is set up, so no setup meets a neighbour whose links are
    // still missing. The copied list stays steady if bridges come or go meanwhile.
    for (BehaviourBridge* bridge : opening) bridge->apply_links();
    for (BehaviourBridge* bridge : opening) bridge->run_setup();
    // Refreshed before the signal, so that listeners find the watched values already up to date.
    refresh_now();
    emit opened(current_);
}

void ScreenHost::tick() {
    ++frames_;
    // Walks a copy because a bridge may leave the list during its frame end. A load() asked for
    // here is queued, so the screen is not replaced in the middle of the frame.
    for (BehaviourBridge* bridge : std::vector<BehaviourBridge*>(bridges_)) bridge->frame_end();
    if (frame_end_hook_) frame_end_hook_();
    emit frameEnded();
    // What the frame changed reaches the screen in the same frame.
    refresh_now();
}

// The caller tells the outcome by the keys: none for a file that is not local, only "name" for one
// that cannot be read or is too large, "name" and "text" on success.
QVariantMap ScreenHost::readPickedFile(const QUrl& file) const {
    QVariantMap picked;
    if (!file.isLocalFile()) {
        log_.write("not reading a picked file that is not on this device");
        return picked;
    }
    const QString path = file.toLocalFile();
    picked["name"] = QFileInfo(path).fileName();
    QFile opened(path);
    // The size is tested before reading, so a huge file is never taken into memory. A file of
    // exactly the limit is accepted.
    if (!opened.open(QIODevice::ReadOnly) || opened.size() > kLargestPickedFile) {
        log_.write("could not read the picked file '" + path.toStdString() + "'");
        return picked;
    }
    const QByteArray bytes = opened.readAll();
    picked["text"] = QString::fromUtf8(bytes);
    return picked;
}

QString ScreenHost::loadProblem(const QUrl& address) {
    // Returns an empty text when the QML loads. Making the component compiles the file and
    // resolves its imports without creating any object from it.
    if (!engine_) return QStringLiteral("no QML engine");
    QQmlComponent component(engine_, address);
    if (!component.isError()) return {};
    log_.write("could not load " + address.toString().toStdString() + ": " +
               component.errorString().trimmed().toStdString());
    note_log();
    // The log has the full error text, while the caller gets only the last error's description.
    // The list is not empty here because isError() was true.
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
    // Without that file in the app there is nothing to test, and no problem is reported.
    if (!QFile::exists(kQtsFileDialog)) return {};
    return loadProblem(QUrl("qrc" + kQtsFileDialog));
}

void ScreenHost::loadFirstScreen() {
    // The catalogue's first row is the start screen, so the order of its rows matters. Like any
    // other load, this one is queued.
    load(shell::kScreens.front().name);
}

// The list does not own its bridges, so each must be taken out before it is destroyed. The order
// of adding is the order in which they are linked, set up and ticked.
void ScreenHost::add_bridge(BehaviourBridge* bridge) {
    bridges_.push_back(bridge);
}

void ScreenHost::remove_bridge(BehaviourBridge* bridge) {
    std::erase(bridges_, bridge);
}

void ScreenHost::refresh_now() {
    // Cleared first, so that a bad binding reported during this refresh can schedule another one.
    refresh_pending_ = false;
    for (BehaviourBridge* bridge : std::vector<BehaviourBridge*>(bridges_)) {
        // Refreshing one bridge may remove another, and the copy would still hold its pointer, so
        // each is looked up in the live list before use.
        if (std::find(bridges_.begin(), bridges_.end(), bridge) != bridges_.end())
            bridge->refresh_watches();
    }
    // Compares the running count, since the log's list stays at one size once it is full. Several
    // new lines give a single signal.
    if (log_.written() != log_lines_shown_) {
        log_lines_shown_ = log_.written();
        emit logged();
    }
}

void ScreenHost::schedule_refresh() {
    // Many requests in one operation lead to one refresh.
    if (refresh_pending_) return;
    refresh_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // If tick() has refreshed in the meantime, the flag is already down and the queued
            // call has nothing left to do.
            if (refresh_pending_) refresh_now();
        },
        Qt::QueuedConnection);
}

void ScreenHost::report_bad_binding(const QString& class_name, const QString& path,
                                    const QString& reason) {
    log_.warn(QStringLiteral("bad binding: ") + class_name + " " + path + " - " + reason);
    // Scheduled rather than done at once, as the report can come from inside a refresh or a
    // binding.
    schedule_refresh();
}

// No frame ends before this is called. Calling it again restarts the timer with the new interval.
void ScreenHost::start_ticking(int interval_ms) {
    ticker_.start(interval_ms);
}

}  // namespace app
