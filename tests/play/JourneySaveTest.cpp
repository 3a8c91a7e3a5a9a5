// The unfinished Adventure round on disk: written at the save points with the
// store once the round is live, read back only by a visit to the same
// adventure and round with the same goals, gone once the round is over or
// replaced, and never written for a round the adventure has left behind.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "JourneyTestEnv.h"
#include "data/GameModel.h"
#include "data/save/SavedRounds.h"
#include "engine/Prefs.h"
#include "play/ScoreTargetBar.h"
#include "shell/UIHelper.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

using data::PlayMode;
using data::SavedRounds;

// What a round is, for comparing a restored one with the one saved.
struct RoundSnapshot {
    int score = 0, goal = 0, combo = 0, eliminate = 0, nonEliminate = 0, revives = 0;
    // The second number of each pair is what is still to be collected.
    std::vector<std::pair<int, int>> gemsLeft;
    std::vector<data::TileState> tiles;
    std::vector<int> shapes;
    // Kept in the order rotate, swap, super shape.
    std::vector<int> usesLeft;
    // Compares every field, so anything added to the struct takes part in the restore checks,
    // provided snapshot() fills it in.
    bool operator==(const RoundSnapshot&) const = default;
};

// The initializer goes by position and many of the fields are plain ints, so two of them swapped
// would still compile. Keep it in the order of the struct. The two empty lists at the end are
// filled below.
RoundSnapshot snapshot(TestJourney& s) {
    RoundSnapshot r{s.score_,          s.GoalProgress, s.ComboNum,           s.EliminateTimes,
                    s.NonEliminateTimes, s.ReviveTimes,  s.gemGoalsLeft,       s.Board->SaveTiles(),
                    {},                {}};
    for (const auto& p : s.Tray->pieces())
        r.shapes.push_back(p->shapeId());
    for (ItemButton* b : {s.rotateButton, s.swapButton, s.superShapeButton})
        r.usesLeft.push_back(b->getUsesLeft());
    return r;
}

class JourneySaveTest : public JourneyTest {
protected:
    // Round `roundId` under way: a drop, a streak, a revive and item uses.
    TestJourney& playABit(int roundId) {
        TestJourney& screen = openRound(roundId);
        dealScripted({6, 4, 13});
        dropAt(0, 0, 0);
        // The drop has to settle before the counters are set by hand, or its own scoring could
        // change them afterwards.
        wait(1.0);
        screen.ComboNum = 1;
        screen.EliminateTimes = 2;
        screen.ReviveTimes = 1;
        // Two buttons get different numbers, so a restore that mixes them up shows in the
        // snapshot.
        screen.rotateButton->setUsesLeft(3);
        screen.superShapeButton->setUsesLeft(4);
        // A score round has no gem goals, and front() on an empty vector is undefined.
        if (!screen.gemGoalsLeft.empty())
            screen.gemGoalsLeft.front().second = 1;
        return screen;
    }
    // The save of this round rewritten by `change`.
    void rewriteSave(const std::function<void(data::BoardState&)>& change) {
        // A failed assertion here returns from this helper alone. The test that called it runs on,
        // but is marked as failed.
        auto state = SavedRounds::Read(PlayMode::Adventure);
        ASSERT_TRUE(state.has_value());
        change(*state);
        ASSERT_TRUE(SavedRounds::Write(PlayMode::Adventure, *state));
    }
};

