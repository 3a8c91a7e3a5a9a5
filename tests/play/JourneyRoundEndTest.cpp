// The end of an Adventure round: the advance and the picture at the win, the
// player's skill and loss streak, the task and analytics events, the revive
// offer and its outcomes, the windows, the interstitials, the restart and
// every way out of the screen.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyTestEnv.h"
#include "data/GameModel.h"
#include "data/StorageCodec.h"
#include "data/progress/TaskEvents.h"
#include "engine/Prefs.h"
#include "play/StateTitleButton.h"
#include "sdk/AnalyticsClient.h"
#include "services/AnalyticsService.h"
#include "services/RemoteConfigManager.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"

namespace play::test {
namespace {

using data::TaskCond;
using services::RemoteConfigManager;

// The window a row expects on screen once the end has run. Each of the three windows is checked
// against it, so a second window left showing fails the row too.
enum class Shown { Complete, Revive, Failed };

// One parameter of an analytics event, as text.
std::string param(const sdk::ScriptedAnalyticsClient::Event& e, const std::string& name) {
    // Text comes back as it is and an integer as its decimal digits, so 1 reads "1". An absent
    // parameter, or one holding another type, gives an empty string, and the caller can't tell
    // those apart.
    for (const auto& p : e.parameters)
        if (p.name == name) {
            if (const auto* text = std::get_if<std::string>(&p.value))
                return *text;
            if (const auto* n = std::get_if<std::int64_t>(&p.value))
                return std::to_string(*n);
        }
    return {};
}

// The log keeps the condition as an int in the first half of each entry, hence the cast. Entries
// logged before the TaskLog was made are not in it, so where a test creates the log decides what
// is counted.
int count(const TaskLog& log, TaskCond cond) {
    int n = 0;
    for (const auto& e : log.events)
        n += e.first == static_cast<int>(cond);
    return n;
}

class JourneyRoundEndTest : public JourneyTest {
protected:
    // The sequences here wait in tenths of seconds: fewer frames will do.
    JourneyRoundEndTest() { framesPerSecond = 30; }

