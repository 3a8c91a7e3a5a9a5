#pragma once
// RewardedInterstitialAdController: rewarded interstitials, kept inert.
//
// It builds its slots from the configuration, but loads nothing, runs no
// timers and its show operations show nothing; the game does not use
// rewarded interstitials. One instance lives across scenes; a duplicate
// destroys its own object.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "services/AdControllerBase.h"

namespace services {

struct RewardedInterstitialSlot {
    std::string placeName;
    std::string adUnitId;
    bool loadFailed = false;
    bool isLoading = false;
    bool isLoaded = false;
    std::int64_t loadedAt = 0;
    std::unique_ptr<sdk::FullScreenAd> ad;
    int retryCount = 0;
    std::int64_t lastRetryAt = 0;
    std::function<void(bool)> onResult;
};

class RewardedInterstitialAdController final
    : public engine::SingletonComponent<RewardedInterstitialAdController>,
      public AdControllerBase {
public:
    static RewardedInterstitialAdController* Instance() { return instance(); }

    // Shows nothing; neither callback is called.
    void ShowRewardedInterstitial(std::function<void()> onReward,
                                  std::function<void(bool)> onResult);
    // Logs a warning and answers false; the callback is never called.
    bool TryShowRewardedInterstitial(std::function<void()> getRewarded);
    // Wires a given ad's events (nothing calls it: no ad is ever loaded).
    static void RegisterRewardedInterstitialEvents(sdk::FullScreenAd& ad,
                                                   std::function<void(bool)> onResult);

    std::vector<RewardedInterstitialSlot>& Slots() { return slots_; }

protected:
    void onCreate() override;

private:
    std::vector<RewardedInterstitialSlot> slots_;
};

}  // namespace services
