#pragma once
// InterstitialAdController: loads interstitials and shows one between games
// when a play screen asks and the frequency gate lets it through.
//
// The gate looks at the player's whole history: games started, total play
// time and the time since the last interstitial. Expired ads (older than
// 3500 s) are reloaded and failed loads retried by two 10 s timers; neither
// ever touches an ad on screen. One instance lives across scenes; a duplicate
// destroys its own object. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arch/Connection.h"
#include "engine/Singleton.h"
#include "services/AdControllerBase.h"
#include "services/CallbackGuard.h"

namespace services {

struct InterstitialSlot {
    std::string placeName;
    std::string adUnitId;
    bool loadFailed = false;
    bool isLoading = false;
    bool isLoaded = false;
    std::int64_t loadedAt = 0;  // Unix s; 0 = none
    std::unique_ptr<sdk::FullScreenAd> ad;
    int retryCount = 0;
    std::int64_t lastRetryAt = 0;  // Unix s; 0 = the retry clock has not started
    bool isShowing = false;        // on screen: no load may replace it
};

class InterstitialAdController final : public engine::SingletonComponent<InterstitialAdController>,
                                       public AdControllerBase {
public:
    static InterstitialAdController* Instance() { return instance(); }

    // Counts the ask, applies the gate and shows an ad of the placement when
    // it passes. No result: the play screen goes on at once.
    void TryShowInterstitial(const std::string& placeName);
    void LoadAllInterstitials();

    void ShowInterstitial(const std::string& placeName);
    void ShowInterstitialSlot(InterstitialSlot& slot);
    InterstitialSlot* PickInterstitialSlot(const std::string& placeName, bool preferLoaded);
    void LoadInterstitial(InterstitialSlot& slot);
    void DestroyInterstitial(InterstitialSlot& slot);
    void CheckInterstitialExpiry();
    void RetryFailedInterstitials();

    std::vector<InterstitialSlot>& Slots() { return slots_; }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void OnInterstitialLoaded(InterstitialSlot& slot, std::unique_ptr<sdk::FullScreenAd> ad,
                              std::optional<sdk::AdError> error);
    void OnInterstitialClosed(InterstitialSlot& slot);
    void RegisterHandlers(InterstitialSlot& slot);

    std::vector<InterstitialSlot> slots_;  // built once: slot addresses stay put
    arch::Lifetime timers_;
    CallbackGuard guard_;  // last
};

}  // namespace services
