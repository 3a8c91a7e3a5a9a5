// The reward buttons' one way to an ad: shown when ready, the outcome only
// while the asking object lives, and the not-ready path.

#include "shell/RewardedOffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "RewardedAdsTestEnv.h"
#include "shell/UIHelper.h"
#include "ui/Strings.h"
#include "ui/TextField.h"

namespace shell::test {
namespace {

class RewardedOfferTest : public RewardedAdsTest {
protected:
    void SetUp() override {
        RewardedAdsTest::SetUp();
        // Installs its own text, so the toast check does not depend on the wording of a real
        // language file.
        ASSERT_TRUE(ui::strings().install(
            R"(<strings><group name="toast"><item name="ad_not_ready">No video</item></group></strings>)"));
        // Stands for the object holding the reward button; disposing it is how a test makes the
        // asker go away.
        owner = ui::make<ui::Component>();
        ui.root().addChild(owner);
    }
    std::function<void(bool)> record() {
        return [this](bool r) { results.push_back(r); };
    }
    std::shared_ptr<ui::Component> owner;
    std::vector<bool> results;
};

TEST_F(RewardedOfferTest, AReadyAdReportsItsOutcomeOnce) {
    for (bool earned : {true, false}) {
        SCOPED_TRACE(earned ? "earned" : "closed early");
        results.clear();
        auto ad = loadRewardedAd();
        ASSERT_TRUE(ad);
        // Drops what loading the ad may have sent, so the checks below see only the events of the
        // offer.
        analytics.events.clear();
        EXPECT_TRUE(RewardedOffer::Offer(*owner, record()));
        EXPECT_EQ(ad->shows, 1);
        EXPECT_TRUE(analyticsSent(services::AnalyticsService::kEventRewardedRequested));
        EXPECT_FALSE(analyticsSent(services::AnalyticsService::kEventRewardedNotReady));
        EXPECT_TRUE(results.empty()) << "nothing before the ad ends";
        finishAd(*ad, earned);
        // Comparing the whole list also catches a second report of the same ad.
        EXPECT_EQ(results, std::vector<bool>{earned});
    }
}

TEST_F(RewardedOfferTest, WithoutAnAdItAsksForOneAndSaysSo) {
    failRewardedLoad();
    // Counted after the failure, so the one extra load can only come from the offer itself.
    const int loads = ads.loadCount(sdk::FullScreenKind::Rewarded);
    EXPECT_FALSE(RewardedOffer::Offer(*owner, record()));
    EXPECT_TRUE(analyticsSent(services::AnalyticsService::kEventRewardedRequested));
    EXPECT_TRUE(analyticsSent(services::AnalyticsService::kEventRewardedNotReady));
    EXPECT_EQ(ads.loadCount(sdk::FullScreenKind::Rewarded), loads + 1) << "for the next try";
    ASSERT_NE(UIHelper::Toast(), nullptr);
    EXPECT_EQ(UIHelper::Toast()->find<ui::TextField>(UIHelper::kToastText)->text(), "No video");
    // The display time plus 0.35 s for the fade, after which the toast must have left the tree.
    wait(RewardedOffer::kToastSec + 0.35);
    EXPECT_EQ(UIHelper::Toast()->parent(), nullptr) << "gone after 1 s and its fade";
    EXPECT_TRUE(results.empty());
}

TEST_F(RewardedOfferTest, AnOwnerGoneWhileTheAdShowsHearsNothing) {
    auto ad = loadRewardedAd();
    ASSERT_TRUE(ad);
    RewardedOffer::Offer(*owner, record());
    // The ad is already open at this point. Its reward is still earned and delivered below, but
    // the callback must not run for a disposed owner.
    owner->dispose();
    finishAd(*ad, true);
    step();
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace shell::test
