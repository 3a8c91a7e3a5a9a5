// The calendar's windows: the day window that starts rounds, the result
// window and its reveal, and the trophies history with its years and banner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChallengeTestEnv.h"
#include "data/GameModel.h"
#include "meta/ChallengeDayWindow.h"
#include "meta/ChallengeResultWindow.h"
#include "meta/ChallengeRoundRow.h"
#include "meta/TrophiesHistoryPage.h"
#include "meta/TrophyBadge.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedAds.h"
#include "services/AdPlacements.h"
#include "services/BannerViewController.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/List.h"
#include "ui/TextField.h"
#include "ui/Transition.h"

namespace meta::test {
namespace {

using data::RoundKind;

// Drives the three windows without the calendar page, by showing them, tapping their buttons and
// reading the model, the scene or the banner slot afterwards. Starting a round from the day window
// writes the day and kind into the model and loads the play scene, while the result window just
// reports a yes or no through onClosed. The trophies page reads its years and months from the
// model and holds a banner while open. Tests set the clock before they first touch the model,
// since that first access starts it on the current date.
class ChallengeWindowsTest : public ChallengeTest {
protected:
    void TearDown() override {
        // A test makes just the windows it needs, so the others are null here. They go before the
        // base TearDown() clears the packages. The banner test has already disposed its page by
        // then, so dispose() must bear a second call.
        for (ui::Window* w : {static_cast<ui::Window*>(dayWindow.get()),
                              static_cast<ui::Window*>(resultWindow.get()),
                              static_cast<ui::Window*>(trophies.get())})
            if (w)
                w->dispose();
        ChallengeTest::TearDown();
    }
    ChallengeDayWindow& openDay(const data::DailyChallengeInfo& info) {
        // Made once and shown again for later days, so a loop of cases also covers reuse of the
        // same window.
        if (!dayWindow)
            dayWindow = ui::make<ChallengeDayWindow>();
        dayWindow->ShowDay(info);
        return *dayWindow;
    }
    static int pageOf(const ChallengeRoundRow& row, const char* controller) {
        return row.controller(controller)->selectedIndex();
    }

