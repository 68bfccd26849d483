/*
 * Checks shell::SwitchScenes, a button that opens a screen by its index in the platform's screen
 * list. Press either loads the screen sceneNum points to or logs one line and loads nothing, while
 * setup switches off the button whose screen is already showing.
 */
#include "shell/switch_scenes.h"

#include <gtest/gtest.h>

#include "platform/memory_services.h"

namespace {

TEST(SwitchScenes, PressLoadsByNumberOrLogsWhyNot) {
    platform::MemoryPlatform p(platform::NumberCulture::invariant(), "/data", {"ana2", "a", "b"});
    shell::SwitchScenes button(p.context());
    struct Case {
        int scene;
        const char* logged;
        const char* loaded;
    };
    // Three screens give the indices 0 to 2, so 2 is the last that loads, 3 the first past the end
    // and -1 the first below the start.
    const Case cases[] = {{2, nullptr, "b"},
                          {3, "scene doesn't exist", nullptr},
                          {-1, "no negative scenes", nullptr}};
    for (const Case& c : cases) {
        // The cases share one platform whose lists keep growing, so each case counts from its own
        // starting sizes.
        std::size_t loads = p.screens.loads().size();
        std::size_t logs = p.log.lines().size();
        button.sceneNum = c.scene;
        button.Press();
        if (c.loaded) {
            ASSERT_EQ(p.screens.loads().size(), loads + 1);
            EXPECT_EQ(p.screens.loads().back(), c.loaded);
        } else {
            EXPECT_EQ(p.screens.loads().size(), loads) << c.scene;
            ASSERT_EQ(p.log.lines().size(), logs + 1);
            EXPECT_EQ(p.log.lines().back(), c.logged);
        }
    }
}

TEST(SwitchScenes, TheButtonForTheCurrentScreenCannotBeTapped) {
    platform::MemoryPlatform p(platform::NumberCulture::invariant(), "/data", {"ana2", "a"});
    shell::SwitchScenes here(p.context()), there(p.context());
    // No load has happened yet, and the platform then takes index 0 as the current screen.
    here.sceneNum = 0;
    there.sceneNum = 1;
    here.setup();
    there.setup();
    EXPECT_FALSE(here.button.is_interactive());
    EXPECT_TRUE(there.button.is_interactive());
}

}  // namespace
