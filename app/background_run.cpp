/*
 * Moves long test runs and sheet reading onto worker threads and brings their results back to the
 * interface thread. An entry call measures its input against threshold_: small work is done on the
 * spot, large work becomes a shared job held by job_ or import_ and handed to start_thread(). When
 * the thread finishes, take() or take_import() compares the job with the current one and the live
 * object with started_on_ before changing anything. Cancelling just lets go of the job, so a late
 * result finds no match and is dropped. A timer polls the run's counters meanwhile.
 */
#include "background_run.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <optional>

#include "screen_host.h"
#include "workbench/detached_run.h"
#include "workbench/import_preview.h"
#include "workbench/kod.h"
#include "workbench/sheet_import.h"
#include "workbench/workbench_tests.h"

namespace app {
namespace {

// Ten looks a second: the bar moves smoothly enough for runs of seconds.
constexpr int kProgressInterval = 100;

// The test's place in "tests.<place>.run"; nullopt for "tum". False when
// the operation is neither.
bool detachable(const QString& operation, std::optional<std::size_t>& test) {
    if (operation == "tum") {
        test.reset();
        return true;
    }
    // "tests.3.run" gives place 3; "tests.x.run" does not match, so start() passes it straight to
    // the behaviour. Whether the place exists is checked there, not here.
    static const QRegularExpression run(QStringLiteral("^tests\\.(\\d+)\\.run$"));
    const QRegularExpressionMatch match = run.match(operation);
    if (!match.hasMatch()) return false;
    test = match.captured(1).toULongLong();
    return true;
}

// The name check is what justifies the static_cast: the reference carries an untyped object, so a
// different name must yield null before the cast.
workbench::ImportPreview* preview_of(BehaviourBridge* bridge) {
    if (!bridge) return nullptr;
    const platform::ObjectRef ref = bridge->object();
    if (!ref.info || !ref.object || ref.info->name != "import_preview") return nullptr;
    return static_cast<workbench::ImportPreview*>(ref.object);
}

}  // namespace

// A picked sheet read on its own thread, with the number form of the
// screen it goes to: cut into columns for the rows, or read whole, bytes as
// they are, for the preview.
struct BackgroundRun::Import {
    QString path;
    QString name;
    platform::NumberCulture culture;
    bool read = false;
    workbench::SheetColumns sheet;
    // Set on the interface thread only; run() reads for_preview.
    QPointer<BehaviourBridge> preview = {};
    bool for_preview = false;
    workbench::ImportContent content = {};

    // Runs on the worker for large files and on the interface thread for small previews, so it
    // touches nothing but this struct. An early return leaves read false, which the callers report
    // as an unreadable file.
    void run() {
        QFile opened(path);
        if (!opened.open(QIODevice::ReadOnly) || opened.size() > ScreenHost::kLargestPickedFile)
            return;
        const QByteArray bytes = opened.readAll();
        if (for_preview) {
            content = workbench::read_import_content(
                std::string_view(bytes.constData(), std::size_t(bytes.size())), culture);
        } else {
            sheet = workbench::read_sheet_columns(QString::fromUtf8(bytes).toStdString(), culture);
        }
        // Set last, so true means that content or sheet has been filled.
        read = true;
    }
};

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent) {
    poll_.setInterval(kProgressInterval);
    connect(&poll_, &QTimer::timeout, this, &BackgroundRun::follow_progress);
}

// A screen left during a run waits for the runner under way, which then
// throws its run away: no thread outlives the screen that started it.
BackgroundRun::~BackgroundRun() {
    if (job_) job_->progress().stop = true;
    for (const QPointer<QThread>& thread : threads_) {
        // The pointer is null once a finished thread has been deleted. Cancelled threads are still
        // listed, so they are waited for too.
        if (thread) thread->wait();
    }
}

void BackgroundRun::setBehaviour(BehaviourBridge* behaviour) {
    if (behaviour_ == behaviour) return;
    behaviour_ = behaviour;
    emit behaviourChanged();
}

void BackgroundRun::setThreshold(qint64 threshold) {
    if (threshold_ == threshold) return;
    threshold_ = threshold;
    emit thresholdChanged();
}

workbench::kod* BackgroundRun::workbench() const {
    if (!behaviour_) return nullptr;
    const platform::ObjectRef ref = behaviour_->object();
    if (!ref.info || !ref.object || ref.info->name != "kod") return nullptr;
    return static_cast<workbench::kod*>(ref.object);
}

void BackgroundRun::start(const QString& operation) {
    if (running() || !behaviour_) return;
    workbench::kod* kod = workbench();
    std::optional<std::size_t> test;
    qint64 size = 0;
    if (kod) {
        // Measures the length of the texts, not how many numbers they hold.
        for (const platform::SharedText& text : kod->veriler) size += qint64(text.view().size());
    }
    // The order matters: kod is tested before its tests are indexed, and detachable() fills test
    // before it is read. Whatever fails a condition goes to the behaviour as an ordinary call.
    if (!kod || !detachable(operation, test) || size < threshold_ ||
        (test && *test >= kod->tests.size())) {
        behaviour_->call(operation);
        return;
    }
    auto job = std::make_shared<workbench::DetachedRun>(*kod, test);
    job_ = job;
    started_on_ = kod;
    done_ = 0;
    // A single test gets a total of 1, which makes progress() return -1 instead of a share.
    total_ = test ? 1 : int(workbench::run_all_tests().size());
    start_thread([job] { job->run(); }, [this, job] { take(job); });
}