    std::shared_ptr<ChallengeDayWindow> dayWindow;
    std::shared_ptr<ChallengeResultWindow> resultWindow;
    std::shared_ptr<TrophiesHistoryPage> trophies;
};

// --- Day window ---------------------------------------------------------------

TEST_F(ChallengeWindowsTest, TheDayWindowShowsEachKindsProgress) {
    setNow(2025, 3, 15);
    data::DailyChallengeInfo& today = day(2025, 3, 15);
    today.CompleteRound(RoundKind::DailyClear, today.clearRounds[0].roundId);
    today.CompleteRound(RoundKind::DailyClear, today.clearRounds[1].roundId);
    today.CompleteRound(RoundKind::DailyScore, today.scoreChallengeRound.roundId);
    ChallengeDayWindow& w = openDay(today);
    EXPECT_TRUE(w.isShowing());

    struct Expect {
        RoundKind kind;
        int progress, layout;
        bool startOffered;
    };
    // Two of three clear rounds show page 2 with the start button. The score kind has a single
    // round, so one win moves it to the complete page, 3, and hides its button.
    const Expect rows[] = {{RoundKind::DailyClear, 2, 1, true},
                           {RoundKind::DailyCollect, 0, 1, true},
                           {RoundKind::DailyScore, 3, 0, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        EXPECT_EQ(pageOf(w.Row(r.kind), "progress"), r.progress);
        EXPECT_EQ(pageOf(w.Row(r.kind), "layout"), r.layout);
        EXPECT_EQ(w.Row(r.kind).StartButton().isVisible(), r.startOffered);
    }
}

TEST_F(ChallengeWindowsTest, StartingAKindRecordsTheDayAndLoadsThePlayScene) {
    setNow(2025, 3, 15);
    data::GameModel& game = model();
    // Set to another mode first, so that the check for Challenge below proves a change.
    game.playMode = data::PlayMode::Classic;
    // The 14th is not today on this clock, so a window that recorded today instead of the day it
    // shows would fail.
    ChallengeDayWindow& w = openDay(day(2025, 3, 14));
    int hidden = 0;
    arch::Lifetime owner;
    w.onHidden.set(owner, [&] { ++hidden; });
    wait(0.4);

    tap(w.Row(RoundKind::DailyCollect).StartButton());
    ASSERT_NE(challenges().currentChallenge(), nullptr);
    EXPECT_EQ(challenges().currentChallenge()->time, dayStart(2025, 3, 14));
    EXPECT_EQ(challenges().currentRoundKind, RoundKind::DailyCollect);
    EXPECT_EQ(game.playMode, data::PlayMode::Challenge);
    EXPECT_EQ(app->sceneName(), shell::scenes::kChallengePlay);
    // The scene has changed by now, but the window takes a moment to hide and report it.
    wait(0.4);
    EXPECT_FALSE(w.isShowing());
    EXPECT_EQ(hidden, 1);
}

TEST_F(ChallengeWindowsTest, NothingStartsForADoneKindOrAMissingDay) {
    setNow(2025, 3, 15);
    data::DailyChallengeInfo& today = day(2025, 3, 15);
    win(today, 3);
    // Built here and not taken from the model, so looking up its date finds nothing.
    data::DailyChallengeInfo missing;  // a day the model never made
    missing.time = dayStart(2025, 4, 2);

    struct Case {
        const char* name;
        const data::DailyChallengeInfo* info;
        RoundKind kind;
    };
    const Case cases[] = {{"every clear round won", &today, RoundKind::DailyClear},
                          {"a day the model does not hold", &missing, RoundKind::DailyScore}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the count of one below covers this refusal alone.
        warnings.clear();
        const std::string scene = app->sceneName();
        ChallengeDayWindow& w = openDay(*c.info);
        // Called directly because a finished kind hides its start button; the refusal has to come
        // from StartRound() itself. It must leave the scene, the current day and the open window
        // as they were, and log one warning.
        w.StartRound(c.kind);
        step();
        EXPECT_EQ(app->sceneName(), scene);
        EXPECT_EQ(challenges().currentChallenge(), nullptr);
        EXPECT_TRUE(w.isShowing());
        EXPECT_EQ(warnings.size(), 1u);
        w.hideImmediately();
    }
}

TEST_F(ChallengeWindowsTest, TheCloseButtonHidesTheDayWindow) {
    setNow(2025, 3, 15);
    ChallengeDayWindow& w = openDay(day(2025, 3, 15));
    int hidden = 0;
    arch::Lifetime owner;
    w.onHidden.set(owner, [&] { ++hidden; });
    wait(0.4);
    tap(*w.contentPane()->child<ui::Button>("body/close"));
    wait(0.4);
    EXPECT_FALSE(w.isShowing());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(challenges().currentChallenge(), nullptr);
}

// --- Result window ------------------------------------------------------------

TEST_F(ChallengeWindowsTest, TheResultAppearsHalfASecondAfterItShows) {
    resultWindow = ui::make<ChallengeResultWindow>();
    resultWindow->ShowResult(RoundKind::DailyCollect, false);
    ui::Component& content = *resultWindow->contentPane();
    EXPECT_EQ(content.controller("kind")->selectedIndex(), 1);
    EXPECT_EQ(content.controller("dayDone")->selectedIndex(), 0);
    // The two waits stand on either side of the half second: hidden at 0.45, visible at 0.55 with
    // the reveal playing.
    wait(0.45);
    EXPECT_FALSE(content.isVisible());
    wait(0.1);
    EXPECT_TRUE(content.isVisible());
    EXPECT_TRUE(content.transition(ChallengeResultWindow::kRevealTransition)->isPlaying());

    resultWindow->ShowResult(RoundKind::DailyScore, true);  // while showing: new pages
    EXPECT_EQ(content.controller("kind")->selectedIndex(), 2);
    EXPECT_EQ(content.controller("dayDone")->selectedIndex(), 1);
}

TEST_F(ChallengeWindowsTest, EachResultButtonClosesWithItsAnswerOnce) {
    struct Case {
        const char* button;
        bool answer;
    };
    const Case cases[] = {{"body/continue", true}, {"body/dismiss", false}, {"body/close", false}};
    resultWindow = ui::make<ChallengeResultWindow>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Collected in a list rather than a flag, so a second answer would show. It is declared
        // before the owner, whose end disconnects the handler that writes to it.
        std::vector<bool> answers;
        arch::Lifetime owner;
        resultWindow->onClosed.set(owner, [&](bool a) { answers.push_back(a); });
        resultWindow->ShowResult(RoundKind::DailyClear, false);
        // Runs past the half-second delay, as the buttons can't be tapped while the content is
        // hidden.
        wait(0.9);
        tap(*resultWindow->contentPane()->child<ui::Button>(c.button));
        // The answer arrives with the tap, before the window has finished hiding; the size check
        // after the wait shows that hiding doesn't send another.
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        wait(0.4);
        EXPECT_FALSE(resultWindow->isShowing());
        EXPECT_EQ(answers.size(), 1u);
    }

    // An owner that is gone hears nothing.
    {
        // The owner ends with this block and takes the handler with it, so the close below has
        // nobody to tell.
        arch::Lifetime owner;
        resultWindow->onClosed.set(owner, [](bool) { ADD_FAILURE() << "the owner is gone"; });
    }
    resultWindow->ShowResult(RoundKind::DailyClear, false);
    wait(0.9);
    tap(*resultWindow->contentPane()->child<ui::Button>("body/close"));
}

// --- Trophies history ---------------------------------------------------------

struct YearCase {
    const char* name;
    int firstYear, firstMonth;
    std::vector<int> years;  // as stepped back from the current year
};

TEST_F(ChallengeWindowsTest, TheYearsRunFromTheFirstRunToNow) {
    const YearCase cases[] = {
        {"first run this year", 2025, 1, {2025}},
        {"a year before", 2024, 11, {2025, 2024}},
        {"two years before", 2023, 6, {2025, 2024, 2023}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a first run of its own. The store is emptied before the container is
        // rebuilt on it; otherwise the model would carry on from the previous case's first month.
        prefs.removeAll();
        data::TileDropGame::ResetForTests(&prefs);
        setNow(c.firstYear, c.firstMonth, 3);
        challenges();
        setNow(2025, 3, 15);
        challenges().GetTodayChallenge();  // the months since then start
        if (trophies)
            trophies->dispose();
        trophies = ui::make<TrophiesHistoryPage>();
        trophies->ShowYear();
        ui::Component& content = *trophies->contentPane();
        auto& previous = *content.child<ui::Button>("body/prevYear");
        auto& next = *content.child<ui::Button>("body/nextYear");
        for (std::size_t i = 0; i < c.years.size(); ++i) {
            SCOPED_TRACE(c.years[i]);
            if (i > 0)
                trophies->ShowPreviousYear();
            EXPECT_EQ(trophies->ShownYear(), c.years[i]);
            EXPECT_EQ(content.child<ui::TextField>("body/year")->text(),
                      std::to_string(c.years[i]));
            // Next is off at the current year and previous at the oldest. With a first run in
            // 2023, 2025 allows just previous, 2024 both and 2023 just next; a first run this year
            // leaves both off.
            EXPECT_EQ(next.isEnabled(), i > 0);
            EXPECT_EQ(previous.isEnabled(), i + 1 < c.years.size());
        }
    }
}

TEST_F(ChallengeWindowsTest, AYearListsItsMonthsWithTheirBadges) {
    setNow(2024, 10, 20);
    challenges();
    setNow(2025, 2, 10);
    // Brings the model from October up to February, so that the November days written below exist.
    challenges().GetTodayChallenge();
    // 30 days of 7 make 210, the gold threshold of a 30-day month. The badge follows the shown
    // points, which is why showPoints is set and not points.
    for (int d = 1; d <= 30; ++d)
        day(2024, 11, d).showPoints = 7;  // November all Gold

    trophies = ui::make<TrophiesHistoryPage>();
    trophies->ShowYear();
    trophies->ShowPreviousYear();
    auto& list = *trophies->contentPane()->child<ui::List>("body/list");
    // The months before the first run in October are left out, so row i is month 10 + i.
    ASSERT_EQ(list.numItems(), 3);
    const char* months[] = {"October", "November", "December"};
    const std::vector<data::TrophiesHistoryInfo> entries = challenges().GetYearTrophies(2024);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(months[i]);
        auto* badge = dynamic_cast<TrophyBadge*>(list.itemAt(i));
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->child<ui::TextField>("label")->text(), months[i]);
        EXPECT_EQ(badge->Icon(),
                  challenges().GetMonthBadgeRes(entries[i].trophiesId, 2024, 10 + i).value());
    }
    // The loop compares with the model's own answer; this ties November to gold independently of
    // it.
    EXPECT_NE(dynamic_cast<TrophyBadge*>(list.itemAt(1))->Icon().find("gold"), std::string::npos);

