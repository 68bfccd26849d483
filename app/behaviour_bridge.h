#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "platform/registry.h"

namespace app {

class ScreenHost;

// One behaviour object of the core, of any registered class, for a screen
// layout: the layout names the class, sets the fields that operations only
// read, links objects that share a place, and binds controls to fields and
// operations by name. Bindings read through value() and friends and follow
// `revision`, which moves whenever anything on the screen changes.
class BehaviourBridge : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(Behaviour)
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(QVariantMap init READ init WRITE setInit NOTIFY initChanged)
    Q_PROPERTY(QVariantMap links READ links WRITE setLinks NOTIFY linksChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

  public:
    explicit BehaviourBridge(QObject* parent = nullptr);
    ~BehaviourBridge() override;

    QString className() const { return class_name_; }
    void setClassName(const QString& name);
    QVariantMap init() const { return init_; }
    void setInit(const QVariantMap& init);
    QVariantMap links() const { return links_; }
    void setLinks(const QVariantMap& links);
    int revision() const { return revision_; }

    // A field by dotted path ("sonuc", "deg_parent.0.gosterge"): a text for
    // labels, inputs, texts and images, a flag for panels (shown), buttons
    // (interactive) and toggles, a number, a list of texts for lists and a
    // drop-down's options, the count of an object list. Undefined when the
    // path leads nowhere.
    Q_INVOKABLE QVariant value(const QString& path) const;
    Q_INVOKABLE int selectedIndex(const QString& path) const;
    Q_INVOKABLE QColor colour(const QString& path) const;
    Q_INVOKABLE bool hasField(const QString& path) const;
    Q_INVOKABLE bool hasOperation(const QString& path) const;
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
    void bump();
    platform::ObjectRef object() const { return {info_, object_.get()}; }

  signals:
    void classNameChanged();
    void initChanged();
    void linksChanged();
    void revisionChanged();

  private:
    std::optional<platform::ResolvedField> field(const QString& path) const;
    void changed();

    QString class_name_;
    QVariantMap init_;
    QVariantMap links_;
    int revision_ = 0;
    const platform::ClassInfo* info_ = nullptr;
    platform::ObjectHandle object_;
    ScreenHost* host_ = nullptr;
};

}  // namespace app
