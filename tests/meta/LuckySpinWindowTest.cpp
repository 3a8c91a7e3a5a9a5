// The lucky spin on the virtual clock: the weighted draw, where the wheel
// stops, the daily limits, ads paid and unpaid, taking the prize once or
// doubled, and nothing firing once the window is gone.

#include "meta/LuckySpinWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "MetaTestEnv.h"
#include "data/tables/ItemTable.h"
#include "random/Weighted.h"
#include "shell/UIHelper.h"
#include "support/ChiSquared.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace meta::test {
namespace {

// The tests take a window from opening through the turn and the result to the claim or a close,
// moving the clock by hand and reading the package's controllers to see which page is up.
// nextDrawIs fixes the sector by seeding the game's random source, so it has to come right before
// the spin: any draw in between would use up the seed. The day's count lives in the model and
// outlasts a window, so tests that make several windows reset it. The target button stands for the
// home tab that prizes fly to.
constexpr double kSpinSec = 5.0;  // the longest turn (~4.1 s) and the 0.7-s pause

class LuckySpinTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        target = ui::make<ui::Button>();
        target->setSize(100, 80);
        target->setPosition(300, 1150);
        ui.root().addChild(target);
        window = makeWindow<LuckySpinWindow>();
    }
    void TearDown() override {
        // Done here so that a test's own item table is dropped even when that test fails half way.
        data::ItemTable::ResetForTests();
        MetaTest::TearDown();
    }

    ui::Component& content() { return *window->contentPane(); }
    template <typename T>
    T* at(std::string_view path) {
        return content().find<T>(path);
    }
    ui::Button& spinButton() { return *at<ui::Button>("body/spinPage/spin"); }
    ui::Button& adSpinButton() { return *at<ui::Button>("body/spinPage/adSpin"); }
    ui::Button& claimButton() { return *at<ui::Button>("body/resultPage/claim"); }
    ui::Button& claimDoubleButton() { return *at<ui::Button>("body/resultPage/claimDouble"); }
    ui::Component& wheel() { return *at<ui::Component>("body/wheel"); }
    int page(const char* controller) { return content().controller(controller)->selectedIndex(); }

    // Seeds the game's random source so that the next draw lands on `idx`.
    void nextDrawIs(int idx) {
        // Tries seeds on a private generator, which leaves the game's own source untouched until a
        // match is found. The rarest sectors have weight 5 of 370, about one draw in 74, so the
        // search ends early. The pick has to be made with the same arguments as the window's own
        // draw, or the seed would foretell a different sector.
        for (std::uint64_t seed = 1; seed < 100'000; ++seed) {
            engine::Random probe(seed);
            const auto drawn = rnd::WeightedPick(window->sectors(), 1, {}, probe);
            // The pick is a position from 0, while idx counts sectors from 1.
            if (window->sectors()[std::size_t(drawn.at(0))].idx == idx) {
                random.seed(seed);
                return;
            }
        }
        FAIL() << "no seed draws sector " << idx;
    }
    // Opens the window and spins once for free onto sector `idx`, up to the
    // result state.
    void spinOnto(int idx) {
        window->Open(target.get());
        wait(0.4);
        nextDrawIs(idx);
        tap(spinButton());
        wait(kSpinSec);
        // A failure here ends only this helper, and the calling test runs on.
        ASSERT_EQ(page("state"), LuckySpinWindow::kResultState);
    }
    // Loader copies of `url` flying over the root.
    int flyingCopies(const std::string& url) {
        int n = 0;
        // Looks at the root's direct children only, so the icons inside the window are not
        // counted.
        for (const auto& c : ui.root().children())
            if (auto* l = dynamic_cast<ui::Loader*>(c.get()); l && l->url() == url)
                ++n;
        return n;
    }
    // The sector whose centre stands under the pointer at wheel rotation `r`.
    static int sectorUnderPointer(float r) {
        // Turning the wheel clockwise by r brings the wheel's angle -r to the top. For r = 45 that
        // is -45, so 315.
        double top = std::fmod(-r, 360.0);  // wheel angle now at the top, clockwise
        if (top < 0)
            top += 360;
        // Sectors are 45 degrees wide and sector 1 is centred on 0, hence the shift by half a
        // sector. 315 gives 337.5 / 45 = 7.5, so 7, and sector 8. From 337.5 upwards the quotient
        // reaches 8, and the remainder wraps it back to sector 1.
        return int(std::floor((top + 22.5) / 45)) % 8 + 1;
    }
    // The id must be in the table, and the reference lasts only as long as the table entry does.
    const std::string& urlOf(int itemId) { return data::ItemTable::Instance().GetById(itemId)->url; }

    std::shared_ptr<ui::Button> target;
    std::shared_ptr<LuckySpinWindow> window;
};

