#pragma once
// A UI fixture with the platform services a reward button reaches: analytics
// and the ads SDK answered by scripted clients, the ads started with
// consent, the rewarded-ad controller and the audio manager running. Every
// service state is put back afterwards. ScriptedAdsPlatform is those
// services for any app; WithRewardedAds adds them to any fixture built on
// ShellTest (play's and meta's too); RewardedAdsTest is the shell's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShellTestEnv.h"
#include "board/AudioManager.h"
#include "data/IAnalyticsSink.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedAds.h"
#include "sdk/ScriptedClients.h"
#include "sdk/ScriptedConsent.h"
#include "services/AdPlacements.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/MobileAdsController.h"
#include "services/RewardedAdController.h"

namespace shell::test {

// The platform services a reward button reaches, answered by scripted
// clients: start() installs them on an app, starts analytics and the ads
// with consent as the start-up does, and adds the rewarded-ad controller;
// stop() puts every service state back.
struct ScriptedAdsPlatform {
    engine::Prefs platformPrefs;  // before the consent client that keeps it
    sdk::ScriptedAdsSdk ads;
    sdk::ScriptedConsentSdk consent{platformPrefs};
    sdk::ScriptedAnalyticsClient analytics;

    services::RewardedAdController& start(engine::App& app) {
        sdk::installAds(&ads);
        sdk::installConsent(&consent);
        sdk::installAnalytics(&analytics);
        sdk::installDefaultPrefs(&platformPrefs);
        reset();
        services::AnalyticsService::InitAnalytics(nullptr);
        analytics.completeCheck();
        sdk::scripted::deliver();
        services::AnalyticsService::InstallDataSink();
        auto& mobileAds = app.createObject("ads").addComponent<services::MobileAdsController>();
        consent.canRequest = true;
        consent.status = sdk::ConsentStatus::NotRequired;
        mobileAds.StartAds(nullptr);
        ads.completeInit(true);
        consent.completeUpdate();
        sdk::scripted::deliver();
        return app.createObject("rewarded").addComponent<services::RewardedAdController>();
    }
    // After the app is gone.
    void stop() {
        sdk::scripted::deliver();
        reset();
        sdk::installAds(nullptr);
        sdk::installConsent(nullptr);
        sdk::installAnalytics(nullptr);
        sdk::installDefaultPrefs(nullptr);
    }
    static void reset() {
        services::MobileAdsController::ResetState();
        services::AnalyticsService::ResetState();
        services::AdsConfigLoader::ResetCache();
    }
};

template <typename Base>
class WithRewardedAds : public Base {
protected:
    using Base::Base;

    void SetUp() override {
        Base::SetUp();
        if (!board::AudioManager::Instance())
            this->app->createObject("audio").template addComponent<board::AudioManager>();
        rewarded = &platform.start(*this->app);
        this->step();
        analytics.events.clear();
    }

    void TearDown() override {
        deliver();
        data::installAnalyticsSink(nullptr);
        Base::TearDown();
        platform.stop();
    }

    // Hands every queued platform answer to the game.
    static int deliver() { return sdk::scripted::deliver(); }

    // Index in ads.loads of the outstanding rewarded load, -1 for none.
    int rewardedLoad() const {
        for (std::size_t i = 0; i < ads.loads.size(); ++i)
            if (ads.loads[i].kind == sdk::FullScreenKind::Rewarded)
                return static_cast<int>(i);
        return -1;
    }
    // Answers the outstanding rewarded load (asking for one when there is
    // none): an ad ready to show.
    std::shared_ptr<sdk::ScriptedAd> loadRewardedAd() {
        if (rewardedLoad() < 0)
            rewarded->LoadRewarded(services::placements::kRewarded);
        const int at = rewardedLoad();
        if (at < 0) {
            ADD_FAILURE() << "no rewarded load was asked for";
            return nullptr;
        }
        auto ad = ads.completeLoad(static_cast<std::size_t>(at));
        deliver();
        return ad;
    }
    // Fails the outstanding rewarded load (asking for one first when there
    // is none): no ad is ready until the next load.
    void failRewardedLoad() {
        if (rewardedLoad() < 0)
            rewarded->LoadRewarded(services::placements::kRewarded);
        const int at = rewardedLoad();
        ASSERT_GE(at, 0);
        ads.failLoad(static_cast<std::size_t>(at));
        deliver();
    }
    // Watches the ad to its end, with or without the reward.
    void finishAd(sdk::ScriptedAd& ad, bool earned) {
        if (earned)
            ad.fireEarned();
        ad.fireClosed();
        deliver();
    }

    bool analyticsSent(const std::string& name) const { return analyticsCount(name) > 0; }
    int analyticsCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics.events)
            n += e.name == name ? 1 : 0;
        return n;
    }

    ScriptedAdsPlatform platform;
    sdk::ScriptedAdsSdk& ads = platform.ads;
    sdk::ScriptedConsentSdk& consent = platform.consent;
    sdk::ScriptedAnalyticsClient& analytics = platform.analytics;
    services::RewardedAdController* rewarded = nullptr;
};

class RewardedAdsTest : public WithRewardedAds<ShellTest> {
protected:
    using WithRewardedAds::WithRewardedAds;
};

}  // namespace shell::test
