#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "behaviour_bridge.h"

namespace workbench {
class DetachedRun;
class ImportPreview;
class kod;
}  // namespace workbench

namespace app {

// A test's run, run-all or the import of a picked sheet for the workbench's
// layout, off the interface thread when the data are large: the run works on
// a copy of what it reads (the import on the file), on a thread of its own,
// and what it made joins the workbench on the interface thread once it is
// done. Meanwhile the screen goes on drawing, shows how far the run has got
// and may stop it, which leaves the workbench as it was. Smaller runs, and
// any other operation, run at once as a tap on them always did.
class BackgroundRun : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        app::BehaviourBridge* behaviour READ behaviour WRITE setBehaviour NOTIFY behaviourChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    // What runs is the import of a picked file.
    Q_PROPERTY(bool importing READ importing NOTIFY importingChanged)
    // The share of run-all's runners done; -1 for one test's run, whose end
    // cannot be told before it comes. Of how many runners, how many done.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int done READ done NOTIFY progressChanged)
    Q_PROPERTY(int total READ total NOTIFY progressChanged)
    // How many bytes of selected values texts send a run off the interface
    // thread (about a hundred thousand numbers by default).
    Q_PROPERTY(qint64 threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)

  public:
    explicit BackgroundRun(QObject* parent = nullptr);
    ~BackgroundRun() override;

    BehaviourBridge* behaviour() const { return behaviour_; }
    void setBehaviour(BehaviourBridge* behaviour);
    bool running() const { return job_ != nullptr || import_ != nullptr; }
    bool importing() const { return import_ != nullptr; }
    double progress() const { return total_ > 1 ? double(done_) / double(total_) : -1; }
    int done() const { return done_; }
    int total() const { return total_; }
    qint64 threshold() const { return threshold_; }
    void setThreshold(qint64 threshold);

    // Runs the operation ("tum", or a test's "tests.<place>.run") on the
    // workbench, away from the interface thread when it is large; ignored
    // while a run goes on.
    Q_INVOKABLE void start(const QString& operation);
    // Imports a picked sheet of threshold bytes or more: read and cut into
    // columns away from the interface thread, its rows made on it. False,
    // and nothing done, for any other file (the layout imports it at once).
    Q_INVOKABLE bool importLarge(const QUrl& file);
    // Reads a picked file for the import's preview (an "import_preview"
    // object): at once when it is small, away from the interface thread
    // when it is large. The preview shows the file's sheets and columns, or
    // why it could not be read; the rows stay as they are.
    Q_INVOKABLE void preview(const QUrl& file, app::BehaviourBridge* target);
    // Stops the run or import under way: the workbench stays as it was
    // before it.
    Q_INVOKABLE void cancel();

  signals:
    void behaviourChanged();
    void runningChanged();
    void importingChanged();
    void progressChanged();
    void thresholdChanged();
    // A run away from the interface thread ended: taken into the workbench,
    // or stopped.
    void finished(bool taken);

  private:
    struct Import;

    workbench::kod* workbench() const;
    void take_import(const std::shared_ptr<Import>& job);
    void start_thread(std::function<void()> work, std::function<void()> done);
    void take(const std::shared_ptr<workbench::DetachedRun>& job);
    void follow_progress();

    QPointer<BehaviourBridge> behaviour_;
    std::shared_ptr<workbench::DetachedRun> job_;
    std::shared_ptr<Import> import_;
    // The workbench the run was made from: a screen made again since gets
    // nothing of it.
    const void* started_on_ = nullptr;
    int done_ = 0;
    int total_ = 1;
    qint64 threshold_ = 1'000'000;
    QTimer poll_;
    // Threads not yet ended, a stopped run's among them.
    std::vector<QPointer<QThread>> threads_;
};

}  // namespace app
