// The Classic game end to end, on the default headless screen with a fixed
// seed, the desktop stand-ins and a fresh data directory: the guided first
// game and the pause menu's restart (the built game, as a player starts it),
// the end of a game with and without a revive (the Classic scene in a
// headless app, from a saved game), and a kill after a save point followed
// by the restore. Screenshots go to the build directory as classic_*.png.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ClassicRunEnv.h"
#include "data/save/SavedRounds.h"
#include "play/NewBestScoreWindow.h"
#include "play/ReviveCountdownWindow.h"
#include "sdk/AnalyticsClient.h"
#include "support/ChildProcess.h"
#include "ui/art/PictureAddress.h"

namespace play::test {
namespace {

using data::PlayMode;
using data::SavedRounds;

constexpr std::uint64_t kSeed = 7;

class ClassicEndToEnd : public PlayRunTest {
protected:
    static fs::path shot(const std::string& name) {
        return fs::path(TILEDROP_BINARY_DIR) / ("classic_" + name + ".png");
    }
    static std::optional<data::BoardState> savedIn(const fs::path& dataDir) {
        return PlayRunTest::savedIn(dataDir, PlayMode::Classic);
    }
    // The built game on `script`.
    std::unique_ptr<support::Child> start(const Script& script) {
        script.writeTo(dir_ / "script.txt");
        return std::make_unique<support::Child>(std::vector<std::string>{
            support::tiledrop(), "--headless", "--window", kWindowOption, "--seed",
            std::to_string(kSeed), "--data-dir", data().string(), "--input-script",
            (dir_ / "script.txt").string()});
    }
    // The guided game's three drops: down column 4, across row 4, then the
    // step-3 square into the two-cell gap of the last rows.
    static Script& guide(Script& s, const PlayLayout& at, bool third) {
        s.wait(2.5).screenshot(shot("guide_step1"));
        s.drop(at, "Line3V", 1, 4, 2).wait(2.6).screenshot(shot("guide_step2"));
        s.drop(at, "Line3H", 1, 3, 4).wait(2.6).screenshot(shot("guide_step3"));
        if (third)
            s.drop(at, "Square2", 1, 0, 0, {10, 10}).wait(2.5).screenshot(shot("guide_done"));
        return s;
    }
    // A saved game near its end.
    void writeNearlyOverGame() {
        const data::BoardState s = nearlyOverRound(PlayMode::Classic, 480);
        engine::setDataDir(data());
        ASSERT_TRUE(SavedRounds::Write(PlayMode::Classic, s));
        engine::setDataDir({});
        engine::Prefs prefs(data() / "prefs.json");
        prefs.setInt("guideCompleted", 1);
        prefs.setInt("classicGamesStarted", 3);
        prefs.setInt("gamesStarted", 3);
        prefs.setInt("bestScore", 4000);
        ASSERT_TRUE(prefs.save());
    }
};

// Runs 1 and 2: the first run is the guided game; the pause menu saves the
// board as it is, and its restart begins a new game on a start board.
TEST_F(ClassicEndToEnd, TheGuidedFirstGameThenPauseAndRestart) {
    const PlayLayout at;
    Script s;
    guide(s, at, true);
    s.tap(at.pause).wait(0.6).screenshot(shot("paused"));
    s.wait(3);  // the test reads the save meanwhile
    s.tap(buttonCentre("PauseMenu", "body/restart", true)).wait(2.5).screenshot(shot("restarted"));
    s.line("quit");
    auto game = start(s);
    ASSERT_TRUE(game->started());
    ASSERT_TRUE(game->waitFor("save point: saved the game", std::chrono::seconds(600)))
        << game->err();
    const fs::path atPause = dir_ / "at-pause";
    fs::copy(data(), atPause, fs::copy_options::recursive);
    EXPECT_EQ(game->finish(std::chrono::seconds(600)), 0) << game->err();

    // The guide is done, on disk, with its analytics.
    EXPECT_EQ(prefInt(data(), "guideCompleted"), 1);
    EXPECT_EQ(analyticsLines(data(), sdk::standard::kEventTutorialComplete), 1);
    // The pause menu saved the board on screen: the square at the top left
    // and the last two rows of the third step with their gap.
    const auto paused = savedIn(atPause);
    ASSERT_TRUE(paused.has_value()) << "the pause button was shown and saved the game";
    EXPECT_EQ(paused->tiles.size(), 4u + 12u);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const bool found = std::any_of(paused->tiles.begin(), paused->tiles.end(),
                                       [&](const auto& t) { return t.x == x && t.y == y; });
        EXPECT_TRUE(found) << x << "," << y;
    }
    EXPECT_EQ(paused->shapeStates.size(), 3u) << "a fresh tray after the guide";
    EXPECT_GT(paused->score, 0);
    EXPECT_EQ(prefInt(atPause, "bestScore"), paused->score);

