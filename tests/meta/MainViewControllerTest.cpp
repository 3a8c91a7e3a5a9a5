// The home screen: its resets, its start-up popup chain, the tabs, the rating
// and review flows and the sign-in reward's flight, driven headless on the
// virtual clock with the store's review client scripted.

#include "meta/MainViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MetaUiTestEnv.h"
#include "data/progress/DailyChallengeModel.h"
#include "data/TimeUtil.h"
#include "data/TileDropGame.h"
#include "meta/ChallengeResultWindow.h"
#include "engine/Clock.h"
#include "meta/BadgeButton.h"
#include "meta/DailyChallengePage.h"
#include "meta/DailyTasksPage.h"
#include "meta/HomePage.h"
#include "meta/HomeTabBar.h"
#include "meta/LuckySpinWindow.h"
#include "meta/NewActivityPopup.h"
#include "meta/RewardItemIcon.h"
#include "meta/SignInWindow.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedClients.h"
#include "shell/DebugPanel.h"
#include "shell/FeedbackWindow.h"
#include "shell/RatePromptWindow.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Label.h"
#include "ui/Package.h"

namespace meta::test {
namespace {

constexpr std::int64_t kHourMs = 3'600'000;

// Month and day count from 1, and the hour defaults to midnight: utc(2024, 3, 6, 12) is noon on 6
// March 2024, in the milliseconds that the test clock takes.
std::int64_t utc(int y, int mo, int d, int h = 0, int mi = 0) {
    engine::CivilTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi;
    return engine::fromUtcCivil(t);
}

// One openHome/closeHome pair stands for one visit. The screen is built anew each time, while the
// model and the scripted store live as long as the fixture, so a test can carry state from one
// visit to the next.
class HomeScreenTest : public MetaUiTest {
protected:
    void SetUp() override {
        MetaUiTest::SetUp();
        // The store has to be in place before a screen is opened, since the review request goes
        // out as the rating prompt opens.
        previousReview_ = sdk::installReview(&store);
        // A player past the guide, back on the day of the last visit: nothing
        // resets and no popup is due.
        model().guideCompleted = 1;
        // One active day also keeps the Adventure invitation away, which needs two.
        model().activeDays = 1;
        model().lastHomeOpenTime = kStartMs - kHourMs;
        model().lastSignInTime = kStartMs - kHourMs;
    }
    // The screen goes first, while its store is still installed. The previous client is then put
    // back because `store` is a member and dies with the fixture.
    void TearDown() override {
        if (home_)
            closeHome();
        sdk::installReview(previousReview_);
        MetaUiTest::TearDown();
    }

    // Set the model and the clock before calling this: resets, tab choice and popups are settled
    // during the load and its one step. The reference is good until closeHome.
    MainViewController& openHome() {
        home_ = &app->createObject("home");
        screen_ = &home_->addComponent<MainViewController>();
        step();
        return *screen_;
    }
    // The step lets the destruction run through before the test goes on. Clearing the pointers
    // tells TearDown that there is nothing left to close.
    void closeHome() {
        home_->destroy();
        step();
        home_ = nullptr;
        screen_ = nullptr;
    }

    // Which start-up popup shows; "" for none, "+" joins several.
    std::string shownPopups() {
        // Windows are looked up through the screen, and one that was never opened may be null,
        // hence the check before isShowing. The spin window hangs off the home page, which is not
        // checked, so call this only on a screen that has one. The challenge result window is not
        // covered.
        std::string shown;
        auto add = [&](bool on, const char* name) {
            if (on)
                shown += (shown.empty() ? "" : "+") + std::string(name);
        };
        add(screen_->ratePrompt() && screen_->ratePrompt()->isShowing(), "rate");
        add(screen_->signInWindow() && screen_->signInWindow()->isShowing(), "signIn");
        add(screen_->homePage()->spinWindow() && screen_->homePage()->spinWindow()->isShowing(),
            "spin");
        add(screen_->newActivityPopup() && screen_->newActivityPopup()->isShowing(), "invite");
        return shown;
    }

    // Stars count from 1, so n = 5 finds "body/stars/star5". The rating prompt and the feedback
    // window share this layout.
    ui::Button& star(ui::Window& window, int n) {
        return *window.contentPane()->find<ui::Button>("body/stars/star" + std::to_string(n));
    }
    void tapIn(ui::Window& window, const char* path) { tap(*window.contentPane()->findPath(path)); }

