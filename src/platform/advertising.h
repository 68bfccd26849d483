#pragma once

#include <memory>
#include <string_view>

namespace platform {

// An ad request without targeting.
struct AdRequest {};

enum class BannerSize { Standard };
enum class BannerPosition { Bottom };

class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool is_loaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

// The advertising service client. Loading happens inside the service; no
// caller waits for it.
class AdvertisingService {
  public:
    virtual ~AdvertisingService() = default;
    virtual std::unique_ptr<BannerView> create_banner(std::string_view unit_id, BannerSize size,
                                                      BannerPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> create_interstitial(std::string_view unit_id) = 0;
};

}  // namespace platform
