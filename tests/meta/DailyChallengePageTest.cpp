// The calendar page: month navigation, the play button, the pending result,
// the points fly into the month trophy and what leaving the page stops, and
// the Challenge tab's badge.

#include <gtest/gtest.h>

#include <string>

#include "ChallengeTestEnv.h"
#include "meta/BadgeButton.h"
#include "meta/CalendarDayCell.h"
#include "meta/ChallengeCalendarGrid.h"
#include "meta/ChallengeDayWindow.h"
#include "meta/ChallengeResultWindow.h"
#include "meta/MonthTrophyProgress.h"
#include "board/view/EffectInstance.h"
#include "play/EffectHolder.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Loader.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace meta::test {
namespace {

// Runs the calendar page against a real challenge model under a clock the test sets. A test first
// arranges the model (clock, days won, selected day, pending result), then calls buildPage(), and
// after that works through the page's methods or taps. The helpers below read from the current
// `page`, so they are usable only after buildPage(), and each new build gives them a new page to
// look at.
class DailyChallengePageTest : public ChallengeTest {
protected:
    // A player since 10 December 2024, on 15 March 2025.
    void startPlaying() {
        // The bare challenges() call has to come while the clock still reads December: that first
        // access fixes the first run, and so the earliest month the page can go back to. Moving
        // the clock to March before it would leave no past months.
        setNow(2024, 12, 10);
        challenges();
        setNow(2025, 3, 15, 18);
        // The model was first touched in December, so the month on show is brought into line with
        // the new clock by hand.
        challenges().calendarYear = 2025;
        challenges().calendarMonth = 3;
    }
    ui::Button& button(const char* name) { return *page->child<ui::Button>(name); }
    std::string text(const char* path) { return page->child<ui::TextField>(path)->text(); }
    ChallengeCalendarGrid& grid() { return *page->child<ChallengeCalendarGrid>("grid"); }
    // Flying copies of the trophy on the page.
    int flyingIcons() {
        // Only direct children of the page count. The trophy's own icon has the same url but sits
        // inside the progress component, so a page at rest gives 0.
        int n = 0;
        const std::string url = page->child<MonthTrophyProgress>("progress")->TrophyIcon()->url();
        for (const auto& c : page->children())
            if (auto* l = dynamic_cast<ui::Loader*>(c.get()); l && l->url() == url)
                ++n;
        return n;
    }
    // Makes `info` the day just played, its gain not yet shown.
    void played(data::DailyChallengeInfo& info, int wins) {
        // The day is made current before it is won, since the result window and the points fly
        // both work on the current challenge. showPoints is left behind the points won, and that
        // difference is the gain.
        challenges().SetCurrentChallenge(info.time);
        win(info, wins);
    }
};

TEST_F(DailyChallengePageTest, MonthsRunFromTheFirstRunToNow) {
    startPlaying();
    buildPage();
    EXPECT_EQ(text("title"), "March 2025");
    EXPECT_FALSE(button("nextMonth").isEnabled());
    EXPECT_TRUE(button("prevMonth").isEnabled());
    EXPECT_EQ(challenges().selectedDay, dayStart(2025, 3, 15)) << "today";

    // Three steps back from March 2025 reach the first run's month, which is itself still part of
    // the range.
    const char* titles[] = {"February 2025", "January 2025", "December 2024"};
    for (const char* title : titles) {
        page->ShowPreviousMonth();
        EXPECT_EQ(text("title"), title);
        EXPECT_TRUE(button("nextMonth").isEnabled());
    }
    EXPECT_FALSE(button("prevMonth").isEnabled()) << "the first run's month";
    EXPECT_EQ(challenges().selectedDay, dayStart(2024, 12, 31)) << "a past month: its last day";

    // Returning to the current month selects today, the 15th, and not the month's last day as past
    // months do.
    page->ShowNextMonth();
    page->ShowNextMonth();
    page->ShowNextMonth();
    EXPECT_EQ(text("title"), "March 2025");
    EXPECT_FALSE(button("nextMonth").isEnabled());
    EXPECT_EQ(challenges().selectedDay, dayStart(2025, 3, 15));
}

TEST_F(DailyChallengePageTest, AFirstRunThisMonthCanGoNowhere) {
    // Without startPlaying() the first run falls on this same date, so the range is a single month
    // and both its ends are March 2025.
    setNow(2025, 3, 15);
    buildPage();
    EXPECT_FALSE(button("nextMonth").isEnabled());
    EXPECT_FALSE(button("prevMonth").isEnabled());
}

TEST_F(DailyChallengePageTest, AFinishedDayCannotBeOpened) {
    startPlaying();
    win(day(2025, 3, 15), 7);
    win(day(2025, 3, 14), 6);
    buildPage();
    EXPECT_FALSE(button("play").isEnabled()) << "today has all 7 points";

    // Cells are numbered from 1 and March 2025 begins on a Saturday, so six cells of a week
    // starting on Sunday come before it: day d is cell 6 + d, and the 14th is cell 20.
    tap(grid().Cell(6 + 14));
    EXPECT_TRUE(button("play").isEnabled()) << "6 points: one round left";
    tap(button("play"));
    ASSERT_NE(page->DayWindow(), nullptr);
    EXPECT_TRUE(page->DayWindow()->isShowing());
    EXPECT_EQ(page->DayWindow()->DayTime(), dayStart(2025, 3, 14));

    // Closed at once, with no hiding animation to wait for, so that the next tap is made on the
    // bare grid.
    page->DayWindow()->hideImmediately();
    tap(grid().Cell(6 + 15));
    EXPECT_FALSE(button("play").isEnabled());
}

TEST_F(DailyChallengePageTest, ADayOfAnotherMonthIsNotMarkedButStillOpens) {
    startPlaying();
    // The selection survives the build although March is on show. The window opens for
    // selectedDay, not for a marked cell, and no cell may be marked, not even 10 March, which
    // shares the day number.
    challenges().selectedDay = dayStart(2025, 2, 10);  // played from February's page
    buildPage();
    for (int i = 1; i <= ChallengeCalendarGrid::kCells; ++i)
        EXPECT_FALSE(grid().Cell(i).isSelected()) << "cell " << i;
    page->OpenDayWindow();
    ASSERT_NE(page->DayWindow(), nullptr);
    EXPECT_EQ(page->DayWindow()->DayTime(), dayStart(2025, 2, 10));
}

TEST_F(DailyChallengePageTest, ADayWithoutAChallengeOpensNothing) {
    startPlaying();
    challenges().selectedDay = dayStart(2024, 11, 20);  // before the first run's month
    buildPage();
    page->OpenDayWindow();
    EXPECT_EQ(page->DayWindow(), nullptr);
}

struct PendingCase {
    const char* name;
    data::RoundKind kind;
    int wins;
    // Expected pages of the window's "kind" and "dayDone" controllers. The first follows the round
    // kind; the second is 1 only when all 7 points are won.
    int kindPage, dayDonePage;
};

TEST_F(DailyChallengePageTest, APendingResultShowsOnce) {
    const PendingCase cases[] = {
        {"clear rounds done", data::RoundKind::DailyClear, 3, 0, 0},
        {"collect rounds done", data::RoundKind::DailyCollect, 6, 1, 0},
        {"the whole day", data::RoundKind::DailyScore, 7, 2, 1},
    };
    startPlaying();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::DailyChallengeInfo& today = day(2025, 3, 15);
        // Wins add up, so each case starts again from an unplayed day; otherwise the 3 of the
        // first case would count towards the 6 of the second.
        challenges().ResetTodayChallenge(today.challengeId);
        played(today, c.wins);
        challenges().currentRoundKind = c.kind;
        challenges().resultPending = true;

        buildPage();
        ChallengeResultWindow* result = page->ResultWindow();
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->isShowing());
        EXPECT_EQ(result->contentPane()->controller("kind")->selectedIndex(), c.kindPage);
        EXPECT_EQ(result->contentPane()->controller("dayDone")->selectedIndex(), c.dayDonePage);
        EXPECT_FALSE(challenges().resultPending);

