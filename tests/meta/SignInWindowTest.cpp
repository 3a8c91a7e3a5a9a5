// The seven-day sign-in across UTC days: claims at the day's edges, skipped
// days, the cycle's end and damaged counts, doubled rewards by ad, the day
// cells, and nothing reaching a window that is gone.

#include "meta/SignInWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "MetaTestEnv.h"
#include "data/TimeUtil.h"
#include "engine/Clock.h"
#include "meta/SignInDayCell.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

// Sets the clock to chosen UTC moments, in milliseconds, and checks what the sign-in window grants
// there. Most tests go through open, which stores a claimed count and a last claim time before it
// opens the window, then tap or call the window and compare the model with values noted earlier.
// The fixture's listener collects the window's reports in heard. Model, clock, window and heard
// carry over between open calls in one test, so tests note stocks afresh and clear heard where old
// reports would mix in.
std::int64_t utc(int y, int mo, int d, int h = 0, int mi = 0) {
    engine::CivilTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi;
    return engine::fromUtcCivil(t);
}

using State = SignInDayState;

class SignInTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        window = makeWindow<SignInWindow>();
        // The connection is kept in a member so that a test can ask whether it outlived the
        // window.
        listening = window->onClaimed([this](bool claimed, const std::optional<SignInReward>& r) {
            heard.push_back({claimed, r});
        });
    }

    // Moves only the clock: no frame runs and the window is not opened again, which lets a test
    // cross midnight under an open window.
    void at(std::int64_t ms) { ui.clock().setMs(ms); }
    // A player with `days` claimed, the last claim at `last`, opening at `now`.
    void open(int days, std::int64_t last, std::int64_t now) {
        model().signInDaysClaimed.set(days);
        model().lastSignInTime.set(last);
        // The clock must be right before OpenSignIn, since opening already compares today with the
        // last claim and may reset the count.
        at(now);
        window->OpenSignIn();
        wait(0.4);
    }
    // The cells are named day1 to day7 but the result counts from 0, so cells()[1] is day 2.
    std::vector<State> cells() {
        std::vector<State> out;
        for (int i = 1; i <= 7; ++i)
            out.push_back(window->contentPane()
                              ->find<SignInDayCell>("body/days/day" + std::to_string(i))
                              ->state());
        return out;
    }
    ui::Button& claimButton() { return *window->contentPane()->find<ui::Button>("body/claim"); }
    ui::Button& claimDoubleButton() {
        return *window->contentPane()->find<ui::Button>("body/claimDouble");
    }
    // A toast that does not exist or has no parent reads as an empty string, so a test sees only
    // one that is in the tree.
    std::string toast() {
        ui::Component* t = shell::UIHelper::Toast();
        return t && t->parent() ? t->find<ui::TextField>(shell::UIHelper::kToastText)->text() : "";
    }
    // The sum over the three item kinds lets a test check that nothing at all was granted, or how
    // much, without naming the kind.
    int stocks() {
        return model().rotateCount.get() + model().swapCount.get() + model().superShapeCount.get();
    }

    struct Heard {
        bool claimed;
        // Empty when the window closed without a claim.
        std::optional<SignInReward> reward;
    };
    std::shared_ptr<SignInWindow> window;
    arch::Connection listening;
    std::vector<Heard> heard;
};

TEST_F(SignInTest, OneClaimPerUtcDayWhateverTheHour) {
    open(0, utc(2024, 3, 4, 10), utc(2024, 3, 5, 23, 59));
    const int rotate = model().rotateCount.get();
    tap(claimButton());
    EXPECT_EQ(model().rotateCount.get(), rotate + 2) << "day 1 at 23:59";
    EXPECT_EQ(model().signInDaysClaimed.get(), 1);
    // Frames have run since the clock was set, so the stored time is held between 23:59 and
    // midnight instead of being compared exactly.
    EXPECT_GE(model().lastSignInTime.get(), utc(2024, 3, 5, 23, 59));
    EXPECT_LT(model().lastSignInTime.get(), utc(2024, 3, 6));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].claimed);
    EXPECT_EQ(heard[0].reward->kind, data::ItemKind::Rotate);
    EXPECT_EQ(heard[0].reward->count, 2);
    EXPECT_EQ(heard[0].reward->icon, "ui://Art/item_rotate");

    wait(0.4);
    EXPECT_FALSE(window->isShowing()) << "a claim closes the window";

    // Two minutes later it is another UTC day.
    const int swap = model().swapCount.get();
    // The last claim lies only about two minutes back. It counts as yesterday's because the UTC
    // date has changed, which a rule of 24 hours between claims would refuse.
    open(1, model().lastSignInTime.get(), utc(2024, 3, 6, 0, 1));
    EXPECT_EQ(cells()[1], State::Today);
    tap(claimButton());
    EXPECT_EQ(model().swapCount.get(), swap + 2) << "day 2 at 00:01";
    EXPECT_EQ(model().signInDaysClaimed.get(), 2);
    wait(0.4);

    // 23 hours on, the same UTC day: only a toast.
    open(2, model().lastSignInTime.get(), utc(2024, 3, 6, 23, 1));
    // The last claim was at 00:01 on the same date, so 23 hours are not enough. Both buttons must
    // then leave stocks, count and listener alone.
    EXPECT_FALSE(window->CanClaimToday());
    const int before = stocks();
    heard.clear();
    tap(claimButton());
    tap(claimDoubleButton());
    EXPECT_EQ(stocks(), before);
    EXPECT_EQ(model().signInDaysClaimed.get(), 2);
    EXPECT_EQ(toast(), "Already claimed today. Come back tomorrow!");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(window->isShowing());
}

