// The Challenge screen: scoring by kind, when a round is over, the rounds of
// a kind one after the other with their step, the retry after a loss and its
// interstitial rule, the way home, bad days and rounds, and zero goals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChallengeTestEnv.h"
#include "data/tables/RoundTable.h"
#include "services/RemoteConfigManager.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Controller.h"

namespace play::test {
namespace {

using data::RoundKind;

// Plays Challenge rounds of the three kinds and checks how drops score, when a round ends and
// where the player goes next. The scoring tests set goals and progress on an open screen and call
// its scoring directly, without dropping pieces. The flow tests let the clock run, because
// completion, the step change, the next round and the retry dialog come at different times after a
// round ends. Day data, remote settings and request counters outlive a single screen, so tables of
// cases reset them or compare with a value taken beforehand.
class ChallengePlayTest : public ChallengeTest {
protected:
    // The month's points in the trophy history.
    int monthPoints() {
        for (const auto& m : challenges().trophyHistory.get())
            if (m.year == 2024 && m.month == 3)
                return m.points;
        // A month with no entry counts as 0, so the history need not exist before the first win.
        return 0;
    }
};

// Makes blank records: the collect tests depend on how many gems were cleared, not on their kind
// or place.
std::vector<board::CollectFlyInfo> gems(int n) {
    return std::vector<board::CollectFlyInfo>(static_cast<std::size_t>(n));
}
// Gives the indices of the first n lines: 2 yields 0 and 1, and 0 yields an empty list, meaning
// nothing was cleared.
std::vector<int> lines(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(i);
    return v;
}

TEST_F(ChallengePlayTest, AClearRoundCountsTheTilesItClears) {
    struct Case {
        int rows, columns, tiles;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 8}, {0, 1, 8}, {1, 1, 15}, {2, 1, 22}, {2, 2, 30},
                          {0, 3, 24}};
    open(RoundKind::DailyClear);
    const board::ShapePiece& piece = *s().Tray->GetPiece(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.columns) + " columns");
        // The round stays open for the whole table, so progress and target are set again each
        // time; otherwise one case's tiles would count towards the next.
        s().GoalProgress = 0;
        s().goalTarget = 24;
        const ScoreData score = s().scorePlacement(lines(c.rows), lines(c.columns), {}, piece);
        EXPECT_EQ(score.ClearScore, c.tiles);
        EXPECT_EQ(score.ShapeScore, 0) << "the piece's cells count only in a score round";
        EXPECT_EQ(s().GoalProgress, std::min(c.tiles, 24)) << "capped at the target";
        EXPECT_EQ(s().clearLabel->title(), std::to_string(std::min(c.tiles, 24)) + "/24");
    }
}

TEST_F(ChallengePlayTest, ACollectRoundCountsGemsOfAnyKindTowardsItsFirstGoalOnly) {
    struct Case {
        const char* name;
        std::vector<data::GemGoal> goals;
        int before, records, after, progress;
    };
    // Progress is a percentage of the first goal: 1 of 5 gems is 20, 3 of 5 is 60. In the last row
    // 6 gems stop at 5, and the spare one does not go to the second goal.
    const Case cases[] = {
        {"no gems cleared", {{2, 5}}, 1, 0, 1, 20},
        {"three of five", {{2, 5}}, 0, 3, 3, 60},
        {"capped at the goal", {{2, 5}}, 3, 4, 5, 100},
        {"only the first goal counts", {{2, 5}, {6, 3}}, 0, 6, 5, 100},
    };
    open(RoundKind::DailyCollect);
    const board::ShapePiece& piece = *s().Tray->GetPiece(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s().gemGoals = c.goals;
        s().gemsCollected = c.before;
        // A full row is passed along with the gems to show that lines earn no points in this kind.
        const ScoreData score = s().scorePlacement(lines(1), {}, gems(c.records), piece);
        EXPECT_EQ(score.ClearScore, 0);
        EXPECT_EQ(score.ShapeScore, 0);
        EXPECT_EQ(s().gemsCollected, c.after);
        EXPECT_EQ(s().getScore(), c.progress);
        bool won = false;
        // The call writes the flag before the right side of && reads it, so this holds when the
        // round is both over and won, which must match a progress of 100.
        EXPECT_EQ(s().isRoundOver(won) && won, c.progress == 100);
    }
}

