#pragma once
// A fixture for the start-up screen: the shell's fixture with scripted
// platform clients (support::ScriptedPlatform), the service components of the
// first scene, the six scenes (empty) and a driver that answers every
// platform request at once, as the case says.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShellTestEnv.h"
#include "board/Tile.h"
#include "board/view/PieceView.h"
#include "sdk/ScriptedAds.h"
#include "support/ScriptedPlatform.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/AppOpenAdController.h"
#include "services/GameUpdateManager.h"
#include "services/InterstitialAdController.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "services/RewardedAdController.h"
#include "shell/ConnectionRequiredDialog.h"
#include "shell/PreloadViewController.h"
#include "shell/SceneNames.h"
#include "ui/ProgressBar.h"

namespace shell::test {

class StartupTest : public ShellTest, public support::ScriptedPlatform {
public:
    // How each kind of platform request is answered.
    struct Answers {
        bool analyticsOk = true;
        bool answerAnalytics = true;
        bool answerRemote = true;
        // Ads: "started", "failed" or "refused"; answered when `answerAds`.
        std::string ads = "started";
        bool answerAds = true;
        // The app-open ad: its load answers when `appOpenLoads`; once shown
        // it closes `appOpenClosesAfter` seconds later (< 0: it stays).
        bool appOpenLoads = true;
        double appOpenClosesAfter = -1;
    };

protected:
    void SetUp() override {
        ShellTest::SetUp();
        resetServices();
        for (const char* name : {scenes::kStartup, scenes::kHome, scenes::kAdventureMap,
                                 scenes::kAdventurePlay, scenes::kClassicPlay,
                                 scenes::kChallengePlay})
            app->registerScene(name, [](engine::App&) {});
        consent.status = sdk::ConsentStatus::NotRequired;
    }

    void TearDown() override {
        bar_.reset();
        appOpenAd_.reset();
        ShellTest::TearDown();
        // The screen installed them; they read a container that is gone now.
        board::setSkinSource({});
        board::PieceView::setDragModeSource({});
        sdk::scripted::deliver();
        resetServices();
    }

    static void resetServices() {
        services::MobileAdsController::ResetState();
        services::AnalyticsService::ResetState();
        services::RemoteConfigManager::ResetState();
        services::AdsConfigLoader::ResetCache();
    }

    // The first scene's screen and services, as the app builds them.
    PreloadViewController& createStartup() {
        screen = &app->createObject("PreloadViewController").addComponent<PreloadViewController>();
        app->createObject("ads").addComponent<services::MobileAdsController>();
        app->createObject("remote").addComponent<services::RemoteConfigManager>();
        app->createObject("update").addComponent<services::GameUpdateManager>();
        app->createObject("interstitials").addComponent<services::InterstitialAdController>();
        app->createObject("rewarded").addComponent<services::RewardedAdController>();
        appOpen = &app->createObject("appopen").addComponent<services::AppOpenAdController>();
        if (screen->progressBar)
            bar_ = std::static_pointer_cast<ui::ProgressBar>(screen->progressBar->shared_from_this());
        return *screen;
    }

    // Answers what is pending, delivers the answers and runs one frame.
    void frame(const Answers& a) {
        if (a.answerAnalytics)
            analytics.completeCheck(a.analyticsOk ? sdk::DependencyStatus::Available
                                                  : sdk::DependencyStatus::Missing);
        while (!permission.pending.empty())
            permission.answer(true);
        while (!messaging.pendingTasks.empty())
            messaging.completeTask();
        // Defaults only: a fetch would copy the server's values over the stored ones.
        if (a.answerRemote)
            while (!remote.pendingDefaults.empty())
                remote.completeSetDefaults();
        consent.canRequest = a.ads != "refused";
        while (!consent.pendingUpdates.empty())
            consent.completeUpdate();
        while (!consent.pendingForms.empty())
            consent.completeForm();
        if (a.answerAds)
            while (!ads.pendingInits.empty())
                ads.completeInit(a.ads != "failed");
        for (std::size_t i = 0; i < ads.loads.size();) {
            if (ads.loads[i].kind == sdk::FullScreenKind::AppOpen && !a.appOpenLoads) {
                ++i;
                continue;
            }
            auto ad = ads.completeLoad(i);
            if (ad->kind == sdk::FullScreenKind::AppOpen)
                appOpenAd_ = ad;
        }
        if (appOpenAd_ && appOpenAd_->shows > 0 && a.appOpenClosesAfter >= 0 && !closed_) {
            if (shownAt_ < 0)
                shownAt_ = now;
            if (now - shownAt_ >= a.appOpenClosesAfter) {
                appOpenAd_->fireClosed();
                closed_ = true;
            }
        }
        sdk::scripted::deliver();
        step();
        now += frameSec();
    }
    // Frames until the scene changes or `seconds` have passed; true when it changed.
    bool runUntilLeft(const Answers& a, double seconds) {
        const double until = now + seconds;
        while (now < until) {
            frame(a);
            if (app->sceneName() != startScene_)
                return true;
        }
        return false;
    }
    void runFor(const Answers& a, double seconds) {
        const double until = now + seconds;
        while (now < until && app->sceneName() == startScene_)
            frame(a);
    }
    bool left() const { return app->sceneName() != startScene_; }
    double progress() const { return bar_ ? bar_->value() : -1; }
    bool dialogShowing() const {
        return !left() && screen->connectionDialog && screen->connectionDialog->isShowing();
    }
    bool appOpenShown() const { return appOpenAd_ && appOpenAd_->shows > 0; }

    PreloadViewController* screen = nullptr;  // gone once the scene changes
    services::AppOpenAdController* appOpen = nullptr;
    double now = 0;  // seconds since createStartup

private:
    std::shared_ptr<ui::ProgressBar> bar_;  // kept to read after the screen went
    std::shared_ptr<sdk::ScriptedAd> appOpenAd_;
    double shownAt_ = -1;
    bool closed_ = false;
    std::string startScene_;  // "" until a scene is loaded
};

}  // namespace shell::test
