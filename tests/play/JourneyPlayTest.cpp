// The Adventure round headless: its start through the intro, the score of a
// placement with its combo counters, the goal's progress and the round-over
// test, the gem flights into the HUD counters, and leaving mid-flight.

#include "play/JourneyPlayViewController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "JourneyTestEnv.h"
#include "data/GameModel.h"
#include "data/progress/TaskEvents.h"
#include "play/ScoreTargetBar.h"
#include "sdk/AnalyticsClient.h"
#include "ui/Controller.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

using data::TaskCond;

// Runs the round's controller without a window and checks it at two levels. Some tests set its
// counters and goals by hand and call one scoring or goal method; others drop pieces, launch gem
// flights or end the round and let time pass. A placement feeds the score and the goal's progress,
// and isRoundOver then decides from that progress and the tray whether the round ends and whether
// it is won. Gem flights are booked at launch but shown on landing, so several tests compare the
// two moments.
TEST_F(JourneyTest, TheRoundStartsWhenItsIntroHasFlown) {
    TaskLog tasks;
    // With false the round is left in its intro; the other tests use the default and begin after
    // it.
    TestJourney& screen = openRound(2, false);
    ASSERT_TRUE(screen.introWindow && screen.introWindow->isShowing());
    EXPECT_TRUE(screen.Tray->pieces().empty()) << "nothing to drag before the round";
    // The round is counted as started only when the intro has ended, so leaving during the intro
    // uses up no start.
    EXPECT_EQ(model().adventureRoundsStarted.get(), 0);
    ASSERT_EQ(screen.gemCounterList->numItems(), 1);
    auto* counter = dynamic_cast<GemItem*>(screen.gemCounterList->itemAt(0));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->countAlpha(), 0) << "the intro reveals the count";
    wait(3);
    EXPECT_FALSE(screen.introWindow->isShowing());
    EXPECT_EQ(model().adventureRoundsStarted.get(), 1);
    EXPECT_EQ(model().gamesStarted.get(), 1);
    EXPECT_EQ(screen.Tray->pieces().size(), 3u);
    EXPECT_FALSE(screen.Board->IsEmpty()) << "the round's layout";
    EXPECT_EQ(counter->count(), 2);
    EXPECT_EQ(counter->countAlpha(), 1);
    EXPECT_EQ(events(sdk::standard::kEventLevelStart), 1);
}


