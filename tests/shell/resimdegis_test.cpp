/*
 * Drives the picture viewer shell::resimdegis as a screen would. A test fills liste and
 * resimadedigir, setup shows the first picture, and sonraki and onceki then move the index that
 * sira reports.
 */
#include "shell/resimdegis.h"

#include <gtest/gtest.h>

#include "platform/memory_services.h"

namespace {

TEST(Resimdegis, StepsWithoutWrapping) {
    platform::MemoryPlatform p;
    shell::resimdegis viewer(p.context());
    viewer.liste = {"s0", "s1", "s2"};
    viewer.resimadedigir = 3;
    viewer.setup();
    EXPECT_EQ(viewer.ekrandaki.image(), "s0");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        viewer.sonraki();
        shown.push_back(viewer.ekrandaki.image());
    }
    for (int i = 0; i < 3; ++i) {
        viewer.onceki();
        shown.push_back(viewer.ekrandaki.image());
    }
    // Three steps forward from s0 give s1, s2 and s2 again, and three back give s1, s0 and s0
    // again: a step past either end leaves the index where it is.
    EXPECT_EQ(shown, (std::vector<std::string>{"s1", "s2", "s2", "s1", "s0", "s0"}));
    EXPECT_TRUE(viewer.gizlenecek_buton1.is_shown());
    EXPECT_TRUE(viewer.gizlenecek_buton2.is_shown());
}

TEST(Resimdegis, OnlyACountOfOneHidesTheButtons) {
    platform::MemoryPlatform p;
    shell::resimdegis many(p.context());
    many.liste = {"a", "b"};
    many.setup();  // resimadedigir is 1 unless the layout says otherwise
    // Two pictures are in the list, yet the buttons hide: resimadedigir decides this, not the
    // length of liste.
    EXPECT_FALSE(many.gizlenecek_buton1.is_shown());
    EXPECT_FALSE(many.gizlenecek_buton2.is_shown());

    shell::resimdegis single(p.context());
    single.liste = {"a"};
    single.resimadedigir = 4;
    single.setup();
    // A count of 4 keeps the buttons, but the step is bounded by the one picture in liste, so the
    // index stays 0.
    single.sonraki();
    EXPECT_TRUE(single.gizlenecek_buton1.is_shown());
    EXPECT_EQ(single.ekrandaki.image(), "a");
    EXPECT_EQ(single.sira(), 0);
}

TEST(Resimdegis, AnEmptyListShowsNothingAndSaysSo) {
    platform::MemoryPlatform p;
    shell::resimdegis viewer(p.context());
    viewer.ekrandaki.set_image("layout");
    viewer.setup();
    viewer.sonraki();
    viewer.onceki();
    EXPECT_EQ(viewer.ekrandaki.image(), "layout");
    EXPECT_EQ(viewer.sira(), 0);
    EXPECT_FALSE(p.log.lines().empty());
}

}  // namespace
