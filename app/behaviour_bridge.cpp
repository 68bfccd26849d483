/*
 * Connects a QML layout to one core object by turning dotted paths and QVariants into the
 * registry's field and operation calls. componentComplete() makes the object and applies init;
 * links and set-up come later from the host, once other bridges have their objects too. Reads go
 * through field(), which turns a bad path into an empty result, while successful writes and calls
 * end in changed(), asking the host for a refresh. Watches attached here are refreshed, and told
 * to let go before the object is destroyed.
 */
#include "behaviour_bridge.h"

#include <QPointer>
#include <QQmlEngine>
#include <algorithm>
#include <limits>

#include "behaviour_registry.h"
#include "field_watch.h"
#include "qt_scene.h"
#include "qt_services.h"
#include "screen_host.h"

namespace app {
namespace {

const platform::Registry& registry() {
    return hypotest::behaviour_registry();
}

std::string utf8(const QString& text) {
    return text.toStdString();
}
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList texts(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) list.append(qt(item));
    return list;
}

struct ToQml {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(std::int64_t number) const {
        // Numbers that fit go out as int, the usual integer type in QML; 3000000000 is beyond its
        // range and goes out as qint64.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return int(number);
        return QVariant::fromValue(qint64(number));
    }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return qt(text); }
    QVariant operator()(const std::vector<std::string>& items) const { return texts(items); }
    QVariant operator()(const std::vector<double>& numbers) const {
        QVariantList list;
        for (double number : numbers) list.append(number);
        return list;
    }
};

// The text form a field takes from a layout value (as on the command line).
std::string field_text(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? "true" : "false";
        case QMetaType::Double:
        case QMetaType::Float:
            // Seventeen significant digits are enough for a double to be read back as exactly the
            // same value.
            return QString::number(value.toDouble(), 'g', 17).toStdString();
        case QMetaType::QStringList:
            // Lists travel as one text, so "a" and "b" become "a|b".
            return value.toStringList().join('|').toStdString();
        case QMetaType::QVariantList: {
            QStringList items;
            for (const QVariant& item : value.toList()) items.append(item.toString());
            return items.join('|').toStdString();
        }
        default:
            return value.toString().toStdString();
    }
}

}  // namespace

QVariant qml_value(const platform::PlainValue& value) {
    return std::visit(ToQml{}, value);
}

BehaviourBridge::BehaviourBridge(QObject* parent)
    : QObject(parent), host_(ScreenHost::instance()) {}

BehaviourBridge::~BehaviourBridge() {
    for (FieldWatch* watch : std::vector<FieldWatch*>(watches_)) watch->bridge_gone();
    if (host_) host_->remove_bridge(this);
}

void BehaviourBridge::setClassName(const QString& name) {
    if (name == class_name_) return;
    if (object_) {
        qCWarning(hypotestLog) << "a behaviour object keeps its class; not changing to" << name;
        return;
    }
    class_name_ = name;
    emit classNameChanged();
}

// These values are read once, in componentComplete(); setting them later does not reach an object
// already made.
void BehaviourBridge::setInit(const QVariantMap& init) {
    init_ = init;
    emit initChanged();
}

void BehaviourBridge::setLinks(const QVariantMap& links) {
    links_ = links;
    emit linksChanged();
}

// Made when the layout is complete, with the fields the layout sets; the set-up
// waits until the whole screen is made (ScreenHost::screenOpened).
void BehaviourBridge::componentComplete() {
    if (!host_) return;
    info_ = registry().find(utf8(class_name_));
    if (!info_ || !info_->make) {
        qCWarning(hypotestLog).noquote() << "no behaviour class" << class_name_
                                         << "- classes:" << qt(registry().makeable_names());
        // Cleared so that object() never pairs a class with a missing object. Elsewhere a non-null
        // object_ implies a non-null info_.
        info_ = nullptr;
        return;
    }
    object_ = info_->make(host_->context());
    // A QVariantMap is walked in key order, so fields are set alphabetically and not in the order
    // the layout wrote them.
    for (auto it = init_.cbegin(); it != init_.cend(); ++it) {
        // Each entry has its own try, so one bad name or value is logged and the rest are still
        // set.
        try {
            platform::set_field(platform::resolve_field(registry(), object(), utf8(it.key())),
                                field_text(it.value()));
        } catch (const platform::RegistryError& error) {
            qCWarning(hypotestLog) << class_name_ << error.what();
        }
    }
    // Reached only with an object made; a bridge whose class was not found is not added to the
    // host.
    host_->add_bridge(this);
}