    trophies->ShowNextYear();
    EXPECT_EQ(list.numItems(), 2) << "January and February";
}

TEST_F(ChallengeWindowsTest, TheTrophiesBannerIsHeldWhileThePageIsOpen) {
    sdk::ScriptedAdsSdk ads;
    // The previous SDK is kept so it can be put back at the end, because the scripted one is a
    // local of this test.
    sdk::AdsSdk* previousAds = sdk::installAds(&ads);
    auto& banners = app->createObject("banners").addComponent<services::BannerViewController>();
    setNow(2025, 3, 15);

    trophies = ui::make<TrophiesHistoryPage>();
    int hidden = 0;
    arch::Lifetime owner;
    trophies->onHidden.set(owner, [&] { ++hidden; });
    trophies->ShowYear();
    wait(0.4);
    // Copied while the page is open, so the same slot can be looked up after the page has let go
    // of it. The slot's record stays findable with a count of 0.
    const int slot = trophies->bannerSlot;
    ASSERT_GT(slot, 0);
    EXPECT_EQ(banners.FindBannerSlot(slot)->placeName, services::placements::kBannerTrophies);
    EXPECT_EQ(banners.FindBannerSlot(slot)->refCount, 1);

    tap(*trophies->contentPane()->child<ui::Button>("body/close"));
    wait(0.4);
    EXPECT_FALSE(trophies->isShowing());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(banners.FindBannerSlot(slot)->refCount, 0);

    // Disposed while open (the home screen left): the banner goes too.
    trophies->ShowYear();
    wait(0.4);
    EXPECT_EQ(banners.FindBannerSlot(slot)->refCount, 1);
    trophies->dispose();
    EXPECT_EQ(banners.FindBannerSlot(slot)->refCount, 0);
    // Disposing released the banner without reporting onHidden, so the count stays at the one from
    // the close button.
    EXPECT_EQ(hidden, 1);

    // The controller goes first, with a step for its removal to run, while the scripted ads are
    // still installed.
    banners.gameObject().destroy();
    step();
    sdk::installAds(previousAds);
}

}  // namespace
}  // namespace meta::test