TEST_F(LuckySpinTest, SectorsAreDrawnByTheirWeights) {
    window->Open(target.get());
    // A fixed seed makes the result the same in each run.
    random.seed(20240301);
    // In the order of idx, the weights 100, 100, 100, 5, 20, 20, 20 and 5 over their sum of 370.
    const std::vector<double> probs = {100.0 / 370, 100.0 / 370, 100.0 / 370, 5.0 / 370,
                                       20.0 / 370,  20.0 / 370,  20.0 / 370,  5.0 / 370};
    auto sample = [&] {
        std::vector<int> counts(8, 0);
        // 37,000 draws make the expected counts 10,000, 2,000 and 500 for the weights 100, 20 and
        // 5, enough for the test even in the rarest sectors. drawSector is called directly, with
        // no turning wheel to wait for.
        for (int n = 0; n < 37'000; ++n)
            ++counts[std::size_t(window->drawSector().value().idx - 1)];
        return counts;
    };
    double chi = 0;
    EXPECT_TRUE(testsupport::fitsDistribution(sample, probs, &chi)) << "chi-squared " << chi;
}

TEST_F(LuckySpinTest, TheDrawnSectorStopsUnderThePointer) {
    struct Case {
        int idx;
        // Within 20 degrees of the sector's centre, 2.5 short of its border at 22.5. Sector 4 is
        // centred at 360 - 3 * 45 = 225, so it stops between 205 and 245.
        float lowest, highest;  // the rotation it stops at, degrees
    };
    // Sector 1 within 20 degrees of 0; sector 8 between 25 and 65.
    const Case cases[] = {{1, -20, 20}, {8, 25, 65}, {4, 205, 245}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        model().spinsToday.set(0);
        window = makeWindow<LuckySpinWindow>();
        window->Open(target.get());
        wait(0.4);
        nextDrawIs(c.idx);
        window->spin();
        EXPECT_FALSE(spinButton().isEnabled());
        EXPECT_FALSE(at<ui::Object>("body/close")->isVisible()) << "no closing while it turns";
        double turned = 0;
        // The prize id stays 0 until the wheel stops, so the loop measures the turn to within a
        // frame. The second condition keeps a wheel that does not stop from hanging the test.
        while (window->pendingItemId() == 0 && turned < kSpinSec) {
            step();
            turned += frameSec();
        }
        EXPECT_GE(turned, 2.0) << "at least one full turn";
        EXPECT_LE(turned, 4.2);
        float r = wheel().rotation();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 360.0f);
        // The rotation is reported from 0 up to 360, but sector 1's range crosses 0. A stop at 350
        // is compared as -10.
        if (c.lowest < 0 && r > 180)
            r -= 360;
        EXPECT_GE(r, c.lowest);
        EXPECT_LE(r, c.highest);
        EXPECT_EQ(sectorUnderPointer(wheel().rotation()), c.idx);
        EXPECT_EQ(wheel().controller("sector")->selectedIndex(), c.idx) << "highlighted";

        // The package's sector icons agree: idx's icon is the one nearest the pointer.
        const engine::Vec2 pointer = ui.centerOf(*at<ui::Object>("body/pointer"));
        int nearest = 0;
        float best = 1e9f;
        // A check that owes nothing to the angle arithmetic above: it measures where the package's
        // icons really stand on the screen.
        for (int i = 1; i <= 8; ++i) {
            const engine::Vec2 p = ui.centerOf(*wheel().find("icon" + std::to_string(i)));
            const float d = std::hypot(p.x - pointer.x, p.y - pointer.y);
            if (d < best)
                best = d, nearest = i;
        }
        EXPECT_EQ(nearest, c.idx);

        // The wheel has stopped and the prize is known, but the result page waits for the pause;
        // once it opens, the highlight is taken off again.
        EXPECT_EQ(page("state"), LuckySpinWindow::kSpinState);
        wait(LuckySpinWindow::kResultDelaySec);
        EXPECT_EQ(page("state"), LuckySpinWindow::kResultState);
        EXPECT_TRUE(at<ui::Object>("body/close")->isVisible());
        EXPECT_EQ(window->pendingItemId(), window->sectors()[std::size_t(c.idx - 1)].itemId);
        EXPECT_EQ(wheel().controller("sector")->selectedIndex(), 0);
        window->dispose();
    }
}

