// The end of a Classic game: the toast, the revive offer for players with
// enough games, each way the offer ends, the fill and the result windows.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "ClassicTestEnv.h"
#include "data/GameModel.h"
#include "play/ClassicGameOverWindow.h"
#include "play/NewBestScoreWindow.h"
#include "play/ReviveCountdownWindow.h"
#include "sdk/AnalyticsClient.h"
#include "services/AdPlacements.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

// Runs a Classic screen to the end of its round on stepped time, then checks the windows, the
// model, the analytics and the saved game. One table-driven test covers the offer: Do says how the
// player answers it, Then says how the round must come out. Three more tests take a second ending,
// a revive onto a full board, and a new best score. Each test sets the model before open(), calls
// endRound(), and then waits past the moments where windows appear, so the order and the lengths
// of the waits matter.
enum class Do { Nothing, Decline, PaidAd, UnpaidAd, NoAd };
enum class Then { Results, Revived };

class ClassicRoundOverTest : public ClassicTest {
protected:
    // Dereferences the window and the button unchecked, so call it only once the offer has opened.
    ui::Button& reviveButton() {
        return *s().ReviveWindow->contentPane()->find<ui::Button>(
            ReviveCountdownWindow::kReviveButton);
    }
    ui::Button& declineButton() {
        return *s().ReviveWindow->contentPane()->find<ui::Button>(
            ReviveCountdownWindow::kDeclineButton);
    }
    // The game ends, the offer comes, and a rewarded ad pays for the revive.
    void endAndReviveWithAPaidAd(TestClassic& screen) {
        auto ad = loadAd();
        screen.endRound();
        // The offer opens about 1.3 s after the end, so at 2.3 s it has been up for about a second
        // and has not yet run out.
        wait(2.3);
        tap(reviveButton());
        // The earned event is what pays; a close without it leaves the round over, as the unpaid
        // row of the table shows.
        ad->fireEarned();
        ad->fireClosed();
        sdk::scripted::deliver();
    }
    // Adds one for each log entry whose first value is `cond`; the comparison's true or false is
    // summed as 1 or 0.
    int tasks(data::TaskCond cond, const TaskLog& log) const {
        int n = 0;
        for (const auto& e : log.events)
            n += e.first == static_cast<int>(cond);
        return n;
    }
};

