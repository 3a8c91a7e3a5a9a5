/*
 * Checks that a rewarded show gives its caller one result at most, whatever the order of the SDK's
 * events. The usual path is load, show, events fired on the scripted ad, then deliver(), which
 * hands the queued events to the controller. When the ad has gone, the slot reloads by itself, so
 * tests that loop must clear that load before asking for a new ad. The fixture also starts
 * analytics and counts the task event sent on a show.
 */
#include "services/RewardedAdController.h"

#include <gtest/gtest.h>

#include "ServicesTestEnv.h"
#include "arch/EventBus.h"
#include "data/progress/TaskEvents.h"
#include "services/AdPlacements.h"

namespace services::test {
namespace {

using placements::kRewarded;

class RewardedTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        startAnalytics();
        startAdsSdk(create<MobileAdsController>("ads"));
        controller = &create<RewardedAdController>("rewarded");
        watched = arch::bus().subscribe<data::WatchADTaskEvent>(
            [this](const data::WatchADTaskEvent&) { ++watchEvents; });
    }

    std::shared_ptr<sdk::ScriptedAd> loadOne() {
        controller->LoadAllRewarded();
        auto ad = ads.completeLoad();
        deliver();
        return ad;
    }

    // Holds the vector by reference, so it must outlive each callback made from it.
    std::function<void(bool)> record(std::vector<bool>& into) {
        return [&into](bool r) { into.push_back(r); };
    }

    RewardedAdController* controller = nullptr;
    arch::Connection watched;
    int watchEvents = 0;
};

