// The revive offer on the virtual clock with the scripted ads stand-in: the
// countdown, each way it ends, and that it reports once whatever the player
// or the ad does afterwards.

#include "play/ReviveCountdownWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayUiTestEnv.h"
#include "shell/RewardedAdsTestEnv.h"
#include "engine/Dispatcher.h"
#include "engine/SoundClips.h"
#include "play/CountdownRing.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsService.h"
#include "services/RewardedAdController.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

using services::AnalyticsService;

class ReviveTest : public shell::test::WithRewardedAds<PlayUiTest> {
protected:
    void SetUp() override {
        WithRewardedAds::SetUp();
        window = ui::make<ReviveCountdownWindow>();
        window->onClosed.set(life, [this](bool revived) { reports.push_back(revived); });
        audio.clearPlays();
    }
    void TearDown() override {
        if (window)
            window->dispose();
        window.reset();
        WithRewardedAds::TearDown();
    }

    ui::Button& reviveButton() {
        return *window->contentPane()->find<ui::Button>(ReviveCountdownWindow::kReviveButton);
    }
    ui::Button& declineButton() {
        return *window->contentPane()->find<ui::Button>(ReviveCountdownWindow::kDeclineButton);
    }
    CountdownRing& ring() {
        return *window->contentPane()->find<CountdownRing>(ReviveCountdownWindow::kRing);
    }
    int ticksPlayed() const {
        int n = 0;
        for (const auto& p : audio.plays())
            n += p.clip == engine::clips::kTickingClock;
        return n;
    }

    std::shared_ptr<ReviveCountdownWindow> window;
    std::vector<bool> reports;
    arch::Lifetime life;
};

TEST_F(ReviveTest, LeftAloneItCountsDownShowsDeclineAtThreeAndClosesAtFive) {
    window->showOffer(false);
    EXPECT_EQ(ring().value(), 5);
    EXPECT_FALSE(declineButton().isVisible());
    EXPECT_EQ(ticksPlayed(), 1);
    const double ringAt[] = {4, 3, 2, 1};
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        wait(1.0);
        EXPECT_EQ(ring().value(), ringAt[s - 1]);
        EXPECT_EQ(declineButton().isVisible(), s >= 3);
        EXPECT_EQ(ring().controller(CountdownRing::kStateController)->selectedIndex(),
                  s >= 2 ? 1 : 0)
            << "hurried from the value 3 on";
    }
    EXPECT_EQ(ticksPlayed(), 5) << "the clock ticks at 0-4 s";
    wait(1.0);
    EXPECT_EQ(ring().value(), 0);
    EXPECT_TRUE(window->isClosing());
    EXPECT_TRUE(reports.empty()) << "reported once hidden";
    wait(0.35);
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_FALSE(window->isShowing());
    EXPECT_EQ(ticksPlayed(), 5);

    // The next offer starts afresh.
    window->showOffer(false);
    EXPECT_EQ(ring().value(), 5);
    EXPECT_EQ(ring().controller(CountdownRing::kStateController)->selectedIndex(), 0);
    EXPECT_FALSE(declineButton().isVisible());
    EXPECT_FALSE(window->isClosing());
    window->showOffer(false);  // already showing: nothing
    EXPECT_EQ(ticksPlayed(), 6);
}

TEST_F(ReviveTest, WithoutAnAdRevivingShowsTheToastAndAsksForOne) {
    window->showOffer(false);
    const std::size_t loadsBefore = ads.loadHistory.size();
    wait(1.0);
    tap(reviveButton());
    ui::Component* toast = shell::UIHelper::Toast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->find<ui::TextField>(shell::UIHelper::kToastText)->text(),
              "No video available right now. Please try again later.");
    EXPECT_EQ(ads.loadHistory.size(), loadsBefore + 1) << "a rewarded load is started";
    EXPECT_EQ(window->tick(), 1) << "the countdown goes on";

    // Once the ad has loaded, the next press shows it.
    ads.completeLoad();
    sdk::scripted::deliver();
    tap(reviveButton());
    EXPECT_EQ(window->tick(), ReviveCountdownWindow::kAdShowing);
    EXPECT_EQ(ads.ads.back()->shows, 1);
}