        // The first build cleared resultPending, so a second page over the same model has nothing
        // to show.
        buildPage();
        EXPECT_EQ(page->ResultWindow(), nullptr) << "shown once";
    }
}

TEST_F(DailyChallengePageTest, APendingResultWithoutADayWaits) {
    startPlaying();
    // No day has been made current here, so there is nothing to show a result for. The flag must
    // stay set instead of being used up by this page.
    challenges().resultPending = true;
    buildPage();
    EXPECT_EQ(page->ResultWindow(), nullptr);
    EXPECT_TRUE(challenges().resultPending);
}

TEST_F(DailyChallengePageTest, ContinuingStartsTheDaysNextKind) {
    startPlaying();
    played(day(2025, 3, 15), 3);
    challenges().currentRoundKind = data::RoundKind::DailyClear;
    buildPage();

    // Three points complete the clear rounds, so the next kind is collect. The scene change is
    // looked for only after a step.
    page->OnResultClosed(true);
    EXPECT_EQ(challenges().currentRoundKind, data::RoundKind::DailyCollect);
    step();
    EXPECT_EQ(app->sceneName(), shell::scenes::kChallengePlay);
}

TEST_F(DailyChallengePageTest, ContinuingAFinishedDayStartsNothing) {
    startPlaying();
    played(day(2025, 3, 15), 7);
    challenges().currentRoundKind = data::RoundKind::DailyScore;
    challenges().resultPending = true;
    buildPage();
    ASSERT_NE(page->ResultWindow(), nullptr);
    EXPECT_FALSE(page->ResultWindow()->contentPane()->child<ui::Button>("body/continue")->isVisible())
        << "a finished day offers no continue";
    const std::string scene = app->sceneName();
    // The callback is forced with `true` although the button is hidden: the page itself has to
    // refuse, leaving both scene and round kind as they were.
    page->OnResultClosed(true);
    step();
    EXPECT_EQ(app->sceneName(), scene);
    EXPECT_EQ(challenges().currentRoundKind, data::RoundKind::DailyScore);
}