// Needs the other bridges' objects to exist already, since a link to a bridge without one is
// logged and skipped.
void BehaviourBridge::apply_links() {
    if (!object_) return;
    for (auto it = links_.cbegin(); it != links_.cend(); ++it) {
        const platform::FieldInfo* link = info_->field(utf8(it.key()));
        // Gives null when the value is no object or not a bridge, which the test below turns into
        // a warning.
        auto* other = qobject_cast<BehaviourBridge*>(it.value().value<QObject*>());
        // The other object's class name must equal the link's declared class exactly. This must
        // hold before set_link, which receives both objects without their types.
        if (!link || link->kind != platform::FieldKind::Link || !other || !other->object_ ||
            other->info_->name != link->element_class) {
            qCWarning(hypotestLog) << class_name_ << "cannot link" << it.key();
            continue;
        }
        link->set_link(object_.get(), other->object_.get());
    }
}

void BehaviourBridge::run_setup() {
    if (object_ && info_->setup) info_->setup(object_.get());
    // Set after the set-up has run, so a path that leads nowhere during it is not yet reported.
    // Without an object opened() stays false whatever this flag says.
    opened_ = true;
    emit readyChanged();
}

void BehaviourBridge::frame_end() {
    if (object_ && info_->frame_end) info_->frame_end(object_.get());
}

// The old screen's watches let go of its controls before they end.
void BehaviourBridge::release() {
    // Read first, because both parts of opened() are cleared below and readyChanged is due only if
    // the screen had been open.
    bool was_open = opened();
    opened_ = false;
    for (FieldWatch* watch : std::vector<FieldWatch*>(watches_)) watch->bridge_gone();
    watches_.clear();
    // The watches are released above because their subscriptions point at observables that may lie
    // inside this object.
    object_.reset();
    if (host_) host_->remove_bridge(this);
    if (was_open) emit readyChanged();
}

// The list does not own its watches; each one detaches itself when it ends or turns to another
// bridge.
void BehaviourBridge::attach(FieldWatch* watch) {
    watches_.push_back(watch);
}

void BehaviourBridge::detach(FieldWatch* watch) {
    std::erase(watches_, watch);
}

// A watch's change may make or end other watches (a row's delegates), so
// each is looked at only while it still follows this object.
void BehaviourBridge::refresh_watches() {
    // The QPointers become null for watches deleted during the loop, and the search in watches_
    // skips those that live on but have detached.
    std::vector<QPointer<FieldWatch>> now(watches_.begin(), watches_.end());
    for (const QPointer<FieldWatch>& watch : now) {
        if (watch && std::find(watches_.begin(), watches_.end(), watch.data()) != watches_.end())
            watch->refresh();
    }
}

std::optional<platform::ResolvedField> BehaviourBridge::resolve(const QString& path) const {
    return field(path);
}

const platform::NumberCulture& BehaviourBridge::culture() const {
    return host_->context().culture;
}

void BehaviourBridge::field_changed() {
    // Only scheduled, since this runs in the middle of a change; changed() is the one that
    // refreshes at once.
    if (host_) host_->schedule_refresh();
}

void BehaviourBridge::report_bad_path(const QString& path) {
    if (!host_) return;
    // The path is resolved again only to obtain the registry's error text, which field() discards.
    std::string reason = "no object";
    if (object_) {
        try {
            platform::resolve_field(registry(), object(), utf8(path));
        } catch (const platform::RegistryError& error) {
            reason = error.what();
        }
    }
    host_->report_bad_binding(class_name_, path, qt(reason));
}

void BehaviourBridge::changed() {
    if (host_) host_->refresh_now();
}

// A missing object and a bad path give the same empty answer, so the readers built on this need a
// single check.
std::optional<platform::ResolvedField> BehaviourBridge::field(const QString& path) const {
    if (!object_) return std::nullopt;
    try {
        return platform::resolve_field(registry(), object(), utf8(path));
    } catch (const platform::RegistryError&) {
        return std::nullopt;  // a row's binding may ask while the row goes away
    }
}

QVariant BehaviourBridge::value(const QString& path) const {
    auto resolved = field(path);
    return resolved ? qml_value(platform::field_value(*resolved)) : QVariant();
}

int BehaviourBridge::selectedIndex(const QString& path) const {
    auto resolved = field(path);
    auto index = resolved ? platform::selected_index(*resolved) : std::nullopt;
    // -1 stands for no selection as well as for a path that is not found or has none to offer.
    return index ? int(*index) : -1;
}

