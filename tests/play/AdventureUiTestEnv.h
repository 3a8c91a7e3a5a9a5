#pragma once
// Fixtures for the Adventure windows and HUD pieces: play's UI fixture with a
// screen-sized component standing for the play screen's panel (the windows'
// screen root); AdWindowTest adds the scripted ads, consent and analytics
// clients behind a started ads SDK and a rewarded-ad controller.

#include <algorithm>
#include <memory>
#include <string>

#include "PlayUiTestEnv.h"
#include "engine/SoundClips.h"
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
#include "shell/UIHelper.h"
#include "ui/Component.h"
#include "ui/Root.h"

namespace play::test {

class AdventureUiTest : public PlayUiTest {
protected:
    AdventureUiTest() = default;
    explicit AdventureUiTest(bool render) : PlayUiTest(render) {}

    void SetUp() override {
        PlayUiTest::SetUp();
        screen = ui::make<ui::Component>();
        screen->setSize(720, 1280);
        ui.root().addChild(screen);
    }

    // The package component at `url` as a T, on the screen.
    template <typename T>
    std::shared_ptr<T> place(const std::string& url) {
        auto c = build<T>(url);
        if (c)
            screen->addChild(c);
        return c;
    }
    // Gem-collect sounds, whichever clip of the climbing list each was.
    int gemSounds() const {
        int n = 0;
        for (int i = 0; i < engine::clips::kCollectGemClips; ++i)
            n += plays(engine::clips::collectGem(i));
        return n;
    }
    // The installed root's children of type T (flyers live there).
    template <typename T>
    int onRoot() {
        int n = 0;
        for (auto& c : ui.root().children())
            n += dynamic_cast<T*>(c.get()) ? 1 : 0;
        return n;
    }

    std::shared_ptr<ui::Component> screen;
    arch::Lifetime life;  // the owner of the windows' callbacks
};

class AdWindowTest : public AdventureUiTest {
protected:
    void SetUp() override {
        AdventureUiTest::SetUp();
        sdk::installAds(&ads);
        sdk::installConsent(&consent);
        sdk::installAnalytics(&analytics);
        sdk::installDefaultPrefs(&platformPrefs);
        resetServices();
        services::AnalyticsService::InitAnalytics(nullptr);
        analytics.completeCheck();
        sdk::scripted::deliver();
        auto& adsController = app->createObject("ads").addComponent<services::MobileAdsController>();
        consent.canRequest = true;
        consent.status = sdk::ConsentStatus::NotRequired;
        adsController.StartAds(nullptr);
        ads.completeInit(true);
        consent.completeUpdate();
        sdk::scripted::deliver();
        ASSERT_TRUE(services::MobileAdsController::IsAdsSdkStarted());
        rewarded = &app->createObject("rewarded").addComponent<services::RewardedAdController>();
        step();
        analytics.events.clear();
    }

    void TearDown() override {
        AdventureUiTest::TearDown();
        sdk::scripted::deliver();
        resetServices();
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

    // Loads a rewarded ad and hands back the test's end of it.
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
    bool toastShowing() {
        ui::Component* toast = shell::UIHelper::Toast();
        return toast && toast->parent() == &ui.root();
    }

    engine::Prefs platformPrefs;
    sdk::ScriptedAdsSdk ads;
    sdk::ScriptedConsentSdk consent{platformPrefs};
    sdk::ScriptedAnalyticsClient analytics;
    services::RewardedAdController* rewarded = nullptr;
};

}  // namespace play::test
