/*
 * Tests when interstitials are shown, and how their slots are loaded, expired and retried.
 * TryShowInterstitial counts the request, applies the gate of games, play time and interval, and
 * then shows the ad held by the slot or starts a load if there is none. Closing an ad reloads its
 * slot and restarts the interval. The ad SDK and the clock are scripted, so loads are answered by
 * hand and time moves only when a test advances it. Model values persist between calls within a
 * test and are the input to the gate.
 */
#include "services/InterstitialAdController.h"

#include <gtest/gtest.h>

#include "ServicesTestEnv.h"
#include "arch/EventBus.h"
#include "data/progress/TaskEvents.h"
#include "services/AdPlacements.h"

namespace services::test {
namespace {

using placements::kInterstitialBackHome;

class InterstitialTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Analytics has to be running before an ad is shown, because events sent earlier are
        // dropped and the first ad event would be missing. The ad SDK likewise has to start before
        // the controller can load.
        startAnalytics();
        startAdsSdk(create<MobileAdsController>("ads"));
        controller = &create<InterstitialAdController>("interstitial");
        watched = arch::bus().subscribe<data::WatchADTaskEvent>(
            [this](const data::WatchADTaskEvent& e) { watchEvents += e.Value; });
    }

    // Loads every slot and answers each load with an ad.
    void loadAll() {
        controller->LoadAllInterstitials();
        // Answering a load takes it off the list, so the loop ends when no request is pending.
        while (!ads.loads.empty())
            ads.completeLoad();
        deliver();
    }

    // Returns a reference into the controller, so a test can change the state of the slot
    // directly.
    InterstitialSlot& homeSlot() {
        return *controller->PickInterstitialSlot(kInterstitialBackHome, true);
    }

    void advanceSeconds(std::int64_t s) { clock.advanceMs(s * 1000); }

    InterstitialAdController* controller = nullptr;
    arch::Connection watched;
    int watchEvents = 0;
};

TEST_F(InterstitialTest, SlotsComeFromTheConfigurationOneUnitPerPlace) {
    ASSERT_EQ(controller->Slots().size(), 3u);
    EXPECT_EQ(controller->Slots()[0].placeName, kInterstitialBackHome);
    EXPECT_EQ(controller->Slots()[0].adUnitId, "test-unit/interstitial/home/1");
}

TEST_F(InterstitialTest, GateDecidesFromGamesPlayTimeAndInterval) {
    struct Case {
        const char* name;
        int games;
        int playSeconds;
        std::int64_t sinceLastS;  // seconds since the last interstitial
        bool loaded;
        bool shown;
        bool clockMoved;
    };
    // Six games pass without any play time. Three games need more than 3600 seconds, so 3600 fails
    // and 3601 passes, and two games are too few even after 18,000. On top of that, 20 seconds
    // since the last ad are too short and 30 are enough.
    const Case cases[] = {
        {"two games, five hours", 2, 5 * 3600, 1000, true, false, false},
        {"three games, exactly one hour", 3, 3600, 1000, true, false, false},
        {"three games, one hour and a second", 3, 3601, 1000, true, true, true},
        {"six games, no play time", 6, 0, 1000, true, true, true},
        {"interval not elapsed", 6, 0, 20, true, false, false},
        {"interval just elapsed", 6, 0, 30, true, true, true},
        {"passes without a loaded ad", 6, 0, 1000, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the previous case's ad frees the screen.
        for (auto& ad : ads.ads)
            ad->fireClosed();
        deliver();
        // Closing the ads has started reloads. The flags and the pending requests are cleared
        // together, because a slot still marked as loading would be skipped and its request would
        // never be answered.
        for (auto& s : controller->Slots())
            s.isLoading = false;
        ads.loads.clear();
        loadAll();
        if (!c.loaded) {
            // Both the flag and the ad go, so the slot looks as if nothing had ever been loaded.
            homeSlot().isLoaded = false;
            homeSlot().ad.reset();
        }
        model.gamesStarted.set(c.games);
        model.playSeconds.set(c.playSeconds);
        // Works backwards from the current time: for 20 seconds, the stored time is now minus
        // 20,000 ms.
        std::int64_t last = clock.nowMs() - c.sinceLastS * 1000;
        model.lastInterstitialTime.set(last);
        int requests = model.interstitialRequests.get();
        int showsBefore = 0;
        for (auto& ad : ads.ads)
            showsBefore += ad->shows;

        controller->TryShowInterstitial(kInterstitialBackHome);

        int showsAfter = 0;
        for (auto& ad : ads.ads)
            showsAfter += ad->shows;
        EXPECT_EQ(model.interstitialRequests.get(), requests + 1) << "every ask counts";
        EXPECT_EQ(showsAfter - showsBefore, c.shown ? 1 : 0);
        // In the last row nothing is shown, yet the time moves: passing the gate restarts the
        // interval even without an ad.
        EXPECT_EQ(model.lastInterstitialTime.get() != last, c.clockMoved);
        advanceSeconds(1);
    }
}

TEST_F(InterstitialTest, AskWithoutLoadedAdStartsALoadAndBlocksTheNextAsk) {
    model.gamesStarted.set(10);
    controller->TryShowInterstitial(kInterstitialBackHome);
    ASSERT_EQ(ads.loads.size(), 1u) << "a load starts, nothing shows";
    ads.completeLoad();
    deliver();
    advanceSeconds(10);
    // The ad is loaded by now, but the first request restarted the interval 10 seconds ago, so it
    // is held back.
    controller->TryShowInterstitial(kInterstitialBackHome);
    EXPECT_EQ(ads.ads[0]->shows, 0) << "within the interval nothing shows";
}

// One show raises the watch task by 1, sets the logged marker in the model and sends a single
// analytics event.
TEST_F(InterstitialTest, FirstInterstitialSendsTheTaskEventThenTheFirstAdEvent) {
    loadAll();
    model.gamesStarted.set(6);
    controller->TryShowInterstitial(kInterstitialBackHome);
    EXPECT_EQ(watchEvents, 1);
    EXPECT_EQ(model.firstAdLogged.get(), 1);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, AnalyticsService::kEventFirstAdShown);
}

