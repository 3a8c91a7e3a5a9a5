#pragma once
// The ad placement names game code passes to the ad controllers. Each must
// have an entry in the ad-unit configuration (res/tables/AdsConfig.json).

namespace services::placements {

// Banners: the play screens, the Adventure map and the trophy history.
inline constexpr const char* kBannerPlay = "inplay";
inline constexpr const char* kBannerAdventureMap = "advmap";
inline constexpr const char* kBannerTrophies = "trophy";

// Interstitials.
inline constexpr const char* kInterstitialBackHome = "back_to_home";
inline constexpr const char* kInterstitialRestart = "game_restart";
inline constexpr const char* kInterstitialAdventure = "adventure";

// The one placement of every reward button.
inline constexpr const char* kRewarded = "reward";

inline constexpr const char* kAppOpen = "app_open";
inline constexpr const char* kNative = "native";
inline constexpr const char* kRewardedInterstitial = "reward_inter";

}  // namespace services::placements
