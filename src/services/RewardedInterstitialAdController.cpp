/*
 * Sets up the slots of an ad format that is never offered, and holds the wiring that would turn an
 * ad's end into a yes or no result. The two show calls start no ad and leave their callbacks
 * untouched. The wiring is static and works on the ad it is given, so it neither reads nor changes
 * the slots.
 */
#include "services/RewardedInterstitialAdController.h"

#include "data/GameModel.h"
#include "engine/Log.h"
#include "services/AdsConfig.h"
#include "services/MobileAdsController.h"

namespace services {

namespace {
constexpr const char* kTag = "rewardedinterstitial";
}

void RewardedInterstitialAdController::onCreate() {
    // A duplicate fails the claim and leaves here, before it builds slots of its own.
    if (!claimSingleton())
        return;
    slots_ = MakeSlots<RewardedInterstitialSlot>(
        [](const AdsConfig& c) -> const auto& { return c.rewardInterstitial.android; });
}

void RewardedInterstitialAdController::ShowRewardedInterstitial(std::function<void()>,
                                                                std::function<void(bool)>) {
    (void)MobileAdsController::IsAdsSdkStarted();
}

bool RewardedInterstitialAdController::TryShowRewardedInterstitial(std::function<void()>) {
    engine::logWarn(kTag, "rewarded interstitials are not offered");
    return false;
}

void RewardedInterstitialAdController::RegisterRewardedInterstitialEvents(
    sdk::FullScreenAd& ad, std::function<void(bool)> onResult) {
    sdk::AdHandlers h;
    h.onPaid = [](const sdk::AdValue& v) {
        engine::logDebug(kTag, "paid ", v.valueMicros, " ", v.currencyCode);
        ReportAdRevenue(v);
    };
    h.onImpression = [] { engine::logDebug(kTag, "impression"); };
    h.onClick = [] { engine::logDebug(kTag, "clicked"); };
    h.onOpened = [] { engine::logDebug(kTag, "opened"); };
    // The close and show failure handlers each hold their own copy of the callback. An empty one
    // is skipped, because calling an empty std::function throws.
    h.onClosed = [onResult] {
        engine::logDebug(kTag, "closed");
        if (onResult)
            onResult(true);
    };
    h.onShowFailed = [onResult](const sdk::AdError& e) {
        engine::logWarn(kTag, "show failed: ", e.message);
        if (onResult)
            onResult(false);
    };
    ad.setHandlers(std::move(h));
}

}  // namespace services
