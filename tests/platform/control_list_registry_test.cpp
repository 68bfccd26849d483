/*
 * Checks that controls held in a screen object can be read and written as text through dotted
 * paths. The fixture registers the class and its fields, has the registry make one instance, and
 * keeps a typed pointer to it. Tests then write through a path and read back through another, or
 * touch the control directly and read the result by path.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/control_list.h"
#include "platform/memory_services.h"
#include "platform/registry.h"

namespace {

struct Screen {
    explicit Screen(platform::ScreenContext&) {}
    platform::ControlList<platform::TextLabel> labels;
    platform::ControlList<platform::Panel> panels;
    platform::TextLabel title;
};

class ControlListFields : public ::testing::Test {
  protected:
    ControlListFields() {
        registry.add<Screen>("Screen")
            .field("labels", &Screen::labels)
            .field("panels", &Screen::panels)
            .field("title", &Screen::title);
        info = registry.find("Screen");
        handle = info->make(memory.context());
        // The cast is unchecked, so its type must match the one registered under "Screen".
        screen = static_cast<Screen*>(handle.get());
    }
    std::string show(std::string_view path) {
        return platform::show_field(platform::resolve_field(registry, {info, screen}, path),
                                    memory.culture);
    }
    void set(std::string_view path, std::string_view value) {
        platform::set_field(platform::resolve_field(registry, {info, screen}, path), value);
    }

    // Members are destroyed in reverse order, so the handle goes before the registry and the
    // platform whose context the screen was made with.
    platform::MemoryPlatform memory;
    platform::Registry registry;
    const platform::ClassInfo* info = nullptr;
    platform::ObjectHandle handle;
    Screen* screen = nullptr;
};

// A list takes one control per item, grows and shrinks; its controls are
// reached by number and a label's size by font_size.
TEST_F(ControlListFields, ItemsMakeTheControlsAndNumbersReachThem) {
    set("labels", "a|b|c");
    EXPECT_EQ(screen->labels.size(), 3u);
    EXPECT_EQ(show("labels.2"), "c");
    set("labels.1", "B");
    EXPECT_EQ(show("labels"), "a|B|c");
    screen->labels.at(1).set_font_size(42);
    EXPECT_EQ(show("labels.1.font_size"), "42");
    set("labels", "x");
    EXPECT_EQ(show("labels"), "x");

    set("panels", "true|false");
    // Panels are written as true or false but read back as shown or hidden, so the text does not
    // round-trip.
    EXPECT_EQ(show("panels"), "shown|hidden");
    EXPECT_EQ(show("panels.1"), "hidden");
    screen->title.set_font_size(9);
    EXPECT_EQ(show("title.font_size"), "9");
}

TEST_F(ControlListFields, PathsThatLeadNowhereAreRefused) {
    set("labels", "a|b");
    // Two labels give indexes 0 and 1, so labels.2 is one past the end.
    const char* bad_shows[] = {"labels.2", "labels.x", "panels.0.font_size", "title.0",
                               "labels.0.colour"};
    for (const char* path : bad_shows) EXPECT_THROW(show(path), platform::RegistryError) << path;
    // However many numbers a path stacks up, it is refused at once (a
    // command line can hold a path of a hundred thousand parts).
    for (const char* step : {".0", ".font_size", ".0.font_size"}) {
        std::string deep = "labels";
        for (int i = 0; i < 100000; ++i) deep += step;
        EXPECT_THROW(show(deep), platform::RegistryError) << step;
    }
    // A font size can be read by path but not set by one, hence the direct set_font_size calls in
    // the test above.
    EXPECT_THROW(set("title.font_size", "3"), platform::RegistryError);
    EXPECT_THROW(set("panels", "true|maybe"), platform::RegistryError);
}

}  // namespace