TEST_F(ChallengePlayTest, AScoreRoundScoresByLinesAndItsBarStopsAtTheTarget) {
    open(RoundKind::DailyScore);
    const board::ShapePiece& piece = *s().Tray->GetPiece(0);
    // Points for 0 to 6 lines cleared by one drop, indexed by the number of lines.
    const int byLines[] = {0, 10, 20, 60, 120, 200, 300};
    for (int l = 0; l <= 6; ++l) {
        SCOPED_TRACE(std::to_string(l) + " lines");
        s().GoalProgress = 0;
        s().goalTarget = 1000;
        const ScoreData score = s().scorePlacement(lines(l), {}, {}, piece);
        EXPECT_EQ(score.ClearScore, byLines[l]);
        EXPECT_EQ(score.ShapeScore, piece.cellCount());
        // The goal advances by the line points alone; the piece's cells are reported in ShapeScore
        // but do not move it.
        EXPECT_EQ(s().GoalProgress, byLines[l]);
    }
    // Target 100: 10 and 60 make 70, 20 more 90, then the goal stops at 100.
    s().GoalProgress = 0;
    s().goalTarget = 100;
    // The bar keeps a target of its own, so it is changed together with the round's, or the text
    // below would show the old one.
    s().scoreBar->setTarget(100);
    for (int l : {1, 3, 2})
        s().scorePlacement(lines(l), {}, {}, piece);
    EXPECT_EQ(s().GoalProgress, 90);
    // Two more lines add 20 to 90, which would be 110 without the cap.
    s().scorePlacement(lines(2), {}, {}, piece);
    EXPECT_EQ(s().GoalProgress, 100);
    // The bar is read after a short wait, while the progress behind it is already right at once.
    wait(0.4);
    EXPECT_EQ(s().scoreBar->value(), 100);
    EXPECT_EQ(s().scoreBar->find<ui::TextField>(ChallengeProgressBar::kValuesText)->text(),
              "100/100");
}

TEST_F(ChallengePlayTest, TheCombosCountAsInEveryMode) {
    open(RoundKind::DailyClear);
    const board::ShapePiece& piece = *s().Tray->GetPiece(0);
    // The steps form one sequence on one screen, so their order matters. A clearing drop raises
    // EliminateTimes and sets NonEliminateTimes back to 0, and the combo is one less than the
    // clears: the third clear gives combo 2. Two misses in a row keep the combo; the third sets
    // all three counters to 0.
    const struct {
        int lines, combo, eliminate, nonEliminate;
    } steps[] = {{1, 0, 1, 0}, {1, 1, 2, 0}, {0, 1, 2, 1}, {0, 1, 2, 2}, {1, 2, 3, 0},
                 {0, 2, 3, 1}, {0, 2, 3, 2}, {0, 0, 0, 0}};
    for (const auto& step : steps) {
        const ScoreData score = s().scorePlacement(lines(step.lines), {}, {}, piece);
        EXPECT_EQ(s().ComboNum, step.combo);
        EXPECT_EQ(score.ComboNum, step.combo);
        EXPECT_EQ(s().EliminateTimes, step.eliminate);
        EXPECT_EQ(s().NonEliminateTimes, step.nonEliminate);
    }
}

