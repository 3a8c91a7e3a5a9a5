#pragma once
// RewardedAdController: loads rewarded ads and shows one when the player asks
// for a reward, reporting once whether the reward was earned.
//
// The result callback of a show runs exactly once, whatever order the SDK
// delivers reward, close and show failure in: a reward that follows its close
// within the same delivery still counts. A second show while an ad is on
// screen (a double tap) is ignored. One instance lives across scenes; a
// duplicate destroys its own object. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arch/Connection.h"
#include "engine/Singleton.h"
#include "services/AdControllerBase.h"
#include "services/CallbackGuard.h"

namespace services {

struct RewardedSlot {
    std::string placeName;
    std::string adUnitId;
    bool loadFailed = false;
    bool isLoading = false;
    bool isLoaded = false;
    std::int64_t loadedAt = 0;
    std::unique_ptr<sdk::FullScreenAd> ad;  // stays held after a show until the next load
    int retryCount = 0;
    std::int64_t lastRetryAt = 0;
    std::function<void(bool)> onResult;  // of the show in progress
    bool isShowing = false;
};

class RewardedAdController final : public engine::SingletonComponent<RewardedAdController>,
                                   public AdControllerBase {
public:
    static RewardedAdController* Instance() { return instance(); }

    void LoadAllRewarded();
    // True when the placement's slot holds a loaded ad that can be shown now.
    bool IsRewardedReady(const std::string& placeName);
    void LoadRewarded(const std::string& placeName);
    // `onResult(true)` once when the reward is earned, `onResult(false)` when
    // the placement has no slot or the ad goes without a reward. When no ad
    // is ready the slot loads and keeps `onResult` until a later show
    // replaces it (it is then never called).
    void ShowRewarded(const std::string& placeName, std::function<void(bool)> onResult);

    RewardedSlot* PickRewardedSlot(const std::string& placeName, bool preferLoaded);
    void LoadRewardedSlot(RewardedSlot& slot);
    void DestroyRewarded(RewardedSlot& slot);
    void FinishRewarded(bool rewarded, RewardedSlot& slot);
    void CheckRewardedExpiry();
    void RetryFailedRewarded();

    std::vector<RewardedSlot>& Slots() { return slots_; }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void OnRewardedLoaded(RewardedSlot& slot, std::unique_ptr<sdk::FullScreenAd> ad,
                          std::optional<sdk::AdError> error);
    void OnRewardEarned(RewardedSlot& slot, const sdk::Reward& reward);
    void OnAdGone(RewardedSlot& slot);
    void RegisterHandlers(RewardedSlot& slot);

    std::vector<RewardedSlot> slots_;
    arch::Lifetime timers_;
    CallbackGuard guard_;  // last
};

}  // namespace services