TEST_F(ClassicRoundOverTest, TheReviveOfferAndWhatFollows) {
    struct Case {
        const char* name;
        int classicGames;  // counting this one
        int reviveRounds;  // remote value; 0: the built-in 3
        int revivesBefore;
        Do what;
        bool offer;
        Then then;
    };
    const Case cases[] = {
        {"second game: no offer", 2, 0, 0, Do::Nothing, false, Then::Results},
        {"third game, left to run out", 3, 0, 0, Do::Nothing, true, Then::Results},
        {"third game, declined", 3, 0, 0, Do::Decline, true, Then::Results},
        {"third game, the ad pays", 3, 0, 0, Do::PaidAd, true, Then::Revived},
        {"third game, the ad closes unpaid", 3, 0, 0, Do::UnpaidAd, true, Then::Results},
        {"third game, no ad to show", 3, 0, 0, Do::NoAd, true, Then::Results},
        {"already revived once", 7, 0, 1, Do::Nothing, false, Then::Results},
        {"remote rounds 5, fourth game", 4, 5, 0, Do::Nothing, false, Then::Results},
        {"remote rounds 5, fifth game", 5, 5, 0, Do::PaidAd, true, Then::Revived},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row with 0 installs no remote value, so the built-in threshold applies.
        if (c.reviveRounds > 0)
            useRemote({{services::RemoteConfigManager::KClassicReviveRounds,
                        std::int64_t(c.reviveRounds)}});
        model().guideCompleted.set(1);
        // Opening the screen counts the game itself, so the model starts one short: a row for the
        // third game sets 2.
        model().classicGamesStarted.set(c.classicGames - 1);
        model().adBonusesToday.set(0);
        TestClassic& screen = open();
        // Stands in for a revive earlier in this same game. The row with 7 games is well past the
        // threshold, so only this count can hold the offer back.
        screen.ReviveTimes = c.revivesBefore;
        // Stays null in the rows that use no ad; for NoAd that leaves the revive button with
        // nothing loaded to show.
        std::shared_ptr<sdk::ScriptedAd> ad =
            c.what == Do::PaidAd || c.what == Do::UnpaidAd ? loadAd() : nullptr;
        TaskLog log;
        // Cleared after open(), so the counts below cover only what the end of the round sends.
        analytics.events.clear();
        // A baseline to compare with later, as this counter is not reset between rows.
        const int interstitialAsks = model().interstitialRequests.get();

        screen.openPauseMenu();  // a save point: the game is on file
        // Without this, the check after endRound() that the save is gone would pass even if
        // nothing had ever been written.
        ASSERT_TRUE(saved());
        screen.endRound();
        EXPECT_TRUE(screen.RoundEnded);
        EXPECT_FALSE(screen.InputEnabled);
        EXPECT_FALSE(saved()) << "a game that is over is gone at once";
        ASSERT_NE(shell::UIHelper::Toast(), nullptr);
        EXPECT_EQ(shell::UIHelper::Toast()->find<ui::TextField>(shell::UIHelper::kToastText)->text(),
                  model().GetMessage("toast_game_over"));
        for (const auto& p : screen.Tray->pieces())
            EXPECT_TRUE(p->greyed());
        wait(1.2);
        EXPECT_EQ(screen.ReviveWindow, nullptr) << "not before 1.3 s";
        // Brings the total to 1.35 s, just past the 1.3 s mark that the check before it stops
        // short of.
        wait(0.15);
        // A window that was never made counts as not showing. This is an assert because the steps
        // below reach into the window for its buttons.
        ASSERT_EQ(screen.ReviveWindow != nullptr && screen.ReviveWindow->isShowing(), c.offer);
        if (c.offer) {
            switch (c.what) {
                case Do::Nothing:
                    wait(5.5);
                    break;
                case Do::Decline:
                    wait(3.2);
                    tap(declineButton());
                    break;
                case Do::PaidAd:
                case Do::UnpaidAd:
                    wait(1.0);
                    tap(reviveButton());
                    // The only difference between the paid and the unpaid row; both then close the
                    // ad the same way.
                    if (c.what == Do::PaidAd)
                        ad->fireEarned();
                    ad->fireClosed();
                    sdk::scripted::deliver();
                    break;
                case Do::NoAd:
                    wait(1.0);
                    tap(reviveButton());
                    wait(4.5);
                    break;
            }
        }
        wait(2.0);  // the window's fade, the fill
        sdk::scripted::deliver();
        if (c.then == Then::Revived) {
            EXPECT_FALSE(screen.RoundEnded);
            EXPECT_TRUE(screen.InputEnabled);
            EXPECT_EQ(screen.ReviveTimes, 1);
            EXPECT_EQ(screen.Tray->pieces().size(), 3u) << "a fresh tray";
            EXPECT_EQ(model().adBonusesToday.get(), 1) << "the revive counts once";
            EXPECT_EQ(screen.GameOverWindow, nullptr);
            EXPECT_EQ(events(services::AnalyticsService::kEventRevive), 1);
        } else {
            ASSERT_NE(screen.GameOverWindow, nullptr);
            EXPECT_TRUE(screen.GameOverWindow->isShowing());
            EXPECT_EQ(screen.ReviveTimes, c.revivesBefore);
            EXPECT_EQ(model().adBonusesToday.get(), 0);
            EXPECT_EQ(events(sdk::standard::kEventPostScore), 1);
            EXPECT_EQ(tasks(data::TaskCond::CompleteClassic, log), 1);
            // The comparison adds 0 or 1: the second game adds nothing, the third adds one. The
            // fourth game with remote rounds 5 also adds one although it gets no offer, so this
            // threshold is separate from the revive's.
            EXPECT_EQ(model().interstitialRequests.get(), interstitialAsks + (c.classicGames >= 3))
                << "asked from the third game";
            EXPECT_EQ(model().classicGameSeconds.get(), 0);
        }
        // Nothing more comes, whatever the ad still says.
        if (ad) {
            // Repeats both events after the outcome is settled. In the paid row a second reward
            // must not raise the count from 1 to 2; in the unpaid row a reward arriving after the
            // close must not revive the game.
            ad->fireEarned();
            ad->fireClosed();
            sdk::scripted::deliver();
        }
        wait(2.0);
        EXPECT_EQ(model().adBonusesToday.get(), c.then == Then::Revived ? 1 : 0);
        EXPECT_EQ(tasks(data::TaskCond::CompleteClassic, log), c.then == Then::Results ? 1 : 0);
        EXPECT_FALSE(saved()) << "backgrounding now keeps nothing";
        // The rows share one fixture, so the screen and the ad loads are dropped before the next
        // row opens its own.
        closeAndForget();
        forgetAdLoads();
    }
}

