#pragma once

#include <string_view>

// The shell's fixed texts and setting keys, in one place.
namespace shell::texts {

inline constexpr std::string_view kMainScreen = "ana2";
inline constexpr std::string_view kLastMenuScreenKey = "son_sahne";

inline constexpr std::string_view kNoNegativeScenes = "no negative scenes";
inline constexpr std::string_view kSceneDoesNotExist = "scene doesn't exist";

// The advertising identifiers belong to the publisher's account, so they are
// settings; these placeholders stand in until a real account sets them.
inline constexpr std::string_view kAdAppIdKey = "ads/app_id";
inline constexpr std::string_view kAdBannerUnitKey = "ads/banner_unit_id";
inline constexpr std::string_view kAdInterstitialUnitKey = "ads/interstitial_unit_id";
inline constexpr std::string_view kPlaceholderAppId = "placeholder-app-id";
inline constexpr std::string_view kPlaceholderBannerUnit = "placeholder-banner-unit";
inline constexpr std::string_view kPlaceholderInterstitialUnit = "placeholder-interstitial-unit";

// A tile grid's cell that is none of "#", "." or a space.
inline constexpr std::string_view kUnknownTileCell = "tile grid: no tile for the character ";

}  // namespace shell::texts
