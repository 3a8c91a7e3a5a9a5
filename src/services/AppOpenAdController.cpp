/*
 * Keeps one app-open ad loaded and shows it on return to the foreground, or as soon as it loads
 * when showWhenLoaded is set. A load ends in a held ad or in loadFailed_, and the two ticks begun
 * in onStart act on that: one replaces an ageing ad, the other repeats a failed load. Closing an
 * ad, or failing to show it, leads straight into the next load. isLoading_ and onScreen_ keep
 * loads from overlapping each other or a visible ad.
 */
#include "services/AppOpenAdController.h"

#include "arch/EventBus.h"
#include "data/GameModel.h"
#include "data/TimeUtil.h"
#include "engine/Log.h"
#include "sdk/Platform.h"
#include "services/AdsConfig.h"
#include "services/MobileAdsController.h"
#include "ui/TimerService.h"

namespace services {

namespace {
constexpr const char* kTag = "appopen";
// Compared with > against a count that starts at 0, so counts 0 to 9 pass and ten retries are made
// before a successful load resets the count.
constexpr int kRetryLimit = 9;
}  // namespace

void AppOpenAdController::onCreate() {
    engine::logDebug(kTag, "created");
    if (!claimSingleton())
        return;
    appState_ = sdk::ads().onAppStateChanged(
        guard_.wrap([this](sdk::AppState s) { OnAppStateChanged(s); }));
    // The unit is chosen once and kept for the controller's life: a random one when several are in
    // use, else the first. Without a configured unit adUnitId_ stays empty and LoadAppOpenAd does
    // nothing.
    const bool multiple = UsesMultipleUnits();
    const auto* config = AdsConfigLoader::GetAdsConfig(multiple);
    if (config && !config->appOpen.android.empty()) {
        const auto& ids = config->appOpen.android.front().unitIds;
        if (!ids.empty())
            adUnitId_ = ids[multiple ? RandomIndex(ids.size()) : 0];
    }
}

void AppOpenAdController::onStart() {
    if (Instance() != this)
        return;
    engine::logDebug(kTag, "started");
    loadFailed_ = false;
    StartTicks(
        timers_, this, [this] { CheckAppOpenExpiry(); }, [this] { RetryAppOpenLoad(); });
}

void AppOpenAdController::onDestroy() {
    appState_.disconnect();
    timers_.reset();
    if (onScreen_)
        endShow();
    ad_.reset();
}

bool AppOpenAdController::IsAppOpenAdAllowed() const {
    return Model().activeDays.get() >= Model().appOpenAdDays.get();
}

void AppOpenAdController::LoadAppOpenAd() {
    if (!MobileAdsController::IsAdsSdkStarted() || adUnitId_.empty())
        return;
    if (isLoading_)
        return;  // one request at a time
    if (onScreen_)
        return;  // its close reloads
    loadFailed_ = false;
    // Zero means no loaded ad, so the expiry check stays quiet until this request succeeds; after
    // a failure only the retry tick acts.
    loadedAt_ = 0;
    isShowing = false;
    DestroyAppOpenAd();
    engine::logDebug(kTag, "loading ", adUnitId_);
    isLoading_ = true;
    sdk::ads().load(sdk::FullScreenKind::AppOpen, adUnitId_, sdk::AdRequest{},
                    guard_.wrap([this](std::unique_ptr<sdk::FullScreenAd> ad,
                                       std::optional<sdk::AdError> error) {
                        OnAppOpenAdLoaded(std::move(ad), std::move(error));
                    }));
}

void AppOpenAdController::OnAppOpenAdLoaded(std::unique_ptr<sdk::FullScreenAd> ad,
                                            std::optional<sdk::AdError> error) {
    isLoading_ = false;
    if (error || !ad) {
        loadFailed_ = true;
        engine::logWarn(kTag, "load failed: ", error ? error->message : std::string("no ad"));
        return;
    }
    loadedAt_ = NowSeconds();
    retryCount_ = 0;
    engine::logDebug(kTag, "loaded: ", ad->responseInfo());
    ad_ = std::move(ad);
    expiresAtMs_ = data::TimeUtil::NowMs() + kExpiryMs;
    RegisterAppOpenEvents();
    // One-shot: the flag is cleared even if ShowAppOpenAd refuses. A failed load leaves it set, so
    // a later successful retry still shows the ad.
    if (showWhenLoaded) {
        ShowAppOpenAd();
        showWhenLoaded = false;
    }
}

void AppOpenAdController::RegisterAppOpenEvents() {
    sdk::AdHandlers h;
    h.onPaid = [](const sdk::AdValue& v) {
        engine::logDebug(kTag, "paid ", v.valueMicros, " ", v.currencyCode);
        ReportAdRevenue(v);
    };
    h.onImpression = [] { engine::logDebug(kTag, "impression"); };
    h.onClick = [] { engine::logDebug(kTag, "clicked"); };
    h.onOpened = [] { engine::logDebug(kTag, "opened"); };
    h.onClosed = [this] { OnAppOpenAdClosed(); };
    h.onShowFailed = [this](const sdk::AdError& e) { OnAppOpenAdShowFailed(e); };
    ad_->setHandlers(std::move(h));
}

void AppOpenAdController::ShowAppOpenAd() {
    // The day limit of IsAppOpenAdAllowed is not tested here; OnAppStateChanged tests it before
    // calling.
    bool showable = ad_ && ad_->canShow() && data::TimeUtil::NowMs() < expiresAtMs_ &&
                    MobileAdsController::MayShowAds() && !IsFullScreenAdShowing();
    if (!showable) {
        engine::logWarn(kTag, "no app-open ad to show");
        return;
    }
    engine::logDebug(kTag, "showing");
    onScreen_ = true;
    SetFullScreenAdShowing(true);
    ad_->show();
    isShowing = true;
}

void AppOpenAdController::endShow() {
    // Clears the full-screen flag only if this controller set it, so another ad's flag is left
    // alone.
    if (onScreen_)
        SetFullScreenAdShowing(false);
    onScreen_ = false;
}

void AppOpenAdController::OnAppOpenAdClosed() {
    engine::logDebug(kTag, "closed");
    // Must come before LoadAppOpenAd, which returns early while onScreen_ is set.
    endShow();
    arch::bus().send(OpenAdCloseEvent{});
    LoadAppOpenAd();
}

void AppOpenAdController::OnAppOpenAdShowFailed(const sdk::AdError& error) {
    engine::logWarn(kTag, "show failed: ", error.message);
    endShow();
    LoadAppOpenAd();
}

void AppOpenAdController::OnAppStateChanged(sdk::AppState state) {
    engine::logDebug(kTag, "app state ", sdk::appStateName(state));
    if (state == sdk::AppState::Foreground && IsAppOpenAdAllowed() && ad_ && ad_->canShow())
        ShowAppOpenAd();
}

void AppOpenAdController::DestroyAppOpenAd() {
    // The timers stay: they keep the next ad fresh and retry its failures.
    if (!ad_)
        return;
    engine::logDebug(kTag, "dropping the held ad");
    ad_.reset();
}

void AppOpenAdController::CheckAppOpenExpiry() {
    if (loadedAt_ > 0 && NowSeconds() - loadedAt_ > kExpirySeconds)
        LoadAppOpenAd();
}

void AppOpenAdController::RetryAppOpenLoad() {
    if (retryCount_ > kRetryLimit || !loadFailed_)
        return;
    std::int64_t t = NowSeconds();
    // The first failure only starts the clock. Later waits grow with the count: 0 s for the first
    // retry, then 10 s, 20 s and so on up to 90 s, each rounded up to the next tick.
    if (lastRetryAt_ == 0) {
        lastRetryAt_ = t;
        return;
    }
    if (t - lastRetryAt_ >= 10 * std::int64_t(retryCount_)) {
        lastRetryAt_ = t;
        retryCount_ += 1;
        LoadAppOpenAd();
    }
}

}  // namespace services
