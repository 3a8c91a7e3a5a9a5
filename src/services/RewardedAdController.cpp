/*
 * Loads rewarded ads into slots, shows them one at a time and reports to the caller whether the
 * reward was earned. A slot goes from loading to loaded to showing; when the ad closes or fails to
 * show, OnAdGone clears the showing state and queues the final result and the next load. The
 * result travels through the slot's onResult, which FinishRewarded empties before calling, so the
 * first outcome wins. The full-screen flag is shared beyond this class, so it must be cleared
 * whenever a showing slot ends. Callbacks point into slots_, which must keep its size after
 * onCreate.
 */
#include "services/RewardedAdController.h"

#include "arch/EventBus.h"
#include "data/GameModel.h"
#include "data/progress/TaskEvents.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/Platform.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/MobileAdsController.h"
#include "ui/TimerService.h"

namespace services {

namespace {
constexpr const char* kTag = "rewarded";
constexpr int kRetryLimit = 9;
}  // namespace

void RewardedAdController::onCreate() {
    if (!claimSingleton())
        return;
    // The lambda's return type is a reference, so the configured list is read in place and not
    // copied.
    slots_ = MakeSlots<RewardedSlot>(
        [](const AdsConfig& c) -> const auto& { return c.rewarded.android; });
}

void RewardedAdController::onStart() {
    // Only the instance that won the claim runs the ticks; a duplicate has no slots to look after.
    if (Instance() != this)
        return;
    StartTicks(
        timers_, this, [this] { CheckRewardedExpiry(); }, [this] { RetryFailedRewarded(); });
}

void RewardedAdController::onDestroy() {
    // Stopped before the slots are emptied, so that no tick can start a reload in the middle of
    // the teardown.
    timers_.reset();
    for (auto& slot : slots_) {
        // The flag is shared and would stay set after this object is gone, making
        // IsFullScreenAdShowing block later shows.
        if (slot.isShowing)
            SetFullScreenAdShowing(false);
        // Teardown aborts: a pending result is dropped, not answered.
        slot.onResult = nullptr;
        DestroyRewarded(slot);
    }
}

void RewardedAdController::LoadAllRewarded() {
    for (auto& slot : slots_)
        LoadRewardedSlot(slot);
}

RewardedSlot* RewardedAdController::PickRewardedSlot(const std::string& placeName,
                                                     bool preferLoaded) {
    return PickSlot(slots_, placeName, preferLoaded);
}

bool RewardedAdController::IsRewardedReady(const std::string& placeName) {
    auto* slot = PickRewardedSlot(placeName, true);
    // A shown ad stays held until the next load: only a loaded one is ready.
    if (!slot || !slot->ad || !slot->isLoaded)
        return false;
    // An ad can be loaded and still not be ready: any full-screen ad on screen makes the answer
    // false, matching the checks in ShowRewarded.
    if (!MobileAdsController::MayShowAds() || IsFullScreenAdShowing())
        return false;
    return slot->ad->canShow();
}

void RewardedAdController::LoadRewarded(const std::string& placeName) {
    if (auto* slot = PickRewardedSlot(placeName, true))
        LoadRewardedSlot(*slot);
}

void RewardedAdController::ShowRewarded(const std::string& placeName,
                                        std::function<void(bool)> onResult) {
    auto* slot = PickRewardedSlot(placeName, true);
    // An unknown place is answered with false at once, before the call returns.
    if (!slot) {
        if (onResult)
            onResult(false);
        return;
    }
    if (IsFullScreenAdShowing()) {
        // A double tap: the ad on screen keeps its own callback.
        engine::logInfo(kTag, "a full-screen ad is on screen: second show ignored");
        return;
    }
    // Stored only after the on-screen check above; any earlier and a second tap would replace the
    // callback of the ad being watched.
    slot->onResult = std::move(onResult);
    if (MobileAdsController::MayShowAds() && slot->isLoaded && slot->ad && slot->ad->canShow()) {
        // All three flags change before show is called, so a close or failure reported from inside
        // that call finds them set and OnAdGone can undo them. Set afterwards, they would stay on
        // with no ad on screen.
        slot->isLoaded = false;
        slot->isShowing = true;
        SetFullScreenAdShowing(true);
        auto* s = slot;
        slot->ad->show(guard_.wrap([this, s](const sdk::Reward& r) { OnRewardEarned(*s, r); }));
        auto& model = Model();
        // The stored 1 works as a latch: the event is logged for the first ad shown and not again
        // while the model keeps that value.
        if (model.firstAdLogged.get() == 0) {
            model.firstAdLogged.set(1);
            AnalyticsService::LogFirstAdShown(model.gamesStarted.get(), model.currentRoundId.get(),
                                              model.playSeconds.get());
        }
        arch::bus().send(data::WatchADTaskEvent(1));
        return;
    }
    LoadRewardedSlot(*slot);
}

void RewardedAdController::OnRewardEarned(RewardedSlot& slot, const sdk::Reward& reward) {
    engine::logDebug(kTag, "reward earned: ", reward.amount, " ", reward.type);
    FinishRewarded(true, slot);
}

// With an earned reward the caller gets true here, and the false queued by OnAdGone then finds no
// callback and does nothing. Without a reward, that false is the answer.
void RewardedAdController::FinishRewarded(bool rewarded, RewardedSlot& slot) {
    // Taken out of the slot before the call, so a callback that asks for another ad can store a
    // new one without it being wiped here. The explicit null is needed because a moved-from
    // std::function has no guaranteed state.
    auto callback = std::move(slot.onResult);
    slot.onResult = nullptr;
    if (callback)
        callback(rewarded);
}

void RewardedAdController::OnAdGone(RewardedSlot& slot) {
    // A second ending event for the same ad finds isShowing already false and leaves the shared
    // flag alone, which by then may belong to another ad.
    if (slot.isShowing)
        SetFullScreenAdShowing(false);
    // Must be cleared before the queued step runs, because LoadRewardedSlot turns away a slot that
    // is still showing.
    slot.isShowing = false;
    // Some SDKs deliver the reward just after the close: settle the result
    // (and drop the ad) only once the events already queued have run.
    auto* s = &slot;
    engine::dispatcher().post(guard_.wrap([this, s] {
        FinishRewarded(false, *s);
        LoadRewardedSlot(*s);
    }));
}

void RewardedAdController::LoadRewardedSlot(RewardedSlot& slot) {
    if (!MobileAdsController::IsAdsSdkStarted())
        return;
    // One request per slot at a time, and an ad on screen is never destroyed by a reload, whether
    // a tick or a caller asks for it.
    if (slot.isLoading || slot.isShowing)
        return;
    slot.loadedAt = 0;
    slot.isLoading = true;
    slot.isLoaded = false;
    DestroyRewarded(slot);
    engine::logDebug(kTag, "loading ", slot.adUnitId, " (retry ", slot.retryCount, ")");
    auto* target = &slot;
    sdk::ads().load(sdk::FullScreenKind::Rewarded, slot.adUnitId, sdk::AdRequest{},
                    guard_.wrap([this, target](std::unique_ptr<sdk::FullScreenAd> ad,
                                               std::optional<sdk::AdError> error) {
                        OnRewardedLoaded(*target, std::move(ad), std::move(error));
                    }));
}

void RewardedAdController::DestroyRewarded(RewardedSlot& slot) {
    slot.ad.reset();
}

void RewardedAdController::OnRewardedLoaded(RewardedSlot& slot,
                                            std::unique_ptr<sdk::FullScreenAd> ad,
                                            std::optional<sdk::AdError> error) {
    // Cleared ahead of all the exits below; left set, it would make LoadRewardedSlot refuse this
    // slot from then on.
    slot.isLoading = false;
    if (error) {
        engine::logWarn(kTag, "load of ", slot.adUnitId, " failed: ", error->message);
        slot.loadFailed = true;
        return;
    }
    if (!ad)
        return;
    slot.loadFailed = false;
    slot.loadedAt = NowSeconds();
    slot.retryCount = 0;
    slot.ad = std::move(ad);
    RegisterHandlers(slot);
    // Set last, once the ad is in place and its handlers are attached, since this flag is what
    // allows a show.
    slot.isLoaded = true;
}

void RewardedAdController::RegisterHandlers(RewardedSlot& slot) {
    // The handlers keep this raw pointer and are handed to the ad, which the slot itself owns, so
    // replacing or dropping the ad goes through DestroyRewarded.
    auto* s = &slot;
    sdk::AdHandlers h;
    h.onPaid = [](const sdk::AdValue& v) {
        engine::logDebug(kTag, "paid ", v.valueMicros, " ", v.currencyCode);
        ReportAdRevenue(v);
    };
    h.onImpression = [s] { engine::logDebug(kTag, "impression ", s->adUnitId, " ", s->placeName); };
    h.onClick = [] { engine::logDebug(kTag, "clicked"); };
    h.onOpened = [] { engine::logDebug(kTag, "opened"); };
    // Closing and failing to show both end in OnAdGone, so either way the flags are cleared and
    // the next ad is requested.
    h.onClosed = [this, s] {
        engine::logDebug(kTag, "closed");
        OnAdGone(*s);
    };
    h.onShowFailed = [this, s](const sdk::AdError& e) {
        engine::logWarn(kTag, "show failed: ", e.message);
        OnAdGone(*s);
    };
    slot.ad->setHandlers(std::move(h));
}

void RewardedAdController::CheckRewardedExpiry() {
    ReloadExpired(slots_, [this](RewardedSlot& slot) { LoadRewardedSlot(slot); });
}

void RewardedAdController::RetryFailedRewarded() {
    // Waits of 10 s times the retries so far.
    RetryFailed(
        slots_, kRetryLimit + 1,
        [](const RewardedSlot& slot) { return 10 * std::int64_t(slot.retryCount); },
        [this](RewardedSlot& slot) { LoadRewardedSlot(slot); });
}

}  // namespace services