TEST_F(ChallengePlayTest, WhenARoundIsOver) {
    enum Board { Some, Empty, Blocked };  // Blocked: no tray piece fits
    enum Result { GoesOn, Won, Lost };
    struct Case {
        const char* name;
        RoundKind kind;
        bool goalReached;
        Board board;
        int movesLeft;
        Result result;
    };
    // The goal is judged before the moves, so reaching it with 0 moves left is a win. A move count
    // of -1 means no limit, yet such a round can still be lost when no piece fits. An empty board
    // wins in the clear kind, but not in the other two.
    const Case cases[] = {
        {"clear: goal reached", RoundKind::DailyClear, true, Some, 1, Won},
        {"clear: the last move reaches the goal", RoundKind::DailyClear, true, Some, 0, Won},
        {"clear: an empty board wins short of the goal", RoundKind::DailyClear, false, Empty, 1,
         Won},
        {"clear: moves left", RoundKind::DailyClear, false, Some, 1, GoesOn},
        {"clear: no move limit", RoundKind::DailyClear, false, Some, -1, GoesOn},
        {"clear: out of moves", RoundKind::DailyClear, false, Some, 0, Lost},
        {"clear: no piece fits", RoundKind::DailyClear, false, Blocked, 1, Lost},
        {"clear: no piece fits, no limit", RoundKind::DailyClear, false, Blocked, -1, Lost},
        {"collect: goal reached", RoundKind::DailyCollect, true, Some, 0, Won},
        {"collect: an empty board is no win", RoundKind::DailyCollect, false, Empty, 1, GoesOn},
        {"collect: out of moves", RoundKind::DailyCollect, false, Some, 0, Lost},
        {"score: goal reached", RoundKind::DailyScore, true, Some, 0, Won},
        {"score: an empty board is no win", RoundKind::DailyScore, false, Empty, 1, GoesOn},
        {"score: no piece fits", RoundKind::DailyScore, false, Blocked, 3, Lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.kind);
        // Dealt first: a deal on a full board replaces shapes that fit nowhere.
        dealScripted({4, 5, 6});  // three across, three down, a square
        switch (c.board) {
            case Some:
                boardtest::draw(*s().Board, {"#.......", "........", "........", "........",
                                             "........", "........", "........", "........"});
                break;
            case Empty:
                s().Board->ResetCells();
                break;
            case Blocked:
                // On a checkerboard no two free cells touch along a side, so none of the three
                // dealt shapes has room, although half the board is free.
                boardtest::draw(*s().Board, {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                                             "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"});
                break;
        }
        s().MovesLeft = c.movesLeft;
        if (c.kind == RoundKind::DailyCollect) {
            s().gemGoals = {{2, 3}};
            // Unreached goals stop one short, 2 of 3 here and 29 of 30 below, so the test also
            // pins the exact point at which a goal counts as met.
            s().gemsCollected = c.goalReached ? 3 : 2;
        } else {
            s().goalTarget = 30;
            s().GoalProgress = c.goalReached ? 30 : 29;
        }
        // Starts as true so that a lost round passes only if the call really writes false. While
        // the round goes on, the flag is not checked.
        bool won = true;
        const bool over = s().isRoundOver(won);
        EXPECT_EQ(over, c.result != GoesOn);
        if (over) {
            EXPECT_EQ(won, c.result == Won);
        }
        close();
    }
}

