// The shell in the running app: the main menu, screen changes, the back key,
// returning to the last menu screen, numbered screens and the advert slot.
#include <QPointer>

#include "app_harness.h"

namespace {

using app_testing::AppTest;

TEST_F(AppTest, MainMenuListsTheScreensThatExistAndRecordsItself) {
    QVariantList entries = host().menuEntries();
    QStringList names;
    for (const QVariant& entry : entries) names << entry.toMap().value("name").toString();
    EXPECT_TRUE(names.contains("workbench"));
    EXPECT_TRUE(names.contains("slides"));
    // The entries read their captions from the menu's text record.
    EXPECT_EQ(text_of("menu_workbench"), "Analysis workbench");
    EXPECT_EQ(text_of("menu_slides"), "How a test decides");
    EXPECT_EQ(text_of("title"), "Hypotest");
    EXPECT_EQ(text_of("quit"), "Quit");
    EXPECT_EQ(session().settings().get_text("son_sahne"), "ana2");
}

TEST_F(AppTest, BackKeyOnTheWorkbenchReturnsToTheMainScreen) {
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    // The workbench is no menu screen: it leaves the last menu screen alone.
    EXPECT_EQ(session().settings().get_text("son_sahne"), "ana2");
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    EXPECT_EQ(host().currentScreen(), "ana2");
}

TEST_F(AppTest, AndroidsBackKeyActsAsEscapeDoes) {
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    auto* field = qobject_cast<QQuickItem*>(find("rowName_0"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    int before = opens();
    hold_back_key(Qt::Key_Back);  // first it leaves the field
    EXPECT_FALSE(field->hasActiveFocus());
    EXPECT_EQ(opens(), before);
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(Qt::Key_Back); }));
}

TEST_F(AppTest, BackKeyWhileTypingFirstLeavesTheField) {
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    auto* field = qobject_cast<QQuickItem*>(find("rowName_0"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());
    int before = opens();
    hold_back_key();
    EXPECT_FALSE(field->hasActiveFocus());
    EXPECT_EQ(opens(), before);
    EXPECT_EQ(host().currentScreen(), "workbench");
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
}

TEST_F(AppTest, BackKeyHeldOnTheMainScreenLoadsItAfresh) {
    // The old object is watched rather than its address compared: the new
    // one may well be made at the address the old one freed.
    QPointer<app::BehaviourBridge> before = behaviour("nav");
    ASSERT_FALSE(before.isNull());
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return before.isNull(); }));
    EXPECT_NE(behaviour("nav"), nullptr);
    // Each banner of the reloads went with its screen: one is left.
    EXPECT_EQ(host().bannersAlive(), 1);
}

TEST_F(AppTest, BackControlReturnsToTheLastMenuScreen) {
    ASSERT_TRUE(opens_screen("slides", [&] { tap("menu_slides"); }));
    ASSERT_TRUE(opens_screen("ana2", [&] { tap("back"); }));
}

TEST_F(AppTest, PressWithANumberPastTheLastScreenOnlyLogs) {
    ASSERT_TRUE(opens_screen("slides", [&] { tap("menu_slides"); }));
    app::BehaviourBridge* home = behaviour("home");
    ASSERT_NE(home, nullptr);
    home->set("sceneNum", host().count());  // screens are numbered from 0
    int before = opens();
    home->call("Press");
    QTest::qWait(100);
    EXPECT_EQ(opens(), before);
    EXPECT_EQ(host().currentScreen(), "slides");
    ASSERT_FALSE(host().logLines().isEmpty());
    EXPECT_EQ(host().logLines().last(), "scene doesn't exist");
}

TEST_F(AppTest, NumberedButtonOpensItsScreenAndIsDisabledOnIt) {
    ASSERT_TRUE(opens_screen("slides", [&] { tap("menu_slides"); }));
    ASSERT_TRUE(opens_screen("ana2", [&] { tap("homeButton"); }));
    ASSERT_TRUE(opens_screen("slides", [&] { tap("menu_slides"); }));
    app::BehaviourBridge* home = behaviour("home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->value("button"), QVariant(true));
}

TEST_F(AppTest, AdvertSlotMakesOneBannerAndLeavingThroughNavigationDestroysIt) {
    EXPECT_EQ(host().bannersAlive(), 1);
    EXPECT_TRUE(host().bannerShown());
    auto* banner = qobject_cast<QQuickItem*>(
        find_in(session().window(), "banner"));  // on the window, below the screen
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(host().bannerEvents(), (QStringList{"created", "shown"}));
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    // The old banner went before the workbench made its own.
    EXPECT_EQ(host().bannerEvents(),
              (QStringList{"created", "shown", "destroyed", "created", "shown"}));
    EXPECT_EQ(host().bannersAlive(), 1);
    EXPECT_EQ(host().bannerUnit(), "placeholder-banner-unit");
}

}  // namespace