// Closed and Earned queued together give true even though the close came first, since the result
// is settled after both are handled. With a delivery between them, the close has already answered
// false and the late reward changes nothing.
TEST_F(RewardedTest, ResultFiresOnceForEveryEventOrder) {
    enum Ev { Earned, Closed, Failed, Deliver };
    struct Case {
        const char* name;
        std::vector<Ev> events;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {"reward then close", {Earned, Closed}, {true}},
        {"close then reward in the same delivery", {Closed, Earned}, {true}},
        {"close only", {Closed}, {false}},
        {"show failure", {Failed}, {false}},
        {"reward, close and failure", {Earned, Closed, Failed}, {true}},
        {"close, then a reward too late", {Closed, Deliver, Earned}, {false}},
        {"failure then close", {Failed, Closed}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ad = loadOne();
        ASSERT_TRUE(ad);
        std::vector<bool> results;
        ASSERT_TRUE(controller->IsRewardedReady(kRewarded));
        controller->ShowRewarded(kRewarded, record(results));
        ASSERT_EQ(ad->shows, 1);
        for (Ev e : c.events) {
            if (e == Earned)
                ad->fireEarned();
            if (e == Closed)
                ad->fireClosed();
            if (e == Failed)
                ad->fireShowFailed();
            if (e == Deliver)
                deliver();
        }
        deliver();
        EXPECT_EQ(results, c.expected);
        EXPECT_TRUE(ad->destroyed) << "the slot reloads after the ad went";
        EXPECT_EQ(ads.loads.size(), 1u);
        // Drops the automatic reload and frees the slot; while isLoading is set, LoadAllRewarded()
        // would ask for nothing and loadOne() would have no load to complete.
        ads.loads.clear();
        controller->Slots()[0].isLoading = false;
    }
}

// The second tap is ignored: it shows nothing, sends no task event and leaves its callback
// uncalled, not even with false.
TEST_F(RewardedTest, DoubleTapShowsOnceAndAnswersTheFirstCallerOnce) {
    auto ad = loadOne();
    std::vector<bool> first, second;
    controller->ShowRewarded(kRewarded, record(first));
    controller->ShowRewarded(kRewarded, record(second));
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(watchEvents, 1);
    ad->fireEarned();
    ad->fireClosed();
    deliver();
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_TRUE(second.empty());
}

// A show during a load is not queued for later: when the load completes, neither callback runs.
TEST_F(RewardedTest, ShowsWhileLoadingNeverAnswer) {
    controller->LoadAllRewarded();
    std::vector<bool> first, second;
    controller->ShowRewarded(kRewarded, record(first));
    controller->ShowRewarded(kRewarded, record(second));
    EXPECT_EQ(ads.loads.size(), 1u) << "the outstanding load is not asked again";
    ads.completeLoad();
    deliver();
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
}

// Unlike a slot that is still loading, an unknown placement answers inside the call, with no
// delivery needed.
TEST_F(RewardedTest, PlacementWithoutSlotAnswersFalseAtOnce) {
    std::vector<bool> results;
    controller->ShowRewarded("nowhere", record(results));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(controller->IsRewardedReady("nowhere"));
}

// Holding an ad is not enough to be ready: canShow is consulted on each call, and an ad that has
// been shown no longer counts even before its close is delivered.
TEST_F(RewardedTest, ReadyOnlyWhileALoadedAdIsHeld) {
    EXPECT_FALSE(controller->IsRewardedReady(kRewarded)) << "nothing loaded";
    auto ad = loadOne();
    EXPECT_TRUE(controller->IsRewardedReady(kRewarded));
    ad->canShow = false;
    EXPECT_FALSE(controller->IsRewardedReady(kRewarded)) << "the SDK refuses";
    ad->canShow = true;
    controller->ShowRewarded(kRewarded, nullptr);
    EXPECT_FALSE(controller->IsRewardedReady(kRewarded)) << "shown, still held";
}

// startAnalytics() cleared earlier events, so the count covers just these two shows: two task
// events, but one first-ad event.
TEST_F(RewardedTest, FirstAdEventOnceAndTaskEventOnEveryShow) {
    for (int i = 0; i < 2; ++i) {
        auto ad = loadOne();
        controller->ShowRewarded(kRewarded, nullptr);
        ad->fireClosed();
        deliver();
        ads.loads.clear();
        controller->Slots()[0].isLoading = false;
    }
    EXPECT_EQ(watchEvents, 2) << "sent also when closed without a reward";
    int firstAdEvents = 0;
    for (const auto& e : analytics.events)
        firstAdEvents += e.name == AnalyticsService::kEventFirstAdShown ? 1 : 0;
    EXPECT_EQ(firstAdEvents, 1);
}

// The ad outlives its controller here, so its late events must find no callback; the ad is still
// destroyed and the full-screen flag still released.
TEST_F(RewardedTest, DestroyedControllerNeverAnswers) {
    auto ad = loadOne();
    std::vector<bool> results;
    controller->ShowRewarded(kRewarded, record(results));
    controller->gameObject().destroy();
    app->step();  // destroys at the end of the frame
    ad->fireEarned();
    ad->fireClosed();
    deliver();
    EXPECT_TRUE(ad->destroyed);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(AdControllerBase::IsFullScreenAdShowing());
}

TEST_F(RewardedTest, AfterConsentRefusalNothingIsShown) {
    auto ad = loadOne();
    consent.canRequest = false;
    MobileAdsController::Instance()->ShowPrivacyOptions();
    consent.completePrivacyForm();
    deliver();
    EXPECT_FALSE(controller->IsRewardedReady(kRewarded));
    controller->ShowRewarded(kRewarded, nullptr);
    EXPECT_EQ(ad->shows, 0);
    EXPECT_FALSE(ad->destroyed) << "the loaded ad is kept";
    EXPECT_TRUE(ads.loads.empty()) << "and nothing new is requested";
}

TEST_F(RewardedTest, RetryWaitsGrowAndStopAfterTenTries) {
    controller->LoadAllRewarded();
    ads.failLoad(0);
    deliver();
    int tries = 0;
    // Each retry fails at once so that the next wait begins. The loop covers 1000 simulated
    // seconds, and the first load is not counted, so eleven requests go out in all.
    for (int tick = 0; tick < 100; ++tick) {
        clock.advanceMs(10'000);
        controller->RetryFailedRewarded();
        if (!ads.loads.empty()) {
            ++tries;
            ads.failLoad(0);
            deliver();
        }
    }
    EXPECT_EQ(tries, 10);
}

}  // namespace
}  // namespace services::test