TEST_F(ChallengePlayTest, AZeroGoalIsMet) {
    struct Case {
        const char* name;
        RoundKind kind;
        std::vector<data::GemGoal> goals;
    };
    const Case cases[] = {{"clear, target 0", RoundKind::DailyClear, {}},
                          {"score, target 0", RoundKind::DailyScore, {}},
                          {"collect, no gem goal", RoundKind::DailyCollect, {}},
                          {"collect, a goal of none", RoundKind::DailyCollect, {{2, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.kind);
        // Goals are overwritten after opening, since starting a round fills them from its own
        // data.
        s().goalTarget = 0;
        s().GoalProgress = 0;
        s().gemGoals = c.goals;
        s().gemsCollected = 0;
        // With a target of 0 there is nothing to divide by; the progress reads as complete, and
        // the same goes for an empty goal list.
        EXPECT_EQ(s().getScore(), 100);
        bool won = false;
        EXPECT_TRUE(s().isRoundOver(won));
        EXPECT_TRUE(won);
        close();
    }
}

TEST_F(ChallengePlayTest, ARoundStartsWithItsBoardShapesMovesAndOneMoreAttempt) {
    TestChallenge& screen = open(RoundKind::DailyClear);
    EXPECT_EQ(screen.roundId, kFirstClear);
    EXPECT_EQ(screen.kindController->selectedIndex(), 0);
    EXPECT_EQ(screen.MovesLeft, 5);
    EXPECT_EQ(screen.movesText->text(), "5");
    EXPECT_EQ(screen.clearLabel->title(), "0/24");
    EXPECT_EQ(screen.stepIndicator->Step(), 0);
    EXPECT_EQ(screen.hintButton->Count(), 2) << "two hints on a first run";
    ASSERT_EQ(screen.Tray->pieces().size(), 3u);
    for (const auto& p : screen.Tray->pieces())
        EXPECT_EQ(p->shapeId(), 4) << "the round's scripted shapes";
    EXPECT_EQ(screen.Board->CountOccupied(), 15);
    // Opening the round is what counts the attempt; no piece has been dropped yet.
    EXPECT_EQ(today().GetAttempts(RoundKind::DailyClear, kFirstClear), 1);
    EXPECT_EQ(events(services::AnalyticsService::kEventChallengeOpened), 1);
    close();

    // Each kind shows its own page and goal.
    open(RoundKind::DailyCollect);
    // The pages follow the kinds: 0 for clear, 1 for collect, 2 for score.
    EXPECT_EQ(s().kindController->selectedIndex(), 1);
    EXPECT_EQ(s().collectLabel->title(), "0/2");
    close();
    open(RoundKind::DailyScore);
    EXPECT_EQ(s().kindController->selectedIndex(), 2);
    EXPECT_EQ(s().scoreBar->target(), 30);
    EXPECT_EQ(s().scoreBar->find<ui::TextField>(ChallengeProgressBar::kValuesText)->text(),
              "0/30");
}

TEST_F(ChallengePlayTest, WinningEveryClearRoundStepsThroughTheKindAndGoesHomeWithTheResult) {
    TestChallenge& screen = open(RoundKind::DailyClear);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        EXPECT_EQ(screen.roundId, kFirstClear + round);
        screen.WinRoundForTest();
        // Each win is followed in stages: by 0.45 s the round is stored and the board reset, by
        // 1.85 s the step has moved on, and by 1.95 s the next round is up. Changing any of those
        // delays means changing these waits as well.
        wait(0.45);
        EXPECT_TRUE(today().clearRounds[round].completed) << "completed before the next starts";
        // Each round is worth one point, added to both the day and the month.
        EXPECT_EQ(today().points, round + 1);
        EXPECT_EQ(monthPoints(), round + 1);
        EXPECT_TRUE(screen.Board->IsEmpty()) << "the board resets";
        EXPECT_EQ(screen.stepIndicator->Step(), round) << "the step waits for its transition";
        wait(1.4);
        EXPECT_EQ(screen.stepIndicator->Step(), round + 1);
        wait(0.1);
        if (round < 2) {
            EXPECT_EQ(screen.roundId, kFirstClear + round + 1) << "the next round on this screen";
            EXPECT_FALSE(screen.RoundEnded);
            EXPECT_FALSE(onHome());
            // Lets the new round's opening finish before it is won in turn.
            wait(kOpeningSec);
        }
    }
    // No round of this kind is left after the third, so the screen hands over to home instead of
    // loading another.
    step(2);
    EXPECT_TRUE(challenges().resultPending);
    EXPECT_TRUE(onHome());
    EXPECT_EQ(model().homeTab.get(), 2);
    // Home must be left again, as this test ends there and not on the Challenge screen.
    leaveHome();
    EXPECT_EQ(today().GetAttempts(RoundKind::DailyClear, kFirstClear + 2), 1);
}

TEST_F(ChallengePlayTest, ALostRoundOffersARetryThatPlaysItAgain) {
    // With the first round already done, the screen opens on the second, whose two moves make a
    // real loss quick to play.
    today().CompleteRound(RoundKind::DailyClear, kFirstClear);
    TestChallenge& screen = open(RoundKind::DailyClear);
    ASSERT_EQ(screen.roundId, kFirstClear + 1);
    EXPECT_EQ(screen.stepIndicator->Step(), 1);
    // Two moves: two wasted drops lose the round.
    dropAt(0, 0, 0);
    // Gives the first drop time to settle before the next piece is placed.
    wait(0.3);
    dropAt(1, 0, 1);
    step();
    EXPECT_TRUE(screen.RoundEnded);
    EXPECT_EQ(screen.MovesLeft, 0);
    ASSERT_NE(shell::UIHelper::Toast(), nullptr);
    EXPECT_EQ(shell::UIHelper::Toast()->find<ui::TextField>(shell::UIHelper::kToastText)->text(),
              model().GetMessage("toast_out_of_moves"));
    // Together with the next wait this brackets the dialog's arrival between about 1.9 and 2.4 s
    // after the loss.
    wait(1.9);
    EXPECT_EQ(screen.retryDialog, nullptr) << "not before the board has filled";
    wait(0.5);
    ASSERT_NE(screen.retryDialog, nullptr);
    ASSERT_TRUE(screen.retryDialog->isShowing());
    ui::Component& dialog = *screen.retryDialog->contentPane();
    EXPECT_EQ(dialog.controller(ChallengeProgressDialog::kKindController)->selectedIndex(), 0);
    // Counts completed rounds of the kind, not the round being played: one done of three, while
    // the second was lost.
    EXPECT_EQ(dialog.find<ui::TextField>(ChallengeProgressDialog::kProgressText)->text(), "1/3");
    EXPECT_EQ(today().points, 1) << "a loss wins nothing";

    tap(*dialog.find<ui::Button>(ChallengeProgressDialog::kRetryButton));
    wait(0.5);
    // The dialog object stays with the screen after a retry and is merely hidden, so the second
    // loss is checked by whether it shows, not by whether it exists.
    EXPECT_FALSE(screen.retryDialog->isShowing());
    EXPECT_EQ(screen.roundId, kFirstClear + 1) << "the same round again";
    EXPECT_FALSE(screen.RoundEnded);
    EXPECT_EQ(screen.MovesLeft, 2);
    // A retry counts as a new attempt at the same round.
    EXPECT_EQ(today().GetAttempts(RoundKind::DailyClear, kFirstClear + 1), 2);

    // Lost again, and this time the player leaves.
    screen.endRound(false);
    wait(2.5);
    ASSERT_TRUE(screen.retryDialog->isShowing());
    // Closing the dialog instead of retrying gives up the round and leads home, with no result
    // waiting to be shown there.
    tap(*screen.retryDialog->contentPane()->find<ui::Button>("body/close"));
    step(2);
    EXPECT_TRUE(onHome());
    EXPECT_EQ(model().homeTab.get(), 2);
    EXPECT_FALSE(challenges().resultPending);
    leaveHome();
}

TEST_F(ChallengePlayTest, ALostScoreRoundSaysTheTargetWasMissed) {
    TestChallenge& screen = open(RoundKind::DailyScore);
    screen.endRound(false);
    step();
    ASSERT_NE(shell::UIHelper::Toast(), nullptr);
    EXPECT_EQ(shell::UIHelper::Toast()->find<ui::TextField>(shell::UIHelper::kToastText)->text(),
              shell::UIHelper::GetTranslation(ChallengePlayViewController::kScoreMissedKey));
    wait(2.5);
    ASSERT_NE(screen.retryDialog, nullptr);
    ui::Component& dialog = *screen.retryDialog->contentPane();
    EXPECT_EQ(dialog.controller(ChallengeProgressDialog::kKindController)->selectedIndex(), 2);
    // The score kind has a single round, hence a total of 1.
    EXPECT_EQ(dialog.find<ui::TextField>(ChallengeProgressDialog::kProgressText)->text(), "0/1");
}

TEST_F(ChallengePlayTest, ALostRoundAsksForAnInterstitialByTheRemoteRule) {
    struct Case {
        int mode;
        bool today;
        bool asks;
    };
    // Mode 0 asks on a past day but not today, modes 1 and 2 ask on both, and mode 3 on neither.
    const Case cases[] = {{0, true, false}, {0, false, true}, {1, true, true},  {1, false, true},
                          {2, true, true},  {2, false, true}, {3, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.today ? ", today" : ", a past day"));
        useRemote({{services::RemoteConfigManager::KDailyChallengeInterstitial,
                    std::int64_t(c.mode)}});
        // Moves the clock on by 86,400,000 ms, one day, while the challenge day stays the same, so
        // the round then belongs to the past.
        ui.clock().setMs(kStartMs + (c.today ? 0 : 86'400'000));
        TestChallenge& screen = open(RoundKind::DailyClear, today().time);
        // The request counter keeps growing from case to case, so the difference is what is
        // tested.
        const int asked = model().interstitialRequests.get();
        screen.showRetryWindow();
        EXPECT_EQ(model().interstitialRequests.get() - asked, c.asks ? 1 : 0);
        // The dialog appears whether or not an ad was asked for.
        EXPECT_TRUE(screen.retryDialog->isShowing());
        close();
    }
}