TEST_F(JourneyTest, TheScoreOfAPlacement) {
    struct Case {
        const char* name;
        int lines;
        int comboBefore, eliminateBefore, nonEliminateBefore;
        int points;
        int comboAfter, eliminateAfter, nonEliminateAfter;
    };
    // A square of four: four points for its cells.
    const Case cases[] = {
        {"a miss", 0, 0, 0, 0, 4, 0, 0, 1},
        {"the second miss keeps the streak", 0, 1, 2, 1, 4, 1, 2, 2},
        {"the third miss ends it", 0, 2, 3, 2, 4, 0, 0, 0},
        {"a first clear opens a streak", 1, 0, 0, 0, 14, 0, 1, 0},
        {"a clear after a clear", 1, 0, 1, 0, 14, 1, 2, 0},
        {"a clear after two misses", 1, 1, 2, 2, 14, 2, 3, 0},
        {"two lines", 2, 0, 0, 0, 24, 0, 1, 0},
        {"two lines deep in a streak score the same", 2, 5, 6, 0, 24, 6, 7, 0},
        {"three lines", 3, 0, 0, 0, 64, 0, 1, 0},
        {"four lines", 4, 0, 0, 0, 124, 0, 1, 0},
        {"five lines", 5, 0, 0, 0, 204, 0, 1, 0},
        {"six lines", 6, 0, 0, 0, 304, 0, 1, 0},
    };
    TestJourney& screen = openRound(1);
    auto square = boardtest::piece({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskLog tasks;
        // The screen is shared by the cases, so each one writes the state it starts from.
        screen.ComboNum = c.comboBefore;
        screen.EliminateTimes = c.eliminateBefore;
        screen.NonEliminateTimes = c.nonEliminateBefore;
        screen.score_ = 0;
        screen.GoalProgress = 0;
        std::vector<int> rows;
        for (int y = 0; y < c.lines; ++y)
            rows.push_back(y);
        // The cleared rows are passed in directly, so no board has to be filled to score them.
        const ScoreData s = screen.scorePlacement(rows, {}, {}, *square);
        EXPECT_EQ(s.total(), c.points);
        EXPECT_EQ(s.ClearScreenScore, 0) << "no bonus for an empty board";
        EXPECT_EQ(s.ComboNum, c.comboAfter);
        EXPECT_EQ(screen.score_, c.points);
        EXPECT_EQ(screen.ComboNum, c.comboAfter);
        EXPECT_EQ(screen.EliminateTimes, c.eliminateAfter);
        EXPECT_EQ(screen.NonEliminateTimes, c.nonEliminateAfter);
        if (c.lines > 0) {
            // One event for the whole placement, carrying the number of lines, and not one for
            // each line.
            ASSERT_EQ(tasks.events.size(), 1u);
            EXPECT_EQ(tasks.events[0], std::make_pair(int(TaskCond::ClearLine), c.lines));
        } else {
            EXPECT_TRUE(tasks.events.empty());
        }
    }
}

TEST_F(JourneyTest, TheGoalsProgress) {
    using data::GemGoal;
    using data::RoundKind;
    struct Case {
        const char* name;
        RoundKind kind;
        int target, points;              // a score round
        std::vector<GemGoal> goals;      // a gem round
        std::vector<std::pair<int, int>> left;
        int progress;
    };
    // Progress is a whole percentage, cut and not rounded. As a float 53 / 100 lies just under
    // 0.53 and ends as 52, while 29 / 50 times 100 rounds up to 58 in a float but would be cut to
    // 57 in a double. For gems the kinds are summed: five wanted and 1 + 2 left makes two
    // collected, or 40. A goal that asks for nothing counts as met.
    const Case cases[] = {
        {"700 of 1000", RoundKind::Score, 1000, 700, {}, {}, 70},
        {"in single precision, truncated", RoundKind::Score, 100, 53, {}, {}, 52},
        {"the target reached", RoundKind::Score, 1000, 1000, {}, {}, 100},
        {"a target of nothing", RoundKind::Score, 0, 0, {}, {}, 100},
        {"two of five gems", RoundKind::CollectGems, 0, 0, {{2, 3}, {5, 2}}, {{2, 1}, {5, 2}}, 40},
        {"a third", RoundKind::CollectGems, 0, 0, {{1, 3}}, {{1, 2}}, 33},
        {"two thirds", RoundKind::CollectGems, 0, 0, {{1, 3}}, {{1, 1}}, 66},
        {"29 of 50, in single precision", RoundKind::CollectGems, 0, 0, {{1, 50}}, {{1, 21}}, 58},
        {"every gem", RoundKind::CollectGems, 0, 0, {{1, 3}}, {{1, 0}}, 100},
        {"no gem goals", RoundKind::CollectGems, 0, 0, {}, {}, 100},
    };
    TestJourney& screen = openRound(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.goalKind = c.kind;
        screen.targetScore = c.target;
        screen.GoalProgress = c.points;
        screen.gemGoals = c.goals;
        screen.gemGoalsLeft = c.left;
        EXPECT_EQ(screen.getScore(), c.progress);
        // Reset for each case, so that a win from an earlier one cannot carry over.
        bool won = false;
        screen.isRoundOver(won);
        EXPECT_EQ(won, c.progress == 100) << "the goal is met exactly at 100";
    }
}

TEST_F(JourneyTest, PointsBeyondTheTargetCountButTheGoalStopsThere) {
    TestJourney& screen = openRound(1);
    screen.targetScore = 1000;
    screen.AddScore(700);
    EXPECT_EQ(screen.GoalProgress, 700);
    // 700 + 350 is 1050: the score keeps all of it, while the goal's progress is held at the
    // target of 1000.
    screen.AddScore(350);
    EXPECT_EQ(screen.GoalProgress, 1000);
    EXPECT_EQ(screen.score_, 1050);
    // The bar moves to its value over time, so it is read once it has come to rest.
    wait(0.4);
    EXPECT_DOUBLE_EQ(screen.scoreBar->value(), 1000);
    bool won = false;
    EXPECT_TRUE(screen.isRoundOver(won));
    EXPECT_TRUE(won);
}

TEST_F(JourneyTest, AMetGoalWinsEvenWhenNothingFits) {
    TestJourney& screen = openRound(2);
    // Every cell is taken, so no piece of the tray can be placed and the round has to end either
    // way.
    boardtest::draw(*screen.Board, std::vector<std::string>(8, "########"));
    ASSERT_FALSE(screen.Tray->pieces().empty());
    // Starts as true, so the false checked below must have been written by the call.
    bool won = true;
    EXPECT_TRUE(screen.isRoundOver(won));
    EXPECT_FALSE(won) << "a gem still to collect: lost";
    // Same full board, but no gem left to collect: the goal is looked at before the lack of room.
    screen.gemGoalsLeft = {{1, 0}};
    EXPECT_TRUE(screen.isRoundOver(won));
    EXPECT_TRUE(won);
}

// The known drops of the first adventure round win it.
TEST_F(JourneyTest, TheFirstRoundsScriptWinsWithItsSevenDrops) {
    TestJourney& screen = openRound(1);
    // Each pair is the cell to drop on. The piece is always taken from index 0, because the tray
    // closes up after a drop and is dealt anew when empty.
    const std::pair<int, int> drops[] = {{0, 4}, {3, 4}, {6, 4}, {0, 6}, {2, 6}, {5, 6}, {7, 4}};
    for (const auto& [x, y] : drops) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        ASSERT_FALSE(screen.RoundEnded);
        ASSERT_FALSE(screen.Tray->pieces().empty());
        dropAt(0, x, y);
        wait(1);
    }
    EXPECT_TRUE(screen.Board->IsEmpty()) << "the last drop clears the four rows";
    wait(2);  // the cleared board's flash, then the win's pause
    EXPECT_TRUE(screen.RoundEnded);
    EXPECT_EQ(screen.GoalProgress, 120);
    // The seven pieces cover 26 cells and the four rows cleared together add 120, which makes 146.
    // The goal's progress stopped at its target of 120.
    EXPECT_EQ(screen.score_, 146);
    EXPECT_EQ(model().currentRoundId.get(), 2);
}

