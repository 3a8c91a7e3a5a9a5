#pragma once
// A fixture for the play screens with their services: play's UI fixture, the
// ads stand-in started with its rewarded and interstitial controllers, and
// scripted analytics; and the moves of a player on a screen (deal scripted
// shapes, drop a tray piece on a cell), for a test class that opens up the
// screen's tray, board view, panel, preview and touch move.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayUiTestEnv.h"
#include "arch/EventBus.h"
#include "board/PieceEvents.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedAds.h"
#include "sdk/ScriptedClients.h"
#include "sdk/ScriptedConsent.h"
#include "services/AdPlacements.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/InterstitialAdController.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "services/RewardedAdController.h"

namespace play::test {

class PlayServicesTest : public PlayUiTest {
protected:
    PlayServicesTest() = default;
    explicit PlayServicesTest(bool render) : PlayUiTest(render) {}

    void SetUp() override {
        PlayUiTest::SetUp();
        sdk::installAds(&ads);
        sdk::installConsent(&consent);
        sdk::installAnalytics(&analytics);
        sdk::installDefaultPrefs(&platformPrefs);
        resetStatics();
        services::AnalyticsService::InitAnalytics(nullptr);
        analytics.completeCheck();
        sdk::scripted::deliver();
        auto& mobileAds = app->createObject("ads").addComponent<services::MobileAdsController>();
        consent.canRequest = true;
        consent.status = sdk::ConsentStatus::NotRequired;
        mobileAds.StartAds(nullptr);
        ads.completeInit(true);
        consent.completeUpdate();
        sdk::scripted::deliver();
        ASSERT_TRUE(services::MobileAdsController::IsAdsSdkStarted());
        rewarded = &app->createObject("rewarded").addComponent<services::RewardedAdController>();
        interstitials =
            &app->createObject("interstitial").addComponent<services::InterstitialAdController>();
        step();
        sdk::scripted::deliver();
        analytics.events.clear();
    }
    void TearDown() override {
        sdk::scripted::deliver();
        resetStatics();
        sdk::installAds(nullptr);
        sdk::installConsent(nullptr);
        sdk::installAnalytics(nullptr);
        sdk::installDefaultPrefs(nullptr);
        PlayUiTest::TearDown();
    }
    static void resetStatics() {
        services::MobileAdsController::ResetState();
        services::AnalyticsService::ResetState();
        services::RemoteConfigManager::ResetState();
        services::AdsConfigLoader::ResetCache();
    }

    // A rewarded ad loaded and ready to show.
    std::shared_ptr<sdk::ScriptedAd> loadAd() {
        rewarded->LoadAllRewarded();
        auto ad = ads.completeLoad();
        sdk::scripted::deliver();
        EXPECT_TRUE(rewarded->IsRewardedReady(services::placements::kRewarded));
        return ad;
    }
    // Replaces the screen's tray by `ids`, in slots 0, 1 and 2.
    template <typename Screen>
    void dealOn(Screen& screen, std::vector<int> ids, int progress) {
        const int n = static_cast<int>(ids.size());
        screen.Tray->SetScriptedShapes(std::move(ids));
        screen.Tray->DealShapes(false, progress, n);
        wait(0.5);
    }
    // Drags tray piece `index` so its first cell lies on (x, y) and drops it.
    template <typename Screen>
    void dropOn(Screen& screen, int index, int x, int y) {
        board::ShapePiece* piece = screen.Tray->GetPiece(index);
        ASSERT_NE(piece, nullptr);
        arch::bus().send(board::DragStarEvent{piece});
        placeOver(*piece, *screen.BoardPanel, *screen.uiRoot, x, y);
        screen.move();
        ASSERT_TRUE(screen.PreviewCells.has_value()) << "the piece fits at " << x << "," << y;
        arch::bus().send(board::DragEndEvent{piece});
    }

    int events(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics.events)
            n += e.name == name;
        return n;
    }

    sdk::ScriptedAdsSdk ads;
    engine::Prefs platformPrefs;
    sdk::ScriptedConsentSdk consent{platformPrefs};
    sdk::ScriptedAnalyticsClient analytics;
    services::RewardedAdController* rewarded = nullptr;
    services::InterstitialAdController* interstitials = nullptr;
};

}  // namespace play::test