TEST_F(ChallengePlayTest, HomeAsksForTheBackHomeInterstitialOnlyWhenTheRemoteSaysSo) {
    for (int showBackHomeAd : {0, 1}) {
        SCOPED_TRACE(showBackHomeAd);
        useRemote({{services::RemoteConfigManager::KShowBackHomeAd,
                    std::int64_t(showBackHomeAd)}});
        TestChallenge& screen = open(RoundKind::DailyCollect);
        const int asked = model().interstitialRequests.get();
        screen.openPauseMenu();
        // The menu needs time to open before its button can take the tap.
        wait(0.5);
        tap(*screen.PauseMenu->contentPane()->find<ui::Button>("body/home"));
        step(2);
        EXPECT_TRUE(onHome());
        EXPECT_EQ(model().homeTab.get(), 2);
        // The setting doubles as the expected number: 0 gives no request, 1 gives one.
        EXPECT_EQ(model().interstitialRequests.get() - asked, showBackHomeAd);
        leaveHome();
    }
}

TEST_F(ChallengePlayTest, ARestartDuringTheLossPlaysTheRoundAnewWithNoDialogAfter) {
    TestChallenge& screen = open(RoundKind::DailyClear);
    screen.endRound(false);
    // Half a second is well before the retry dialog would come, so the loss is still running when
    // the restart cuts in.
    wait(0.5);
    screen.restartRound();
    EXPECT_FALSE(screen.RoundEnded);
    // Longer than the loss sequence takes, so a leftover timer would have brought up the dialog or
    // filled the board by now.
    wait(3.0);
    EXPECT_EQ(screen.retryDialog, nullptr) << "the old round's end stopped with it";
    EXPECT_FALSE(screen.RoundEnded);
    EXPECT_EQ(screen.Board->CountOccupied(), 15) << "the new round's board, not the fill";
    // A restart adds an attempt just as a retry does.
    EXPECT_EQ(today().GetAttempts(RoundKind::DailyClear, kFirstClear), 2);
}

