/*
 * Keeps one interstitial ready per slot and shows it when the frequency gate allows. A slot goes
 * from loading to loaded to showing, and its close or a failed show starts the next load; the two
 * timers feed expired and failed slots back into the same LoadInterstitial. The full-screen flag
 * is shared state: a slot raises it just before its show and lowers it when that show ends. Load
 * answers write through slot pointers, so the slot vector must not be resized after onCreate.
 */
#include "services/InterstitialAdController.h"

#include "arch/EventBus.h"
#include "data/GameModel.h"
#include "data/TimeUtil.h"
#include "data/progress/TaskEvents.h"
#include "engine/Log.h"
#include "sdk/Platform.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "ui/TimerService.h"

namespace services {

namespace {
constexpr const char* kTag = "interstitial";
constexpr int kRetryLimit = 9;  // retried while retryCount <= 9: ten tries
}  // namespace

void InterstitialAdController::onCreate() {
    // A duplicate leaves before the slots are built, so its onDestroy finds none to tear down.
    if (!claimSingleton())
        return;
    slots_ = MakeSlots<InterstitialSlot>(
        [](const AdsConfig& c) -> const auto& { return c.interstitial.android; });
}

void InterstitialAdController::onStart() {
    if (Instance() != this)
        return;
    StartTicks(
        timers_, this, [this] { CheckInterstitialExpiry(); },
        [this] { RetryFailedInterstitials(); });
}

void InterstitialAdController::onDestroy() {
    // The timers stop first, so that no tick can start a load on a slot being torn down.
    timers_.reset();
    for (auto& slot : slots_) {
        // An ad still on screen raised the full-screen flag; left up, the flag would make
        // ShowInterstitialSlot turn down later ads.
        if (slot.isShowing)
            SetFullScreenAdShowing(false);
        DestroyInterstitial(slot);
    }
}

void InterstitialAdController::TryShowInterstitial(const std::string& placeName) {
    auto& model = Model();
    // Counted ahead of the gate, so the number includes asks that show nothing.
    model.interstitialRequests.set(model.interstitialRequests.get() + 1);
    std::int64_t now = data::TimeUtil::NowMs();
    engine::logDebug(kTag,
                     "ms since the last interstitial: ", now - model.lastInterstitialTime.get());
    int games = model.gamesStarted.get();
    // Too few games can be made up for by play time. With 5 rounds required, 4 games and 3700 s
    // pass, 4 games and exactly 3600 s do not, and 2 games fail however long the play.
    if (games < RemoteConfigManager::GetConfigInt(RemoteConfigManager::KInterstitialRounds)) {
        if (!(games >= 3 && model.playSeconds.get() > 3600))
            return;
    }
    // Seconds become milliseconds to match NowMs, so 60 gives 60000. Widening before the product
    // matters: 3000000 s times 1000 would overflow a 32-bit int.
    std::int64_t interval = std::int64_t(RemoteConfigManager::GetConfigInt(
                                RemoteConfigManager::KInterstitialAdInterval)) *
                            1000;
    if (now - model.lastInterstitialTime.get() < interval)
        return;
    // The interval restarts at the ask, even when ShowInterstitial finds no loaded ad and only
    // begins a load.
    model.lastInterstitialTime.set(now);
    ShowInterstitial(placeName);
}

void InterstitialAdController::LoadAllInterstitials() {
    for (auto& slot : slots_)
        LoadInterstitial(slot);
}

InterstitialSlot* InterstitialAdController::PickInterstitialSlot(const std::string& placeName,
                                                                 bool preferLoaded) {
    return PickSlot(slots_, placeName, preferLoaded);
}

void InterstitialAdController::ShowInterstitial(const std::string& placeName) {
    auto* slot = PickInterstitialSlot(placeName, true);
    if (!slot)
        return;
    // Without a ready ad this ask shows nothing; the load it starts serves a later one.
    if (slot->isLoaded)
        ShowInterstitialSlot(*slot);
    else
        LoadInterstitial(*slot);
}

void InterstitialAdController::ShowInterstitialSlot(InterstitialSlot& slot) {
    if (!MobileAdsController::MayShowAds()) {
        engine::logInfo(kTag, "consent refused: not shown");
        return;
    }
    if (IsFullScreenAdShowing()) {
        engine::logInfo(kTag, "another full-screen ad is on screen: not shown");
        return;
    }
    // A slot marked loaded may still hold an ad that can no longer be shown; the reload clears
    // that mark and replaces the ad.
    if (!slot.ad || !slot.ad->canShow()) {
        engine::logInfo(kTag, "ad of ", slot.placeName, " cannot be shown; reloading");
        LoadInterstitial(slot);
        return;
    }
    // The flags change before show(), so a close or failure reported during the call finds
    // isShowing set and can undo it.
    slot.isLoaded = false;
    slot.isShowing = true;
    SetFullScreenAdShowing(true);
    slot.ad->show();
    arch::bus().send(data::WatchADTaskEvent(1));
    auto& model = Model();
    // firstAdLogged moves from 0 to 1 here, so later ads skip the report.
    if (model.firstAdLogged.get() == 0) {
        model.firstAdLogged.set(1);
        AnalyticsService::LogFirstAdShown(model.gamesStarted.get(), model.currentRoundId.get(),
                                          model.playSeconds.get());
    }
}

void InterstitialAdController::LoadInterstitial(InterstitialSlot& slot) {
    if (!MobileAdsController::IsAdsSdkStarted())
        return;
    // One load per slot at a time, since each answer writes into the same slot.
    if (slot.isLoading)
        return;
    if (slot.isShowing)
        return;  // the close reloads it
    slot.loadedAt = 0;
    slot.isLoading = true;
    slot.isLoaded = false;
    DestroyInterstitial(slot);
    engine::logDebug(kTag, "loading ", slot.adUnitId, " (retry ", slot.retryCount, ")");
    // The pointer outlives this call; it stays valid because slots_ is built once, and the guard
    // drops the answer after the controller is gone.
    auto* target = &slot;
    sdk::ads().load(sdk::FullScreenKind::Interstitial, slot.adUnitId, sdk::AdRequest{},
                    guard_.wrap([this, target](std::unique_ptr<sdk::FullScreenAd> ad,
                                               std::optional<sdk::AdError> error) {
                        OnInterstitialLoaded(*target, std::move(ad), std::move(error));
                    }));
}

void InterstitialAdController::DestroyInterstitial(InterstitialSlot& slot) {
    slot.ad.reset();
}

void InterstitialAdController::OnInterstitialLoaded(InterstitialSlot& slot,
                                                    std::unique_ptr<sdk::FullScreenAd> ad,
                                                    std::optional<sdk::AdError> error) {
    // Cleared on success and failure alike, otherwise the slot could never load again.
    slot.isLoading = false;
    if (error) {
        engine::logWarn(kTag, "load of ", slot.adUnitId, " failed: ", error->message);
        slot.loadFailed = true;
        return;
    }
    if (!ad) {
        engine::logInfo(kTag, "load of ", slot.adUnitId, " answered no ad");
        return;
    }
    slot.loadFailed = false;
    slot.loadedAt = NowSeconds();
    slot.retryCount = 0;
    slot.ad = std::move(ad);
    // Handlers are attached before isLoaded is set, so a slot offered for showing already reports
    // its close.
    RegisterHandlers(slot);
    slot.isLoaded = true;
}

void InterstitialAdController::RegisterHandlers(InterstitialSlot& slot) {
    auto* s = &slot;
    sdk::AdHandlers h;
    h.onPaid = [](const sdk::AdValue& v) {
        engine::logDebug(kTag, "paid ", v.valueMicros, " ", v.currencyCode);
        ReportAdRevenue(v);
    };
    h.onImpression = [s] { engine::logDebug(kTag, "impression ", s->adUnitId, " ", s->placeName); };
    h.onClick = [] { engine::logDebug(kTag, "clicked"); };
    h.onOpened = [] { engine::logDebug(kTag, "opened"); };
    h.onClosed = [this, s] { OnInterstitialClosed(*s); };
    h.onShowFailed = [this, s](const sdk::AdError& e) {
        engine::logWarn(kTag, "show failed: ", e.message);
        // The shared flag is lowered only if this slot raised it, so another ad on screen keeps
        // its claim.
        if (s->isShowing)
            SetFullScreenAdShowing(false);
        s->isShowing = false;
        LoadInterstitial(*s);
    };
    slot.ad->setHandlers(std::move(h));
}

void InterstitialAdController::OnInterstitialClosed(InterstitialSlot& slot) {
    engine::logDebug(kTag, "closed");
    if (slot.isShowing)
        SetFullScreenAdShowing(false);
    // Must be cleared before the reload, because LoadInterstitial returns at once while isShowing
    // is set.
    slot.isShowing = false;
    LoadInterstitial(slot);
    // Replaces the time stamped at the ask, so the interval runs from the close and the time spent
    // watching does not count towards it.
    Model().lastInterstitialTime.set(data::TimeUtil::NowMs());
}

// An expired ad that is on screen stays, as LoadInterstitial refuses a showing slot.
void InterstitialAdController::CheckInterstitialExpiry() {
    ReloadExpired(slots_, [this](InterstitialSlot& slot) { LoadInterstitial(slot); });
}

// kRetryLimit is inclusive, hence the 1 added to it. A successful load sets retryCount back to 0,
// which restarts the waits from the shortest.
void InterstitialAdController::RetryFailedInterstitials() {
    // Waits of 10 s times the retries so far.
    RetryFailed(
        slots_, kRetryLimit + 1,
        [](const InterstitialSlot& slot) { return 10 * std::int64_t(slot.retryCount); },
        [this](InterstitialSlot& slot) { LoadInterstitial(slot); });
}

}  // namespace services
