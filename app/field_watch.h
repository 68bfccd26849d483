#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <memory>
#include <vector>

#include "behaviour_bridge.h"

namespace app {

// One field of a behaviour object, followed for a layout: it subscribes to
// the control (and to the containers its path passes through) and notifies
// only when the field's value changes; a plain value that nothing announces
// is read again after each operation and each frame. A path that leads
// nowhere once the screen is open is reported in the log as a bad binding.
class FieldWatch : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(Field)
    Q_PROPERTY(
        app::BehaviourBridge* behaviour READ behaviour WRITE setBehaviour NOTIFY behaviourChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)
    Q_PROPERTY(bool flag READ flag NOTIFY valueChanged)
    Q_PROPERTY(int count READ count NOTIFY valueChanged)
    Q_PROPERTY(QStringList items READ items NOTIFY valueChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QColor colour READ colour NOTIFY colourChanged)
    Q_PROPERTY(bool found READ found NOTIFY foundChanged)

  public:
    explicit FieldWatch(QObject* parent = nullptr);
    ~FieldWatch() override;

    BehaviourBridge* behaviour() const { return behaviour_; }
    void setBehaviour(BehaviourBridge* behaviour);
    QString path() const { return path_; }
    void setPath(const QString& path);

    QVariant value() const { return value_; }
    QString text() const { return value_.toString(); }
    bool flag() const { return value_.toBool(); }
    int count() const { return value_.toInt(); }
    QStringList items() const { return value_.toStringList(); }
    int selectedIndex() const { return selected_; }
    QColor colour() const { return colour_; }
    bool found() const { return found_; }

    // Sets the field as a user's edit does; the same value sets nothing.
    Q_INVOKABLE void set(const QVariant& value);
    // Selects an option of a drop-down.
    Q_INVOKABLE void select(int index);

    void classBegin() override {}
    void componentComplete() override;

    // For the bridge: read the field again if it may have changed.
    void refresh();
    void bridge_gone();

  signals:
    void behaviourChanged();
    void pathChanged();
    void valueChanged();
    void selectedIndexChanged();
    void colourChanged();
    void foundChanged();

  private:
    struct Subscription {
        const platform::Observable* observable;
        std::weak_ptr<const void> alive;
        std::size_t id;
    };

    void reattach();
    void follow(const platform::ResolvedField& field);
    void unsubscribe();
    void show(const QVariant& value, int selected, const QColor& colour, bool found);

    QPointer<BehaviourBridge> behaviour_;
    QString path_;
    bool complete_ = false;
    bool attached_ = false;
    // Read again at the next refresh: a subscription told of a change, or
    // the field is not followed by subscriptions alone.
    bool dirty_ = true;
    bool followed_ = false;
    bool ever_found_ = false;
    bool reported_ = false;
    std::vector<Subscription> subscriptions_;
    QVariant value_;
    int selected_ = -1;
    QColor colour_;
    bool found_ = false;
};

}  // namespace app