TEST_F(ChallengePlayTest, ADayOrRoundThatIsNotThereSendsThePlayerHome) {
    struct Case {
        const char* name;
        std::function<void(data::DailyChallengeInfo&)> spoil;
        const char* warning;
    };
    // Each entry damages the day in one way and names the warning expected in the log. A null
    // function stands for having no current day at all, which is set up separately below.
    const Case cases[] = {
        {"no day current", nullptr, "no challenge day is current"},
        {"every clear round done",
         [](data::DailyChallengeInfo& d) {
             for (auto& r : d.clearRounds)
                 r.completed = true;
         },
         "no round of this kind is left"},
        {"a round the table lacks",
         [](data::DailyChallengeInfo& d) { d.clearRounds[0].roundId = 99999; },
         "the round is not in the round table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the day first, because the previous case left its completed rounds or unknown
        // id in it.
        challenges().ResetTodayChallenge(kDay);
        if (c.spoil) {
            c.spoil(today());
            openOnly(RoundKind::DailyClear);
        } else {
            // No day is selected here, so the kind is set by hand and the screen is opened through
            // the base fixture, without choosing a day again.
            challenges().SetCurrentChallenge(0);
            challenges().currentRoundKind = RoundKind::DailyClear;
            PlayScreenTest::open();
        }
        EXPECT_TRUE(logged(c.warning));
        // The warning is there as soon as the screen opens, but the way home is checked after a
        // frame has run.
        step();
        EXPECT_TRUE(onHome()) << "the screen went with its scene";
        EXPECT_EQ(model().homeTab.get(), 2);
        // A round that could not start must not cost the player an attempt.
        EXPECT_EQ(today().GetAttempts(RoundKind::DailyClear, today().clearRounds[0].roundId), 0);
        leaveHome();
        // Empties the log so that one case's warning cannot satisfy the next one's check.
        logLines.clear();
    }
}

TEST_F(ChallengePlayTest, ARoundOfAnotherKindIsPlayedAsTheScreensKindWithAWarning) {
    today().clearRounds[0].roundId = kFirstCollect;  // a collect round in the clear list
    TestChallenge& screen = open(RoundKind::DailyClear);
    EXPECT_TRUE(logged("played as kind 2"));
    EXPECT_EQ(screen.roundId, kFirstCollect);
    // A target of 0 counts as met, yet the round is not ended merely by opening it.
    EXPECT_FALSE(screen.RoundEnded);
    // The page follows the kind the screen was opened with, not the kind of the round's own entry.
    EXPECT_EQ(screen.kindController->selectedIndex(), 0);
    EXPECT_EQ(screen.clearLabel->title(), "0/0") << "a collect round has no tile target";
}

}  // namespace
}  // namespace play::test
