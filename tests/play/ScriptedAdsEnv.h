#pragma once
// WithScriptedAds: a play fixture with the scripted ads, consent and
// analytics clients behind a started ads SDK and a rewarded-ad controller,
// for the windows that offer rewarded ads. Analytics events of the set-up
// are cleared.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Prefs.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedAds.h"
#include "sdk/ScriptedClients.h"
#include "sdk/ScriptedConsent.h"
#include "services/AdPlacements.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "services/RewardedAdController.h"

namespace play::test {

template <typename Base>
class WithScriptedAds : public Base {
protected:
    using Base::Base;

    void SetUp() override {
        Base::SetUp();
        sdk::installAds(&ads);
        sdk::installConsent(&consent);
        sdk::installAnalytics(&analytics);
        sdk::installDefaultPrefs(&platformPrefs);
        resetServices();
        services::AnalyticsService::InitAnalytics(nullptr);
        analytics.completeCheck();
        sdk::scripted::deliver();
        auto& mobileAds = this->app->createObject("ads").template addComponent<services::MobileAdsController>();
        consent.canRequest = true;
        consent.status = sdk::ConsentStatus::NotRequired;
        mobileAds.StartAds(nullptr);
        ads.completeInit(true);
        consent.completeUpdate();
        sdk::scripted::deliver();
        ASSERT_TRUE(services::MobileAdsController::IsAdsSdkStarted());
        rewarded = &this->app->createObject("rewarded").template addComponent<services::RewardedAdController>();
        this->step();
        analytics.events.clear();
    }
    void TearDown() override {
        this->step();
        sdk::scripted::deliver();
        resetServices();
        Base::TearDown();
        sdk::installDefaultPrefs(nullptr);
        sdk::installAnalytics(nullptr);
        sdk::installConsent(nullptr);
        sdk::installAds(nullptr);
    }
    static void resetServices() {
        services::MobileAdsController::ResetState();
        services::AnalyticsService::ResetState();
        services::RemoteConfigManager::ResetState();
        services::AdsConfigLoader::ResetCache();
    }

    // A rewarded ad loaded and ready to show; the test's end of it.
    std::shared_ptr<sdk::ScriptedAd> loadAd() {
        rewarded->LoadRewarded(services::placements::kRewarded);
        auto ad = ads.completeLoad(ads.loads.size() - 1);  // older ones may be a gone controller's
        sdk::scripted::deliver();
        EXPECT_TRUE(rewarded->IsRewardedReady(services::placements::kRewarded));
        return ad;
    }
    // Answers every outstanding load with a failure: no ad is ready or loading.
    void failLoads() {
        while (!ads.loads.empty())
            ads.failLoad();
        sdk::scripted::deliver();
    }
    // The ad shown plays out: paid or not, then closed.
    static void finish(sdk::ScriptedAd& ad, bool paid) {
        if (paid)
            ad.fireEarned();
        ad.fireClosed();
        sdk::scripted::deliver();
    }
    int events(const std::string& name) const {
        return static_cast<int>(std::count_if(analytics.events.begin(), analytics.events.end(),
                                              [&](const auto& e) { return e.name == name; }));
    }

    sdk::ScriptedAdsSdk ads;
    engine::Prefs platformPrefs;
    sdk::ScriptedConsentSdk consent{platformPrefs};
    sdk::ScriptedAnalyticsClient analytics;
    services::RewardedAdController* rewarded = nullptr;
};

}  // namespace play::test
