/*
 * Writes, reads, deletes and damages saved rounds on disk, one file per play mode in a "savegames"
 * folder under the data directory. The fixture points that directory at a fresh temporary folder
 * and installs a fixed shape table, so a read judges shape ids and names against known values. Two
 * valid sample records, one Adventure and one Classic, are what the tests store, compare or spoil.
 * The warnings collected by the base fixture tell two outcomes apart: a missing file is silent,
 * while a damaged one is logged once and moved aside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "../DataTestEnv.h"
#include "data/JsonFields.h"
#include "data/save/KnownShapes.h"
#include "data/save/SavedRounds.h"
#include "engine/Files.h"

namespace data {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Knows ids 1 to 3 and three names, so ids 0, 42 and 77 and the names "Gone" and "Missing" used
// below are unknown. The two lookups are independent: nothing here ties id 2 to "Bar2".
class FixedShapes final : public IKnownShapes {
public:
    bool knowsShapeId(int id) const override { return id >= 1 && id <= 3; }
    bool knowsResName(const std::string& name) const override {
        return name == "Dot" || name == "Bar2" || name == "Corner3";
    }
};

// Replaces two process-wide settings, the shape table and the data directory, for the length of
// one test, and puts the previous values back afterwards.
class SavedRoundsTest : public test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        previousShapes_ = installKnownShapes(&shapes_);
        previousData_ = engine::dataDir();
        // The test's name is part of the folder name, so two tests of this fixture running in
        // parallel processes don't share a folder.
        dir_ = fs::temp_directory_path() /
               (std::string("tiledrop-saves-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run may have left files behind, and they would be taken for saves of this
        // test.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::setDataDir(dir_);
    }
    void TearDown() override {
        // The data directory is switched back before the folder it points to is deleted.
        engine::setDataDir(previousData_);
        fs::remove_all(dir_);
        installKnownShapes(previousShapes_);
        DataTest::TearDown();
    }

    // Fills nearly every member with a value that differs from zero, so a member lost on the way
    // to the file and back shows up as an inequality.
    static BoardState adventureRound() {
        BoardState s;
        s.playMode = 1;
        s.roundId = 12;
        s.adventureId = 2;
        s.score = 340;
        s.tiles = {
            {0, 0, 0, "ui://Art/blk1"}, {3, 7, 7, "ui://Art/blk9"}, {99, 4, 2, "ui://Art/block"}};
        // The two gem lists belong together and must have equal length; the damaged cases below
        // break this with a single entry.
        s.collectGems = {4, 0};
        s.collectGemIds = {2, 99};
        s.comboNum = 2;
        s.eliminateTimes = 3;
        s.nonEliminateTimes = 1;
        s.reviveTimes = 1;
        s.shapeIds = {1, 2, 3, 1};
        // Equal to the length of shapeIds, one past its last index. This is still valid; only an
        // index beyond the length is refused.
        s.shapeArrayIndex = 4;
        s.shapeStates = {{2, "Bar2", 0, 0, "ui://Art/blk4"}, {3, "Corner3", 5, 2, "ui://Art/blk2"}};
        s.spawnCount = 7;
        s.rotateRemainUseTimes = 1;
        s.swapRemainUseTimes = 2;
        s.superRemainUseTimes = 3;
        s.shareTimes = 1;
        return s;
    }
    // Leaves playMode and the scripted shape list at their defaults. The damaged cases rely on
    // this: playMode 1 makes the record wrong for the Classic file, and index 1 is already past an
    // empty shape list.
    static BoardState classicGame() {
        BoardState s;
        s.score = 5120;
        s.tiles = {{0, 1, 2, "ui://Art/blk3"}};
        s.shapeStates = {{1, "Dot", 0, 0, "ui://Art/blk5"}};
        s.showNewHighScore = true;
        return s;
    }
    // Goes around Write to store text that Write would not produce. The folder is created first
    // because an ofstream doesn't create one, and binary mode keeps the bytes unchanged. The
    // temporary stream is closed at the end of its statement, so a following Read sees the whole
    // text.
    void writeRaw(PlayMode mode, const std::string& text) {
        fs::create_directories(SavedRounds::Directory());
        std::ofstream(SavedRounds::FileOf(mode), std::ios::binary) << text;
    }
    // Looks for ".bad" anywhere in the file name, not just at its end. The exists check matters
    // because directory_iterator throws on a missing folder; in that case the result is empty.
    std::vector<fs::path> keptAside() const {
        std::vector<fs::path> found;
        if (fs::exists(SavedRounds::Directory())) {
            for (const auto& e : fs::directory_iterator(SavedRounds::Directory())) {
                if (e.path().filename().string().find(".bad") != std::string::npos)
                    found.push_back(e.path());
            }
        }
        return found;
    }

    // The installed table is a pointer to this member, which lives until after TearDown has put
    // the previous table back.
    FixedShapes shapes_;
    fs::path dir_;

private:
    const IKnownShapes* previousShapes_ = nullptr;
    fs::path previousData_;
};

TEST_F(SavedRoundsTest, RoundsRoundTripThroughTheirFiles) {
    ASSERT_TRUE(SavedRounds::Write(PlayMode::Adventure, adventureRound()));
    ASSERT_TRUE(SavedRounds::Write(PlayMode::Classic, classicGame()));
    // With a shared file the Classic save above would have replaced the Adventure one.
    EXPECT_NE(SavedRounds::FileOf(PlayMode::Classic), SavedRounds::FileOf(PlayMode::Adventure));
    EXPECT_EQ(SavedRounds::FileOf(PlayMode::Classic).parent_path(), dir_ / "savegames");
    // An empty optional never equals a record, so this comparison also fails when nothing could be
    // read.
    EXPECT_EQ(SavedRounds::Read(PlayMode::Adventure), adventureRound());
    EXPECT_EQ(SavedRounds::Read(PlayMode::Classic), classicGame());
    // A later save replaces the file.
    BoardState later = classicGame();
    later.score = 6000;
    ASSERT_TRUE(SavedRounds::Write(PlayMode::Classic, later));
    EXPECT_EQ(SavedRounds::Read(PlayMode::Classic)->score, 6000);
    EXPECT_TRUE(warnings_.empty());
    EXPECT_TRUE(keptAside().empty());
}

// Read and Delete both report the absence through their return value alone. A first start without
// a save must not fill the log.
TEST_F(SavedRoundsTest, NoFileIsNoRoundAndNoFault) {
    EXPECT_EQ(SavedRounds::Read(PlayMode::Classic), std::nullopt);
    EXPECT_FALSE(SavedRounds::Delete(PlayMode::Classic));
    EXPECT_TRUE(warnings_.empty());
}

// Challenge has no file at all: FileOf gives an empty path, and Write reports false instead of
// throwing.
TEST_F(SavedRoundsTest, ChallengeRoundsAreNeverWritten) {
    EXPECT_FALSE(SavedRounds::Write(PlayMode::Challenge, BoardState{}));
    EXPECT_TRUE(SavedRounds::FileOf(PlayMode::Challenge).empty());
    // The folder may exist as long as it is empty. The exists check comes first because is_empty
    // throws on a missing path.
    EXPECT_FALSE(fs::exists(SavedRounds::Directory()) && !fs::is_empty(SavedRounds::Directory()));
    EXPECT_EQ(SavedRounds::Read(PlayMode::Challenge), std::nullopt);
}

TEST_F(SavedRoundsTest, SavePointFollowsTheGuideAndTheRoundsEnd) {
    // Counts how often Save asks for the record, which shows that the record is built only when it
    // is going to be written.
    int built = 0;
    auto build = [&] {
        ++built;
        return classicGame();
    };
    SavedRounds::Save(PlayMode::Classic, false, false, build);
    EXPECT_FALSE(SavedRounds::Exists(PlayMode::Classic)) << "nothing during the guided game";
    EXPECT_EQ(built, 0);
    SavedRounds::Save(PlayMode::Classic, true, false, build);
    EXPECT_TRUE(SavedRounds::Exists(PlayMode::Classic));
    // The end of the round wins over saving: the file goes and built stays at 1, so no record is
    // made just to be thrown away.
    SavedRounds::Save(PlayMode::Classic, true, true, build);
    EXPECT_FALSE(SavedRounds::Exists(PlayMode::Classic)) << "a finished game deletes its save";
    EXPECT_EQ(built, 1);
    SavedRounds::Save(PlayMode::Challenge, true, false, build);
    EXPECT_EQ(built, 1);
}

// Tray entries are judged more leniently than scripted shapes: id 77 passes here although the
// table doesn't know it, while an unknown id in shapeIds makes the whole file invalid.
TEST_F(SavedRoundsTest, SkippedTrayEntriesDoNotDropTheRound) {
    BoardState s = classicGame();
    // A piece without a gem keeps -1 as its gem cell, as the game writes it.
    s.shapeStates = {{0, "", 0, 0, ""}, {77, "Gone", 0, 0, ""}, {1, "Dot", 0, -1, "ui://Art/blk1"}};
    // A held piece with only default values has to come back as well, since the comparison covers
    // the whole record.
    s.holdShapeState = ShapeState{};
    ASSERT_TRUE(SavedRounds::Write(PlayMode::Classic, s));
    EXPECT_EQ(SavedRounds::Read(PlayMode::Classic), s) << "restore skips ids 0 and 77 itself";
}

// Each case spoils a valid record in one respect or stores text that is no record at all. Read
// must then return nothing, log one warning and move the file aside, so that the next Read finds
// no file.
TEST_F(SavedRoundsTest, DamagedFilesAreNoSavedRound) {
    const std::string good = recordToJson(classicGame()).dump();
    // Dumping and parsing again gives a plain Json that edit can change freely, whatever JSON type
    // recordToJson returns.
    auto edited = [](const std::function<void(Json&)>& edit, PlayMode as = PlayMode::Classic) {
        Json j = Json::parse(
            recordToJson(as == PlayMode::Classic ? classicGame() : adventureRound()).dump());
        edit(j);
        return j.dump();
    };
    // Works on the text, for values that a Json number can't hold: 1e999 is larger than the
    // largest double. The check on the position reports a pattern that no longer occurs, as
    // otherwise the case would store an undamaged record.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string text;
        PlayMode mode = PlayMode::Classic;
    };
    // The random bytes are given with their length of 8 because they contain a zero byte, at which
    // a string built from the bare literal would end.
    const Case cases[] = {
        {"empty file", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not JSON", "BoardState v1\n"},
        {"random bytes", std::string("\x1f\x8b\x08\0\xff\x10{\"", 8)},
        {"score too large for a double", replaced(good, "\"score\":5120", "\"score\":1e999")},
        {"score out of range", edited([](Json& j) { j["score"] = 1e300; })},
        {"score with a fraction", edited([](Json& j) { j["score"] = 2.5; })},
        {"a list, not a record", "[" + good + "]"},
        {"score as text", edited([](Json& j) { j["score"] = "5120"; })},
        {"flag as number", edited([](Json& j) { j["showNewHighScore"] = 1; })},
        {"tiles not a list", edited([](Json& j) { j["tiles"] = Json::object(); })},
        {"a member missing", edited([](Json& j) { j.erase("spawnCount"); })},
        {"column 8", edited([](Json& j) { j["tiles"][0]["x"] = 8; })},
        {"row -1", edited([](Json& j) { j["tiles"][0]["y"] = -1; })},
        {"two tiles on one cell", edited([](Json& j) { j["tiles"].push_back(j["tiles"][0]); })},
        {"gem kind 7", edited([](Json& j) { j["tiles"][0]["gemId"] = 7; })},
        {"foreign colour address",
         edited([](Json& j) { j["tiles"][0]["colorUrl"] = "../../etc/passwd"; })},
        {"skinned colour address",
         edited([](Json& j) { j["tiles"][0]["colorUrl"] = "ui://Art/skin1_blk3"; })},
        {"four tray pieces", edited([](Json& j) {
             // The sample has one tray piece, so three copies make four. Three pieces are still
             // accepted, as the test above shows.
             for (int i = 0; i < 3; ++i)
                 j["shapeStates"].push_back(j["shapeStates"][0]);
         })},
        {"unknown scripted shape id", edited([](Json& j) {
             // Id 1 is known, so the refusal can only come from 42: one unknown id is enough.
             j["shapeIds"] = {1, 42};
         })},
        {"index past the scripted shapes", edited([](Json& j) { j["shapeArrayIndex"] = 1; })},
        {"unknown shape resource",
         edited([](Json& j) { j["shapeStates"][0]["resName"] = "Missing"; })},
        {"gem cell out of range", edited([](Json& j) {
             // Kind 2 is a valid gem, which leaves the cell as the reason for the refusal.
             j["shapeStates"][0]["gemId"] = 2;
             j["shapeStates"][0]["gemShowPos"] = 9;
         })},
        {"gem cell -1 under a gem", edited([](Json& j) {
             // The cell -1 is fine for a piece without a gem, but a piece with gem 2 needs a real
             // cell.
             j["shapeStates"][0]["gemId"] = 2;
             j["shapeStates"][0]["gemShowPos"] = -1;
         })},
        {"negative shape id", edited([](Json& j) { j["shapeStates"][0]["shapeId"] = -3; })},
        {"Adventure round in the Classic file", edited([](Json& j) { j["playMode"] = 1; })},
        {"negative revives", edited([](Json& j) { j["reviveTimes"] = -1; })},
        {"gem goals of unequal length",
         edited([](Json& j) { j["collectGems"] = {1}; }, PlayMode::Adventure), PlayMode::Adventure},
        {"gem goal kind 0",
         edited(
             [](Json& j) {
                 // Still two entries, matching collectGems, so the length check passes and kind 0
                 // is what gets refused.
                 j["collectGemIds"] = {0, 99};
             },
             PlayMode::Adventure),
         PlayMode::Adventure},
        {"bad held piece", edited([](Json& j) {
             // A braced list of pairs that start with a string becomes a JSON object, here with a
             // number where resName should be text.
             j["holdShapeState"] = {{"shapeId", 1}, {"resName", 5}};
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the file kept aside by the previous case would be counted again below.
        fs::remove_all(SavedRounds::Directory());
        warnings_.clear();
        writeRaw(c.mode, c.text);
        std::optional<BoardState> read;
        // Parse and type errors have to be handled inside Read; the caller only sees an empty
        // result.
        EXPECT_NO_THROW(read = SavedRounds::Read(c.mode));
        EXPECT_EQ(read, std::nullopt);
        EXPECT_EQ(warnings_.size(), 1u) << "the reason is logged";
        EXPECT_FALSE(SavedRounds::Exists(c.mode));
        EXPECT_EQ(keptAside().size(), 1u) << "kept aside for inspection";
        // Afterwards it is simply no saved round.
        warnings_.clear();
        // The damaged file has been moved away, so this takes the same silent path as a file that
        // never existed.
        EXPECT_EQ(SavedRounds::Read(c.mode), std::nullopt);
        EXPECT_TRUE(warnings_.empty());
    }
}

// A save fits when the adventure, the round and, for a gem round, the goal kinds in their order
// all agree. The round data stores a kind plus one: 3 and 100 stand for the kinds 2 and 99 in the
// save.
TEST_F(SavedRoundsTest, AdventureSaveBelongsToItsRound) {
    RoundData collect;
    collect.id = 12;
    collect.cond = static_cast<int>(RoundKind::CollectGems);
    collect.diamondTypeNum = 2;
    collect.diamondType1 = 3;  // gem kind 2
    collect.diamondType2 = 100;
    RoundData reversed = collect;
    // The copy may carry goals already worked out for collect; dropping them makes the swapped
    // types count.
    reversed.gemGoalsCache.reset();
    reversed.diamondType1 = 100;
    reversed.diamondType2 = 3;
    RoundData score;
    score.id = 12;
    const BoardState s = adventureRound();  // adventure 2, round 12, kinds [2, 99]
    EXPECT_TRUE(SavedRounds::MatchesAdventureRound(s, 2, 12, collect));
    EXPECT_FALSE(SavedRounds::MatchesAdventureRound(s, 2, 13, collect)) << "round won elsewhere";
    EXPECT_FALSE(SavedRounds::MatchesAdventureRound(s, 3, 12, collect)) << "another adventure";
    EXPECT_FALSE(SavedRounds::MatchesAdventureRound(s, 2, 12, reversed)) << "goal order differs";
    // This round sets no gem types, so the kinds listed in the save don't stand in the way.
    EXPECT_TRUE(SavedRounds::MatchesAdventureRound(s, 2, 12, score));
}

}  // namespace
}  // namespace data