    // Restart: a new game, saved when the game quit.
    const auto restarted = savedIn(data());
    ASSERT_TRUE(restarted.has_value());
    EXPECT_EQ(restarted->score, 0);
    EXPECT_FALSE(restarted->tiles.empty()) << "a start board";
    EXPECT_NE(restarted->tiles, paused->tiles);
    EXPECT_EQ(restarted->spawnCount, 3);
    EXPECT_EQ(prefInt(data(), "classicGamesStarted"), 2);
}

// Run 3: the ending drop of a saved game, the revive offer 1.3 s after the
// toast, the countdown running out, the board filling, the result window.
TEST_F(ClassicEndToEnd, AGameEndsWithTheOfferRunningOut) {
    writeNearlyOverGame();
    const PlayLayout at;
    Script s;
    s.wait(1.2).screenshot(shot("near_end"));
    s.drop(at, "Dot1", 0, 1, 0);
    s.wait(1.45).screenshot(shot("revive_offer"));
    s.wait(5.5 + 0.4 + 1.5).screenshot(shot("game_over"));
    s.line("quit");
    s.writeTo(dir_ / "script.txt");
    EXPECT_EQ(runClassicScene(data(), dir_ / "script.txt", kSeed), 0);

    EXPECT_FALSE(savedIn(data()).has_value()) << "a game that is over leaves no save";
    EXPECT_EQ(prefInt(data(), "bestScore"), 4000);
    EXPECT_EQ(prefInt(data(), "bestScoreToday"), 482);
    EXPECT_EQ(prefInt(data(), "bestScoreThisMonth"), 482);
    EXPECT_EQ(analyticsLines(data(), sdk::standard::kEventPostScore), 1);
    EXPECT_EQ(analyticsLines(data(), services::AnalyticsService::kEventRevive), 0);
}

// Run 3 again: revive, and Watch on the desktop's rewarded card: three new
// pieces, and the game goes on.
TEST_F(ClassicEndToEnd, AGameGoesOnAfterARevive) {
    writeNearlyOverGame();
    const PlayLayout at;
    Script s;
    s.wait(1.2).drop(at, "Dot1", 0, 1, 0);
    s.wait(2.4).tap(buttonCentre("ReviveWindow", "body/revive", false));
    // The desktop's rewarded card, full screen.
    const engine::Vec2 watch = buttonCentre("Ads/Rewarded", "body/watch", true);
    s.wait(0.6).screenshot(shot("rewarded_card")).tap(watch);
    s.wait(5.6).tap(watch);  // its close button stands where Watch was
    s.wait(1.5).screenshot(shot("revived"));
    s.line("quit");
    s.writeTo(dir_ / "script.txt");
    EXPECT_EQ(runClassicScene(data(), dir_ / "script.txt", kSeed), 0);

    const auto going = savedIn(data());
    ASSERT_TRUE(going.has_value()) << "the game goes on, so it is saved";
    EXPECT_EQ(going->reviveTimes, 1);
    EXPECT_EQ(going->shapeStates.size(), 3u);
    EXPECT_EQ(prefInt(data(), "adBonusesTotal"), 1);
    EXPECT_EQ(analyticsLines(data(), services::AnalyticsService::kEventRevive), 1);
    EXPECT_EQ(analyticsLines(data(), sdk::standard::kEventPostScore), 0);
}

// Run 4: killed right after the pause menu saved; the game on disk is the
// one on screen, with the store flushed beside it, and the next visit of the
// screen restores it.
TEST_F(ClassicEndToEnd, AKillAfterThePauseSaveAndTheRestore) {
    const PlayLayout at;
    Script s;
    guide(s, at, false);
    s.tap(at.pause).wait(0.6).screenshot(shot("before_kill"));
    s.wait(60);
    s.line("quit");
    auto game = start(s);
    ASSERT_TRUE(game->started());
    ASSERT_TRUE(game->waitFor("save point: saved the game", std::chrono::seconds(600)))
        << game->err();
    for (int i = 0; i < 500 && !fs::exists(shot("before_kill")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    game->signal(SIGKILL);
    EXPECT_EQ(game->finish(std::chrono::seconds(60)), 128 + SIGKILL);

    const auto killed = savedIn(data());
    ASSERT_TRUE(killed.has_value());
    EXPECT_GT(killed->score, 0);
    EXPECT_EQ(killed->tiles.size(), 12u) << "the third step's rows";
    ASSERT_EQ(killed->shapeStates.size(), 1u);
    EXPECT_EQ(killed->shapeStates[0].resName, "Square2");
    EXPECT_EQ(prefInt(data(), "guideCompleted"), 1);
    EXPECT_EQ(prefInt(data(), "bestScore"), killed->score);
    EXPECT_EQ(prefInt(data(), "classicGamesStarted"), 1);

    Script back;
    back.wait(1.5).screenshot(shot("restored")).line("quit");
    back.writeTo(dir_ / "restore.txt");
    EXPECT_EQ(runClassicScene(data(), dir_ / "restore.txt", kSeed), 0);
    const auto restored = savedIn(data());
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->score, killed->score);
    EXPECT_EQ(restored->tiles, killed->tiles);
    EXPECT_EQ(restored->shapeStates, killed->shapeStates);
    EXPECT_EQ(prefInt(data(), "classicGamesStarted"), 1) << "a restore is no new game";
}

}  // namespace
}  // namespace play::test
