// The Adventure round end to end: the built game, headless on the phone
// shape with a fixed seed, the desktop stand-ins and a prepared data
// directory, entered as a player enters it, through the home screen and the
// map. The first round won by its known drops, the next one paused and
// resumed in a new run, a lost round revived on the desktop's rewarded card,
// and the items of round 7. Screenshots go to the build directory as
// adventure_*.png.

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ClassicRunEnv.h"
#include "board/BoardNames.h"
#include "data/StorageCodec.h"
#include "data/save/SavedRounds.h"
#include "data/TimeUtil.h"
#include "sdk/AnalyticsClient.h"
#include "services/AnalyticsService.h"
#include "support/ChildProcess.h"
#include "ui/art/PictureAddress.h"

namespace play::test {
namespace {

using data::PlayMode;
using data::SavedRounds;

constexpr std::uint64_t kSeed = 5;
constexpr std::int64_t kDayMs = 86'400'000;

// On the phone shape the screens' bodies sit this much lower than designed.
constexpr float kBodyTop = (kScreenH - 1280) / 2;

// The Adventure screen's item buttons: three in a group drawn at 3/4 size.
engine::Vec2 itemButton(const std::string& name) {
    const nlohmann::json screen = package("AdventurePlay");
    const nlohmann::json& body = *childOf(screen, "body");
    const nlohmann::json& items = *childOf(body, "items");
    const nlohmann::json& button = *childOf(items, name);
    const float scale = items["scale"][0].get<float>();
    const nlohmann::json look = package(button["src"].get<std::string>().substr(5));
    return {num(items, "x") + scale * (num(button, "x") + num(look, "width") / 2),
            kBodyTop + num(items, "y") + scale * (num(button, "y") + num(look, "height") / 2)};
}

// The board cells a shape covers with its first cell on (x, y), after
// `quarters` quarter turns clockwise.
std::vector<std::pair<int, int>> cellsOf(const std::string& res, int quarters, int x, int y) {
    const nlohmann::json shape = package(res);
    const nlohmann::json& first = *childOf(shape, "cell00");
    std::vector<std::pair<int, int>> cells;
    for (const auto& c : shape["children"]) {
        int dx = static_cast<int>((num(c, "x") - num(first, "x")) / board::Board::kCellSize);
        int dy = static_cast<int>((num(c, "y") - num(first, "y")) / board::Board::kCellSize);
        for (int q = 0; q < quarters; ++q)
            std::tie(dx, dy) = std::make_pair(-dy, dx);
        cells.emplace_back(x + dx, y + dy);
    }
    return cells;
}

class JourneyEndToEnd : public PlayRunTest {
protected:
    static fs::path shot(const std::string& name) {
        return fs::path(TILEDROP_BINARY_DIR) / ("adventure_" + name + ".png");
    }

    // The player past the guide; with `roundId`, inside adventure 1 at that
    // round, which runs for three more days. No start-up popup is due.
    void presetPlayer(int roundId = 0, int roundsStarted = 0) {
        engine::Prefs prefs(data() / "prefs.json");
        prefs.setInt("guideCompleted", 1);
        if (roundId > 0) {
            prefs.setInt("activityId", 1);
            prefs.setString("activityEndTime", data::encodeInt64(data::TimeUtil::NowMs() + 3 * kDayMs));
            prefs.setInt("currentRoundId", roundId);
        }
        prefs.setInt("adventureRoundsStarted", roundsStarted);
        ASSERT_TRUE(prefs.save());
    }
    std::optional<data::BoardState> saved() const { return savedIn(data(), PlayMode::Adventure); }

    // Home, its Adventure button, the map's play button: the round on screen.
    static Script& enter(Script& s) {
        s.wait(3).tap({360, 820}).wait(2);
        return s.tap(buttonCentre("Journey", "body/play", true));
    }
    // The built game on `script`, to its end.
    int run(const Script& script, std::string* err = nullptr) {
        script.writeTo(dir_ / "script.txt");
        support::Child game({support::tiledrop(), "--headless", "--window", kWindowOption,
                             "--seed", std::to_string(kSeed), "--log-level", "debug",
                             "--data-dir", data().string(), "--input-script",
                             (dir_ / "script.txt").string()});
        const int code = game.finish(std::chrono::seconds(600));
        if (err)
            *err = game.err();
        EXPECT_EQ(code, 0) << game.err();
        return code;
    }

