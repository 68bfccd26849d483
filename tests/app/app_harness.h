#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "app_session.h"
#include "behaviour_bridge.h"

// Readable failures for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace app_testing {

// The real app, offscreen, with settings and data folder of its own. Each
// test starts it afresh on its first screen.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        start_session();
    }

    // Quits the app and starts it again over the same settings and data
    // folder, as a user's next start.
    void restart() {
        expect_no_bad_bindings();
        session_.reset();
        opens_ = 0;
        last_opened_.clear();
        start_session();
    }

    void start_session() {
        app::AppOptions options;
        options.settings_file = folder_.filePath("settings.ini");
        options.data_folder = folder_.filePath("data");
        options.frame_ms = 5;
        before_start(options);
        session_ = std::make_unique<app::AppSession>(options);
        QObject::connect(&session_->host(), &app::ScreenHost::opened, &session_->host(),
                         [this](const QString& name) {
                             ++opens_;
                             last_opened_ = name;
                         });
        ASSERT_TRUE(session_->start());
        ASSERT_TRUE(wait_for_open("ana2", 0));
    }

    void TearDown() override {
        expect_no_bad_bindings();
        session_.reset();
    }

    // A layout that binds a path leading nowhere fails the test that shows it.
    void expect_no_bad_bindings() {
        if (bad_bindings_expected_ || !session_) return;
        for (const QString& line : host().logLines())
            EXPECT_FALSE(line.startsWith("bad binding")) << line.toStdString();
    }

    // Options the test wants before the app starts.
    virtual void before_start(app::AppOptions&) {}

    app::ScreenHost& host() { return session_->host(); }
    app::AppSession& session() { return *session_; }
    int opens() const { return opens_; }

    // Waits until the screen opened after the `after`-th opening.
    bool wait_for_open(const QString& name, int after) {
        return QTest::qWaitFor(
            [&] {
                return opens_ > after && last_opened_ == name && screen() &&
                       screen()->objectName() == name;
            },
            5000);
    }

    // Runs `act` and waits for the screen it opens.
    bool opens_screen(const QString& name, const std::function<void()>& act) {
        int before = opens_;
        act();
        return wait_for_open(name, before);
    }

    QQuickItem* screen() {
        QObject* loader = find_in(session_->window(), "screenLoader");
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    QObject* find(const QString& name) {
        QObject* found = screen() ? find_in(screen(), name) : nullptr;
        if (!found) ADD_FAILURE() << "no object named " << name.toStdString() << " on the screen";
        return found;
    }

    app::BehaviourBridge* behaviour(const QString& name) {
        return qobject_cast<app::BehaviourBridge*>(find(name));
    }

    // A tap on a control the user can see and use.
    void tap(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->isVisible()) << name.toStdString() << " is hidden";
        ASSERT_TRUE(item->isEnabled()) << name.toStdString() << " is disabled";
        ASSERT_TRUE(QMetaObject::invokeMethod(item, "clicked"));
    }

    // Typing, and the frames that pass before the user's next tap: what the
    // screen works out once a frame (a control enabled by a typed name) is
    // there by then.
    void type(const QString& name, const QString& text) {
        QObject* field = find(name);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->setProperty("text", text));
        let_frames_pass();
    }

    void let_frames_pass(int frames = 2) {
        const int start = host().framesTicked();
        EXPECT_TRUE(QTest::qWaitFor([&] { return host().framesTicked() >= start + frames; }, 2000));
    }

    // Rows typed on the workbench as a user does, each ticked, in order: a
    // row added for each after the first, named where `names` gives names.
    void select_rows(const QStringList& names, const QStringList& values) {
        for (qsizetype i = 0; i < values.size(); ++i) {
            const QString row = QString::number(i);
            if (i > 0) {
                tap("addRow");
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return find_in(screen(), "rowName_" + row) != nullptr; }, 2000));
            }
            if (i < names.size()) type("rowName_" + row, names[i]);
            type("rowValues_" + row, values[i]);
            tap("rowToggle_" + row);
        }
    }
    void select_rows(const QStringList& values) { select_rows({}, values); }

    // The test chosen from the list and run, and the frames that draw it.
    void run(const QString& entry, const QString& runner) {
        choose("tests", entry);
        tap("run_" + runner);
        let_frames_pass(3);
    }

    // Picks an entry of a drop-down the way a user's choice does.
    void choose(const QString& name, const QString& entry) {
        QObject* box = find(name);
        ASSERT_NE(box, nullptr);
        int index = -1;
        ASSERT_TRUE(QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(int, index),
                                              Q_ARG(QString, entry)));
        ASSERT_GE(index, 0) << entry.toStdString() << " is not offered";
        box->setProperty("currentIndex", index);
        ASSERT_TRUE(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index)));
    }

    QString text_of(const QString& name) {
        QObject* object = find(name);
        return object ? object->property("text").toString() : QString();
    }

    bool visible(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        return item && item->isVisible();
    }

    // The back key held for a few frames, then let go: Escape on the
    // desktop, or Android's Back.
    void hold_back_key(Qt::Key key = Qt::Key_Escape) {
        QQuickWindow* window = session_->window();
        QTest::keyPress(window, key);
        int frames = host().framesTicked();
        EXPECT_TRUE(QTest::qWaitFor([&] { return host().framesTicked() > frames + 2; }, 2000));
        QTest::keyRelease(window, key);
    }

    // The page scrolled as a user does until the item stands in the middle
    // of the window (or as near as the page goes).
    void scroll_into_view(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        ASSERT_NE(item, nullptr) << name.toStdString();
        QQuickItem* flickable = item->parentItem();
        while (flickable && !flickable->inherits("QQuickFlickable"))
            flickable = flickable->parentItem();
        ASSERT_NE(flickable, nullptr) << name.toStdString() << " is on no page that scrolls";
        auto* content = flickable->property("contentItem").value<QQuickItem*>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal wanted = top - (flickable->height() - item->height()) / 2;
        const qreal last = flickable->property("contentHeight").toReal() - flickable->height();
        flickable->setProperty("contentY", std::max<qreal>(0, std::min(wanted, last)));
        let_frames_pass(3);
    }

    // With HYPOTEST_SCREENSHOT_DIR set (scripts/screenshots does), a picture
    // of the window under that name.
    void save_picture(const QString& name) {
        const QString folder = qEnvironmentVariable("HYPOTEST_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        QTest::qWait(300);  // fonts and the banner settle
        const QImage picture = session_->window()->grabWindow();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name))) << name.toStdString();
    }

    // An item is most often both a child and a child item of its parent:
    // each object is looked at once, or a deep screen costs 2^depth visits.
    static QObject* find_in(QObject* root, const QString& name) {
        QSet<QObject*> seen;
        return find_in(root, name, seen);
    }

    static QObject* find_in(QObject* root, const QString& name, QSet<QObject*>& seen) {
        if (!root || seen.contains(root)) return nullptr;
        seen.insert(root);
        if (root->objectName() == name) return root;
        for (QObject* child : root->children()) {
            if (QObject* found = find_in(child, name, seen)) return found;
        }
        if (auto* item = qobject_cast<QQuickItem*>(root)) {
            for (QQuickItem* child : item->childItems()) {
                if (QObject* found = find_in(child, name, seen)) return found;
            }
        }
        if (auto* window = qobject_cast<QQuickWindow*>(root))
            return find_in(window->contentItem(), name, seen);
        return nullptr;
    }

    QTemporaryDir folder_;
    std::unique_ptr<app::AppSession> session_;
    bool bad_bindings_expected_ = false;
    int opens_ = 0;
    QString last_opened_;
};

}  // namespace app_testing