TEST_F(SignInTest, DaysShowTheCycleAndTheClaimedTodayTitles) {
    struct Case {
        const char* name;
        int days;
        // Also picks the last claim time in the loop: a day back if true, an hour back if false.
        bool claimable;
        std::vector<State> cells;
    };
    const auto N = State::None, T = State::Today, C = State::Claimed;
    // The count alone does not settle the cells. With 3 claimed, days 1 to 3 are Claimed either
    // way, and day 4 is Today only if the last claim was on an earlier date. Counts outside 0 to 6
    // show a full row on the day of the claim and a fresh cycle on a later day.
    const Case cases[] = {
        {"first day", 0, true, {T, N, N, N, N, N, N}},
        {"day 3 taken today", 3, false, {C, C, C, N, N, N, N}},
        {"day 4 due", 3, true, {C, C, C, T, N, N, N}},
        {"day 7 due", 6, true, {C, C, C, C, C, C, T}},
        {"the cycle done today", 7, false, {C, C, C, C, C, C, C}},
        {"a new cycle the day after", 7, true, {T, N, N, N, N, N, N}},
        {"stored 9, taken today", 9, false, {C, C, C, C, C, C, C}},
        {"stored 9, a new day", 9, true, {T, N, N, N, N, N, N}},
        {"stored -1, taken today", -1, false, {C, C, C, C, C, C, C}},
        {"stored -1, a new day", -1, true, {T, N, N, N, N, N, N}},
    };
    // Noon keeps the two offsets clear of midnight: an hour back is 11:00 on the same date, a day
    // back is noon on the date before.
    const std::int64_t now = utc(2024, 3, 6, 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.days, c.claimable ? now - data::TimeUtil::kDayMs : now - 3'600'000, now);
        EXPECT_EQ(cells(), c.cells);
        const std::string claim = c.claimable ? "Claim" : "Claimed today";
        const std::string claimDouble = c.claimable ? "Claim ×2" : "Claimed today";
        EXPECT_EQ(claimButton().title(), claim);
        EXPECT_EQ(claimDoubleButton().title(), claimDouble);
        // For 7, 9 and -1 on a new day OpenSignIn itself writes 0 to the model, before anything is
        // claimed.
        if (c.claimable && (c.days < 0 || c.days >= 7)) {
            EXPECT_EQ(model().signInDaysClaimed.get(), 0) << "opening starts a new cycle";
        }
    }
}

TEST_F(SignInTest, SkippedDaysTakeTheNextDayOfTheCycle) {
    // Two days are claimed and three dates, 2 to 4 March, are skipped. The cycle goes on with day
    // 3 and does not start over.
    open(2, utc(2024, 3, 1, 9), utc(2024, 3, 5, 9));
    const int rotate = model().rotateCount.get();
    tap(claimButton());
    EXPECT_EQ(model().rotateCount.get(), rotate + 2) << "day 3, not day 1";
    // Day 1 grants two Rotate as well, so it is this count of 3 that proves the cycle went on.
    EXPECT_EQ(model().signInDaysClaimed.get(), 3);
}