QColor BehaviourBridge::colour(const QString& path) const {
    auto resolved = field(path);
    auto c = resolved ? platform::label_colour(*resolved) : std::nullopt;
    return c ? QColor::fromRgbF(c->red, c->green, c->blue, c->alpha) : QColor();
}

QObject* BehaviourBridge::material(const QString& path) const {
    auto resolved = field(path);
    // The target is untyped, and the kind is what allows the cast to Material. The dynamic_cast
    // then gives null for a material that is absent or of another make.
    if (!resolved || resolved->ref.kind != platform::FieldKind::Material) return nullptr;
    auto* made = dynamic_cast<QtMaterial*>(static_cast<platform::Material*>(resolved->ref.target));
    // An object without a parent returned from an invokable method would otherwise belong to the
    // QML engine, whose garbage collector could delete it while the core still uses it.
    if (made) QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    return made;
}

QString BehaviourBridge::element(const QString& list, int index) const {
    return list + '.' + QString::number(index);
}

QString BehaviourBridge::element(const QString& list, int index, const QString& field) const {
    // For example ("deg_parent", 2, "onay") gives "deg_parent.2.onay".
    return element(list, index) + '.' + field;
}

QString BehaviourBridge::element(const QString& list, int index, const QString& inner,
                                 int inner_index, const QString& field) const {
    // The inner path is built first and serves as the outer field: ("tests", 1, "inputs", 0,
    // "label") makes "inputs.0.label", then "tests.1.inputs.0.label".
    return element(list, index, element(inner, inner_index, field));
}

bool BehaviourBridge::hasField(const QString& path) const {
    return field(path).has_value();
}

bool BehaviourBridge::hasOperation(const QString& path) const {
    if (!object_) return false;
    try {
        platform::resolve_operation(registry(), object(), utf8(path));
        return true;
    } catch (const platform::RegistryError&) {
        return false;
    }
}

bool BehaviourBridge::operationBound(const QString& path) {
    if (hasOperation(path)) return true;
    // Before the screen is open the answer is a quiet false, because the object may simply not be
    // made yet.
    if (opened()) {
        std::string reason;
        try {
            platform::resolve_operation(registry(), object(), utf8(path));
        } catch (const platform::RegistryError& error) {
            reason = error.what();
        }
        if (host_) host_->report_bad_binding(class_name_, path, qt(reason));
    }
    return false;
}

void BehaviourBridge::set(const QString& path, const QVariant& value) {
    auto resolved = field(path);
    if (!resolved) {
        qCWarning(hypotestLog) << class_name_ << "has no field" << path;
        return;
    }
    std::string text = field_text(value);
    // When the field already shows this text nothing is written and no refresh starts, so a
    // control that hands back its own value causes no further round.
    if (platform::show_field(*resolved, host_->context().culture) == text) return;
    try {
        platform::set_field(*resolved, text);
    } catch (const platform::RegistryError& error) {
        qCWarning(hypotestLog) << class_name_ << error.what();
        return;
    }
    changed();
}

// An index outside the options selects nothing, as a list that was just
// refilled may be asked for an old one.
void BehaviourBridge::select(const QString& path, int index) {
    auto resolved = field(path);
    // Only a field that currently has a selected index can be selected in; for others the call
    // does nothing.
    if (!resolved || !platform::selected_index(*resolved)) return;
    // The choice is written through the nested index field, so selecting 2 in "list" sets
    // "list.index" to "2".
    auto selection = field(path + ".index");
    if (!selection || index < 0) return;
    try {
        platform::set_field(*selection, std::to_string(index));
    } catch (const platform::RegistryError&) {
        return;
    }
    changed();
}

QVariant BehaviourBridge::call(const QString& path, const QVariantList& args) {
    if (!object_) return {};
    std::vector<std::string> arguments;
    // Arguments take the same text form as field values, so true is passed as "true" and a list as
    // its items joined by bars.
    for (const QVariant& arg : args) arguments.push_back(field_text(arg));
    QVariant result;
    try {
        platform::ResolvedOperation resolved =
            platform::resolve_operation(registry(), object(), utf8(path));
        // An operation that prints nothing leaves the result invalid, which QML sees as undefined.
        if (auto printed = resolved.operation->run(resolved.owner.object, arguments,
                                                   host_->context().culture)) {
            result = qt(*printed);
        }
    } catch (const platform::RegistryError& error) {
        qCWarning(hypotestLog) << class_name_ << error.what();
        // A failed call returns without asking for a refresh.
        return {};
    }
    // An operation may change fields that announce nothing, and watches read those only at a
    // refresh, so one is asked for even when no result was printed.
    changed();
    return result;
}

}  // namespace app
