#include "behaviour_bridge.h"

#include "qt_services.h"
#include "screen_host.h"

namespace app {
namespace {

const platform::Registry& registry() {
    return platform::behaviour_registry();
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

// The text form a field takes from a layout value (as on the command line).
std::string field_text(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? "true" : "false";
        case QMetaType::Double:
        case QMetaType::Float:
            return QString::number(value.toDouble(), 'g', 17).toStdString();
        case QMetaType::QStringList:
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

BehaviourBridge::BehaviourBridge(QObject* parent) : QObject(parent), host_(ScreenHost::instance()) {
    if (host_) connect(host_, &ScreenHost::objectsChanged, this, &BehaviourBridge::bump);
}

BehaviourBridge::~BehaviourBridge() {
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
        info_ = nullptr;
        return;
    }
    object_ = info_->make(host_->context());
    for (auto it = init_.cbegin(); it != init_.cend(); ++it) {
        try {
            platform::set_field(platform::resolve_field(registry(), object(), utf8(it.key())),
                                field_text(it.value()));
        } catch (const platform::RegistryError& error) {
            qCWarning(hypotestLog) << class_name_ << error.what();
        }
    }
    host_->add_bridge(this);
}

void BehaviourBridge::apply_links() {
    if (!object_) return;
    for (auto it = links_.cbegin(); it != links_.cend(); ++it) {
        const platform::FieldInfo* link = info_->field(utf8(it.key()));
        auto* other = qobject_cast<BehaviourBridge*>(it.value().value<QObject*>());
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
}

void BehaviourBridge::frame_end() {
    if (object_ && info_->frame_end) info_->frame_end(object_.get());
}

void BehaviourBridge::release() {
    object_.reset();
    if (host_) host_->remove_bridge(this);
}

void BehaviourBridge::bump() {
    ++revision_;
    emit revisionChanged();
}

void BehaviourBridge::changed() {
    if (host_) host_->notify_changed();
}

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
    if (!resolved) return {};
    const platform::FieldRef& ref = resolved->ref;
    if (ref.read_only() && ref.kind != platform::FieldKind::Link)
        return QVariant::fromValue(qint64(ref.copied));
    void* target = ref.target;
    using platform::FieldKind;
    switch (ref.kind) {
        case FieldKind::Panel:
            return static_cast<platform::Panel*>(target)->is_shown();
        case FieldKind::Button:
            return static_cast<platform::Button*>(target)->is_interactive();
        case FieldKind::Toggle:
            return static_cast<platform::Toggle*>(target)->is_on();
        case FieldKind::Bool:
            return *static_cast<bool*>(target);
        case FieldKind::Int:
            return *static_cast<std::int32_t*>(target);
        case FieldKind::Double:
            return *static_cast<double*>(target);
        case FieldKind::Slider:
            return static_cast<platform::Slider*>(target)->value();
        case FieldKind::Dropdown:
            return texts(static_cast<platform::Dropdown*>(target)->options());
        case FieldKind::TextList:
            return texts(*static_cast<std::vector<std::string>*>(target));
        case FieldKind::Objects:
            return int(resolved->field->element_count(target));
        case FieldKind::Link:
            return ref.copied != 0;
        default:
            return qt(platform::show_field(*resolved, host_->context().culture));
    }
}

int BehaviourBridge::selectedIndex(const QString& path) const {
    auto resolved = field(path);
    if (!resolved || resolved->ref.kind != platform::FieldKind::Dropdown ||
        resolved->ref.read_only())
        return -1;
    return int(static_cast<platform::Dropdown*>(resolved->ref.target)->selected_index());
}

QColor BehaviourBridge::colour(const QString& path) const {
    auto resolved = field(path);
    if (!resolved || resolved->ref.kind != platform::FieldKind::Label || resolved->ref.read_only())
        return {};
    platform::Colour c = static_cast<platform::TextLabel*>(resolved->ref.target)->colour();
    return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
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

void BehaviourBridge::set(const QString& path, const QVariant& value) {
    auto resolved = field(path);
    if (!resolved) {
        qCWarning(hypotestLog) << class_name_ << "has no field" << path;
        return;
    }
    std::string text = field_text(value);
    if (platform::show_field(*resolved, host_->context().culture) == text) return;
    try {
        platform::set_field(*resolved, text);
    } catch (const platform::RegistryError& error) {
        qCWarning(hypotestLog) << class_name_ << error.what();
        return;
    }
    changed();
}

void BehaviourBridge::select(const QString& path, int index) {
    auto resolved = field(path);
    if (!resolved || resolved->ref.kind != platform::FieldKind::Dropdown ||
        resolved->ref.read_only())
        return;
    auto* dropdown = static_cast<platform::Dropdown*>(resolved->ref.target);
    if (index < 0 || std::size_t(index) >= dropdown->options().size()) return;
    dropdown->select(std::size_t(index));
    changed();
}

QVariant BehaviourBridge::call(const QString& path, const QVariantList& args) {
    if (!object_) return {};
    std::vector<std::string> arguments;
    for (const QVariant& arg : args) arguments.push_back(field_text(arg));
    QVariant result;
    try {
        platform::ResolvedOperation resolved =
            platform::resolve_operation(registry(), object(), utf8(path));
        if (auto printed = resolved.operation->run(resolved.owner.object, arguments,
                                                   host_->context().culture)) {
            result = qt(*printed);
        }
    } catch (const platform::RegistryError& error) {
        qCWarning(hypotestLog) << class_name_ << error.what();
        return {};
    }
    changed();
    return result;
}

}  // namespace app
