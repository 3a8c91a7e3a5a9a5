#pragma once
// AppOpenAdController: one app-open ad, shown during start-up and when the
// app returns to the foreground, once the player has been active on enough days.
//
// Holds a single ad of the first app-open placement. A held ad is shown only
// within 4 hours of its load (local clock) and reloaded after 3500 s by a
// 10 s timer; failed loads are retried by another. Both timers run for the
// controller's whole life, and a load in flight is never started again.
// One instance lives across scenes; a duplicate destroys its own object.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "arch/Connection.h"
#include "engine/Singleton.h"
#include "services/AdControllerBase.h"
#include "services/CallbackGuard.h"

namespace services {

// Sent on the game's bus when a shown app-open ad closes.
struct OpenAdCloseEvent {};

class AppOpenAdController final : public engine::SingletonComponent<AppOpenAdController>,
                                  public AdControllerBase {
public:
    static constexpr std::int64_t kExpiryMs = 4 * 3600 * 1000;

    static AppOpenAdController* Instance() { return instance(); }

    // The player was active on at least the remote number of days.
    bool IsAppOpenAdAllowed() const;
    // Requests a fresh ad (drops a held one that is not on screen).
    void LoadAppOpenAd();
    // Shows the held ad when it can be shown and has not expired.
    void ShowAppOpenAd();

    void OnAppStateChanged(sdk::AppState state);
    void CheckAppOpenExpiry();
    void RetryAppOpenLoad();

    // Set by the start-up screen: show as soon as a load succeeds.
    bool showWhenLoaded = false;
    // An ad was shown since the last load request.
    bool isShowing = false;

    const std::string& AdUnitId() const { return adUnitId_; }
    bool HasAd() const { return ad_ != nullptr; }
    bool IsLoading() const { return isLoading_; }
    bool LoadFailed() const { return loadFailed_; }
    int RetryCount() const { return retryCount_; }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void OnAppOpenAdLoaded(std::unique_ptr<sdk::FullScreenAd> ad,
                           std::optional<sdk::AdError> error);
    void RegisterAppOpenEvents();
    void OnAppOpenAdClosed();
    void OnAppOpenAdShowFailed(const sdk::AdError& error);
    void DestroyAppOpenAd();
    void endShow();

    std::string adUnitId_;
    std::int64_t expiresAtMs_ = 0;
    std::unique_ptr<sdk::FullScreenAd> ad_;
    bool onScreen_ = false;  // shown and not yet closed or failed
    bool isLoading_ = false;
    int retryCount_ = 0;
    bool loadFailed_ = false;
    std::int64_t lastRetryAt_ = 0;
    std::int64_t loadedAt_ = 0;
    arch::Connection appState_;
    arch::Lifetime timers_;
    CallbackGuard guard_;  // last
};

}  // namespace services
