/*
 * Exercises the app open ad from load to close with a scripted ad SDK and a hand-driven clock. An
 * ad is loaded ahead of time and held, then shown on request, on a return to the foreground, or as
 * soon as it loads if showWhenLoaded is set. Closing it or failing to show it requests the next
 * one. SDK callbacks take effect after deliver(), so the tests call it between an SDK event and
 * the check of its result.
 */
#include "services/AppOpenAdController.h"

#include <gtest/gtest.h>

#include "ServicesTestEnv.h"
#include "arch/EventBus.h"

namespace services::test {
namespace {

class AppOpenTest : public ServicesTest {
protected:
    // The order matters: the ad SDK has to be started before the controller can load, and the step
    // has to follow the creation of the controller so that its onStart runs and registers the
    // timers.
    void SetUp() override {
        ServicesTest::SetUp();
        startAdsSdk(create<MobileAdsController>("ads"));
        controller = &create<AppOpenAdController>("appopen");
        app->step();  // onStart: the timers
        closes = arch::bus().subscribe<OpenAdCloseEvent>(
            [this](const OpenAdCloseEvent&) { ++closeEvents; });
    }
    // Returns the ad already handed to the controller, so a test can count its shows or fire its
    // callbacks.
    std::shared_ptr<sdk::ScriptedAd> load() {
        controller->LoadAppOpenAd();
        auto ad = ads.completeLoad();
        deliver();
        return ad;
    }
    AppOpenAdController* controller = nullptr;
    arch::Connection closes;
    int closeEvents = 0;
};

// The threshold is inclusive: with 2 days required, 1 active day blocks the ad and 2 allow it. The
// ad held since the refused return is the one shown later, so a refusal does not discard it.
TEST_F(AppOpenTest, AllowedOnceActiveOnEnoughDays) {
    model.appOpenAdDays.set(2);
    model.activeDays.set(1);
    EXPECT_FALSE(controller->IsAppOpenAdAllowed());
    auto ad = load();
    ads.changeAppState(sdk::AppState::Foreground);
    deliver();
    EXPECT_EQ(ad->shows, 0);
    model.activeDays.set(2);
    EXPECT_TRUE(controller->IsAppOpenAdAllowed());
    ads.changeAppState(sdk::AppState::Foreground);
    deliver();
    EXPECT_EQ(ad->shows, 1);
}

TEST_F(AppOpenTest, HeldAdIsNotShownFourHoursAfterItsLoad) {
    auto ad = load();
    // One second short of four hours, 14,399,000 ms, still shows. The second ad is tried at
    // exactly 14,400,000 ms and is refused, so the limit itself already counts as too old.
    clock.advanceMs(4 * 3600 * 1000 - 1000);
    controller->ShowAppOpenAd();
    EXPECT_EQ(ad->shows, 1);
    ad->fireClosed();
    deliver();
    auto next = ads.completeLoad();
    deliver();
    clock.advanceMs(4 * 3600 * 1000);
    controller->ShowAppOpenAd();
    EXPECT_EQ(next->shows, 0);
}

TEST_F(AppOpenTest, ShowWhenLoadedShowsOnceAndClears) {
    controller->showWhenLoaded = true;
    auto ad = load();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(controller->isShowing);
    // The flag is cleared by the show. If it stayed set, the replacement ad would pop up as soon
    // as it loaded.
    EXPECT_FALSE(controller->showWhenLoaded);
    ad->fireClosed();
    deliver();
    EXPECT_EQ(closeEvents, 1);
    EXPECT_EQ(ads.loads.size(), 1u) << "a new ad is requested at once";
    auto next = ads.completeLoad();
    deliver();
    EXPECT_EQ(next->shows, 0);
    EXPECT_FALSE(controller->isShowing);
}

TEST_F(AppOpenTest, ForegroundWithoutAnAdDoesNothing) {
    model.activeDays.set(5);
    ads.changeAppState(sdk::AppState::Foreground);
    deliver();
    EXPECT_TRUE(ads.loads.empty());
}

TEST_F(AppOpenTest, LoadInFlightIsNotStartedAgain) {
    controller->LoadAppOpenAd();
    controller->LoadAppOpenAd();
    EXPECT_EQ(ads.loads.size(), 1u);
}

TEST_F(AppOpenTest, TimersKeepRunningAfterAReload) {
    auto ad = load();
    controller->ShowAppOpenAd();
    ad->fireClosed();  // drops the ad and reloads
    deliver();
    ads.failLoad();
    deliver();
    ASSERT_TRUE(controller->LoadFailed());
    int before = ads.loadCount(sdk::FullScreenKind::AppOpen);
    // Both clocks have to move: the timer update triggers the tick, and the scripted clock
    // provides the elapsed time for the retry wait.
    for (int i = 0; i < 4; ++i) {
        clock.advanceMs(10'000);
        ui::timers().update(AdControllerBase::kTickSeconds);
    }
    EXPECT_GT(ads.loadCount(sdk::FullScreenKind::AppOpen), before) << "the retry timer still runs";
}

TEST_F(AppOpenTest, ExpiryReloadsButNeverTheAdOnScreen) {
    auto ad = load();
    controller->ShowAppOpenAd();
    // The ad is past its 3500 seconds here but on screen, so the check leaves it alone. Its
    // replacement, aged 3501 seconds and merely held, is reloaded.
    clock.advanceMs(3501'000);
    controller->CheckAppOpenExpiry();
    EXPECT_FALSE(ad->destroyed);
    ad->fireClosed();
    deliver();
    ads.completeLoad();
    deliver();
    clock.advanceMs(3501'000);
    controller->CheckAppOpenExpiry();
    EXPECT_EQ(ads.loads.size(), 1u);
}

// Listeners of the close event hear nothing here, because the ad never appeared. The replacement
// is requested all the same.
TEST_F(AppOpenTest, ShowFailureReloadsWithoutACloseEvent) {
    auto ad = load();
    controller->ShowAppOpenAd();
    ad->fireShowFailed();
    deliver();
    EXPECT_EQ(closeEvents, 0);
    EXPECT_EQ(ads.loads.size(), 1u);
}

}  // namespace
}  // namespace services::test