TEST_F(LuckySpinTest, TheDayAllowsOneFreeSpinAndTwoByAd) {
    struct Case {
        int spinsToday;
        int mode;
        bool spinEnabled, adEnabled;
        const char* text;
    };
    // One free spin and two by ad make the three of the day. spinEnabled says only that spins are
    // left: at 1 and 2 the button is enabled, yet the free spin is refused below.
    const Case cases[] = {
        {0, LuckySpinWindow::kFreeSpinMode, true, false, "Spins today: 0/3"},
        {1, LuckySpinWindow::kAdSpinMode, true, true, "Spins today: 1/3"},
        {2, LuckySpinWindow::kAdSpinMode, true, true, "Spins today: 2/3"},
        {3, LuckySpinWindow::kAdSpinMode, false, false, "Spins today: 3/3"},
    };
    window->Open(target.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spinsToday);
        model().spinsToday.set(c.spinsToday);
        // Changing the count in the model by hand does not go through a spin, so the buttons are
        // refreshed explicitly.
        window->RefreshButtons();
        EXPECT_EQ(page("spinMode"), c.mode);
        EXPECT_EQ(spinButton().isEnabled(), c.spinEnabled);
        EXPECT_EQ(adSpinButton().isEnabled(), c.adEnabled);
        EXPECT_EQ(at<ui::TextField>("body/spins")->text(), c.text);

        // The free spin is for the first of the day only, whatever the layout shows.
        window->OnSpinClicked();
        // Only the first case starts a spin, which raises the count from 0 to 1; in the others the
        // click changes nothing.
        EXPECT_EQ(model().spinsToday.get(), c.spinsToday == 0 ? 1 : c.spinsToday);
        if (c.spinsToday == 0) {
            // The spin just started must end and its result be closed before the next case, which
            // needs the window back in its spin state.
            wait(kSpinSec);
            window->Close();
            wait(0.4);
            window->Open(target.get());
        }
    }
    // At the limit the ad spin asks for nothing.
    analytics.events.clear();
    window->OnAdSpinClicked();
    EXPECT_FALSE(analyticsSent(services::AnalyticsService::kEventRewardedRequested));
    EXPECT_EQ(model().spinsToday.get(), 3);
}

TEST_F(LuckySpinTest, AnAdSpinSpinsOnlyWhenTheAdPays) {
    // With the free spin used, a further spin can come only from an ad.
    model().spinsToday.set(1);
    window->Open(target.get());
    wait(0.4);

    // No ad ready: a toast, a load for the next try, nothing else.
    failRewardedLoad();
    window->OnAdSpinClicked();
    EXPECT_GE(rewardedLoad(), 0) << "an ad is asked for";
    EXPECT_TRUE(analyticsSent(services::AnalyticsService::kEventRewardedRequested));
    EXPECT_TRUE(analyticsSent(services::AnalyticsService::kEventRewardedNotReady));
    ASSERT_NE(shell::UIHelper::Toast(), nullptr);
    EXPECT_EQ(shell::UIHelper::Toast()->find<ui::TextField>("body/text")->text(),
              "No video available right now. Please try again later.");
    EXPECT_EQ(model().spinsToday.get(), 1);

    // The unpaid ad comes first, because a paid one starts the wheel and locks the buttons. The
    // count stays at 1 after the first and becomes 2 after the second.
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "rewarded" : "closed early");
        auto ad = loadRewardedAd();
        ASSERT_TRUE(ad);
        window->OnAdSpinClicked();
        EXPECT_EQ(ad->shows, 1);
        finishAd(*ad, earned);
        EXPECT_EQ(model().spinsToday.get(), earned ? 2 : 1);
        EXPECT_EQ(spinButton().isEnabled(), !earned) << "locked while it turns";
    }
}

