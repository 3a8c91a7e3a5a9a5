// A first Challenge day played by the built game, headless on the phone
// shape with a fixed seed and a fresh data directory whose store the game's
// own code wrote: in through the home screen's Challenge tab, the day window,
// the three clear rounds (a hint, a round lost on its move limit and
// retried), and home again with the result and the points flying into the
// month's trophy. Screenshots of each step go to the build directory as
// challenge-run-*.png; the test checks what the game stored.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../play/ClassicRunEnv.h"
#include "data/TimeUtil.h"
#include "data/progress/DailyChallengeModel.h"
#include "support/ChildProcess.h"

namespace meta::test {
namespace {

namespace fs = std::filesystem;
using data::RoundKind;
using play::test::buttonCentre;
using play::test::PlayLayout;
using play::test::Script;

class ChallengeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) / ("tiledrop-challenge-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(data());
        data::loadAllTables();
    }
    void TearDown() override {
        data::TileDropGame::ResetForTests();
        fs::remove_all(dir_);
    }
    fs::path data() const { return dir_ / "data"; }
    static fs::path shot(const std::string& name) {
        return fs::path(TILEDROP_BINARY_DIR) / ("challenge-run-" + name + ".png");
    }

    // The store of a player past the guide who has rated the game and signed
    // in today, with today's rounds rebuilt from the first day's row (whose
    // shapes are scripted), written by the game's own models.
    void writeStore() {
        engine::Prefs prefs(data() / "prefs.json");
        data::TileDropGame::ResetForTests(&prefs);
        data::TileDropGame& game = data::TileDropGame::Instance();
        game.gameModel().guideCompleted.set(1);
        game.gameModel().ratingStars.set(5);
        game.gameModel().lastSignInTime.set(data::TimeUtil::NowMs());
        auto& challenges = game.get<data::DailyChallengeModel>();
        challenges.ResetTodayChallenge(1);
        challenges.SaveChallenges();
        ASSERT_TRUE(prefs.save());
        data::TileDropGame::ResetForTests();
    }
    // Today's stored day, read back with the game's code.
    template <typename Check>
    void readToday(Check check) {
        engine::Prefs prefs(data() / "prefs.json");
        data::TileDropGame::ResetForTests(&prefs);
        auto& challenges = data::TileDropGame::Instance().get<data::DailyChallengeModel>();
        const data::DailyChallengeInfo* today =
            challenges.FindChallengeAt(data::TimeUtil::StartOfTodayMs(data::TimeKind::Local));
        ASSERT_NE(today, nullptr);
        check(*today, challenges);
        data::TileDropGame::ResetForTests();
    }

    fs::path dir_;
};

TEST_F(ChallengeRunTest, AFirstDaysClearRoundsFromTheHomeScreenToTheTrophy) {
    // A local midnight during the run would move the day under it.
    const std::int64_t now = data::TimeUtil::NowMs();
    if (data::TimeUtil::StartOfTodayMs(data::TimeKind::Local) + 86'400'000 - now < 10 * 60'000)
        GTEST_SKIP() << "too close to local midnight";
    writeStore();

    const PlayLayout at("Challenge/ChallengePlay");
    Script s;
    // 1. The Challenge tab: the calendar with today selected; play opens the
    // day; its clear row starts round 1 of 3.
    s.wait(3.5).tap(buttonCentre("Home", "footer/tabBar/challenge", true)).wait(1);
    s.screenshot(shot("1-calendar"));
    s.tap(buttonCentre("Home", "body/challenge/play", true)).wait(0.8);
    s.screenshot(shot("1-day"));
    s.tap(buttonCentre("ChallengeDayWindow", "body/clear/start", false)).wait(2.5);
    // 2. The hint marks where a piece goes; three drops across empty the
    // board; the step moves on and round 2 starts.
    s.tap(buttonCentre("Challenge/ChallengePlay", "hint", true)).wait(0.5);
    s.screenshot(shot("2-hint"));
    s.drop(at, "Line3H", 0, 5, 5).wait(0.8);
    s.drop(at, "Line3H", 1, 5, 6).wait(0.8);
    s.drop(at, "Line3H", 2, 5, 7).wait(1.2);
    s.screenshot(shot("2-won"));
    s.wait(2.5);
    // 3. Round 2 has two moves: two wasted drops lose it; the toast, the
    // board fills, the dialog at 1 of 3; retry plays it again and wins.
    s.drop(at, "Line3H", 0, 0, 0).wait(0.8);
    s.drop(at, "Line3H", 1, 0, 2).wait(0.3);
    s.screenshot(shot("3-toast"));
    s.wait(2.6).screenshot(shot("3-retry"));
    s.tap(buttonCentre("ChallengeProgressDialog", "body/retry", false)).wait(2.5);
    s.drop(at, "Line3H", 0, 5, 6).wait(0.8);
    s.drop(at, "Line3H", 1, 5, 7).wait(4.2);
    // Round 3: the column down the right edge, then the row it leaves.
    s.drop(at, "Line3V", 0, 7, 5).wait(0.8);
    s.drop(at, "Line3H", 1, 5, 7).wait(4.0);
    // 4. Home on the Challenge tab with the result; closing it flies the
    // three points into the month's trophy.
    s.screenshot(shot("4-result"));
    s.tap(buttonCentre("ChallengeResultWindow", "body/dismiss", false)).wait(0.5);
    s.screenshot(shot("5-flight"));
    s.wait(2.5).screenshot(shot("5-trophy"));
    s.line("quit");
    s.writeTo(dir_ / "script.txt");

    support::Child game({support::tiledrop(), "--headless", "--seed", "7", "--window",
                         play::test::kWindowOption, "--data-dir", data().string(),
                         "--input-script", (dir_ / "script.txt").string()});
    ASSERT_EQ(game.finish(std::chrono::seconds(900)), 0) << game.err();
    const std::string log = game.err();
    EXPECT_NE(log.find("scene ChallengePlay"), std::string::npos) << log;
    EXPECT_NE(log.find("round 1002 lost"), std::string::npos) << log;
    for (const char* name : {"1-calendar", "1-day", "2-hint", "2-won", "3-toast", "3-retry",
                             "4-result", "5-flight", "5-trophy"})
        EXPECT_TRUE(fs::exists(shot(name))) << name;

    readToday([](const data::DailyChallengeInfo& today, data::DailyChallengeModel& challenges) {
        EXPECT_EQ(today.points, 3);
        EXPECT_EQ(today.showPoints, 3) << "the flight showed them";
        EXPECT_EQ(today.CompletedCount(RoundKind::DailyClear), 3);
        EXPECT_EQ(today.GetAttempts(RoundKind::DailyClear, 1001), 1);
        EXPECT_EQ(today.GetAttempts(RoundKind::DailyClear, 1002), 2);
        EXPECT_EQ(today.GetAttempts(RoundKind::DailyClear, 1003), 1);
        EXPECT_EQ(challenges.hintCount.get(), 1) << "one hint spent";
    });
}

}  // namespace
}  // namespace meta::test