TEST_F(ReviveTest, AWindowDisposedWhileTheAdShowsHearsNothingOfIt) {
    auto ad = loadRewardedAd();
    window->showOffer(false);
    wait(1.0);
    tap(reviveButton());
    ASSERT_EQ(ad->shows, 1);
    window->dispose();
    window.reset();
    step();
    ad->fireEarned();
    ad->fireClosed();
    sdk::scripted::deliver();
    step();
    EXPECT_TRUE(reports.empty());
}

// Each row: what happens, at which second of the offer, and the outcome.
enum class Do { Revive, Decline, Earn, CloseAd, FailAd };
struct Step {
    double atSec;
    Do what;
};
struct OutcomeCase {
    const char* name;
    bool adLoaded;
    std::vector<Step> steps;
    std::vector<bool> reports;  // after 7 s
    int adShows;
    int requestedEvents;
    int notReadyEvents;
    double lastRing;
};

TEST_F(ReviveTest, EveryWayTheOfferEndsIsReportedOnce) {
    const OutcomeCase cases[] = {
        {"decline at 4 s", true, {{4.0, Do::Decline}}, {false}, 0, 0, 0, 1},
        {"revive at 1 s, the ad rewards", true,
         {{1.0, Do::Revive}, {3.0, Do::Earn}, {3.1, Do::CloseAd}}, {true}, 1, 1, 0, 4},
        {"revive at 1 s, the ad closes without reward", true,
         {{1.0, Do::Revive}, {2.0, Do::CloseAd}}, {false}, 1, 1, 0, 4},
        {"revive at 1 s, the ad fails to show", true, {{1.0, Do::Revive}, {1.5, Do::FailAd}},
         {false}, 1, 1, 0, 4},
        {"revive with no ad: the countdown goes on to 5 s", false, {{1.0, Do::Revive}}, {false}, 0,
         1, 1, 0},
        {"revive twice in a row: one ad", true,
         {{1.0, Do::Revive}, {1.05, Do::Revive}, {2.0, Do::Earn}, {2.1, Do::CloseAd}}, {true}, 1,
         1, 0, 4},
        {"decline, then revive while it fades: no ad", true,
         {{3.5, Do::Decline}, {3.6, Do::Revive}}, {false}, 0, 0, 0, 2},
        {"decline twice", true, {{3.5, Do::Decline}, {3.6, Do::Decline}}, {false}, 0, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        analytics.events.clear();
        std::shared_ptr<sdk::ScriptedAd> ad = c.adLoaded ? loadRewardedAd() : nullptr;
        const int showsBefore = ad ? ad->shows : 0;
        window->showOffer(false);
        double now = 0;
        for (const Step& s : c.steps) {
            wait(s.atSec - now);
            now = s.atSec;
            switch (s.what) {
                case Do::Revive:
                    tap(reviveButton());
                    break;
                case Do::Decline:
                    tap(declineButton());
                    break;
                case Do::Earn:
                    ad->fireEarned();
                    break;
                case Do::CloseAd:
                    ad->fireClosed();
                    break;
                case Do::FailAd:
                    ad->fireShowFailed();
                    break;
            }
            sdk::scripted::deliver();
        }
        wait(7.0 - now);
        sdk::scripted::deliver();
        EXPECT_EQ(reports, c.reports);
        EXPECT_FALSE(window->isShowing());
        EXPECT_EQ(ad ? ad->shows - showsBefore : 0, c.adShows);
        EXPECT_EQ(analyticsCount(AnalyticsService::kEventRewardedRequested), c.requestedEvents);
        EXPECT_EQ(analyticsCount(AnalyticsService::kEventRewardedNotReady), c.notReadyEvents);
        EXPECT_EQ(ring().value(), c.lastRing) << "no tick after the ad or the decline";
        // Whatever ad events still come, nothing more is reported.
        if (ad) {
            ad->fireEarned();
            ad->fireClosed();
        }
        sdk::scripted::deliver();
        step();
        EXPECT_EQ(reports, c.reports);
        ads.loads.clear();
        for (auto& slot : rewarded->Slots())
            slot.isLoading = false;
    }
}

}  // namespace
}  // namespace play::test
