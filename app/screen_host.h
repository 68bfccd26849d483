#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_context.h"
#include "platform/screens.h"

class QQmlEngine;
class QJSEngine;

namespace app {

class BehaviourBridge;
class QtLog;
class StandInAdvertising;

// Hosts one screen at a time: loads screens whole by name or number in the
// screen order, opens them (links, then set-up of their behaviour objects in
// layout order), and drives the per-frame tick.
class ScreenHost : public QObject, public platform::Screens {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY screenChanged)
    Q_PROPERTY(QUrl screenSource READ screenSource NOTIFY screenChanged)
    // What the layout is made with: a guide page's name.
    Q_PROPERTY(QVariantMap screenProperties READ screenProperties NOTIFY screenChanged)
    Q_PROPERTY(QVariantList menuEntries READ menuEntries CONSTANT)
    Q_PROPERTY(QVariantList menuGroups READ menuGroups CONSTANT)
    Q_PROPERTY(QVariantList guideGroups READ guideGroups CONSTANT)
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY bannerChanged)
    Q_PROPERTY(QString bannerUnit READ bannerUnit NOTIFY bannerChanged)
    Q_PROPERTY(int bannersAlive READ bannersAlive NOTIFY bannerChanged)
    Q_PROPERTY(QStringList bannerEvents READ bannerEvents NOTIFY bannerChanged)
    Q_PROPERTY(QStringList logLines READ logLines NOTIFY logged)
    Q_PROPERTY(int framesTicked READ framesTicked)

  public:
    ScreenHost(QtLog& log, StandInAdvertising& adverts);
    ~ScreenHost() override;

    static ScreenHost* create(QQmlEngine*, QJSEngine*);
    static ScreenHost* instance();

    void set_context(platform::ScreenContext* context) { context_ = context; }
    platform::ScreenContext& context() { return *context_; }

    // platform::Screens
    void load(std::string_view name) override;
    void load(int number) override;
    std::string current_name() const override { return current_.toStdString(); }
    int current_number() const override { return current_number_; }
    int count() const override;

    QString currentScreen() const { return current_; }
    QUrl screenSource() const;
    QVariantMap screenProperties() const;
    // The main menu's entries: each screen's name, and the field of the
    // menu's record that names it with the label that shows that field
    // ("caption").
    QVariantList menuEntries() const;
    // The main menu's groups in the order of their headings: each one's
    // heading field and its entries (as menuEntries has them).
    QVariantList menuGroups() const;
    // The guide index: each group's heading field and its pages, each page
    // with its name and the field of the index's record that names it; each
    // heading and page with the label that shows its field ("caption").
    QVariantList guideGroups() const;
    bool bannerShown() const;
    QString bannerUnit() const;
    int bannersAlive() const;
    QStringList bannerEvents() const;
    QStringList logLines() const;
    int framesTicked() const { return frames_; }

    static bool screen_exists(const QString& name);
    static QUrl layout_url(const QString& name);

    // The number of the text record whose field 0 is `name`, as every table
    // numbers it; -1, and a line in the log, when no record has that name.
    Q_INVOKABLE int record(const QString& name);
    // What a dil_kontrol showing a caption record is made with: the record's
    // number and one label a named field. A record that names no fields is
    // a bad binding.
    Q_INVOKABLE QVariantMap captions(const QString& record);
    // The label that shows the caption of the key ("workbench.add_row") on a
    // dil_kontrol made with captions(); a key that names no field is a bad
    // binding, and its label stays empty. The empty key is the label that no
    // field fills, for a control that shows no caption.
    Q_INVOKABLE QString caption(const QString& key);
    // Every key of the record, in field order ("assumption_checks.check",
    // ...), for a layout that hands a whole record on; and the blank labels
    // of a list that holds the record's captions, label 0 and one a field.
    Q_INVOKABLE QStringList captionKeys(const QString& record);
    Q_INVOKABLE QVariantList blankCaptions(const QString& record);

    // The screen's layout has been made: link and set up its objects.
    Q_INVOKABLE void screenOpened();
    // Every frame, after the frame's other updates.
    Q_INVOKABLE void tick();
    // A text file the user picked in a file dialog, for an import: its
    // "name" (the file name alone) and, when it could be read, its "text".
    // Only local files, and none larger than kLargestPickedFile.
    Q_INVOKABLE QVariantMap readPickedFile(const QUrl& file) const;
    static constexpr qint64 kLargestPickedFile = 64 * 1024 * 1024;
    // Why the QML at the address cannot be loaded, or empty when it can: the
    // error the others follow from ("module \"QtQuick.Shapes\" is not
    // installed" under "Type ReportPlots unavailable"). The whole error goes
    // to the log.
    Q_INVOKABLE QString loadProblem(const QUrl& address);
    // Why the file dialog cannot open, or empty when it can.
    Q_INVOKABLE QString fileDialogProblem();
    // The first screen of the screen order: the main menu.
    Q_INVOKABLE void loadFirstScreen();

    // The open screen carries a behaviour object of the class.
    bool has_behaviour_of(const QString& class_name) const;

    void add_bridge(BehaviourBridge* bridge);
    void remove_bridge(BehaviourBridge* bridge);
    // An operation or an edit through a bridge has ended: every field that
    // changed tells its bindings, now.
    void refresh_now();
    // A control changed outside an operation of a bridge: its bindings hear
    // of it once the event at hand is done.
    void schedule_refresh();
    // A layout binds a path that leads nowhere: said in the log, loudly.
    void report_bad_binding(const QString& class_name, const QString& path, const QString& reason);
    void start_ticking(int interval_ms);
    // Runs at the very end of every frame.
    void on_frame_end(std::function<void()> hook) { frame_end_hook_ = std::move(hook); }
    void note_log() { emit logged(); }

  signals:
    void screenChanged();
    void bannerChanged();
    void logged();
    void opened(const QString& screen);
    // Every frame, after the behaviour objects' own frame updates and before
    // what changed reaches the screen.
    void frameEnded();

  private:
    void apply_pending();

    QtLog& log_;
    StandInAdvertising& adverts_;
    platform::ScreenContext* context_ = nullptr;
    QQmlEngine* engine_ = nullptr;
    QString current_;
    int current_number_ = -1;
    std::optional<QString> pending_;
    std::vector<BehaviourBridge*> bridges_;
    QTimer ticker_;
    int frames_ = 0;
    bool opening_ = false;
    bool refresh_pending_ = false;
    std::size_t log_lines_shown_ = 0;
    std::function<void()> frame_end_hook_;
    std::optional<std::vector<std::string>> record_names_;
};

}  // namespace app
