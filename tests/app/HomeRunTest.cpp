// A player's day around the home screen, played by the built game headless
// from a prepared data directory: the sign-in, a task claimed, the lucky
// spin, a skin bought and worn in Classic, the map and its album, and the
// language changed for the next start. Screenshots of each step go to the
// build directory to be looked at; the test checks what the game stored.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

nlohmann::json intValue(int v) {
    return {{"int", v}};
}
nlohmann::json textValue(const std::string& v) {
    return {{"string", v}};
}
nlohmann::json instant(std::int64_t ms) {
    return textValue(std::to_string(ms));
}
nlohmann::json taskSlot(int taskId, int value, int status, int sn) {
    return textValue(nlohmann::json{{"taskId", taskId},
                                    {"value", value},
                                    {"taskStatus", status},
                                    {"taskSn", sn}}
                         .dump());
}

// Guide done, five games started, no rating due, one active day and an
// earlier visit today (no app-open ad, no invitation, no reset), yesterday's
// sign-in, a finished task waiting to be claimed with the resets ahead, and
// 100 skin points.
nlohmann::json presetPrefs(std::int64_t now) {
    const std::int64_t today = now - now % kDayMs;
    const std::int64_t monday = today - ((today / kDayMs + 3) % 7) * kDayMs;  // 1 Jan 1970: a Thursday
    nlohmann::json p;
    p["guideCompleted"] = intValue(1);
    p["gamesStarted"] = intValue(5);
    p["classicGamesStarted"] = intValue(5);
    p["ratingPromptPending"] = intValue(0);
    p["activeDays"] = intValue(1);
    p["lastHomeOpenTime"] = instant(std::max(today + 1000, now - 60'000));
    p["lastSignInTime"] = instant(now - kDayMs);
    p["signInDaysClaimed"] = intValue(0);
    p["skinPoints"] = intValue(100);
    p["language"] = textValue("English");
    p["activityId"] = intValue(1);
    p["activityEndTime"] = instant(now + 3 * kDayMs);
    p["currentRoundId"] = intValue(1);
    p["tasks.slot1"] = taskSlot(1, 3, 3, 1);  // "play 3 Classic games", done: RewardAvailable
    p["tasks.slot2"] = taskSlot(3, 0, 1, 2);
    p["tasks.slot3"] = taskSlot(5, 0, 0, 3);
    p["tasks.prizeId"] = intValue(1);
    p["tasks.weeklyPoints"] = intValue(0);
    p["tasks.claimedStage"] = intValue(0);
    p["tasks.nextDaily"] = instant(today + kDayMs);
    p["tasks.nextWeekly"] = instant(monday + 7 * kDayMs);
    return p;
}

// Taps in design units on the 720 x 1560 phone shape (a 360 x 780 surface):
// the screens' bodies sit 140 lower than on the 1280-high design.
std::string dayScript(const std::string& shots) {
    const std::string s = "screenshot " + shots;
    return "# 1. the sign-in; its reward flies into the reward icon\n"
           "wait 3\n" + s + "1-signin.png\n"
           "tap 200 1166\nwait 1.3\n" + s + "1-reward-flight.png\n"
           "wait 3\n"
           "# 2. the tasks tab: the finished task claimed, its points fly into the bar\n"
           "tap 120 1475\nwait 0.6\ntap 577 438\nwait 1.0\n" + s + "2-points-flight.png\n"
           "wait 2.5\n" + s + "2-claimed.png\n"
           "# 3. the home tab: one spin, the prize taken\n"
           "tap 360 1475\nwait 0.5\ntap 71 252\nwait 1\ntap 360 1050\nwait 7\n" + s + "3-prize.png\n"
           "tap 200 1210\nwait 3\ntap 656 286\nwait 0.8\n"
           "# 4. skin 6 bought for 100 points and put on, then Classic\n"
           "tap 184 252\nwait 1\ntap 535 1260\nwait 0.5\ntap 200 1260\nwait 0.5\n" + s + "4-skins.png\n"
           "tap 656 246\nwait 0.8\ntap 360 1085\nwait 3\n" + s + "4-classic.png\n"
           "# 5. pause, home, the map and its album, home again, German\n"
           "tap 650 104\nwait 0.8\ntap 360 1124\nwait 2\n"
           "tap 360 820\nwait 2\n" + s + "5-map.png\n"
           "tap 648 252\nwait 1\n" + s + "5-album.png\n"
           "tap 654 252\nwait 0.8\ntap 72 252\nwait 2\n"
           "tap 648 252\nwait 0.8\ntap 360 904\nwait 0.8\ntap 360 774\nwait 0.5\n"
           "tap 360 1224\nwait 3\n"
           // The language's confirm ends a scripted run; this line is not reached.
           "quit\n";
}

class HomeRunTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) / ("tiledrop-home-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the game headless on the phone shape to its end.
    int run(const std::string& script, std::string& err) {
        std::ofstream(dir_ / "script.txt") << script;
        support::Child child({support::tiledrop(), "--headless", "--seed", "11", "--window",
                              "360x780", "--data-dir", (dir_ / "data").string(),
                              "--input-script", (dir_ / "script.txt").string()});
        const int code = child.finish(std::chrono::seconds(600));
        err = child.err();
        return code;
    }
    nlohmann::json storedPrefs() const {
        std::ifstream in(dir_ / "data" / "prefs.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    fs::path dir_;
};

TEST_F(HomeRunTest, ADayAroundTheHomeScreenIsStoredAndTheNextStartSpeaksGerman) {
    const std::int64_t now = nowMs();
    // A UTC midnight during the run would reset the day's counters half way.
    if (kDayMs - now % kDayMs < 10 * 60'000)
        GTEST_SKIP() << "too close to UTC midnight";
    std::ofstream(dir_ / "data" / "prefs.json") << presetPrefs(now).dump(1);
    const std::string shots = (fs::path(TILEDROP_BINARY_DIR) / "e2e-home-").string();

    std::string err;
    ASSERT_EQ(run(dayScript(shots), err), 0) << err;
    for (const char* scene : {"scene Home", "scene ClassicPlay", "scene AdventureMap"})
        EXPECT_NE(err.find(scene), std::string::npos) << scene << "\n" << err;
    EXPECT_NE(err.find("restart: a scripted run ends"), std::string::npos) << err;
    for (const char* shot : {"1-signin", "1-reward-flight", "2-points-flight", "2-claimed",
                             "3-prize", "4-skins", "4-classic", "5-map", "5-album"})
        EXPECT_TRUE(fs::exists(shots + shot + ".png")) << shot;

    const nlohmann::json p = storedPrefs();
    ASSERT_TRUE(p.is_object());
    EXPECT_EQ(p["signInDaysClaimed"]["int"], 1);
    EXPECT_EQ(p["rotateCount"]["int"], 4) << "two from day 1 of the sign-in";
    EXPECT_EQ(p["tasks.weeklyPoints"]["int"], 3) << "the claimed task's points";
    EXPECT_EQ(p["spinsToday"]["int"], 1);
    // The spin's prize, drawn by the seed, raised one stock above its default.
    int raised = 0;
    for (const char* stock : {"rotateCount", "swapCount", "superShapeCount"})
        if (p.contains(stock))
            raised += p[stock]["int"].get<int>() - 2;
    EXPECT_EQ(raised, 2 + 1) << "the sign-in's two and the spin's one";
    EXPECT_EQ(p["ownedSkins"]["string"], "1,6");
    EXPECT_EQ(p["skinId"]["int"], 6);
    EXPECT_EQ(p["skinPoints"]["int"], 0);
    EXPECT_EQ(p["language"]["string"], "German");

    ASSERT_EQ(run("wait 4\nscreenshot " + shots + "6-german.png\nquit\n", err), 0) << err;
    EXPECT_TRUE(fs::exists(shots + "6-german.png"));
    EXPECT_NE(err.find("scene Home"), std::string::npos) << err;
}

}  // namespace