TEST_F(SignInTest, AFinishedOrDamagedCycleGrantsNothingUntilOpenedAgain) {
    // The window stayed open across midnight after day 7 (or over a damaged
    // count): no day of the table lies there.
    for (int stored : {7, 9, -1}) {
        SCOPED_TRACE(stored);
        open(6, utc(2024, 3, 5, 9), utc(2024, 3, 6, 9));
        // The count is changed only after opening, because OpenSignIn on a new day would turn 7, 9
        // or -1 into 0 and hide the case.
        model().signInDaysClaimed.set(stored);
        at(utc(2024, 3, 7, 0, 5));
        const int before = stocks();
        heard.clear();
        // Called directly and through OnClaim: neither may grant, change the stored count or
        // report anything, although a new UTC day has begun.
        EXPECT_EQ(window->ClaimReward(1), std::nullopt);
        window->OnClaim();
        EXPECT_EQ(stocks(), before);
        EXPECT_EQ(model().signInDaysClaimed.get(), stored);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(window->isShowing()) << "the window stays open";

        // Opening again at the same moment resets the count to 0, so the tap claims day 1 and its
        // two items.
        window->OpenSignIn();
        tap(claimButton());
        EXPECT_EQ(model().signInDaysClaimed.get(), 1) << "the new cycle's day 1";
        EXPECT_EQ(stocks(), before + 2);
        // Lets the window finish closing before the next round opens it again.
        wait(0.4);
    }
}

TEST_F(SignInTest, ADoubledClaimWaitsForThePaidAd) {
    struct Case {
        int days;
        data::ItemKind kind;
        int count;
    };
    // The counts are the doubled ones. With 1 day claimed, day 2 is due and its 2 Swap become 4;
    // with 6 claimed, day 7 is due and gives 12 SuperShape.
    const Case cases[] = {{1, data::ItemKind::Swap, 4}, {6, data::ItemKind::SuperShape, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days + 1);
        open(c.days, utc(2024, 3, 5, 9), utc(2024, 3, 6, 9));
        heard.clear();
        const int before = stocks();

        auto unpaid = loadRewardedAd();
        ASSERT_TRUE(unpaid);
        tap(claimDoubleButton());
        // An ad that ends unpaid must leave the claim untouched, so that the same window can try
        // again with the next ad below.
        finishAd(*unpaid, false);
        EXPECT_EQ(stocks(), before);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(window->isShowing()) << "and the claim stays open";

        auto paid = loadRewardedAd();
        ASSERT_TRUE(paid);
        tap(claimDoubleButton());
        finishAd(*paid, true);
        EXPECT_EQ(stocks(), before + c.count);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].reward->kind, c.kind);
        EXPECT_EQ(heard[0].reward->count, c.count) << "the record carries the doubled count";
        wait(0.4);
        EXPECT_FALSE(window->isShowing());
    }
}

TEST_F(SignInTest, NoAdReadyLeavesTheClaimOpen) {
    open(0, utc(2024, 3, 5, 9), utc(2024, 3, 6, 9));
    // With the load failed there is no ad to show at the tap. The window answers with a toast,
    // keeps the day unclaimed and has another ad requested.
    failRewardedLoad();
    tap(claimDoubleButton());
    EXPECT_EQ(toast(), "No video available right now. Please try again later.");
    EXPECT_EQ(model().signInDaysClaimed.get(), 0);
    EXPECT_GE(rewardedLoad(), 0) << "an ad is on its way for the next try";
    EXPECT_TRUE(window->isShowing());
}

TEST_F(SignInTest, ClosingTellsTheHomeScreenNothingWasClaimed) {
    open(0, utc(2024, 3, 5, 9), utc(2024, 3, 6, 9));
    tap(*window->contentPane()->find<ui::Button>("body/close"));
    // Closing reports exactly once, with false and no reward, so a listener can tell it from a
    // claim.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].claimed);
    EXPECT_EQ(heard[0].reward, std::nullopt);
    EXPECT_EQ(model().signInDaysClaimed.get(), 0);
}

TEST_F(SignInTest, AWindowGoneWhileItsAdShowsGrantsAndTellsNothing) {
    open(0, utc(2024, 3, 5, 9), utc(2024, 3, 6, 9));
    auto ad = loadRewardedAd();
    ASSERT_TRUE(ad);
    const int before = stocks();
    window->OnClaimDouble();
    // The fixture still holds the window, so the object outlives this call. The paid result that
    // follows must be ignored because the window is disposed, not because it has been destroyed.
    window->dispose();
    finishAd(*ad, true);
    // Runs one more frame, so that anything put off by the ad's end would show in the checks
    // below.
    step();
    EXPECT_EQ(stocks(), before);
    EXPECT_EQ(model().signInDaysClaimed.get(), 0) << "the claim is still there next time";
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(listening.connected()) << "the listener went with the window";
}

}  // namespace
}  // namespace meta::test
