/*
 * Tests banner slots that are shared by reference count and filled by a scripted ad SDK.
 * RequestBanner adds a reference and loads a view if needed, ReleaseBanner takes one away, and the
 * view is visible while it is loaded and referenced. Remote settings decide on collapsible
 * requests, adaptive size and retry limits, so setRemote has to run before the request it should
 * affect. Each new load creates another view, which lets the tests detect a reload by counting the
 * recorded banners.
 */
#include "services/BannerViewController.h"

#include <gtest/gtest.h>

#include "ServicesTestEnv.h"
#include "services/AdPlacements.h"

namespace services::test {
namespace {

using placements::kBannerAdventureMap;

class BannerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        startAdsSdk(create<MobileAdsController>("ads"));
        controller = &create<BannerViewController>("banner");
    }
    // The aspect override is static and outlives the controller, so it is cleared here to keep it
    // from changing the size chosen in later tests.
    void TearDown() override {
        BannerViewController::SetScreenAspect(std::nullopt);
        ServicesTest::TearDown();
    }
    // Turns the remote values on through an activated fetch.
    void setRemote(std::map<std::string, sdk::ConfigValue> values) {
        // The reset has to come before the new manager starts, because the remote state is shared
        // and would otherwise still hold the values of the previous case.
        remote.active = std::move(values);
        RemoteConfigManager::ResetState();
        create<RemoteConfigManager>("remote").InitRemoteConfig(nullptr);
        remote.completeSetDefaults();
        deliver();
    }
    BannerViewController* controller = nullptr;
};

// The count goes 1, 2, 1, 0, and the banner hides at 0. Both requests return the same id, as they
// name the same placement. A further release and an unknown id change nothing; a count below zero
// would leave the next request hidden.
TEST_F(BannerTest, ReferenceCountKeepsTheBannerUntilTheLastRelease) {
    int first = controller->RequestBanner(kBannerAdventureMap);
    ASSERT_GT(first, 0);
    ASSERT_EQ(ads.banners.size(), 1u);
    auto banner = ads.banners[0];
    banner->completeLoad();
    deliver();
    EXPECT_TRUE(banner->visible) << "referenced: shown once loaded";
    int second = controller->RequestBanner(kBannerAdventureMap);
    EXPECT_EQ(second, first);
    controller->ReleaseBanner(first);
    EXPECT_TRUE(banner->visible);
    controller->ReleaseBanner(second);
    EXPECT_FALSE(banner->visible);
    controller->ReleaseBanner(second);
    controller->ReleaseBanner(999);
    EXPECT_EQ(controller->FindBannerSlot(first)->refCount, 0) << "never below zero";
}

// The reference count is looked at when the load completes, not when it was requested, so a late
// answer cannot bring up a banner on a screen that has already let go of it.
TEST_F(BannerTest, BannerLoadedWhileNobodyHoldsItStaysHidden) {
    int id = controller->RequestBanner(kBannerAdventureMap);
    controller->ReleaseBanner(id);
    ads.banners[0]->completeLoad();
    deliver();
    EXPECT_FALSE(ads.banners[0]->visible);
}

// Zero is the answer for no slot, which is why valid ids start above it. The loaded query returns
// no value instead of false, keeping an unknown placement apart from one that has not loaded yet.
TEST_F(BannerTest, UnknownPlacementHasNoSlot) {
    EXPECT_EQ(controller->RequestBanner("nowhere"), 0);
    EXPECT_FALSE(controller->IsBannerLoaded("nowhere").has_value());
}

