#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "platform/registry.h"

namespace app {

class FieldWatch;
class ScreenHost;

// One behaviour object of the core, of any registered class, for a screen
// layout: the layout names the class, sets the fields that operations only
// read, links objects that share a place, and binds controls to its fields
// through Field objects (and the bound controls made of them), each of which
// follows one field and notifies only when that field changes.
class BehaviourBridge : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(Behaviour)
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(QVariantMap init READ init WRITE setInit NOTIFY initChanged)
    Q_PROPERTY(QVariantMap links READ links WRITE setLinks NOTIFY linksChanged)
    // Made and set up, with the screen open.
    Q_PROPERTY(bool ready READ opened NOTIFY readyChanged)

  public:
    explicit BehaviourBridge(QObject* parent = nullptr);
    ~BehaviourBridge() override;

    QString className() const { return class_name_; }
    void setClassName(const QString& name);
    QVariantMap init() const { return init_; }
    void setInit(const QVariantMap& init);
    QVariantMap links() const { return links_; }
    void setLinks(const QVariantMap& links);

    // A field by dotted path ("sonuc", "deg_parent.0.gosterge"), read once: a
    // text for labels, inputs, texts and images, a flag for panels (shown),
    // buttons (interactive) and toggles, a number, a list of texts for lists
    // and a drop-down's options, the count of an object list. Undefined when
    // the path leads nowhere. Layouts bind through Field instead.
    Q_INVOKABLE QVariant value(const QString& path) const;
    Q_INVOKABLE int selectedIndex(const QString& path) const;
    Q_INVOKABLE QColor colour(const QString& path) const;
    // The drawing material a field holds, as the app made it (for a layout
    // that draws with its parameters); null when there is none yet.
    Q_INVOKABLE QObject* material(const QString& path) const;
    // The path of one element of a list of controls ("language_buttons", 3),
    // or of a field of one element of an object list: ("deg_parent", 2,
    // "onay") leads to the third row's `onay`, ("tests", 1, "inputs", 0,
    // "label") into a list inside an element. A layout names the lists and
    // the field as they stand, so that a test resolves each against the
    // classes; the numbers are the delegates' own.
    Q_INVOKABLE QString element(const QString& list, int index) const;
    Q_INVOKABLE QString element(const QString& list, int index, const QString& field) const;
    Q_INVOKABLE QString element(const QString& list, int index, const QString& inner,
                                int inner_index, const QString& field) const;
    Q_INVOKABLE bool hasField(const QString& path) const;
    Q_INVOKABLE bool hasOperation(const QString& path) const;
    // As hasOperation, for a control bound to the operation: on an open
    // screen a path that names no operation is reported as a bad binding.
    Q_INVOKABLE bool operationBound(const QString& path);
    Q_INVOKABLE void set(const QString& path, const QVariant& value);
    Q_INVOKABLE void select(const QString& path, int index);
    // Runs an operation; its printed result, if it has one.
    Q_INVOKABLE QVariant call(const QString& path, const QVariantList& args = {});

    void classBegin() override {}
    void componentComplete() override;

    // For the host.
    void apply_links();
    void run_setup();
    void frame_end();
    void release();
    void refresh_watches();
    platform::ObjectRef object() const { return {info_, object_.get()}; }
    // Made and set up: from now on a path that leads nowhere is a fault of
    // the layout.
    bool opened() const { return object_ && opened_; }

    // For the Field objects that follow this object's fields.
    void attach(FieldWatch* watch);
    void detach(FieldWatch* watch);
    std::optional<platform::ResolvedField> resolve(const QString& path) const;
    const platform::NumberCulture& culture() const;
    // A subscribed field changed: the watches hear of it once the change is done.
    void field_changed();
    void report_bad_path(const QString& path);

  signals:
    void classNameChanged();
    void initChanged();
    void linksChanged();
    void readyChanged();

  private:
    std::optional<platform::ResolvedField> field(const QString& path) const;
    void changed();

    QString class_name_;
    QVariantMap init_;
    QVariantMap links_;
    const platform::ClassInfo* info_ = nullptr;
    platform::ObjectHandle object_;
    ScreenHost* host_ = nullptr;
    bool opened_ = false;
    std::vector<FieldWatch*> watches_;
};

// A QVariant of a field's plain value, as QML takes it.
QVariant qml_value(const platform::PlainValue& value);

}  // namespace app
