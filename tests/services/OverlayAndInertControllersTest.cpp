/*
 * Checks reference-counted native overlays and their timed retries, and that the rewarded
 * interstitial controller stays inert. The overlay fixture starts the ads SDK before creating its
 * controller; the tests then answer or fail the recorded loads and read what reached the ad.
 */
#include <gtest/gtest.h>

#include "ServicesTestEnv.h"
#include "services/NativeOverlayController.h"
#include "services/RewardedInterstitialAdController.h"

namespace services::test {
namespace {

class NativeOverlayTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        startAdsSdk(create<MobileAdsController>("ads"));
        controller = &create<NativeOverlayController>("native");
    }
    NativeOverlayController* controller = nullptr;
};

TEST_F(NativeOverlayTest, ShowLoadsThenRendersAndReferencesCount) {
    controller->ShowNativeOverlay("native");
    ASSERT_EQ(ads.nativeLoads.size(), 1u);
    auto ad = ads.completeNativeLoad();
    deliver();
    EXPECT_EQ(ad->renders, 1) << "referenced: rendered once loaded";
    // A second show of the same placement takes a second reference, so the first hide leaves the
    // ad up and the second one hides it.
    controller->ShowNativeOverlay("native");
    int id = controller->Slots()[0].id;
    controller->HideNativeOverlay(id);
    EXPECT_EQ(ad->hides, 0);
    controller->HideNativeOverlay(id);
    EXPECT_EQ(ad->hides, 1);
    controller->HideNativeOverlay(12345);
    EXPECT_FALSE(controller->IsNativeOverlayLoaded("nowhere"));
}

TEST_F(NativeOverlayTest, FailingSlotIsRetriedEvery30Seconds) {
    controller->ShowNativeOverlay("native");
    ads.failNativeLoad();
    deliver();
    std::vector<std::int64_t> at;
    std::int64_t start = clock.nowMs() / 1000;
    // Polls at 10, 20 and so on up to 120 seconds. Failing each new load at once starts the next
    // wait, so requests come at 40, 70 and 100.
    for (int tick = 0; tick < 12; ++tick) {
        clock.advanceMs(10'000);
        controller->RetryFailedNativeOverlays();
        if (!ads.nativeLoads.empty()) {
            at.push_back(clock.nowMs() / 1000 - start);
            ads.failNativeLoad();
            deliver();
        }
    }
    EXPECT_EQ(at, (std::vector<std::int64_t>{40, 70, 100}));
}

using RewardedInterstitialTest = ServicesTest;

TEST_F(RewardedInterstitialTest, StubsNeverShowOrCallBack) {
    auto& controller = create<RewardedInterstitialAdController>("ri");
    ASSERT_EQ(controller.Slots().size(), 1u);
    // Shared by the three callbacks, so a call to any of them shows.
    bool called = false;
    EXPECT_FALSE(controller.TryShowRewardedInterstitial([&] { called = true; }));
    controller.ShowRewardedInterstitial([&] { called = true; }, [&](bool) { called = true; });
    deliver();
    EXPECT_FALSE(called);
    EXPECT_TRUE(ads.loads.empty());
}

}  // namespace
}  // namespace services::test
