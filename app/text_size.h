#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <string_view>

#include "platform/settings.h"

class QQmlEngine;
class QJSEngine;

namespace app {

// The one text size of the whole app, stored under the same key the guide
// pages keep theirs in, so that a size set on either shows on every screen.
// Screens scale their fonts by `scale`: the stored size over the default.
class TextSize : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(int size READ size NOTIFY changed)
    // The ends of the readable range and the plain size, for an indicator
    // of where the size stands.
    Q_PROPERTY(int smallest READ smallest CONSTANT)
    Q_PROPERTY(int largest READ largest CONSTANT)
    Q_PROPERTY(int plain READ plain CONSTANT)

  public:
    static constexpr std::string_view kKey = "font_size";
    static constexpr int kDefault = 90;
    // Below this the smallest notes would no longer read; above it a phone
    // shows a few words a line.
    static constexpr int kSmallest = 77;
    static constexpr int kLargest = 180;
    // One press of Ctrl+plus or Ctrl+minus: a tenth of the default size.
    static constexpr int kKeyStep = 9;

    explicit TextSize(platform::Settings& settings);
    ~TextSize() override;

    static TextSize* create(QQmlEngine*, QJSEngine*);

    // The stored size, or the default while nothing is stored.
    int size() const { return size_; }
    static int smallest() { return kSmallest; }
    static int largest() { return kLargest; }
    static int plain() { return kDefault; }
    // The stored size kept within the readable range, over the default.
    double scale() const;
    // The scale of a text at `size`, by the same rule: a size of zero or
    // below, which a guide page reaches by its reduce button, reads as the
    // smallest readable one.
    Q_INVOKABLE double scaleOf(int size) const;

    Q_INVOKABLE void enlarge();
    Q_INVOKABLE void reduce();
    Q_INVOKABLE void reset();
    // Reads the stored size afresh: a guide page may have changed it.
    Q_INVOKABLE void reload();

  signals:
    void changed();

  private:
    void store(int size);

    platform::Settings& settings_;
    int size_ = kDefault;
};

}  // namespace app
