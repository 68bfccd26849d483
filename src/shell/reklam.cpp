/*
 * Runs one screen's adverts through the context's advert service. The constructor fixes the unit
 * identifiers, set-up creates, loads and shows the banner, and temizle takes it down. An empty
 * pointer means there is no advert, and both the interstitial and the clean-up calls test for that
 * before acting.
 */
#include "shell/reklam.h"

#include "shell/texts.h"

namespace shell {
namespace {

// Only a key without a value gets the fallback; a stored text is returned as it is.
std::string setting_or(const platform::Settings& settings, std::string_view key,
                       std::string_view fallback) {
    return settings.get_text(key).value_or(std::string(fallback));
}

}  // namespace

Reklam::Reklam(platform::ScreenContext& context)
    : _appId(setting_or(context.settings, texts::kAdAppIdKey, texts::kPlaceholderAppId)),
      _bannerAdId(
          setting_or(context.settings, texts::kAdBannerUnitKey, texts::kPlaceholderBannerUnit)),
      interstitial_ad_id(setting_or(context.settings, texts::kAdInterstitialUnitKey,
                                    texts::kPlaceholderInterstitialUnit)),
      context_(context) {}

void Reklam::setup() {
    showBannerAd();
}

// Shows right after starting the load; the service shows the banner once it
// has arrived, and nobody waits for it.
void Reklam::showBannerAd() {
    requestBannerAd();
    _bannerAd->show();
}

void Reklam::requestBannerAd() {
    _bannerAd = context_.adverts.create_banner(_bannerAdId, platform::BannerSize::Standard,
                                               platform::BannerPosition::Bottom);
    _bannerAd->load(platform::AdRequest{});
}

// The reset makes a second call stop at the guard instead of destroying twice.
void Reklam::temizle() {
    if (!_bannerAd) return;
    _bannerAd->destroy();
    _bannerAd.reset();
}

void Reklam::RequestInterstitial() {
    interstitial = context_.adverts.create_interstitial(interstitial_ad_id);
    interstitial->load(platform::AdRequest{});
}

// Does nothing while the interstitial is still loading, and does not try again later.
void Reklam::Int_goster() {
    if (interstitial && interstitial->is_loaded()) interstitial->show();
}

void Reklam::init_sil() {
    if (!interstitial) return;
    interstitial->destroy();
    interstitial.reset();
}

}  // namespace shell
