#pragma once
// A fixture for the platform-service tests: a manual clock, a seeded random
// source, fresh preference stores, a game model, scripted platform clients
// (support::ScriptedPlatform) and a headless app to carry the service
// components. Every static service state is reset before and after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameModel.h"
#include "data/PreferenceStorage.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "sdk/Platform.h"
#include "support/LogCapture.h"
#include "support/ScriptedPlatform.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/GameAccess.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "ui/TimerService.h"

namespace services::test {

class ServicesTest : public ::testing::Test,
                     public support::ScriptedPlatform,
                     public support::LogCapture {
protected:
    // 2024-03-01 10:00:00 UTC
    static constexpr std::int64_t kStartMs = 1'709'287'200'000;

    void SetUp() override {
        previousClock_ = engine::installClock(&clock);
        previousRandom_ = engine::installRandom(&random);
        previousPrefs_ = engine::installPrefs(&prefs);
        installLogCapture();
        resetStatics();
        model.init();
        bindGameModel(&model);
        engine::AppConfig config;
        config.headless = true;
        app = std::make_unique<engine::App>(config);
    }

    void TearDown() override {
        app.reset();
        deliver();
        ui::timers().clear();
        bindGameModel(nullptr);
        resetStatics();
        removeLogCapture();
        engine::installPrefs(previousPrefs_);
        engine::installRandom(previousRandom_);
        engine::installClock(previousClock_);
    }

    static void resetStatics() {
        MobileAdsController::ResetState();
        MobileAdsController::SetTestDeviceIds({});
        AnalyticsService::ResetState();
        RemoteConfigManager::ResetState();
        AdsConfigLoader::ResetCache();
    }

    // Hands every queued platform answer to the game.
    static int deliver() { return sdk::scripted::deliver(); }

    // A new object carrying one component of type T.
    template <typename T>
    T& create(const std::string& name = "service") {
        return app->createObject(name).addComponent<T>();
    }

    // Starts analytics with the scripted client answering "available".
    void startAnalytics() {
        AnalyticsService::InitAnalytics(nullptr);
        analytics.completeCheck();
        deliver();
        analytics.events.clear();
    }

    // Starts the ads SDK with consent already given.
    void startAdsSdk(MobileAdsController& controller) {
        consent.canRequest = true;
        consent.status = sdk::ConsentStatus::NotRequired;
        controller.StartAds(nullptr);
        ads.completeInit(true);
        consent.completeUpdate();
        deliver();
        ASSERT_TRUE(MobileAdsController::IsAdsSdkStarted());
    }

    engine::ManualClock clock{kStartMs};
    engine::Random random{4242};
    engine::Prefs prefs;
    data::PreferenceStorage storage{prefs};
    data::GameModel model{storage};
    std::unique_ptr<engine::App> app;

private:
    engine::Clock* previousClock_ = nullptr;
    engine::Random* previousRandom_ = nullptr;
    engine::Prefs* previousPrefs_ = nullptr;
};

}  // namespace services::test