bool BackgroundRun::importLarge(const QUrl& file) {
    workbench::kod* kod = workbench();
    if (running() || !kod || !file.isLocalFile()) return false;
    const QFileInfo info(file.toLocalFile());
    // With the default threshold, a file of 999,999 bytes is refused here and one of 1,000,000
    // bytes is accepted.
    if (!info.isFile() || info.size() < threshold_ || info.size() > ScreenHost::kLargestPickedFile)
        return false;
    auto job = std::make_shared<Import>(
        Import{info.filePath(), info.fileName(), kod->context().culture, false, {}, {}, false, {}});
    import_ = job;
    started_on_ = kod;
    emit importingChanged();
    done_ = 0;
    total_ = 1;
    start_thread([job] { job->run(); }, [this, job] { take_import(job); });
    return true;
}

void BackgroundRun::preview(const QUrl& file, BehaviourBridge* target) {
    workbench::ImportPreview* shown = preview_of(target);
    if (!shown) return;
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    const QFileInfo info(path);
    const platform::NumberCulture& culture = shown->context().culture;
    auto job = std::make_shared<Import>(
        Import{info.filePath(), info.fileName(), culture, false, {}, target, true, {}});
    // A small file is read at once, even while a run goes on.
    if (path.isEmpty() || !info.isFile() || info.size() < threshold_) {
        // A file that is not local skips the read, and a missing one fails to open; both leave
        // read false and end in unreadable().
        if (!path.isEmpty()) job->run();
        if (!job->read) {
            shown->unreadable(job->name.isEmpty() ? file.fileName().toStdString()
                                                  : job->name.toStdString());
        } else {
            shown->show(job->name.toStdString(), std::move(job->content));
        }
        target->field_changed();
        return;
    }
    // A large file needs the single run slot, so the request is dropped while another run holds
    // it.
    if (running()) return;
    import_ = job;
    started_on_ = shown;
    emit importingChanged();
    done_ = 0;
    total_ = 1;
    start_thread([job] { job->run(); }, [this, job] { take_import(job); });
}

// With this object as the context, done is queued to the interface thread even though finished is
// emitted from the worker. Both closures share ownership of the job, so it outlives a cancel that
// clears the member.
void BackgroundRun::start_thread(std::function<void()> work, std::function<void()> done) {
    QThread* thread = QThread::create(std::move(work));
    connect(thread, &QThread::finished, this, std::move(done));
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Drops entries whose threads have been deleted, so the list does not grow with each run.
    std::erase_if(threads_, [](const QPointer<QThread>& ended) { return ended.isNull(); });
    threads_.emplace_back(thread);
    thread->start();
    poll_.start();
    emit runningChanged();
    emit progressChanged();
}

void BackgroundRun::cancel() {
    if (!running()) return;
    // Only a test run has a stop flag. A cancelled import reads on to its end, and take_import()
    // then discards it.
    if (job_) job_->progress().stop = true;
    job_.reset();
    if (import_) {
        import_.reset();
        emit importingChanged();
    }
    poll_.stop();
    emit runningChanged();
    // Emitted here because take() and take_import() return silently for a job that is no longer
    // current, so a cancelled run reports its end once.
    emit finished(false);
}

void BackgroundRun::take(const std::shared_ptr<workbench::DetachedRun>& job) {
    // A run stopped since, or of a screen made again, is thrown away.
    if (job != job_) return;
    // Cleared before the signals, so a handler that asks running() gets false and may start the
    // next run.
    job_.reset();
    poll_.stop();
    workbench::kod* kod = workbench();
    // started_on_ is compared as an address and never dereferenced, since the object it names may
    // be gone.
    const bool taken = kod && kod == started_on_ && job->take_into(*kod).has_value();
    if (taken) behaviour_->field_changed();
    emit runningChanged();
    emit finished(taken);
}

void BackgroundRun::take_import(const std::shared_ptr<Import>& job) {
    if (job != import_) return;
    import_.reset();
    emit importingChanged();
    poll_.stop();
    if (job->for_preview) {
        workbench::ImportPreview* shown = preview_of(job->preview);
        // The preview's bridge may have been destroyed during the read; its QPointer is then null,
        // preview_of() returns null and the result is dropped.
        const bool taken = shown && shown == started_on_;
        if (taken) {
            if (job->read)
                shown->show(job->name.toStdString(), std::move(job->content));
            else
                shown->unreadable(job->name.toStdString());
            job->preview->field_changed();
        }
        emit runningChanged();
        emit finished(taken);
        return;
    }
    workbench::kod* kod = workbench();
    const bool taken = kod && kod == started_on_;
    if (taken) {
        const std::string name = job->name.toStdString();
        if (job->read) {
            // Moving the columns out is fine because the thread has finished and this job is used
            // no further.
            kod->take_sheet(name, std::move(job->sheet));
        } else {
            kod->import_unreadable(name);
        }
        behaviour_->field_changed();
    }
    emit runningChanged();
    emit finished(taken);
}

// Imports have no counters, so their done and total stay at 0 and 1. For run-all, 3 of 12 runners
// done gives a progress of 0.25, and a tick with unchanged counts emits nothing.
void BackgroundRun::follow_progress() {
    if (!job_) return;
    const workbench::RunProgress& progress = job_->progress();
    const int done = int(progress.done);
    const int total = int(progress.total);
    if (done == done_ && total == total_) return;
    done_ = done;
    total_ = total;
    emit progressChanged();
}

}  // namespace app