    // The round's end has run its course: its windows are up.
    void waitForTheWindows() { wait(6); }
    // A window that was never created counts as not showing, so a test can ask about all three
    // result windows without checking the pointers first.
    bool showing(const std::shared_ptr<ui::Window>& w) const { return w && w->isShowing(); }
    // A running total that the tests here don't reset. Take its value before the step under test
    // and compare the difference.
    int interstitials() { return model().interstitialRequests.get(); }
    void finishWith(const std::vector<int>& pictures) {
        model().unlockedIllustrations.set(pictures);
    }
};

// Each row sets the player's state, ends one round and looks twice: shortly after a win, when the
// round and picture must already have moved on, and again when the windows are up.
TEST_F(JourneyRoundEndTest, WhatARoundsEndChanges) {
    struct Case {
        const char* name;
        int round;
        bool won;
        int revives;
        int roundsStarted;  // counting this one
        int reviveRounds;   // remote value; 0: the built-in 3
        std::vector<int> picturesBefore;
        // Expected:
        int skill;  // from 1
        // A win clears the streak and a loss adds one, also when a revive is offered: from 2 it
        // goes to 0 or 3.
        int lossStreak;  // from 2
        Shown shown;
        int interstitials;
        int nextRound;
        std::vector<int> pictures;
    };
    // The interstitial follows the round that comes next, not the one played: winning 5 leads to 6
    // and asks for one, losing 5 stays on 5 and asks for none, losing 6 asks again. The end of the
    // adventure and a pending revive ask for none. Skill moves in rounds 7 and 18 but not in 6,
    // and neither a revived win nor a loss with an offer pending changes it. The rows on rounds
    // started sit one below the remote value and exactly on it.
    const Case cases[] = {
        {"won round 7", 7, true, 0, 5, 0, {}, 2, 0, Shown::Complete, 1, 8, {}},
        {"won round 7 after a revive", 7, true, 1, 5, 0, {}, 1, 0, Shown::Complete, 1, 8, {}},
        {"won round 6: the next is 7", 6, true, 0, 5, 0, {}, 1, 0, Shown::Complete, 1, 7, {}},
        {"won round 5: the next is 6", 5, true, 0, 5, 0, {}, 1, 0, Shown::Complete, 1, 6, {}},
        {"won round 4: the next is 5", 4, true, 0, 5, 0, {}, 1, 0, Shown::Complete, 0, 5, {}},
        {"won the last round", 18, true, 0, 5, 0, {}, 2, 0, Shown::Complete, 0, 0, {1}},
        {"won the last round, its picture owned", 18, true, 0, 5, 0, {1}, 2, 0, Shown::Complete, 0,
         0, {1}},
        {"lost in the second round started", 7, false, 0, 2, 0, {}, 0, 3, Shown::Failed, 1, 7, {}},
        {"lost in the third round started", 7, false, 0, 3, 0, {}, 1, 3, Shown::Revive, 0, 7, {}},
        {"lost after a revive", 7, false, 1, 3, 0, {}, 0, 3, Shown::Failed, 1, 7, {}},
        {"lost round 6", 6, false, 0, 2, 0, {}, 1, 3, Shown::Failed, 1, 6, {}},
        {"lost round 5", 5, false, 0, 2, 0, {}, 1, 3, Shown::Failed, 0, 5, {}},
        {"remote rounds 5, the fourth started", 7, false, 0, 4, 5, {}, 0, 3, Shown::Failed, 1, 7,
         {}},
        {"remote rounds 5, the fifth started", 7, false, 0, 5, 5, {}, 1, 3, Shown::Revive, 0, 7,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value is sent for every row, 3 when the row names none, so a 5 from one row can't
        // carry over into another.
        useRemote({{RemoteConfigManager::KJourneyReviveRounds,
                    std::int64_t(c.reviveRounds > 0 ? c.reviveRounds : 3)}});
        data::GameModel& m = model();
        // Opening the round counts as a start, so the stored number is one lower: for the third
        // round started, 2 is set here and the opening makes it 3. This has to happen before the
        // round opens.
        m.adventureRoundsStarted.set(c.roundsStarted - 1);
        m.adventureSkill.set(1);
        m.adventureLossStreak.set(2);
        finishWith(c.picturesBefore);
        TestJourney& screen = openRound(c.round);
        screen.ReviveTimes = c.revives;
        // The task log and the cleared analytics begin after the opening, which keeps what the
        // opening itself reports out of the counts below.
        TaskLog tasks;
        analytics.events.clear();
        const int asked = interstitials();

        screen.endRound(c.won);
        // Checked without a wait: the flags must flip inside the call, so that no move is accepted
        // while the end plays out.
        EXPECT_TRUE(screen.RoundEnded);
        EXPECT_FALSE(screen.InputEnabled);
        if (c.won) {
            // A little over three tenths of a second is long enough for the advance and far too
            // short for the windows, which separates the two stages. A loss has no advance to look
            // for here.
            wait(0.31);
            EXPECT_EQ(m.currentRoundId.get(), c.nextRound) << "the advance comes with the win";
            EXPECT_EQ(m.unlockedIllustrations.get(), c.pictures) << "and so does the picture";
            EXPECT_EQ(count(tasks, TaskCond::CompleteAdventure), 0) << "the events come later";
        }
        waitForTheWindows();
        sdk::scripted::deliver();
        EXPECT_EQ(m.adventureSkill.get(), c.skill);
        EXPECT_EQ(m.adventureLossStreak.get(), c.lossStreak);
        EXPECT_EQ(m.currentRoundId.get(), c.nextRound);
        EXPECT_EQ(m.unlockedIllustrations.get(), c.pictures);
        EXPECT_EQ(count(tasks, TaskCond::CompleteAdventure), c.won ? 1 : 0);
        // A loss with a revive on offer already counts as a play, unlike the level-end event,
        // which waits for the outcome of the offer.
        EXPECT_EQ(count(tasks, TaskCond::PlayAdventure), 1);
        EXPECT_EQ(events(sdk::standard::kEventLevelEnd), c.shown == Shown::Revive ? 0 : 1)
            << "an offered revive holds the round's end back";
        EXPECT_EQ(interstitials() - asked, c.interstitials);
        EXPECT_EQ(showing(screen.completeWindow), c.shown == Shown::Complete);
        EXPECT_EQ(showing(screen.reviveWindow), c.shown == Shown::Revive);
        EXPECT_EQ(showing(screen.failedWindow), c.shown == Shown::Failed);
        if (c.shown == Shown::Complete) {
            EXPECT_FALSE(showing(screen.goalWindow)) << "the goal celebration came first";
            // A next round of 0 stands for an adventure with no rounds left, and then the window
            // shows its finished form.
            EXPECT_EQ(screen.completeWindow->isAdventureFinishedShown(), c.nextRound == 0);
            EXPECT_TRUE(screen.Board->IsEmpty());
            EXPECT_TRUE(screen.Tray->pieces().empty());
        }
        close();
        // Deleted after the screen has closed, so that no row's round can be taken up by the row
        // after it.
        data::SavedRounds::Delete(data::PlayMode::Adventure);
    }
}

// The advance and the picture are on disk from the win on: a kill during the
// celebration loses neither.
TEST_F(JourneyRoundEndTest, AKillAfterTheWinKeepsTheAdvance) {
    // Round 18 is the last one, so a single win changes both values: the round id goes to 0 and
    // picture 1 is added.
    TestJourney& screen = openRound(18);
    screen.endRound(true);
    wait(0.4);
    // A second Prefs object reads a copy of the data directory, so the values must come from the
    // file and not from the model in memory.
    const engine::Prefs onDisk(copyDataDir("killed") / "prefs.json");
    // The fallback of -1 differs from the expected 0, so a key that was never written fails the
    // check instead of passing as a finished adventure.
    EXPECT_EQ(onDisk.getInt("currentRoundId", -1), 0);
    EXPECT_EQ(data::decodeIntList(onDisk.getString("unlockedIllustrations")),
              std::vector<int>{1});
}

TEST_F(JourneyRoundEndTest, TheReviveOffersOutcomes) {
    enum class Do { PaidAd, UnpaidAd, Close, NoAd };
    struct Case {
        const char* name;
        Do what;
        bool revived;
    };
    // Only the paid ad revives. The other three rows must all end the same way, in the failed
    // window with one level-end event.
    const Case cases[] = {
        {"the ad pays", Do::PaidAd, true},
        {"the ad closes unpaid", Do::UnpaidAd, false},
        {"closed", Do::Close, false},
        {"no ad to show", Do::NoAd, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the start that opening adds, this is enough rounds for the offer to appear.
        model().adventureRoundsStarted.set(5);
        model().adBonusesToday.set(0);
        TestJourney& screen = openRound(7);
        // An ad is made ready just for the rows that play one. In the others the pointer is null
        // and must not be used.
        std::shared_ptr<sdk::ScriptedAd> ad =
            c.what == Do::PaidAd || c.what == Do::UnpaidAd ? loadAd() : nullptr;
        TaskLog tasks;
        analytics.events.clear();
        screen.endRound(false);
        wait(2);
        // The steps below dereference the window, so a missing offer has to stop the test here.
        ASSERT_TRUE(showing(screen.reviveWindow));
        switch (c.what) {
            case Do::PaidAd:
            case Do::UnpaidAd:
                tap(*screen.reviveWindow->watchButton());
                // The reward is reported before the ad closes. Without it the close alone must
                // count as a refusal, which is the whole difference between the first two rows.
                if (c.what == Do::PaidAd)
                    ad->fireEarned();
                ad->fireClosed();
                sdk::scripted::deliver();
                break;
            case Do::Close:
                tap(*screen.reviveWindow->closeButton());
                break;
            case Do::NoAd:
                // Loads fail from here on, so the tap on the watch button finds nothing to play.
                // The offer must survive that tap, and the round ends for good when the player
                // closes it.
                failLoads();
                tap(*screen.reviveWindow->watchButton());
                wait(1);
                EXPECT_TRUE(showing(screen.reviveWindow)) << "it waits for an ad or a close";
                EXPECT_TRUE(screen.RoundEnded);
                tap(*screen.reviveWindow->closeButton());
                break;
        }
        waitForTheWindows();
        EXPECT_EQ(screen.RoundEnded, !c.revived);
        EXPECT_EQ(screen.ReviveTimes, c.revived ? 1 : 0);
        // The daily count started at 0, so it shows directly whether this offer was paid out.
        EXPECT_EQ(model().adBonusesToday.get(), c.revived ? 1 : 0);
        EXPECT_EQ(events(services::AnalyticsService::kEventAdventureRevive), c.revived ? 1 : 0);
        EXPECT_EQ(events(sdk::standard::kEventLevelEnd), c.revived ? 0 : 1);
        EXPECT_EQ(showing(screen.failedWindow), !c.revived);
        if (c.revived) {
            EXPECT_TRUE(screen.InputEnabled);
            EXPECT_EQ(screen.Tray->pieces().size(), 3u) << "a fresh tray";
            // Lost again: no second offer, and a second play event.
            screen.endRound(false);
            waitForTheWindows();
            EXPECT_TRUE(showing(screen.failedWindow));
            // The first loss was counted as a play before the offer was answered, and the second
            // loss adds another, giving 2. The level-end event was held back the first time and is
            // sent once, for the final loss.
            EXPECT_EQ(count(tasks, TaskCond::PlayAdventure), 2);
            EXPECT_EQ(events(sdk::standard::kEventLevelEnd), 1);
        }
        close();
        // Clears the loads this row left behind, so that the next row's ad is its own.
        forgetAdLoads();
    }
}

// The revive is earned with a real pass through the offer here, not by setting the counter, so the
// reported number depends on the whole path.
TEST_F(JourneyRoundEndTest, ARevivedRoundWonReportsItsReviveOnce) {
    model().adventureRoundsStarted.set(5);
    TestJourney& screen = openRound(7);
    auto ad = loadAd();
    screen.endRound(false);
    wait(2);
    tap(*screen.reviveWindow->watchButton());
    ad->fireEarned();
    ad->fireClosed();
    sdk::scripted::deliver();
    wait(1);
    // Everything up to the revive is dropped, which leaves the events of the win alone to be
    // examined.
    analytics.events.clear();
    screen.endRound(true);
    waitForTheWindows();
    // The loop below would check nothing if the event were absent, so its count is asserted first.
    ASSERT_EQ(events(sdk::standard::kEventLevelEnd), 1);
    for (const auto& e : analytics.events)
        if (e.name == sdk::standard::kEventLevelEnd) {
            EXPECT_EQ(param(e, services::AnalyticsService::kParamSuccess), "True");
            EXPECT_EQ(param(e, services::AnalyticsService::kParamRevives), "1");
        }
    EXPECT_EQ(model().adventureSkill.get(), 0) << "a revived win raises no skill";
}

TEST_F(JourneyRoundEndTest, ARestartIsALossThatKeepsTheRevive) {
    struct Case {
        const char* name;
        int dealt;  // pieces dealt in the round
        int interstitials;
    };
    // The tray holds three pieces, so a dealt count of 3 means the player is still on the first
    // tray and a restart costs no interstitial. The fourth piece belongs to a second tray, and
    // then it does.
    const Case cases[] = {{"the first tray", 3, 0}, {"a fourth piece dealt", 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().adventureRoundsStarted.set(5);
        // Both start values leave room to see the loss: skill drops from 2 to 1 and the streak
        // rises from 0 to 1.
        model().adventureSkill.set(2);
        model().adventureLossStreak.set(0);
        TestJourney& screen = openRound(7);
        // Set by hand to stand for a revive already used in this round.
        screen.ReviveTimes = 1;
        screen.Tray->setDealtCount(c.dealt);
        analytics.events.clear();
        const int asked = interstitials();
        // Read after the opening has been counted, so the one extra start expected below is the
        // restart's own.
        const int started = model().adventureRoundsStarted.get();
        screen.restartRound();
        EXPECT_EQ(model().adventureLossStreak.get(), 1);
        EXPECT_EQ(model().adventureSkill.get(), 1);
        EXPECT_EQ(events(sdk::standard::kEventLevelEnd), 1);
        EXPECT_EQ(interstitials() - asked, c.interstitials);
        EXPECT_EQ(model().adventureRoundsStarted.get(), started + 1);
        EXPECT_EQ(screen.introWindow->isShowing(), false) << "no intro again";
        EXPECT_EQ(screen.ReviveTimes, 1) << "kept by the restart";
        screen.endRound(false);
        waitForTheWindows();
        EXPECT_TRUE(showing(screen.failedWindow)) << "no second revive";
        close();
    }
}

// Each row leaves the screen by one button and checks the scene, the map's tab, the pending
// completion and the interstitial together, since two ways can load the same scene and still
// differ in the rest.
TEST_F(JourneyRoundEndTest, TheWaysOutOfTheScreen) {
    enum class Way { Next, NextAfterTheLast, CompleteHome, Retry, FailedHome, PauseHome };
    struct Case {
        const char* name;
        Way way;
        int showBackHomeAd;
        const char* scene;
        bool interstitial;
    };
    const Case cases[] = {
        {"next round", Way::Next, 0, shell::scenes::kAdventurePlay, false},
        {"next after the last round", Way::NextAfterTheLast, 0, shell::scenes::kAdventureMap,
         false},
        {"home from the complete window", Way::CompleteHome, 0, shell::scenes::kAdventureMap,
         false},
        {"retry", Way::Retry, 0, shell::scenes::kAdventurePlay, false},
        {"home from the failed window", Way::FailedHome, 0, shell::scenes::kAdventureMap, false},
        {"home from the pause menu", Way::PauseHome, 0, shell::scenes::kAdventureMap, false},
        {"home with the back-home advert", Way::PauseHome, 1, shell::scenes::kAdventureMap, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useRemote({{RemoteConfigManager::KShowBackHomeAd, std::int64_t(c.showBackHomeAd)}});
        model().homeTab.set(0);
        model().adventureCompletePending.set(0);
        model().adventureRoundsStarted.set(0);  // no revive offer
        model().playMode = data::PlayMode::Adventure;
        // The last round is needed just for the row that finishes the adventure. Every other row
        // uses 3, which has a round after it.
        const int round = c.way == Way::NextAfterTheLast ? 18 : 3;
        TestJourney& screen = openRound(round);
        model().playMode = data::PlayMode::Classic;  // the scene to come sets it
        const bool won = c.way == Way::Next || c.way == Way::NextAfterTheLast ||
                         c.way == Way::CompleteHome;
        // Leaving by the pause menu happens in the middle of a round, so that round is not ended
        // first.
        if (c.way != Way::PauseHome) {
            screen.endRound(won);
            waitForTheWindows();
        }
        // Counted once the windows are up, so an interstitial belonging to the round's end is not
        // blamed on the button.
        const int asked = interstitials();
        switch (c.way) {
            case Way::Next:
                tap(*screen.completeWindow->nextButton());
                break;
            case Way::NextAfterTheLast:
                // After the last round there is no next one, and the way on is the continue
                // button.
                tap(*screen.completeWindow->continueButton());
                break;
            case Way::CompleteHome:
                tap(*screen.completeWindow->homeButton());
                break;
            case Way::Retry:
                tap(*screen.failedWindow->retryButton());
                break;
            case Way::FailedHome:
                tap(*screen.failedWindow->homeButton());
                break;
            case Way::PauseHome:
                screen.openPauseMenu();
                // Gives the menu time to open before its button is tapped.
                wait(0.5);
                tap(*screen.PauseMenu->contentPane()->find<ui::Button>("body/home"));
                break;
        }
        const std::string scene = sceneLoaded();
        EXPECT_EQ(scene, c.scene);
        EXPECT_EQ(interstitials() - asked, c.interstitial ? 1 : 0);
        // The mode was switched to Classic after the opening, so finding Adventure again proves
        // that leaving for the play scene set it.
        if (scene == shell::scenes::kAdventurePlay) {
            EXPECT_EQ(model().playMode, data::PlayMode::Adventure);
        }
        const bool home = c.way == Way::CompleteHome || c.way == Way::FailedHome ||
                          c.way == Way::PauseHome;
        // Going on after the last round loads the map as the home buttons do, but leaves the tab
        // at 0 and marks the completion as pending instead.
        EXPECT_EQ(model().homeTab.get(), home ? 1 : 0);
        EXPECT_EQ(model().adventureCompletePending.get(), c.way == Way::NextAfterTheLast ? 1 : 0);
        if (c.way == Way::PauseHome) {
            EXPECT_TRUE(saved()) << "home keeps the round to come back to";
        }
        // A way out may already have taken the screen away, so it is closed only while the fixture
        // still holds one.
        if (object_)
            close();
        data::SavedRounds::Delete(data::PlayMode::Adventure);
        ads.loads.clear();
    }
}

// A result window answers once: a second tap, or one on its other button,
// while it hides does nothing more.
TEST_F(JourneyRoundEndTest, AResultWindowAnswersOnce) {
    model().adventureRoundsStarted.set(0);
    TestJourney& screen = openRound(3);
    screen.endRound(false);
    waitForTheWindows();
    ASSERT_TRUE(showing(screen.failedWindow));
    ui::Button* retry = screen.failedWindow->retryButton();
    ui::Button* home = screen.failedWindow->homeButton();
    // No frame passes between letting go of retry and pressing home, so the second tap lands while
    // the first is still being answered. Had it counted, the map would load and the tab would be
    // 1.
    ui.press(ui.centerOf(*retry));
    step();
    ui.release(ui.centerOf(*retry));
    ui.press(ui.centerOf(*home));
    ui.release(ui.centerOf(*home));
    EXPECT_EQ(sceneLoaded(), shell::scenes::kAdventurePlay);
    EXPECT_EQ(model().homeTab.get(), 0);
}

}  // namespace
}  // namespace play::test
