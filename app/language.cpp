/*
 * Keeps the number of the current language and answers from it the direction, names, flags and
 * captions that layouts ask for. The instance is built in C++, registers itself in g_language, and
 * is what create() hands to the QML engine, so it has to exist before QML first asks for the
 * singleton. After construction reload() and set_text_screen() change the state, and both emit the
 * shared changed signal only when their value really differs.
 */
#include "language.h"

#include <QJSEngine>
#include <optional>
#include <string>
#include <vector>

#include "guide/caption_keys.h"
#include "guide/languages.h"
#include "guide/text_direction.h"
#include "guide/text_table.h"
#include "guide/texts.h"
#include "platform/text.h"
#include "qt_services.h"

namespace app {
namespace {

Language* g_language = nullptr;

QString from_view(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

// The settings and resources are held by reference, so both must outlive this object.
Language::Language(const platform::Settings& settings, const platform::Resources& resources)
    : settings_(settings), resources_(resources), number_(guide::texts::kDefaultLanguage) {
    g_language = this;
    reload();
}

Language::~Language() {
    // Cleared only if it still points here, so destroying an older instance does not unregister a
    // newer one.
    if (g_language == this) g_language = nullptr;
}

Language* Language::create(QQmlEngine*, QJSEngine*) {
    // Without this the engine would own what a singleton's create() returns, and would delete an
    // object it did not make.
    QJSEngine::setObjectOwnership(g_language, QJSEngine::CppOwnership);
    return g_language;
}

bool Language::rightToLeft() const {
    return guide::is_right_to_left(number_);
}

QStringList Language::names() const {
    QStringList names;
    for (const guide::LanguageRow& language : guide::kLanguages)
        names.append(from_view(language.own_name));
    return names;
}

QString Language::advertisement() const {
    return caption("guide_controls.advertisement");
}
QString Language::screenProblem() const {
    return caption("guide_controls.screen_problem");
}
QString Language::mainMenu() const {
    return caption("guide_controls.main_menu");
}

// The current language's table, or the default one's where it has none.
QString Language::caption(std::string_view key) const {
    const std::optional<guide::CaptionField> field = guide::caption_field(key);
    if (!field) return {};
    // A missing row, an unreadable table or an absent record moves the search on to the default
    // language. A record that is found but has too few fields ends it with an empty text instead.
    for (int language : {number_, guide::texts::kDefaultLanguage}) {
        const guide::LanguageRow* row = guide::language_of(language);
        const std::optional<std::string> table = row ? resources_.read(row->table) : std::nullopt;
        if (!table) continue;
        for (std::string_view record : guide::table_records(*table)) {
            const std::vector<std::string_view> fields = guide::record_fields(record);
            if (platform::trim(fields.front()) != field->record) continue;
            if (static_cast<std::size_t>(field->field) >= fields.size()) return {};
            return from_view(guide::shown_field(fields[static_cast<std::size_t>(field->field)]));
        }
    }
    return {};
}

QString Language::name(int language) const {
    const guide::LanguageRow* row = guide::language_of(language);
    return row ? from_view(row->own_name) : QString();
}

QUrl Language::flag(int language) const {
    const guide::LanguageRow* row = guide::language_of(language);
    if (!row || !resources_.exists(row->flag)) return {};
    std::string_view picture = row->flag;
    // ":/shipped/flags/N.png" as an address QML's images take.
    return QUrl("qrc" + from_view(QtResources::kResourcePrefix) + from_view(picture));
}

QString Language::shown(const QString& text) const {
    return rightToLeft() ? shown_right_to_left(text) : text;
}

QString Language::shown_right_to_left(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(
        guide::isolate_lines(std::string_view(utf8.constData(), std::size_t(utf8.size()))));
}

void Language::reload() {
    // The stored number is not checked against the known languages: for one without a row name()
    // and flag() answer empty, and caption() falls back to the default table.
    const int stored =
        settings_.get_int(guide::texts::kLanguageKey).value_or(guide::texts::kDefaultLanguage);
    if (stored == number_) return;
    number_ = stored;
    emit changed();
}

void Language::set_text_screen(bool text_screen) {
    if (text_screen == text_screen_) return;
    text_screen_ = text_screen;
    emit changed();
}

}  // namespace app