TEST_F(BannerTest, CollapsibleBannersAreRequestedAgainAfterTheTimeout) {
    struct Case {
        const char* name;
        int collapsibleAd;
        std::int64_t waitS;
        bool reloaded;
        bool extra;
    };
    // Age matters only when collapsible banners are on: 120 seconds cause no reload with the
    // setting off. With it on, 60 seconds are still within the timeout and 61 are past it.
    const Case cases[] = {
        {"collapsible off: never reloaded", 0, 120, false, false},
        {"collapsible on, within the timeout", 1, 60, false, true},
        {"collapsible on, past the timeout", 1, 61, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRemote({{RemoteConfigManager::KCollapsibleAd, std::int64_t(c.collapsibleAd)}});
        auto& slot = *controller->PickBannerSlot(kBannerAdventureMap, true);
        // The slot still holds the banner of the previous case. Clearing both flags makes the next
        // request load a new one instead of reusing it.
        slot.isLoaded = false;
        slot.isLoading = false;
        // This field counts seconds while the clock counts milliseconds, hence the division.
        slot.lastCollapsibleAt = clock.nowMs() / 1000;
        int id = controller->RequestBanner(kBannerAdventureMap);
        auto banner = ads.banners.back();
        EXPECT_EQ(banner->loads.back().extras.count(BannerViewController::kCollapsibleKey) > 0,
                  c.extra);
        banner->completeLoad(c.extra);
        deliver();
        clock.advanceMs(c.waitS * 1000);
        // Counted before the release and request pair, so a higher count afterwards can only come
        // from a reload by that pair.
        std::size_t views = ads.banners.size();
        controller->ReleaseBanner(id);
        id = controller->RequestBanner(kBannerAdventureMap);
        EXPECT_EQ(ads.banners.size() > views, c.reloaded);
        controller->ReleaseBanner(id);
    }
}

TEST_F(BannerTest, AdaptiveSizeOnlyOnPhoneShapedScreens) {
    struct Case {
        float aspect;
        int adaptiveSetting;
        bool adaptive;
    };
    // Both conditions are needed: a narrow screen of 0.46 with the setting on is adaptive, while
    // 0.6 with the setting on, or 0.46 with it off, is not.
    const Case cases[] = {{0.46f, 1, true}, {0.6f, 1, false}, {0.46f, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        setRemote({{RemoteConfigManager::KBannerAdaptiveSize, std::int64_t(c.adaptiveSetting)}});
        BannerViewController::SetScreenAspect(c.aspect);
        auto& slot = *controller->PickBannerSlot(kBannerAdventureMap, true);
        slot.isLoaded = false;
        slot.isLoading = false;
        controller->LoadBanner(slot, false);
        EXPECT_EQ(ads.banners.back()->size.adaptive, c.adaptive);
    }
}

TEST_F(BannerTest, FailedBannerRetriesByTheRemoteLimits) {
    struct Case {
        int reloadTimes;
        int expectedTries;
    };
    for (const auto& c : {Case{0, 0}, Case{3, 3}, Case{10, 10}}) {
        SCOPED_TRACE(c.reloadTimes);
        setRemote({{RemoteConfigManager::KBannerAdReloadTimes, std::int64_t(c.reloadTimes)},
                   {RemoteConfigManager::KBannerAdReloadTimeout, std::int64_t(30)}});
        auto& slot = *controller->PickBannerSlot(kBannerAdventureMap, true);
        // Replaces the state of the slot in place, since slot is a reference into the controller.
        // The id, placement and unit are carried over so that it can still be found and loaded,
        // while the references and retry progress of the previous case are dropped.
        BannerSlot fresh;
        fresh.id = slot.id;
        fresh.placeName = slot.placeName;
        fresh.adUnitId = slot.adUnitId;
        slot = std::move(fresh);
        controller->RequestBanner(kBannerAdventureMap);
        ads.banners.back()->failLoad();
        deliver();
        int tries = 0;
        // Sixty ticks of 10 seconds cover 600 seconds, enough for ten tries with time to spare.
        // The spare ticks show that the retries stop at the limit; with a limit of 0 there is not
        // even one.
        for (int tick = 0; tick < 60; ++tick) {
            clock.advanceMs(10'000);
            std::size_t views = ads.banners.size();
            controller->RetryFailedBanners();
            if (ads.banners.size() > views) {
                ++tries;
                EXPECT_TRUE(ads.banners.back()->loads.back().extras.empty())
                    << "retries are never collapsible";
                // Every retry fails in turn, otherwise the first success would end the series
                // before the limit is reached.
                ads.banners.back()->failLoad();
                deliver();
            }
        }
        EXPECT_EQ(tries, c.expectedTries);
    }
}

// The age has to exceed 3500 seconds: at exactly 3500 the banner stays, and one second later a
// second view is created and the old one destroyed.
TEST_F(BannerTest, ExpiredBannerReloadsAfter3500Seconds) {
    controller->RequestBanner(kBannerAdventureMap);
    ads.banners[0]->completeLoad();
    deliver();
    clock.advanceMs(3500'000);
    controller->CheckBannerExpiry();
    EXPECT_EQ(ads.banners.size(), 1u);
    clock.advanceMs(1000);
    controller->CheckBannerExpiry();
    EXPECT_EQ(ads.banners.size(), 2u);
    EXPECT_TRUE(ads.banners[0]->destroyed);
}

}  // namespace
}  // namespace services::test