TEST_F(ClassicRoundOverTest, ARevivedGameThatEndsAgainGoesStraightToTheResults) {
    model().guideCompleted.set(1);
    // Makes this the sixth game, past the built-in threshold of 3, so the first ending does bring
    // the offer.
    model().classicGamesStarted.set(5);
    TestClassic& screen = open();
    endAndReviveWithAPaidAd(screen);
    wait(1.0);
    ASSERT_FALSE(screen.RoundEnded);
    screen.endRound();
    wait(1.4);
    // The window object remains from the first offer, so the test asks whether it is showing, not
    // whether it exists.
    EXPECT_FALSE(screen.ReviveWindow->isShowing()) << "one revive a game";
    wait(1.5);
    ASSERT_NE(screen.GameOverWindow, nullptr);
    EXPECT_TRUE(screen.GameOverWindow->isShowing());
}

TEST_F(ClassicRoundOverTest, SmallPiecesThatStillFindNoRoomEndTheGameAfterAll) {
    model().guideCompleted.set(1);
    model().classicGamesStarted.set(5);
    TestClassic& screen = open();
    // A board with no hole leaves no room for any piece.
    std::vector<std::string> full(8, "########");
    // Filled before the round ends, so the pieces dealt by the revive meet a board without a free
    // cell.
    boardtest::draw(*screen.Board, full);
    endAndReviveWithAPaidAd(screen);
    wait(0.5);
    EXPECT_TRUE(screen.RoundEnded) << "the round-over test ran after the revive's deal";
    // The revive was still spent, so the second ending brings no new offer and leads to the
    // results.
    EXPECT_EQ(screen.ReviveTimes, 1);
    wait(3.0);
    ASSERT_NE(screen.GameOverWindow, nullptr);
    EXPECT_TRUE(screen.GameOverWindow->isShowing());
}

TEST_F(ClassicRoundOverTest, AGameThatRaisedTheBestEndsInTheNewBestWindow) {
    model().guideCompleted.set(1);
    // Set below the 900 scored later, so the round beats it.
    model().bestScore.set(400);
    TestClassic& screen = open();
    screen.setScore(900);
    screen.endRound();
    wait(3.0);
    ASSERT_NE(screen.NewBestWindow, nullptr);
    EXPECT_TRUE(screen.NewBestWindow->isShowing());
    EXPECT_EQ(screen.GameOverWindow, nullptr);
    // Continue starts the next game at once.
    wait(2.5);
    // Read just before the tap, so the difference of one belongs to the Continue button alone.
    const int games = model().classicGamesStarted.get();
    tap(*screen.NewBestWindow->contentPane()->find<ui::Button>(NewBestScoreWindow::kContinueButton));
    wait(0.5);
    EXPECT_EQ(model().classicGamesStarted.get(), games + 1);
    EXPECT_FALSE(screen.RoundEnded);
    // The same screen object goes on into the next game, so its score must fall from 900 back to
    // 0.
    EXPECT_EQ(screen.score_, 0);
}

}  // namespace
}  // namespace play::test