    const PlayLayout at{"AdventurePlay"};
};

// Run 1: the intro flies the goal in; the known drops win round 1; the goal
// and complete windows; next: round 2 with its intro. Run 2: round 2 paused
// and so saved; the next start resumes it without an intro.
TEST_F(JourneyEndToEnd, TheFirstRoundWonThenTheNextPausedAndResumed) {
    presetPlayer();
    Script s;
    enter(s).wait(0.9).screenshot(shot("1_intro"));
    s.wait(3);
    // Two blocks of six and a domino, a square, a single and a corner, then
    // the line of four that clears rows 4-7.
    const struct {
        const char* res;
        int slot, x, y;
    } drops[] = {{"Rect3x2", 0, 0, 4}, {"Rect3x2", 1, 3, 4}, {"Line2V", 2, 6, 4},
                 {"Square2", 0, 0, 6}, {"Dot1", 1, 2, 6},    {"Corner3B", 2, 5, 6},
                 {"Line4V", 0, 7, 4}};
    for (const auto& d : drops)
        s.drop(at, d.res, d.slot, d.x, d.y).wait(1.0);
    s.screenshot(shot("1_won"));
    s.wait(1.6).screenshot(shot("1_goal"));
    s.wait(3.5).screenshot(shot("1_complete"));
    s.tap(buttonCentre("LevelCompleteWindow", "body/NextButton", true));
    s.wait(1.3).screenshot(shot("2_intro"));
    s.line("quit");
    std::string err;
    run(s, &err);
    EXPECT_NE(err.find("adventure: round 1 won at 146"), std::string::npos) << err;
    EXPECT_EQ(prefInt(data(), "currentRoundId"), 2);
    EXPECT_EQ(prefInt(data(), "adventureRoundsStarted"), 1) << "round 2 is still in its intro";
    EXPECT_EQ(analyticsLines(data(), sdk::standard::kEventLevelEnd), 1);
    EXPECT_FALSE(saved().has_value()) << "a round in its intro is not saved";

    // Run 2: round 2 played a moment, then the pause menu.
    Script pause;
    enter(pause).wait(3.5).tap(at.pause).wait(0.8).screenshot(shot("2_paused"));
    pause.line("quit");
    run(pause);
    const auto paused = saved();
    ASSERT_TRUE(paused.has_value()) << "savegames/adventure.save.json";
    EXPECT_TRUE(fs::exists(data() / "savegames" / "adventure.save.json"));
    EXPECT_EQ(paused->adventureId, 1);
    EXPECT_EQ(paused->roundId, 2);
    EXPECT_EQ(paused->shapeStates.size(), 3u);
    EXPECT_FALSE(paused->tiles.empty()) << "the round's layout";

    Script resume;
    enter(resume).wait(1.5).screenshot(shot("2_resumed")).line("quit");
    run(resume, &err);
    EXPECT_NE(err.find("adventure: restored round 2"), std::string::npos) << err;
    const auto resumed = saved();
    ASSERT_TRUE(resumed.has_value());
    EXPECT_EQ(resumed->tiles, paused->tiles) << "the same board";
    EXPECT_EQ(resumed->shapeStates, paused->shapeStates);
    EXPECT_EQ(prefInt(data(), "adventureRoundsStarted"), 2) << "a restore starts no round";
}

// Run 3: a saved round one drop from its end, in the third round started:
// the ending drop brings the revive offer; Watch on the desktop's rewarded
// card, its five seconds: three new pieces, and play goes on.
TEST_F(JourneyEndToEnd, ALostRoundRevivedOnTheRewardedCard) {
    presetPlayer(3, 3);
    // Only the single fits, and after it nothing.
    data::BoardState s = nearlyOverRound(PlayMode::Adventure, 100);
    s.adventureId = 1;
    s.roundId = 3;
    s.rotateRemainUseTimes = s.swapRemainUseTimes = s.superRemainUseTimes = 5;
    engine::setDataDir(data());
    ASSERT_TRUE(SavedRounds::Write(PlayMode::Adventure, s));
    engine::setDataDir({});

    Script script;
    enter(script).wait(1.5).screenshot(shot("3_near_end"));
    script.drop(at, "Dot1", 0, 1, 0);
    script.wait(2.4).screenshot(shot("3_revive_offer"));
    script.tap(buttonCentre("UnlockByAdWindow", "body/watchButton", true));
    const engine::Vec2 watch = buttonCentre("Ads/Rewarded", "body/watch", true);
    script.wait(0.6).screenshot(shot("3_rewarded_card")).tap(watch);
    script.wait(5.6).tap(watch);  // its close button stands where Watch was
    script.wait(1.5).screenshot(shot("3_revived"));
    script.line("quit");
    run(script);

    const auto going = saved();
    ASSERT_TRUE(going.has_value()) << "the round goes on, so it is saved";
    EXPECT_EQ(going->reviveTimes, 1);
    EXPECT_EQ(going->shapeStates.size(), 3u) << "three new pieces";
    EXPECT_EQ(prefInt(data(), "adBonusesTotal"), 1);
    EXPECT_EQ(analyticsLines(data(), services::AnalyticsService::kEventAdventureRevive), 1);
    EXPECT_EQ(analyticsLines(data(), sdk::standard::kEventLevelEnd), 0) << "the round goes on";
}

// Run 4: round 7 for the first time: its three item introductions, closed;
// Rotate armed, a piece turned and dropped (one Rotate used); SuperShape
// armed and dropped over taken cells (one used).
TEST_F(JourneyEndToEnd, TheItemsOfRoundSeven) {
    presetPlayer(7);
    const engine::Vec2 close = buttonCentre("RotateIntroPopup", "body/close_btn", true);
    Script intro;
    enter(intro).wait(3.5).screenshot(shot("4_introductions"));
    for (int i = 0; i < 3; ++i)
        intro.tap(close).wait(0.5);
    intro.screenshot(shot("4_items")).tap(at.pause).wait(0.8);
    intro.line("quit");
    run(intro);
    EXPECT_EQ(prefInt(data(), "rotateUnlocked"), 1);
    EXPECT_EQ(prefInt(data(), "swapUnlocked"), 1);
    EXPECT_EQ(prefInt(data(), "superShapeUnlocked"), 1);
    const auto round = saved();
    ASSERT_TRUE(round.has_value());
    ASSERT_EQ(round->shapeStates.size(), 3u);

    // Where the tray's first piece fits once turned, and where the super
    // shape covers a taken cell.
    std::set<std::pair<int, int>> taken;
    for (const auto& t : round->tiles)
        taken.insert({t.x, t.y});
    const std::string turned = round->shapeStates[0].resName;
    auto onBoard = [](const auto& cells) {
        for (auto [x, y] : cells)
            if (x < 0 || x > 7 || y < 0 || y > 7)
                return false;
        return true;
    };
    std::optional<std::pair<int, int>> turnAt, superAt;
    for (int y = 0; y < 8 && !turnAt; ++y)
        for (int x = 0; x < 8 && !turnAt; ++x) {
            const auto cells = cellsOf(turned, 1, x, y);
            bool free = onBoard(cells);
            for (const auto& c : cells)
                free = free && !taken.count(c);
            if (free)
                turnAt = {{x, y}};
        }
    for (int y = 0; y < 6 && !superAt; ++y)
        for (int x = 0; x < 6 && !superAt; ++x)
            for (const auto& c : cellsOf(board::kSuperShapeRes, 0, x, y))
                if (taken.count(c) && !superAt)
                    superAt = {{x, y}};
    ASSERT_TRUE(turnAt && superAt) << turned;

    Script play;
    enter(play).wait(2);
    play.tap(itemButton("rotateItem")).wait(0.3);
    play.tap(at.slots[0]).wait(0.4).screenshot(shot("4_turned"));
    play.dropTurned(at, turned, 1, 0, turnAt->first, turnAt->second, {0, 0}, 0.4).wait(1.5);
    play.tap(itemButton("superShapeItem")).wait(0.5).screenshot(shot("4_super_armed"));
    play.drop(at, board::kSuperShapeRes, 1, superAt->first, superAt->second).wait(1.5);
    play.screenshot(shot("4_super_dropped")).line("quit");
    std::string err;
    run(play, &err);
    EXPECT_NE(err.find("adventure: restored round 7"), std::string::npos) << err;
    EXPECT_EQ(prefInt(data(), "rotateCount"), 1) << "one Rotate used";
    EXPECT_EQ(prefInt(data(), "superShapeCount"), 1) << "one SuperShape used";
    EXPECT_EQ(analyticsLines(data(), "item_used_1"), 1);
    EXPECT_EQ(analyticsLines(data(), "item_used_3"), 1);
    const auto after = saved();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->rotateRemainUseTimes, 4);
    EXPECT_EQ(after->superRemainUseTimes, 4);
}

}  // namespace
}  // namespace play::test
