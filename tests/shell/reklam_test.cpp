/*
 * Checks shell::Reklam against the counters of an in-memory advert service. The tests follow a
 * banner from setup to its removal, by temizle or by destruction, and look at the identifiers and
 * the interstitial calls.
 */
#include "shell/reklam.h"

#include <gtest/gtest.h>

#include "platform/memory_services.h"

namespace {

TEST(Reklam, OneBannerWhileTheScreenShows) {
    platform::MemoryPlatform p;
    {
        shell::Reklam slot(p.context());
        EXPECT_EQ(slot._bannerAdId, "placeholder-banner-unit");
        slot.setup();
        EXPECT_EQ(p.adverts.counts().banners_created, 1);
        EXPECT_EQ(p.adverts.counts().banners_shown, 1);
        slot.temizle();
        // Nothing is left to remove here, and the repeated call must be harmless.
        slot.temizle();
        EXPECT_EQ(p.adverts.counts().banners_alive, 0);
        // Makes a second banner so that the closing brace, which destroys slot, has one to take
        // away.
        slot.setup();
    }
    // A slot that goes with its screen takes its banner along.
    EXPECT_EQ(p.adverts.counts().banners_alive, 0);
}

TEST(Reklam, IdentifiersComeFromSettings) {
    platform::MemoryPlatform p;
    // Must come before the slot is built, because the constructor already fills in the
    // identifiers.
    p.settings.set_text("ads/banner_unit_id", "unit-7");
    shell::Reklam slot(p.context());
    EXPECT_EQ(slot._bannerAdId, "unit-7");
    EXPECT_EQ(slot._appId, "placeholder-app-id");
}

TEST(Reklam, InterstitialOperationsDoNothingWithoutOne) {
    platform::MemoryPlatform p;
    shell::Reklam slot(p.context());
    slot.Int_goster();
    slot.init_sil();
    EXPECT_EQ(p.adverts.counts().interstitials_created, 0);
    EXPECT_EQ(p.adverts.counts().interstitials_shown, 0);
}

}  // namespace