TEST_F(DailyChallengePageTest, ThePointsWonFlyIntoTheMonthTrophy) {
    startPlaying();
    win(day(2025, 3, 2), 7);
    // Marks the 7 points of 2 March as already shown, so that only the 3 points of the 15th are
    // left to fly.
    for (auto& info : challenges().challenges.edit())
        info.SyncShownPoints();
    played(day(2025, 3, 15), 3);
    buildPage();
    const int children = page->numChildren();
    // The total is 31 days of 7 points, 217.
    EXPECT_EQ(text("progress/text"), "7/217") << "the new points are not counted yet";

    int most = 0;
    // Goes frame by frame because the icons are in the air only briefly; the highest number seen
    // at once must be one per point won.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        step();
        most = std::max(most, flyingIcons());
    }
    EXPECT_EQ(most, 3);
    EXPECT_EQ(flyingIcons(), 0);
    EXPECT_EQ(page->numChildren(), children) << "the fly leaves nothing behind";
    EXPECT_EQ(day(2025, 3, 15).showPoints, 3);
    EXPECT_EQ(text("progress/text"), "10/217");

    // Nothing left to fly: closing a result later flies nothing.
    page->StartPointsGain();
    wait(0.5);
    EXPECT_EQ(flyingIcons(), 0);
}

TEST_F(DailyChallengePageTest, LeavingMidFlightStopsEverything) {
    // Moments spread over the fly, from just after the page opens until late in it, so that
    // leaving is tried in its different stages.
    const double leaveAt[] = {0.05, 0.25, 0.5, 0.9, 1.4};
    startPlaying();
    for (double at : leaveAt) {
        SCOPED_TRACE(at);
        data::DailyChallengeInfo& today = day(2025, 3, 15);
        challenges().ResetTodayChallenge(today.challengeId);
        // The gain is the points won less showPoints, so this must be 0 for every case to have 3
        // points to fly.
        today.showPoints = 0;
        played(today, 3);
        buildPage();
        wait(at);
        page->dispose();
        page.reset();
        // Long enough for any step of the fly that outlived the page to run and show itself in the
        // checks below.
        wait(2.5);
        EXPECT_EQ(day(2025, 3, 15).showPoints, 0) << "the gain is shown next time";
        EXPECT_EQ(ui::timers().routineCount(), 0u);
        EXPECT_TRUE(warnings.empty());
    }
}

TEST_F(DailyChallengePageTest, LeavingBeforeTheResultIsRevealedStopsIt) {
    startPlaying();
    played(day(2025, 3, 15), 3);
    challenges().currentRoundKind = data::RoundKind::DailyClear;
    challenges().resultPending = true;
    const std::size_t timersBefore = ui::timers().count();
    buildPage();
    // A weak reference, so the test does not itself keep the window alive; it expires only if no
    // waiting timer still holds the window.
    std::weak_ptr<ui::Object> result = page->ResultWindow()->weak_from_this();
    EXPECT_GT(ui::timers().count(), timersBefore) << "the reveal is waiting";
    wait(0.2);
    page->dispose();
    page.reset();
    wait(1.0);
    EXPECT_TRUE(result.expired());
    // Not an exact match, since timers that were already waiting before the page was built may
    // have run out meanwhile.
    EXPECT_LE(ui::timers().count(), timersBefore);
}

TEST_F(DailyChallengePageTest, ThePageShowsItsEffectUntilItGoes) {
    startPlaying();
    buildPage();
    ASSERT_NE(page->Effect(), nullptr);
    EXPECT_TRUE(page->Effect()->hasEffect());
    step(30);
    EXPECT_GT(page->Effect()->effect()->emitter().particleCount(), 0);
    page->dispose();
    // The test's own pointer keeps the disposed page in memory, so its holder can still be asked.
    EXPECT_FALSE(page->Effect()->hasEffect());
}

TEST_F(DailyChallengePageTest, TheTabBadgeShowsUntilTodayIsFinished) {
    auto first = makeTabButton();
    auto tab = makeTabButton();
    ASSERT_TRUE(first && tab);
    auto* badge = tab->child<ui::Label>("badge");

    startPlaying();
    buildPage();
    page->SetTabBadges(first.get(), tab.get());
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->title(), "1");

    // Six points leave the day unfinished and the badge on; the seventh takes it off. The badge
    // follows the model when the month is refreshed.
    win(day(2025, 3, 15), 6);
    page->RefreshMonth(2025, 3, 0);
    EXPECT_TRUE(badge->isVisible());
    win(day(2025, 3, 15), 1);
    page->RefreshMonth(2025, 3, 0);
    EXPECT_FALSE(badge->isVisible());

    // A day without a challenge counts as unplayed.
    auto& days = challenges().challenges.edit();
    std::erase_if(days, [&](const auto& d) { return d.time == dayStart(2025, 3, 15); });
    page->UpdateTabBadge();
    EXPECT_TRUE(badge->isVisible());

    // The tab bar may go first.
    tab->dispose();
    // Dropping the last reference and collecting really destroys the tab, so the update has to
    // notice that it is gone. `badge` pointed into it and must not be used from here on.
    tab.reset();
    ui::collectDisposed();
    page->UpdateTabBadge();
}

}  // namespace
}  // namespace meta::test