TEST_F(JourneySaveTest, TheSavedRoundComesBackAsItWas) {
    struct Case {
        const char* name;
        int roundId;
    };
    // The two kinds of goal are restored through different displays: gem counters in round 4, the
    // score bar in round 3.
    const Case cases[] = {{"a gem round", 4}, {"a score round", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestJourney& screen = playABit(c.roundId);
        // Opening the pause menu is a save point, and the tests in this fixture use it to get the
        // file written.
        screen.openPauseMenu();
        const auto onDisk = SavedRounds::Read(PlayMode::Adventure);
        ASSERT_TRUE(onDisk.has_value());
        EXPECT_EQ(*onDisk, screen.BuildBoardState());
        EXPECT_EQ(onDisk->adventureId, 1);
        EXPECT_EQ(onDisk->roundId, c.roundId);
        // Taken before the screen closes, as the reference for the second visit.
        const RoundSnapshot round = snapshot(screen);
        const int started = model().adventureRoundsStarted.get();
        close();
        analytics.events.clear();

        // With false the helper leaves an intro on screen if there is one, so its absence tells a
        // restored round from a fresh one.
        TestJourney& back = openRound(c.roundId, false);
        EXPECT_EQ(back.introWindow, nullptr) << "a restored round shows no intro";
        EXPECT_EQ(snapshot(back), round);
        EXPECT_FALSE(back.RoundEnded);
        EXPECT_EQ(model().adventureRoundsStarted.get(), started) << "a restore starts no round";
        EXPECT_EQ(events(sdk::standard::kEventLevelStart), 0);
        if (c.roundId == 4) {
            auto* counter = back.getGemTarget(1);
            ASSERT_NE(counter, nullptr);
            // The 1 comes from playABit(), which sets the first gem goal to one left.
            EXPECT_EQ(counter->count(), 1);
            EXPECT_EQ(counter->countAlpha(), 1) << "a restore shows the counts at once";
        } else {
            EXPECT_EQ(back.scoreBar->targetText()->alpha(), 1);
            // The target text must be visible at once, while the bar is given a moment to reach
            // the restored progress.
            wait(0.4);
            EXPECT_DOUBLE_EQ(back.scoreBar->value(), round.goal);
        }
        close();
        SavedRounds::Delete(PlayMode::Adventure);
    }
}

TEST_F(JourneySaveTest, AKillAtEverySavePointLeavesTheRound) {
    int n = 0;
    for (const auto& [name, point] : kSavePoints) {
        SCOPED_TRACE(name);
        // Every save point gets a directory of its own, run0, run1 and so on, and a model set up
        // after the switch. A file left by one point therefore can't hide that the next one wrote
        // nothing.
        useDataDir(dir_.path() / ("run" + std::to_string(n++)));
        SetUpModel();
        TestJourney& screen = playABit(4);
        // Nothing is saved explicitly between this and the kill, so the round that comes back has
        // to be the one written at the save point.
        const RoundSnapshot round = snapshot(screen);
        killAt(point);
        TestJourney& back = openRound(4, false);
        EXPECT_EQ(snapshot(back), round);
        close();
    }
}

// When a save point writes, keeps or deletes the file, and which saves the
// next visit takes up.
TEST_F(JourneySaveTest, WhatIsSavedAndWhatComesBack) {
    enum class Change { None, GuideNotDone, OtherAdventure, OtherRound, GemKindsSwapped };
    struct Case {
        const char* name;
        Change change;
        bool restored;
    };
    // The first row changes nothing and shows that the round does come back. The others differ
    // from it in one respect each, so a refusal can be traced to that difference.
    const Case cases[] = {
        {"the same round", Change::None, true},
        {"another adventure's round", Change::OtherAdventure, false},
        {"another round", Change::OtherRound, false},
        {"the gem kinds in another order", Change::GemKindsSwapped, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestJourney& screen = playABit(4);  // goals: gem 1, then gem 2
        screen.openPauseMenu();
        // The screen is closed before the file is edited, so that it can't write over the change.
        close();
        rewriteSave([&](data::BoardState& s) {
            switch (c.change) {
                case Change::OtherAdventure:
                    s.adventureId = 2;
                    break;
                case Change::OtherRound:
                    s.roundId = 6;
                    break;
                case Change::GemKindsSwapped:
                    // Ids and amounts are swapped together, which keeps each gem with its own
                    // amount. What no longer matches is the order: gem 2 then gem 1, where the
                    // round has 1 then 2.
                    std::swap(s.collectGemIds[0], s.collectGemIds[1]);
                    std::swap(s.collectGems[0], s.collectGems[1]);
                    break;
                default:
                    break;
            }
        });
        TestJourney& back = openRound(4, false);
        EXPECT_EQ(back.introWindow == nullptr, c.restored);
        EXPECT_EQ(back.Tray->pieces().empty(), !c.restored) << "a fresh round waits for its intro";
        close();
        SavedRounds::Delete(PlayMode::Adventure);
    }
}

TEST_F(JourneySaveTest, NothingIsWrittenBeforeTheRoundRunsNorInTheGuide) {
    // Another round's save stands; this round's intro is showing.
    TestJourney& first = playABit(5);
    first.openPauseMenu();
    close();
    // The whole saved state of round 5 is kept for comparison, so a rewrite shows as well as a
    // deletion.
    const auto before = SavedRounds::Read(PlayMode::Adventure);
    ASSERT_TRUE(before.has_value());

    TestJourney& screen = openRound(3, false);
    ASSERT_TRUE(screen.introWindow && screen.introWindow->isShowing());
    // Two save points are tried while the intro is up, the pause menu and the app going to the
    // background, and closing the screen follows below.
    screen.openPauseMenu();
    app->setApplicationPaused(true);
    app->setApplicationPaused(false);
    EXPECT_EQ(SavedRounds::Read(PlayMode::Adventure), before) << "neither written nor deleted";
    close();
    EXPECT_EQ(SavedRounds::Read(PlayMode::Adventure), before);
    // Removed so that the check at the end can't be answered by round 5's file.
    SavedRounds::Delete(PlayMode::Adventure);

    // This time the round really runs, past its intro, so the unfinished guide is the one thing
    // that holds the save back.
    model().guideCompleted.set(0);
    openRound(3);
    s().openPauseMenu();
    close();
    EXPECT_FALSE(saved()) << "no save before the guide is done";
}

TEST_F(JourneySaveTest, ARoundOverOrANewStartLeavesNoFile) {
    TestJourney& screen = playABit(3);
    screen.openPauseMenu();
    ASSERT_TRUE(saved());
    screen.restartRound();
    EXPECT_FALSE(saved()) << "the restarted round replaces it at once";
    // Looks for the file itself in a copy of the data directory, as a kill at this moment would
    // leave it.
    EXPECT_FALSE(std::filesystem::exists(copyDataDir("killed") / "savegames" /
                                         "adventure.save.json"));
    // The restarted round can be saved again, and that gives the loss below a file to remove.
    screen.openPauseMenu();
    ASSERT_TRUE(saved());
    screen.endRound(false);
    EXPECT_FALSE(saved()) << "a round that is over is gone at once";
    app->setApplicationPaused(true);
    EXPECT_FALSE(saved()) << "the offer and the windows keep nothing";
    app->setApplicationPaused(false);
    close();
    EXPECT_FALSE(saved());
}

TEST_F(JourneySaveTest, ARestoredRoundWithNoRoomLeftEndsAtOnce) {
    TestJourney& screen = openRound(3);
    dealScripted({6, 6, 6});
    // A checkerboard of holes: no square fits anywhere.
    boardtest::draw(*screen.Board, {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                                    "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"});
    // The board was filled without a move, so the running round has not noticed that nothing fits
    // and can still be saved.
    screen.openPauseMenu();
    close();
    TestJourney& back = openRound(3, false);
    ASSERT_EQ(back.introWindow, nullptr);
    // Checked with no wait after the opening: the restore itself must find that no piece fits and
    // end the round.
    EXPECT_TRUE(back.RoundEnded);
    EXPECT_FALSE(saved());
    ASSERT_NE(shell::UIHelper::Toast(), nullptr) << "the loss's toast";
}

// An adventure that rotates while its round is played: the round is saved as
// what it was, and its win leaves the new adventure's round alone.
TEST_F(JourneySaveTest, TheScreenPlaysTheRoundItStarted) {
    TestJourney& screen = openRound(3);
    // The model moves on to adventure 2 and its round 19 while the screen still plays round 3 of
    // adventure 1.
    model().activityId.set(2);
    model().currentRoundId.set(19);
    screen.openPauseMenu();
    const auto onDisk = SavedRounds::Read(PlayMode::Adventure);
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->adventureId, 1);
    EXPECT_EQ(onDisk->roundId, 3);
    screen.endRound(true);
    wait(0.5);
    // Normally this win would set the round to 4. As the stored round is no longer the one being
    // played, it must stay at 19.
    EXPECT_EQ(model().currentRoundId.get(), 19) << "the new adventure's first round";
    EXPECT_EQ(model().activityId.get(), 2);
    close();
    EXPECT_FALSE(saved());
    // The new adventure's round starts fresh, with its intro, and takes nothing from the old one.
    TestJourney& next = openRound(19, false);
    EXPECT_EQ(next.roundId_, 19);
    EXPECT_TRUE(next.introWindow && next.introWindow->isShowing());
}

}  // namespace
}  // namespace play::test