TEST_F(InterstitialTest, CloseReloadsAndRestartsTheInterval) {
    loadAll();
    model.gamesStarted.set(6);
    auto ad = ads.ads[0];
    controller->TryShowInterstitial(kInterstitialBackHome);
    ASSERT_EQ(ad->shows, 1);
    // The ad stays open for 40 seconds so that the show time and the close time differ. The stored
    // time has to match the close, which gives the player the full interval after the ad is gone.
    advanceSeconds(40);
    ad->fireClosed();
    deliver();
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(model.lastInterstitialTime.get(), clock.nowMs());
    EXPECT_EQ(ads.loads.size(), 1u);
}

TEST_F(InterstitialTest, SecondShowWhileOneIsOnScreenIsRefused) {
    loadAll();
    model.gamesStarted.set(6);
    controller->TryShowInterstitial(kInterstitialBackHome);
    advanceSeconds(60);
    // Calls the show step directly and so goes around the gate. With another slot and 60 seconds
    // passed, the ad still on screen is what is left to refuse it.
    controller->ShowInterstitialSlot(*controller->PickInterstitialSlot("game_restart", true));
    int shows = 0;
    for (auto& a : ads.ads)
        shows += a->shows;
    EXPECT_EQ(shows, 1);
}

TEST_F(InterstitialTest, ExpiryReloadsAfter3500SecondsButNeverTheAdOnScreen) {
    loadAll();
    auto& slot = homeSlot();
    // Kept just to compare addresses while the slot still owns the ad. It must not be used after
    // the slot drops it.
    auto* held = slot.ad.get();
    advanceSeconds(3500);
    controller->CheckInterstitialExpiry();
    EXPECT_EQ(slot.ad.get(), held) << "3500 s is not yet expired";
    advanceSeconds(1);
    controller->CheckInterstitialExpiry();
    EXPECT_EQ(slot.ad, nullptr) << "3501 s: dropped and reloading";
    EXPECT_TRUE(slot.isLoading);

    // An ad on screen outlives its expiry.
    while (!ads.loads.empty())
        ads.completeLoad();
    deliver();
    model.gamesStarted.set(6);
    controller->TryShowInterstitial(kInterstitialBackHome);
    auto& shown = homeSlot();
    ASSERT_TRUE(shown.isShowing);
    // Well past the 3500 seconds, but destroying an ad that the player is looking at would break
    // it, so the check has to skip it until it closes.
    advanceSeconds(4000);
    controller->CheckInterstitialExpiry();
    EXPECT_NE(shown.ad, nullptr);
}

TEST_F(InterstitialTest, FailedLoadIsRetriedWithGrowingWaitsTenTimes) {
    // Only one slot fails: the other two load.
    controller->LoadAllInterstitials();
    // Index 0 is the oldest pending request, which belongs to the first slot, as the check of
    // loadFailed below confirms.
    ads.failLoad(0);
    while (!ads.loads.empty())
        ads.completeLoad();
    deliver();
    auto& slot = controller->Slots()[0];
    ASSERT_TRUE(slot.loadFailed);
    std::vector<std::int64_t> retryTimes;
    std::int64_t start = clock.nowMs() / 1000;
    // The gaps grow by 10 seconds: 20 to 30 is 10, 30 to 50 is 20, and 380 to 470 is 90. The 80
    // ticks cover 800 seconds, so an eleventh retry, due about 100 seconds after the tenth, would
    // show up in the list if the limit did not hold.
    for (int tick = 0; tick < 80; ++tick) {
        advanceSeconds(10);
        int before = ads.loadCount(sdk::FullScreenKind::Interstitial);
        controller->RetryFailedInterstitials();
        if (ads.loadCount(sdk::FullScreenKind::Interstitial) > before) {
            retryTimes.push_back(clock.nowMs() / 1000 - start);
            // The retry just made is the one pending load. Failing it keeps the series going.
            ads.failLoad(0);
            deliver();
        }
    }
    // The clock starts at 10 s; the waits are 10 s × retries so far (the first,
    // 0 s, still waits for the next tick).
    EXPECT_EQ(retryTimes,
              (std::vector<std::int64_t>{20, 30, 50, 80, 120, 170, 230, 300, 380, 470}));
    EXPECT_EQ(slot.retryCount, 10);
}

TEST_F(InterstitialTest, NothingLoadsBeforeTheSdkStarted) {
    // SetUp has already started the SDK, so its state is reset to get back to the time before the
    // start. A load request made then is dropped and not queued.
    MobileAdsController::ResetState();
    controller->LoadAllInterstitials();
    EXPECT_TRUE(ads.loads.empty());
}

}  // namespace
}  // namespace services::test