TEST_F(LuckySpinTest, TakingThePrizeGrantsItOnceAndFliesIt) {
    // Sector 6: two Swap items.
    spinOnto(6);
    EXPECT_EQ(at<ui::TextField>("body/resultPage/resultCount")->text(), "×2");
    const int before = model().swapCount.get();
    tap(claimButton());
    EXPECT_EQ(model().swapCount.get(), before + 2) << "granted before anything flies";
    EXPECT_EQ(window->pendingItemId(), 0) << "the claim clears the prize";
    EXPECT_EQ(page("state"), LuckySpinWindow::kSpinState);
    // The idle turn begins with a claimed prize; a window that was merely opened stands still.
    EXPECT_TRUE(window->isIdleSpinning());
    wait(0.2);
    EXPECT_GT(flyingCopies(urlOf(2)), 0);
    wait(2.0);
    EXPECT_EQ(flyingCopies(urlOf(2)), 0) << "the copies go when they have landed";

    // Nothing is left to take a second time.
    window->OnClaimClicked();
    EXPECT_EQ(model().swapCount.get(), before + 2);
}

TEST_F(LuckySpinTest, WithoutATargetThePrizeIsOnlyGranted) {
    // A null target is allowed: the claim then grants the prize without making any flying copies.
    window->Open(nullptr);
    wait(0.4);
    nextDrawIs(6);
    window->spin();
    wait(kSpinSec);
    const int before = model().swapCount.get();
    window->OnClaimClicked();
    EXPECT_EQ(model().swapCount.get(), before + 2);
    wait(0.2);
    EXPECT_EQ(flyingCopies(urlOf(2)), 0);
}

TEST_F(LuckySpinTest, TheDoubledClaimWaitsForThePaidAd) {
    spinOnto(6);
    const int before = model().swapCount.get();

    auto unpaid = loadRewardedAd();
    ASSERT_TRUE(unpaid);
    tap(claimDoubleButton());
    finishAd(*unpaid, false);
    EXPECT_EQ(model().swapCount.get(), before);
    EXPECT_EQ(page("state"), LuckySpinWindow::kResultState) << "the prize still waits";

    // The first ad has been used up, so the second try needs a newly loaded one. The prize is
    // still pending and needs no new spin.
    auto paid = loadRewardedAd();
    ASSERT_TRUE(paid);
    tap(claimDoubleButton());
    finishAd(*paid, true);
    // Sector 6 holds two items, so the doubled claim grants 2 * 2 = 4.
    EXPECT_EQ(model().swapCount.get(), before + 4);
    wait(0.5);
    EXPECT_EQ(flyingCopies(urlOf(2)), 4) << "four copies fly to the home tab";
}

TEST_F(LuckySpinTest, SpinPointsFlyToTheWindowsOwnPrize) {
    // Sector 8 pays out item 5 here, whose kind is 5. Claiming it raises none of the four counters
    // read below.
    data::ItemTable::LoadForTests(R"([
        {"id": 1, "name": "Rotate", "url": "ui://Art/item_rotate", "itemKind": 0},
        {"id": 2, "name": "Swap", "url": "ui://Art/item_swap", "itemKind": 1},
        {"id": 3, "name": "Super", "url": "ui://Art/item_super", "itemKind": 2},
        {"id": 5, "name": "Spin", "url": "ui://Art/item_spinpoint", "itemKind": 5}])");
    spinOnto(8);
    const int rotate = model().rotateCount.get(), swap = model().swapCount.get();
    const int super = model().superShapeCount.get(), skin = model().skinPoints.get();
    // Cleared after the spin, so that only what the claim itself sends is counted.
    analytics.events.clear();
    tap(claimButton());
    EXPECT_EQ(model().rotateCount.get(), rotate);
    EXPECT_EQ(model().swapCount.get(), swap);
    EXPECT_EQ(model().superShapeCount.get(), super);
    EXPECT_EQ(model().skinPoints.get(), skin);
    ASSERT_EQ(analytics.events.size(), 1u) << "only the earned-currency event";
    EXPECT_EQ(analytics.events[0].name, "earn_virtual_currency");

    // The first copies have landed on the prize image at the top of the
    // window by 1.1 s, none on the home tab.
    wait(1.1);
    // The prize is measured by its top left corner and the home tab by its centre, the points the
    // copies' positions are compared with. A copy within 2 units has landed.
    const engine::Vec2 prize = at<ui::Object>("body/prizeImage")->localToRoot({0, 0});
    const engine::Vec2 home = ui.centerOf(*target);
    int onPrize = 0, onHome = 0;
    for (const auto& c : ui.root().children()) {
        auto* l = dynamic_cast<ui::Loader*>(c.get());
        if (!l || l->url() != "ui://Art/item_spinpoint")
            continue;
        onPrize += std::hypot(l->x() - prize.x, l->y() - prize.y) < 2 ? 1 : 0;
        onHome += std::hypot(l->x() - home.x, l->y() - home.y) < 2 ? 1 : 0;
    }
    EXPECT_GE(onPrize, 2);
    EXPECT_EQ(onHome, 0);
}

