// The unfinished Classic game on disk: written at the save points with the
// store, read back by the next visit, never kept once the game is over or
// replaced, never written in the guide, and a damaged or odd file.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "ClassicTestEnv.h"
#include "data/GameModel.h"
#include "data/save/SavedRounds.h"
#include "play/AnimatedNumberLabel.h"
#include "play/ClassicGameOverWindow.h"
#include "play/ClassicScoreDisplay.h"
#include "ui/Button.h"
#include "ui/Window.h"

namespace play::test {
namespace {

using data::PlayMode;
using data::SavedRounds;

// What a game is, for comparing a restored one with the one saved.
struct GameSnapshot {
    // The order of the fields matters: snapshot() fills them by position from one braced list, so
    // a field moved here has to move there too.
    int score = 0, combo = 0, eliminate = 0, nonEliminate = 0, revives = 0, shares = 0;
    bool celebrated = false;
    std::vector<data::TileState> tiles;
    std::vector<int> shapes;
    bool operator==(const GameSnapshot&) const = default;
};

// Reads the live screen and not the file, so comparing two of these covers both the write and the
// read back. The shape ids go in by the order of pieces(), so the same shapes in another order
// count as a different game.
GameSnapshot snapshot(TestClassic& s) {
    GameSnapshot g{s.score_,       s.ComboNum,   s.EliminateTimes,      s.NonEliminateTimes,
                   s.ReviveTimes,  s.ShareTimes, s.RecordCelebrated,    s.Board->SaveTiles(),
                   {}};
    for (const auto& p : s.Tray->pieces())
        g.shapes.push_back(p->shapeId());
    return g;
}

// The model values a kill must not lose.
struct ModelSnapshot {
    int guide, best, today, classicGames, games;
    bool operator==(const ModelSnapshot&) const = default;
};

class ClassicSaveTest : public ClassicTest {
protected:
    ModelSnapshot modelValues() {
        auto& m = model();
        return {m.guideCompleted.get(), m.bestScore.get(), m.bestScoreToday.get(),
                m.classicGamesStarted.get(), m.gamesStarted.get()};
    }
    // A game under way: a start board, a drop, a combo run and a revive.
    TestClassic& playABit() {
        // At 0 the screen would open the guided game, which writes no save.
        model().guideCompleted.set(1);
        TestClassic& screen = open();
        // Row 0 lacks only its first two cells, so the drop at (0, 0) below completes it.
        boardtest::draw(*screen.Board, {"..######", "........", "#.#.#.#."});
        dealScripted({6, 4, 13});
        // One clear is already counted, so the drop makes it two and ComboNum becomes 1. From 0
        // the drop would be a first clear and leave no combo to save.
        screen.EliminateTimes = 1;
        dropAt(0, 0, 0);  // clears row 0 as the streak's second clear
        wait(2.0);
        // Set by hand and to different non-zero values, so a counter lost or swapped with its
        // neighbour shows up in the comparison.
        screen.ReviveTimes = 1;
        screen.ShareTimes = 2;
        return screen;
    }
};

TEST_F(ClassicSaveTest, TheSavedGameComesBackAsItWas) {
    TestClassic& screen = playABit();
    ASSERT_GT(screen.score_, 0);
    ASSERT_EQ(screen.ComboNum, 1);
    screen.openPauseMenu();
    const auto onDisk = SavedRounds::Read(PlayMode::Classic);
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(*onDisk, screen.buildBoardState());
    EXPECT_EQ(onDisk->holdShapeState, std::nullopt);
    EXPECT_EQ(onDisk->rotateRemainUseTimes, 0);
    const GameSnapshot game = snapshot(screen);
    // Changed after the save, so the reopened screen has to take the best score from the model as
    // it is now. The values to compare with are read after this line for the same reason.
    model().bestScore.set(99999);  // raised elsewhere meanwhile
    const ModelSnapshot values = modelValues();
    close();

    TestClassic& back = open();
    EXPECT_EQ(snapshot(back), game);
    EXPECT_EQ(modelValues(), values) << "a restore is no new game";
    EXPECT_EQ(back.BestAtStart, 99999);
    EXPECT_EQ(back.BestScoreLabel->value(), 99999);
    EXPECT_EQ(back.ScoreDisplay->shownScore(), game.score);
    EXPECT_FALSE(back.RoundEnded);
    EXPECT_TRUE(saved()) << "kept until the next save point";
}

TEST_F(ClassicSaveTest, AKillAtEverySavePointLeavesTheGameAndTheModel) {
    int n = 0;
    for (const auto& [name, point] : kSavePoints) {
        SCOPED_TRACE(name);
        // A directory for each save point keeps the previous pass's file from being restored in
        // its place. The preferences start afresh with it, which is why playABit() sets the guide
        // value every time.
        useDataDir(dir_.path() / ("run" + std::to_string(n++)));
        TestClassic& screen = playABit();
        const GameSnapshot game = snapshot(screen);
        const ModelSnapshot values = modelValues();
        killAt(point);
        // Compared before the screen opens again, so that opening cannot have put a lost value
        // right.
        EXPECT_EQ(modelValues(), values);
        TestClassic& back = open();
        EXPECT_EQ(snapshot(back), game);
        // The screen has to be gone before the next pass, because useDataDir() replaces the
        // preference store under it.
        close();
    }
}

TEST_F(ClassicSaveTest, AGameOverOrANewGameLeavesNoFile) {
    TestClassic& screen = playABit();
    screen.openPauseMenu();
    ASSERT_TRUE(saved());
    // Restart from the pause menu: the old game goes at once.
    wait(0.5);
    tap(*screen.PauseMenu->contentPane()->find<ui::Button>("body/restart"));
    EXPECT_FALSE(saved());
    {
        const auto killed = copyDataDir("killed-restart");
        EXPECT_FALSE(std::filesystem::exists(killed / "savegames" / "classic.save.json"));
        // Read through a Prefs of its own, so the number comes from the copied file and not from
        // the model in memory. A count that was never written reads as -1 and fails.
        engine::Prefs onDisk(killed / "prefs.json");
        EXPECT_EQ(onDisk.getInt("classicGamesStarted", -1), model().classicGamesStarted.get());
    }
    wait(1.0);
    screen.openPauseMenu();
    ASSERT_TRUE(saved());
    // No step follows before the check, so the file has to go as soon as the routine starts and
    // not after its first wait.
    screen.endRound();
    EXPECT_FALSE(saved());
    app->setApplicationPaused(true);
    EXPECT_FALSE(saved()) << "during the offer or the results the file stays gone";
    app->setApplicationPaused(false);
}

TEST_F(ClassicSaveTest, TheGuidedGameIsNeverSaved) {
    model().guideCompleted.set(0);
    TestClassic& screen = open();
    screen.openPauseMenu();
    app->setApplicationPaused(true);
    app->setApplicationPaused(false);
    EXPECT_FALSE(saved());
    close();
    EXPECT_FALSE(saved());
}

TEST_F(ClassicSaveTest, ADamagedFileStartsANewGameAndIsKeptAside) {
    model().guideCompleted.set(1);
    // Starting from 2 makes the expected 3 mean exactly one game counted.
    model().classicGamesStarted.set(2);
    // Nothing has been saved yet, and the stream below creates a file but not its directory.
    std::filesystem::create_directories(SavedRounds::Directory());
    // The closing brace is missing, so this is not valid JSON. The temporary stream closes at the
    // end of the statement, so the text is on disk before the screen opens.
    std::ofstream(SavedRounds::FileOf(PlayMode::Classic)) << "{\"playMode\": 0, \"score\": -5";
    TestClassic& screen = open();
    EXPECT_EQ(model().classicGamesStarted.get(), 3) << "a new game";
    EXPECT_EQ(screen.score_, 0);
    EXPECT_EQ(screen.Tray->pieces().size(), 3u);
    int aside = 0;
    for (const auto& f : std::filesystem::directory_iterator(SavedRounds::Directory()))
        aside += f.path() != SavedRounds::FileOf(PlayMode::Classic);
    EXPECT_EQ(aside, 1) << "the damaged file is kept for a look";
    EXPECT_TRUE(logged("not used"));
}

TEST_F(ClassicSaveTest, AFileWithAnEmptyTrayDealsThree) {
    model().guideCompleted.set(1);
    // No shapes are set, while the score of 340 and the tile at (3, 3) prove that the file was
    // restored and not replaced by a new game.
    data::BoardState state;
    state.score = 340;
    state.tiles = {{0, 3, 3, "ui://Art/blk2"}};
    ASSERT_TRUE(SavedRounds::Write(PlayMode::Classic, state));
    TestClassic& screen = open();
    EXPECT_EQ(screen.score_, 340);
    EXPECT_EQ(screen.Tray->pieces().size(), 3u);
    EXPECT_FALSE(screen.RoundEnded);
    EXPECT_FALSE(screen.Board->GetCell(3, 3)->IsEmpty());
}

TEST_F(ClassicSaveTest, ARestoredGameWithNoRoomLeftEndsAtOnce) {
    model().guideCompleted.set(1);
    model().classicGamesStarted.set(1);
    data::BoardState state;
    state.score = 120;
    // A checkerboard of 32 tiles: no row or column is full, yet of two neighbouring cells one is
    // always taken, so the square has no place to go.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if ((x + y) % 2 == 0)
                state.tiles.push_back({0, x, y, "ui://Art/blk3"});
    state.shapeStates = {{12, "Square3", 0, 0, "ui://Art/blk1"}};
    ASSERT_TRUE(SavedRounds::Write(PlayMode::Classic, state));
    TestClassic& screen = open();
    EXPECT_EQ(screen.score_, 120);
    EXPECT_TRUE(screen.RoundEnded) << "no piece fits: the game is over";
    EXPECT_FALSE(saved());
    // The round counts as ended on opening, but the window comes up only later.
    wait(3.0);
    ASSERT_NE(screen.GameOverWindow, nullptr);
    EXPECT_TRUE(screen.GameOverWindow->isShowing());
}

}  // namespace
}  // namespace play::test
