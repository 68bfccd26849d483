// The shell in the running app: the main menu, screen changes, the back key,
// returning to the last menu screen, numbered screens and the advert slot.
#include <QAccessible>
#include <QPointer>
#include <QQuickItem>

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

// Every visible control under `root` that a user can press, by name.
void pressables(QQuickItem* root, QList<QQuickItem*>& found) {
    if (!root || !root->isVisible()) return;
    if (root->inherits("QQuickAbstractButton")) found.append(root);
    for (QQuickItem* child : root->childItems()) pressables(child, found);
}

class MainMenuTest : public AppTest {
  protected:
    QQuickItem* item(const QString& name) { return qobject_cast<QQuickItem*>(find(name)); }
    QRectF in_window(QQuickItem* shown) {
        return shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
    }
    QStringList entries_of(const QString& group) {
        QList<QQuickItem*> buttons;
        pressables(item(group), buttons);
        QStringList names;
        for (QQuickItem* button : buttons) names << button->objectName();
        return names;
    }
};

// The entries stand under the headings of their groups, the tiles under
// "More"; on a wide window the groups fill two columns side by side, on a
// phone one, and quitting stays in view at both.
TEST_F(MainMenuTest, GroupsItsEntriesUnderHeadingsInOneOrTwoColumns) {
    const struct {
        const char* group;
        const char* heading;
        QStringList entries;
    } groups[] = {
        {"group_14", "Choose a test",
         {"menu_wizard_difference", "menu_wizard_relationship", "menu_wizard_model"}},
        {"group_15", "Learn", {"menu_guide_index", "menu_critical_values", "menu_slides"}},
        {"group_16", "Run", {"menu_workbench"}},
        {"group_17", "Practise", {"menu_cube_bars", "menu_sums_of_squares"}},
        {"group_18", "More", {"menu_tiles"}},
    };
    for (QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        session().window()->resize(size);
        let_frames_pass(3);
        for (const auto& group : groups) {
            EXPECT_EQ(text_of(QString(group.group).replace("group", "heading")), group.heading);
            EXPECT_EQ(entries_of(group.group), group.entries) << group.group;
        }
        const bool wide = size.width() > 1000;
        EXPECT_EQ(visible("secondColumn"), wide);
        if (wide) {
            const QRectF first = in_window(item("firstColumn"));
            const QRectF second = in_window(item("secondColumn"));
            EXPECT_LE(first.right(), second.left());
            EXPECT_EQ(first.top(), second.top());
            // All of it in view at once: nothing to scroll to.
            EXPECT_LE(in_window(item("menu_workbench")).bottom(), size.height());
            EXPECT_LE(in_window(item("settingsCard")).bottom(), size.height());
        }
        const QRectF quit = in_window(item("quit"));
        EXPECT_GE(quit.top(), 0);
        EXPECT_LE(quit.right(), size.width());
        EXPECT_TRUE(visible("quit"));
        // Every control says what it is.
        QList<QQuickItem*> buttons;
        pressables(session().window()->contentItem(), buttons);
        QAccessible::setActive(true);
        for (QQuickItem* button : buttons) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << button->objectName().toStdString();
        }
    }
}

// The language and the text size are set from the menu as on a guide page:
// the menu itself changes at once, and the settings stay.
TEST_F(MainMenuTest, SetsTheLanguageAndTheTextSize) {
    tap("toSettings");
    let_frames_pass(3);
    const QRectF card = in_window(item("settingsCard"));
    EXPECT_LT(card.top(), session().window()->height() / 2);
    EXPECT_GE(card.top(), 0);
    EXPECT_EQ(text_of("settingsHeading"), "Language and text size");

    tap("language_0");
    let_frames_pass(2);
    EXPECT_EQ(text_of("heading_14"), "Einen Test wählen");
    EXPECT_EQ(text_of("menu_workbench"), "Analyse-Werkbank");
    EXPECT_EQ(text_of("settingsHeading"), "Sprache und Textgröße");
    EXPECT_EQ(session().settings().get_int("lang"), 0);

    const int before = session().settings().get_int("font_size").value_or(90);
    const QString indicator = text_of("textSizeValue");
    tap("enlarge");
    let_frames_pass(2);
    EXPECT_GT(session().settings().get_int("font_size").value_or(0), before);
    EXPECT_NE(text_of("textSizeValue"), indicator);
    tap("reduce");
    let_frames_pass(2);
    EXPECT_EQ(session().settings().get_int("font_size").value_or(0), before);

    tap("language_7");
    let_frames_pass(2);
    EXPECT_EQ(text_of("heading_14"), "Choose a test");
}

// In Arabic the menu runs from the right: the first column of groups on the
// right, each picture to the right of its words, quitting at the left end
// of the bar.
TEST_F(MainMenuTest, RunsFromTheRightInArabic) {
    tap("language_6");
    restart();
    session().window()->resize(QSize(1280, 800));
    let_frames_pass(3);
    EXPECT_EQ(text_of("heading_14"), "اختر اختبارًا");
    EXPECT_GT(in_window(item("firstColumn")).left(), in_window(item("secondColumn")).right());
    EXPECT_LT(in_window(item("quit")).right(), in_window(item("title")).left());
    QQuickItem* entry = item("menu_workbench");
    ASSERT_NE(entry, nullptr);
    auto* content = entry->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    const QList<QQuickItem*> parts = content->childItems();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_GT(in_window(parts[0]).left(), in_window(parts[1]).right());  // picture, then words
}

}  // namespace