TEST_F(LuckySpinTest, ClosingInTheResultDropsThePrizeAndStillsTheWheel) {
    spinOnto(1);
    // Leaves without a claim. The prize is lost, but the spin was counted when it started and is
    // not given back.
    window->Close();
    wait(0.4);
    EXPECT_FALSE(window->isShowing());
    EXPECT_EQ(model().spinsToday.get(), 1) << "the spin stays counted";

    window->Open(target.get());
    EXPECT_EQ(page("state"), LuckySpinWindow::kSpinState) << "the result state does not come back";
    // Reopening puts the wheel back to its starting angle instead of where the last spin left it.
    EXPECT_EQ(wheel().rotation(), 0);
    wait(1.0);
    EXPECT_EQ(wheel().rotation(), 0) << "no idle turn until a prize is taken";
}

TEST_F(LuckySpinTest, NothingFiresOnceTheWindowIsGone) {
    enum class Moment { Turning, ShowingResult, Flying, AdOnScreen };
    for (Moment m : {Moment::Turning, Moment::ShowingResult, Moment::Flying, Moment::AdOnScreen}) {
        SCOPED_TRACE(int(m));
        // The count outlasts the window of the previous round, so it is put back to allow another
        // free spin.
        model().spinsToday.set(0);
        window = makeWindow<LuckySpinWindow>();
        window->Open(target.get());
        wait(0.4);
        std::shared_ptr<sdk::ScriptedAd> ad;
        int swapBefore = 0;
        switch (m) {
            case Moment::Turning:
                window->spin();
                wait(1.0);
                break;
            case Moment::ShowingResult:
                window->spin();
                wait(4.3);  // stopped, the 0.7-s pause running
                break;
            case Moment::Flying:
                nextDrawIs(6);
                window->spin();
                wait(kSpinSec);
                // Read before the claim, as the grant is made at the click and must survive the
                // disposal that follows.
                swapBefore = model().swapCount.get();
                window->OnClaimClicked();
                wait(0.3);
                ASSERT_GT(flyingCopies(urlOf(2)), 0);
                break;
            case Moment::AdOnScreen:
                // One spin is marked as used, so that the ad button leads to an ad.
                model().spinsToday.set(1);
                window->RefreshButtons();
                ad = loadRewardedAd();
                ASSERT_TRUE(ad);
                window->OnAdSpinClicked();
                break;
        }
        // Only dispose() ends the window here: the test still holds its pointer, so work left
        // behind could still reach the object and be noticed.
        window->dispose();
        // The ad pays after the window has gone. Had its answer still arrived, the count would
        // have risen to 2.
        if (ad)
            finishAd(*ad, true);
        // As long as a whole spin with its pause, so any step still pending would have had time to
        // run.
        wait(kSpinSec);
        EXPECT_EQ(window->parent(), nullptr);
        if (m == Moment::Flying) {
            EXPECT_EQ(flyingCopies(urlOf(2)), 0) << "the copies went with the window";
            EXPECT_EQ(model().swapCount.get(), swapBefore + 2) << "the grant was not cut";
        }
        if (m == Moment::AdOnScreen) {
            EXPECT_EQ(model().spinsToday.get(), 1) << "the ad's answer reached nothing";
        }
        // Checked before the pointer is let go, so it is the disposal and not the destructor that
        // must have stopped the routines.
        EXPECT_EQ(ui::timers().routineCount(), 0u);
        window.reset();
    }
}

}  // namespace
}  // namespace meta::test