TEST_F(JourneyTest, GemFlightsLeaveOneAfterAnother) {
    struct Case {
        int records;
        float stagger;
    };
    // Up to 30 flights leave 0.1 s apart. Beyond that the 3 s are shared out among them, so 40
    // flights leave 3 / 40 = 0.075 s apart.
    const Case cases[] = {{1, 0.1f}, {2, 0.1f}, {30, 0.1f}, {31, 3.0f / 31}, {40, 0.075f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(JourneyPlayViewController::gemFlightStagger(c.records), c.stagger)
            << c.records << " records";

    // Forty gems of one drop: all in the air within three seconds.
    TestJourney& screen = openRound(2);
    std::vector<board::CollectFlyInfo> gems;
    for (int i = 0; i < 40; ++i)
        gems.push_back(screen.gemRecord(1, i % 8, i / 8));
    audio.clearPlays();
    screen.animate(gems);
    // Flights take off from the next frame on, 0.075 s apart, and land 0.7 s
    // after their start.
    const std::pair<double, int> inTheAir[] = {{0.04, 1}, {0.075, 2}, {0.3, 5}, {0.6, 9}};
    double at = 0;
    for (const auto& [t, n] : inTheAir) {
        // The listed times are absolute, so only the difference from the last one is waited.
        wait(t - at);
        at = t;
        EXPECT_EQ(flyers(), n) << "at " << t << " s";
    }
    // The last flight leaves at 39 x 0.075 = 2.925 s and lands at about 3.6 s, well inside this
    // wait.
    wait(4);
    EXPECT_EQ(flyers(), 0);
    EXPECT_EQ(gemSounds(), 40);
}

TEST_F(JourneyTest, CountersCatchUpAsGemsLand) {
    TestJourney& screen = openRound(2);  // two gems of kind 1
    GemItem* counter = screen.getGemTarget(1);
    ASSERT_NE(counter, nullptr);
    audio.clearPlays();
    haptics.calls.clear();
    // Three gems for a goal of two: the surplus one still flies, but the number left stops at 0
    // and does not go below it.
    screen.animate({screen.gemRecord(1, 0, 0), screen.gemRecord(1, 1, 0), screen.gemRecord(1, 2, 0)});
    EXPECT_EQ(screen.gemCountersLeft[0].second, 0) << "booked at once";
    EXPECT_EQ(counter->count(), 2) << "shown when the first lands";
    // The first flight lands at 0.7 s and the second at 0.8 s, so exactly one has landed here.
    wait(0.75);
    EXPECT_EQ(counter->count(), 0) << "the first landing shows the final count";
    EXPECT_TRUE(counter->isDone());
    wait(1);
    EXPECT_EQ(gemSounds(), 3);
    EXPECT_EQ(plays(engine::clips::kCollectFinished), 1) << "the goal completes once";
    // The surplus gem pulses too, although the counter was already done.
    EXPECT_EQ(haptics.calls.size(), 3u) << "a pulse per landing";
}

// Leaving while gems fly, a window plays or the board fills: nothing of the
// screen is left on the root, and nothing plays or calls afterwards.
TEST_F(JourneyTest, LeavingMidwayFiresNothing) {
    enum class When { GemsInFlight, InTheIntro, InTheGoalWindow, InTheFill };
    const std::pair<const char*, When> cases[] = {{"gems in flight", When::GemsInFlight},
                                                  {"in the intro", When::InTheIntro},
                                                  {"in the goal window", When::InTheGoalWindow},
                                                  {"in the fill", When::InTheFill}};
    for (const auto& [name, when] : cases) {
        SCOPED_TRACE(name);
        // Counted before the screen opens, so anything it leaves behind on the root shows up as a
        // difference.
        const std::size_t before = ui.root().numChildren();
        TestJourney& screen = openRound(2, when != When::InTheIntro);
        switch (when) {
            case When::GemsInFlight: {
                std::vector<board::CollectFlyInfo> gems;
                for (int i = 0; i < 12; ++i)
                    gems.push_back(screen.gemRecord(1, i % 8, i / 8));
                screen.animate(gems);
                // Twelve flights leave 0.1 s apart, so at 0.5 s some are in the air and others
                // have not yet left; closing has to stop both kinds.
                wait(0.5);
                ASSERT_GT(flyers(), 0);
                break;
            }
            case When::InTheIntro:
                wait(0.8);
                break;
            case When::InTheGoalWindow:
                // The goal window opens only some time after the end of a won round, which is why
                // its presence is asserted after the wait.
                screen.endRound(true);
                wait(0.8);
                ASSERT_TRUE(screen.goalWindow && screen.goalWindow->isShowing());
                break;
            case When::InTheFill:
                screen.endRound(false);
                wait(1.8);
                break;
        }
        close();
        // Cleared after the close, so only sounds that start once the screen is gone are counted.
        audio.clearPlays();
        // Long enough for every gem flight still due to have landed: the last would do so 1.8 s
        // after the launch.
        wait(5);
        EXPECT_EQ(ui.root().numChildren(), before);
        EXPECT_TRUE(audio.plays().empty());
        // Closing may leave a saved round and a win moves the round id on. Both are put back so
        // that the next case opens round 2 afresh and restores nothing.
        data::SavedRounds::Delete(data::PlayMode::Adventure);
        model().currentRoundId.set(2);
    }
}

}  // namespace
}  // namespace play::test
