/*
 * Exercises screen changes through shell::sahneac on an in-memory platform with three named
 * screens. On a menu screen, setup stores the name of the current screen under son_sahne, and
 * oto_onceki_sahneac later loads the screen named there. The outcome is read from the platform's
 * list of loads, whose first entry is the load that ThreeScreens makes itself.
 */
#include "shell/sahneac.h"

#include <gtest/gtest.h>

#include "platform/memory_services.h"

namespace {

using platform::MemoryPlatform;
using Loads = std::vector<std::string>;

// Three screens, the current one opened by a load.
struct ThreeScreens : MemoryPlatform {
    // The base is built first, so the screen list exists when load picks the current screen by its
    // index, 0 to 2.
    explicit ThreeScreens(int current = 0)
        : MemoryPlatform(platform::NumberCulture::invariant(), "/data",
                         {"ana2", "menu_a", "page_b"}) {
        screens.load(current);
    }
};

TEST(Sahneac, MenuScreensRememberThemselves) {
    ThreeScreens p(1);
    shell::sahneac menu(p.context());
    menu.setup();
    EXPECT_EQ(p.settings.get_text("son_sahne"), "menu_a");

    p.screens.load(2);
    shell::sahneac page(p.context());
    // menu is on by default, as the first object shows, so a page has to clear it before setup or
    // it would replace menu_a with page_b.
    page.menu = false;
    page.setup();
    EXPECT_EQ(p.settings.get_text("son_sahne"), "menu_a");
}

TEST(Sahneac, ReturnsToTheLastMenuScreenOnlyWhenThereIsOne) {
    ThreeScreens p(2);
    shell::sahneac page(p.context());
    page.menu = false;
    page.setup();
    std::size_t loads = p.screens.loads().size();
    page.oto_onceki_sahneac();  // a fresh installation: nothing to go back to
    EXPECT_EQ(p.screens.loads().size(), loads);

    p.settings.set_text("son_sahne", "menu_a");
    page.oto_onceki_sahneac();
    EXPECT_EQ(p.screens.loads().back(), "menu_a");
    page.Sahneac("page_b");
    EXPECT_EQ(p.screens.loads().back(), "page_b");
}

TEST(Sahneac, BackKeyLoadsTheMainScreenEveryFrameItIsHeld) {
    ThreeScreens p(0);
    p.system.os = platform::OperatingSystem::Android;
    shell::sahneac nav(p.context());
    nav.setup();
    std::size_t before = p.screens.loads().size();
    nav.back_key_check();
    EXPECT_EQ(p.screens.loads().size(), before);
    p.system.back_down = true;
    nav.back_key_check();
    nav.back_key_check();
    EXPECT_EQ(p.screens.loads(), (Loads{"ana2", "ana2", "ana2"}));  // the first opened the screen

    // Escape plays its part on the desktop; iOS has no back key.
    p.system.os = platform::OperatingSystem::Linux;
    // back_down is still true from above, so Linux adds a fourth load, while under iOS the same
    // flag adds none and the count stays at 4.
    nav.back_key_check();
    EXPECT_EQ(p.screens.loads().size(), 4u);
    p.system.os = platform::OperatingSystem::IOS;
    nav.back_key_check();
    EXPECT_EQ(p.screens.loads().size(), 4u);
}

TEST(Sahneac, LeavingRemovesTheBannerOfTheSameObjectFirst) {
    ThreeScreens p(1);
    shell::Reklam slot(p.context());
    slot.setup();
    EXPECT_EQ(p.adverts.counts().banners_alive, 1);
    // nav gets a pointer to slot, which is declared earlier and so outlives it.
    shell::sahneac nav(p.context(), &slot);
    nav.Sahneac("page_b");
    EXPECT_EQ(p.adverts.counts().banners_alive, 0);
    EXPECT_EQ(p.screens.loads().back(), "page_b");
}

TEST(Sahneac, QuitAsksTheSystem) {
    ThreeScreens p;
    shell::sahneac nav(p.context());
    nav.KAPA();
    EXPECT_TRUE(p.system.quit_requested);
}

}  // namespace
