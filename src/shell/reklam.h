#pragma once

#include <memory>
#include <string>

#include "platform/advertising.h"
#include "platform/screen_context.h"

namespace shell {

// A screen's advert slot: a banner at the bottom while the screen shows, and
// an interstitial that nothing in the app requests.
class Reklam {
  public:
    explicit Reklam(platform::ScreenContext& context);
    Reklam(const Reklam&) = delete;
    Reklam& operator=(const Reklam&) = delete;

    std::string _appId;
    std::unique_ptr<platform::BannerView> _bannerAd;
    std::string _bannerAdId;
    std::unique_ptr<platform::InterstitialAd> interstitial;
    std::string interstitial_ad_id;

    // Screen set-up.
    void setup();
    void temizle();
    void Int_goster();
    void init_sil();

  private:
    void showBannerAd();
    void requestBannerAd();
    void RequestInterstitial();

    platform::ScreenContext& context_;
};

}  // namespace shell