    sdk::ScriptedAppStore store;
    engine::GameObject* home_ = nullptr;
    MainViewController* screen_ = nullptr;

private:
    sdk::ReviewClient* previousReview_ = nullptr;
};

// --- Resets ---

TEST_F(HomeScreenTest, ResetsRunForTheDayWeekAndMonthThatChangedSinceTheLastLoad) {
    // `last` is the stored time of the previous load and `now` the clock at this one; the three
    // flags say which resets are expected between them.
    struct Case {
        const char* name;
        std::int64_t last, now;
        bool day, week, month;
    };
    // 11 March 2024 is a Monday, so the step from Sunday the 10th starts a week without a new
    // month. 1 February 2024 is a Thursday: a new month inside a week. 31 December 2025 and 1
    // January 2026 are Wednesday and Thursday of one week, yet a weekly reset is expected there
    // too, because the year changes.
    const Case kCases[] = {
        {"first load ever", 0, utc(2024, 3, 6, 12), true, true, true},
        {"same UTC day", utc(2024, 3, 6, 0, 1), utc(2024, 3, 6, 23, 59), false, false, false},
        {"across UTC midnight", utc(2024, 3, 5, 23, 59), utc(2024, 3, 6, 0, 1), true, false,
         false},
        {"into a Monday", utc(2024, 3, 10, 23, 59), utc(2024, 3, 11, 0, 1), true, true, false},
        {"1 January in the same Monday week", utc(2025, 12, 31, 12), utc(2026, 1, 1, 12), true,
         true, true},
        {"a month end", utc(2024, 1, 31, 23, 59), utc(2024, 2, 1, 0, 1), true, false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        data::GameModel& m = model();
        m.lastHomeOpenTime = c.last;
        // A sign-in stamped with the current time keeps the reward from being due, so its window
        // stays out of these loads.
        m.lastSignInTime = c.now;
        // The seeds are all nonzero, so a counter that was reset can be told from one left alone.
        m.shareBonusesToday = 3;
        m.adBonusesToday = 2;
        m.bestScoreToday = 100;
        m.spinsToday = 2;
        m.activeDays = 4;
        m.bestScoreThisWeek = 200;
        m.bestScoreThisMonth = 300;
        // The clock is set outright for each case and may jump back, as from 23:59 in the second
        // case to 00:01 of the same day in the third.
        ui.clock().setMs(c.now);
        openHome();
        EXPECT_EQ(m.lastHomeOpenTime.get(), c.now);
        EXPECT_EQ(m.activeDays.get(), c.day ? 5 : 4);
        // The four daily counters must go to zero together or not at all; one forgotten in the
        // reset fails here.
        for (int value : {m.shareBonusesToday.get(), m.adBonusesToday.get(), m.bestScoreToday.get(),
                          m.spinsToday.get()})
            EXPECT_EQ(value == 0, c.day);
        EXPECT_EQ(m.bestScoreThisWeek.get(), c.week ? 0 : 200);
        EXPECT_EQ(m.bestScoreThisMonth.get(), c.month ? 0 : 300);
        closeHome();
    }
}

TEST_F(HomeScreenTest, TheFirstStartSetsTheSignInTimeSoNoRewardIsOfferedThatDay) {
    model().lastHomeOpenTime = 0;
    model().lastSignInTime = 0;
    model().activeDays = 0;
    // With a game started and the guide done, the untouched sign-in time of 0 would make the
    // reward due. Only the time written during this first load prevents it.
    model().gamesStarted = 1;
    openHome();
    EXPECT_EQ(model().activeDays.get(), 1);
    EXPECT_GE(model().lastSignInTime.get(), kStartMs);
    EXPECT_LT(model().lastSignInTime.get(), kStartMs + kHourMs);
    EXPECT_EQ(shownPopups(), "");
}

// --- Start-up popups ---

TEST_F(HomeScreenTest, AtMostOnePopupOpensTheFirstDueInTheChain) {
    // The chain runs rating prompt, sign-in, spin, invitation, and the first one due wins. The
    // prompt needs a pending flag, no stars given yet and an API level that is not 28. The sign-in
    // needs the guide done, a started game and no sign-in today. The spin needs five started
    // games, no spin today and its offer unused; the invitation needs two active days, no
    // Adventure round and its offer unused.
    struct Case {
        const char* name;
        int api;
        int ratingStars, promptPending;
        int gamesStarted, guideCompleted;
        bool signInDue;
        int spinsToday, spinAllowed;
        int adventureRounds, activeDays, inviteAllowed;
        const char* shown;
    };
    // Columns: api, stars, pending, games, guide, sign-in, spins, spin ok,
    // adventure rounds, active days, invite ok.
    const Case kCases[] = {
        {"nothing due", -1, 0, 0, 1, 1, false, 0, 1, 1, 1, 1, ""},
        {"everything due: the prompt", -1, 0, 1, 5, 1, true, 0, 1, 0, 2, 1, "rate"},
        {"prompt on API 29", 29, 0, 1, 5, 1, true, 0, 1, 0, 2, 1, "rate"},
        {"no prompt on API 28: the sign-in", 28, 0, 1, 5, 1, true, 0, 1, 0, 2, 1, "signIn"},
        {"rated before: the sign-in", -1, 3, 1, 5, 1, true, 0, 1, 0, 2, 1, "signIn"},
        {"closed without stars before: the prompt again", -1, -1, 1, 5, 1, true, 0, 1, 0, 2, 1,
         "rate"},
        {"guide not done: the spin", -1, 0, 0, 5, 0, true, 0, 1, 0, 2, 1, "spin"},
        {"no game started: no sign-in", -1, 0, 0, 0, 1, true, 0, 1, 1, 1, 1, ""},
        {"sign-in taken today: the spin", -1, 0, 0, 5, 1, false, 0, 1, 0, 2, 1, "spin"},
        {"four games: no spin, the invitation", -1, 0, 0, 4, 1, false, 0, 1, 0, 2, 1, "invite"},
        {"spun today: the invitation", -1, 0, 0, 5, 1, false, 1, 1, 0, 2, 1, "invite"},
        {"spin shown earlier this launch: the invitation", -1, 0, 0, 5, 1, false, 0, 0, 0, 2, 1,
         "invite"},
        {"one active day: no invitation", -1, 0, 0, 5, 1, false, 1, 1, 0, 1, 1, ""},
        {"an Adventure round played: no invitation", -1, 0, 0, 5, 1, false, 1, 1, 1, 2, 1, ""},
        {"invitation shown earlier this launch", -1, 0, 0, 5, 1, false, 1, 1, 0, 2, 0, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The model outlives the case, so each column is written again; otherwise an offer used up
        // by one case would leak into the next.
        data::GameModel& m = model();
        device.api = c.api;
        m.ratingStars = c.ratingStars;
        m.ratingPromptPending = c.promptPending;
        m.gamesStarted = c.gamesStarted;
        m.guideCompleted = c.guideCompleted;
        // 24 hours back falls on the previous day, so the reward is due; one hour back is still
        // the same day.
        m.lastSignInTime = c.signInDue ? kStartMs - 24 * kHourMs : kStartMs - kHourMs;
        m.spinsToday = c.spinsToday;
        m.spinOfferAllowed = c.spinAllowed;
        m.adventureRoundsStarted = c.adventureRounds;
        m.activeDays = c.activeDays;
        m.adventureInviteAllowed = c.inviteAllowed;
        openHome();
        const std::string shown = shownPopups();
        EXPECT_EQ(shown, c.shown);
        // Only an opened popup uses up its once-a-launch offer.
        EXPECT_EQ(m.spinOfferAllowed.get(), shown == "spin" ? 0 : c.spinAllowed);
        EXPECT_EQ(m.adventureInviteAllowed.get(), shown == "invite" ? 0 : c.inviteAllowed);
        EXPECT_EQ(m.ratingPromptPending.get(), shown == "rate" ? 0 : c.promptPending);
        closeHome();
    }
}

// The prompt and the sign-in are both made due as well, so an empty popup list shows that the
// result held them back.
TEST_F(HomeScreenTest, AChallengeResultToShowIsTheVisitsOnlyWindow) {
    data::GameModel& m = model();
    m.ratingPromptPending = 1;
    m.gamesStarted = 5;
    m.lastSignInTime = kStartMs - 24 * kHourMs;
    m.homeTab = HomeTabBar::kChallengeTab;
    auto& challenges = data::TileDropGame::Instance().get<data::DailyChallengeModel>();
    // Challenges are keyed by the start of the local day, unlike the home screen's resets, which
    // go by UTC.
    data::DailyChallengeInfo* today =
        challenges.FindChallengeAt(data::TimeUtil::StartOfTodayMs(data::TimeKind::Local));
    ASSERT_NE(today, nullptr);
    challenges.SetCurrentChallenge(today->time);
    challenges.currentRoundKind = data::RoundKind::DailyClear;
    // The pending flag together with the round kind is what makes the Challenge page open its
    // result window on load.
    challenges.resultPending = true;

    openHome();
    ChallengeResultWindow* result = screen_->challengePage()->ResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isShowing());
    EXPECT_EQ(shownPopups(), "");
    EXPECT_EQ(m.ratingPromptPending.get(), 1) << "the prompt waits for the next visit";
    closeHome();

    // The prompt now comes up, so the first visit must have used up the pending result while
    // leaving the prompt's own flag alone.
    openHome();
    EXPECT_EQ(shownPopups(), "rate");
}

// No spin is taken here, so spinsToday cannot be what stops the second offer. The once-a-launch
// flags in the model do that, and they survive the closing of the screen.
TEST_F(HomeScreenTest, TheSpinOpensOnceALaunchAndTheInvitationAtTheNextLoad) {
    model().gamesStarted = 5;
    model().activeDays = 2;
    openHome();
    EXPECT_EQ(shownPopups(), "spin");
    closeHome();
    openHome();
    EXPECT_EQ(shownPopups(), "invite");
    closeHome();
    openHome();
    EXPECT_EQ(shownPopups(), "");
}

// --- Tabs ---

TEST_F(HomeScreenTest, TheTabAskedForShowsAndTabTapsChangeOnlyThePage) {
    // Tab indexes are 0 for tasks, 1 for home and 2 for Challenge. A stored 7 matches no tab and
    // falls back to 1.
    struct Case {
        const char* name;
        int homeTab;
        int shown;
    };
    const Case kCases[] = {
        {"home", 1, 1}, {"Challenge, after a Challenge game", 2, 2}, {"tasks", 0, 0},
        {"out of range: home", 7, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        model().homeTab = c.homeTab;
        auto& home = openHome();
        EXPECT_EQ(home.tabController()->selectedIndex(), c.shown);
        EXPECT_EQ(home.tabBar()->selectedTab(), c.shown);
        EXPECT_EQ(home.tasksPage()->isVisible(), c.shown == 0);
        EXPECT_EQ(home.homePage()->isVisible(), c.shown == 1);
        EXPECT_EQ(home.challengePage()->isVisible(), c.shown == 2);
        closeHome();
    }

    // Home is neither of the tabs tapped below, so a tap that wrote homeTab would show in the last
    // check.
    model().homeTab = 1;
    auto& home = openHome();
    tap(*home.tabBar()->tasksButton());
    EXPECT_EQ(home.tabController()->selectedIndex(), 0);
    EXPECT_TRUE(home.tasksPage()->isVisible());
    EXPECT_FALSE(home.homePage()->isVisible());
    tap(*home.tabBar()->challengeButton());
    EXPECT_EQ(home.tabController()->selectedIndex(), 2);
    EXPECT_TRUE(home.tabBar()->challengeButton()->isSelected());
    EXPECT_FALSE(home.tabBar()->tasksButton()->isSelected());
    EXPECT_EQ(model().homeTab.get(), 1) << "tab taps leave homeTab";
}

TEST_F(HomeScreenTest, ThePagesDriveTheirTabsBadges) {
    auto& home = openHome();
    // Gives null when the child is missing or is not a label.
    auto badge = [](BadgeButton* tab) { return dynamic_cast<ui::Label*>(tab->find("badge")); };
    // Today's three tasks, none claimed yet; today's challenge not finished.
    ASSERT_NE(badge(home.tabBar()->tasksButton()), nullptr);
    EXPECT_TRUE(badge(home.tabBar()->tasksButton())->isVisible());
    EXPECT_EQ(badge(home.tabBar()->tasksButton())->title(), "3");
    EXPECT_TRUE(badge(home.tabBar()->challengeButton())->isVisible());
    EXPECT_EQ(badge(home.tabBar()->challengeButton())->title(), "1");
    EXPECT_FALSE(badge(home.tabBar()->homeButton())->isVisible());
}

// --- Rating and review ---

TEST_F(HomeScreenTest, TheReviewIsRequestedWhenThePromptOpensAndNotForAnEarlierRater) {
    model().ratingPromptPending = 1;
    openHome();
    EXPECT_EQ(shownPopups(), "rate");
    EXPECT_EQ(store.reviewRequests.size(), 1u);
    closeHome();

    // The first visit cleared the pending flag, so it is set again. The five stars are then the
    // one reason left for no prompt and no request.
    store.reviewRequests.clear();
    model().ratingStars = 5;
    model().ratingPromptPending = 1;
    openHome();
    EXPECT_EQ(shownPopups(), "");
    EXPECT_TRUE(store.reviewRequests.empty());
}

TEST_F(HomeScreenTest, RatingAnswersLeadToFeedbackOrTheReviewCard) {
    // When the store answers the review request, relative to the player's rating. The review card
    // needs both a five and an answer, in either order.
    enum class Store { AnswersFirst, Fails, AnswersAfterTheRating, NeverAnswers };
    struct Case {
        const char* name;
        int promptStars;    // -1: closed
        int feedbackStars;  // 0: the feedback window is not expected; -1: closed
        Store review;
        int stored;
        bool launched;
    };
    const Case kCases[] = {
        {"4, then 5 in the feedback: review", 4, 5, Store::AnswersFirst, 5, true},
        {"closed twice", -1, -1, Store::AnswersFirst, -1, false},
        {"3, then the feedback closed: the 3 stays", 3, -1, Store::AnswersFirst, 3, false},
        {"2, then 4 in the feedback", 2, 4, Store::AnswersFirst, 4, false},
        {"5 at once: review", 5, 0, Store::AnswersFirst, 5, true},
        {"5 while the request fails: nothing", 5, 0, Store::Fails, 5, false},
        {"5 before the request answers: review then", 5, 0, Store::AnswersAfterTheRating, 5,
         true},
        {"5 and the store never answers", 5, 0, Store::NeverAnswers, 5, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        store.reviewRequests.clear();
        store.reviewLaunches.clear();
        // Stars left over from the case before would count as an earlier rating and keep the
        // prompt shut.
        model().ratingStars = 0;
        model().ratingPromptPending = 1;
        auto& home = openHome();
        ASSERT_EQ(store.reviewRequests.size(), 1u);
        // A copy of the handle lets the test answer later, at a moment of its own choosing.
        auto request = store.reviewRequests[0];
        if (c.review == Store::AnswersFirst)
            request->succeed(sdk::ReviewInfo{"token"});
        else if (c.review == Store::Fails)
            request->fail(3);
        step();

        shell::RatePromptWindow& prompt = *home.ratePrompt();
        wait(1.1);  // the stars' intro
        if (c.promptStars > 0)
            tap(star(prompt, c.promptStars));
        else
            tapIn(prompt, shell::names::kClose);
        wait(0.5);
        EXPECT_FALSE(prompt.isShowing());
        // Closing the prompt counts as -1 and so leads to the feedback window too; only a five
        // skips it.
        const bool feedback = c.promptStars < 5;
        ASSERT_EQ(home.feedbackWindow() && home.feedbackWindow()->isShowing(), feedback);
        if (feedback) {
            shell::FeedbackWindow& window = *home.feedbackWindow();
            wait(0.35);
            if (c.feedbackStars > 0)
                tap(star(window, c.feedbackStars));
            // A five closes the feedback window by itself, while fewer stars leave it open. In "2,
            // then 4" star 4 is tapped, then close, and 4 is stored; with -1 just the close is
            // tapped and the prompt's answer stays.
            if (c.feedbackStars < 5)
                tapIn(window, shell::names::kClose);
            wait(0.5);
            EXPECT_FALSE(window.isShowing());
        }
        if (c.review == Store::AnswersAfterTheRating) {
            EXPECT_TRUE(store.reviewLaunches.empty());
            request->succeed(sdk::ReviewInfo{"late"});
            // The late answer has to wake the waiting step before the review can be launched.
            step(2);
        }
        EXPECT_EQ(model().ratingStars.get(), c.stored);
        ASSERT_EQ(store.reviewLaunches.size(), c.launched ? 1u : 0u);
        if (c.launched) {
            EXPECT_FALSE(home.hasReviewInfo()) << "used once";
            store.reviewLaunches[0]->fail(7);  // logged only
            step();
        }
        closeHome();
    }
}

// The five is handed straight to the handler, which then waits for the store. The request handle
// outlives the screen, so its answer arrives when nobody may act on it any more.
TEST_F(HomeScreenTest, AReviewStepStillWaitingWhenTheScreenGoesEndsWithIt) {
    model().ratingPromptPending = 1;
    openHome();
    auto request = store.reviewRequests.at(0);
    screen_->OnRatePromptResult(5);
    closeHome();
    request->succeed(sdk::ReviewInfo{"late"});
    step(3);
    EXPECT_TRUE(store.reviewLaunches.empty());
}

// --- Sign-in reward ---

TEST_F(HomeScreenTest, AClaimedRewardFliesIntoTheIconWhichCountsUpAndFades) {
    auto& home = openHome();
    RewardItemIcon& icon = *home.rewardIcon();
    EXPECT_FALSE(icon.isVisible());
    home.OnSignInClosed(false, std::nullopt);
    EXPECT_FALSE(icon.isVisible()) << "closed without a claim";

    // Two Swap doubled to four, on a stock that became 7.
    model().swapCount = 7;
    const SignInReward& day2 = SignInReward::RewardTable().at(1);
    // A copy, so that the doubled count does not touch the shared table.
    SignInReward reward = day2;
    reward.count = 4;
    // Flying pieces are added as children of the panel; this count is the baseline for seeing them
    // come and go.
    const int onRoot = home.panel()->numChildren();
    home.OnSignInClosed(true, reward);
    EXPECT_TRUE(icon.isVisible());
    EXPECT_EQ(icon.GetIcon(), day2.icon);
    EXPECT_EQ(icon.GetCount(), 3);
    wait(0.5);
    EXPECT_GT(home.panel()->numChildren(), onRoot) << "the reward flies over the screen";
    wait(3);
    EXPECT_EQ(icon.GetCount(), 7);
    EXPECT_EQ(home.panel()->numChildren(), onRoot) << "the flight leaves nothing behind";
    wait(0.6);
    EXPECT_FALSE(icon.isVisible());
}

TEST_F(HomeScreenTest, LeavingMidFlightStopsTheFlightAndItsEnd) {
    auto& home = openHome();
    ui::Component* panel = home.panel();
    // Taken with the screen open, so it includes the home panel; after closing, one child fewer
    // means that nothing else stayed on the root.
    const int onRootBefore = ui.root().numChildren();
    model().rotateCount = 4;
    home.OnSignInClosed(true, SignInReward::RewardTable().at(0));
    wait(0.6);
    EXPECT_TRUE(panel);
    closeHome();
    wait(3);  // under ASan: nothing of the flight or the fade touches the screen
    EXPECT_EQ(ui.root().numChildren(), onRootBefore - 1) << "the panel and the flight are gone";
}

// --- Developer panel and a broken package ---

TEST_F(HomeScreenTest, TheDeveloperButtonStaysHiddenAndItsHandlerShowsThePanelOnce) {
    auto& home = openHome();
    EXPECT_FALSE(home.panel()->find(MainViewController::kDebugButton)->isVisible());
    // The button is hidden and cannot be tapped, so the handler is called directly. A second call
    // must reuse the window, not build another.
    home.OpenDebugPanel();
    ASSERT_NE(home.debugPanel(), nullptr);
    shell::DebugPanel* panel = home.debugPanel();
    EXPECT_TRUE(panel->isShowing());
    home.OpenDebugPanel();
    EXPECT_EQ(home.debugPanel(), panel);
}

TEST_F(HomeScreenTest, APanelMissingAChildIsReportedAndTheScreenStaysQuiet) {
    // This layout keeps the controllers and the reward icon but has no footer, so looking up the
    // tab bar fails.
    ui::addComponentSource(MainViewController::kPanelUrl, R"({"width": 720, "height": 1280,
        "controllers": [{"name": "tab", "pages": ["tasks", "home", "challenge"]},
                        {"name": "look", "pages": ["plain"]}],
        "children": [{"name": "rewardIcon", "kind": "component", "src": "ui://Main/RewardItemIcon"}]})");
    // The prompt would be due on a whole screen, which gives its absence below a meaning. The zero
    // open time makes a daily reset due, taking activeDays from 1 to 2.
    model().ratingPromptPending = 1;
    model().lastHomeOpenTime = 0;
    auto& home = openHome();
    EXPECT_TRUE(logged("ui://Main/Home: no child 'footer/tabBar'"));
    EXPECT_EQ(home.tabBar(), nullptr);
    EXPECT_EQ(home.ratePrompt(), nullptr) << "no popup over a broken screen";
    EXPECT_GE(model().lastHomeOpenTime.get(), kStartMs) << "the resets still run";
    EXPECT_EQ(model().activeDays.get(), 2);
}

}  // namespace
}  // namespace meta::test
