#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <string_view>

#include "platform/resources.h"
#include "platform/settings.h"

class QQmlEngine;
class QJSEngine;

namespace app {

// The current language of the text screens, as their layouts need it: which
// way the pages run, each language's own name and flag for the language
// buttons, and a page text in the form the current direction shows it. It
// follows the stored language, so a language button's choice shows at once.
class Language : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int number READ number NOTIFY changed)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)
    // The open screen is a text screen in a right-to-left language: its
    // layout runs from the right.
    Q_PROPERTY(bool mirrored READ mirrored NOTIFY changed)
    Q_PROPERTY(QStringList names READ names CONSTANT)
    // The captions that stand outside every screen: the advert stand-in's
    // word, and the line and the way back shown in place of a screen that
    // could not be loaded ("{0}" the reason).
    Q_PROPERTY(QString advertisement READ advertisement NOTIFY changed)
    Q_PROPERTY(QString screenProblem READ screenProblem NOTIFY changed)
    Q_PROPERTY(QString mainMenu READ mainMenu NOTIFY changed)

  public:
    Language(const platform::Settings& settings, const platform::Resources& resources);
    ~Language() override;

    static Language* create(QQmlEngine*, QJSEngine*);

    // The stored language, or the default one while none is stored.
    int number() const { return number_; }
    bool rightToLeft() const;
    bool mirrored() const { return text_screen_ && rightToLeft(); }
    QStringList names() const;
    QString advertisement() const;
    QString screenProblem() const;
    QString mainMenu() const;
    // A caption by its key ("guide_controls.back") in the current language,
    // for what no screen's text object fills; empty for an unknown key.
    QString caption(std::string_view key) const;

    // The language's own name ("Deutsch"), empty beyond the languages.
    Q_INVOKABLE QString name(int language) const;
    // The language's flag picture, empty when none is shipped.
    Q_INVOKABLE QUrl flag(int language) const;
    // A page text as the current language's pages show it: on a
    // right-to-left page each line takes its own direction.
    Q_INVOKABLE QString shown(const QString& text) const;
    static QString shown_right_to_left(const QString& text);
    // Reads the stored language afresh.
    Q_INVOKABLE void reload();
    // Whether the open screen fills its texts from the text tables.
    void set_text_screen(bool text_screen);

  signals:
    void changed();

  private:
    const platform::Settings& settings_;
    const platform::Resources& resources_;
    int number_;
    bool text_screen_ = false;
};

}  // namespace app
