/*
 * Loads tables from JSON and checks their lookups, their derived queries and the way they fail.
 * LoadForTests parses a text given by the test and makes the result the table's shared instance,
 * while Instance reads the file in the resource directory on first use and then keeps it. The
 * tests on TableResourceTest take the second path, with all tables reset and a temporary resource
 * directory in place. On both paths unusable content ends in a TableError that carries the file,
 * the row and the field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "DataTestEnv.h"
#include "data/tables/Tables.h"
#include "engine/Files.h"

namespace data {
namespace {

using test::DataTest;

TEST_F(DataTest, TableRowsKeepFileOrderAndIndexById) {
    auto& t = ShapeTable::LoadForTests(R"([
        {"id": 5, "name": "line", "resName": "ShapeLine", "weight": 3, "num": 4},
        {"id": 2, "resName": "ShapeDot", "num": 1}
    ])");
    // The size is asserted first, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(t.All().size(), 2u);
    EXPECT_EQ(t.All()[0].id, 5);
    EXPECT_EQ(t.All()[1].id, 2);
    ASSERT_NE(t.GetById(2), nullptr);
    EXPECT_EQ(t.GetById(2)->resName, "ShapeDot");
    EXPECT_EQ(t.GetById(2)->weight, 0) << "an absent member reads as its default";
    EXPECT_EQ(t.GetById(2)->name, "");
    EXPECT_EQ(t.GetById(5)->GetWeight(), 3);
    EXPECT_EQ(t.GetById(7), nullptr);
    // Code that asks for Instance() after the load gets this very table, which is how a test's
    // rows reach it.
    EXPECT_EQ(&ShapeTable::Instance(), &t);
}

TEST_F(DataTest, NestedRecordsAndEnumerationsLoad) {
    auto& rounds = RoundTable::LoadForTests(R"([
        {"id": 1, "cond": 1, "diamondTypeNum": 1, "diamondType1": 3, "diamondNum1": 6,
         "items": [{"x1": 1, "x8": 12}, {"x3": 100}], "shapes": [4, 5]}
    ])");
    const RoundData* r = rounds.GetById(1);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->items.size(), 2u);
    EXPECT_EQ(r->items[0].x1, 1);
    EXPECT_EQ(r->items[0].x8, 12);
    EXPECT_EQ(r->items[1].x3, 100);
    EXPECT_EQ(r->shapes, (std::vector<int>{4, 5}));
    // Type code 3 becomes kind 2 and the 6 comes from diamondNum1, so goals are worked out from
    // loaded fields just as from fields set by hand.
    EXPECT_EQ(r->GetGemGoals(), (std::vector<GemGoal>{{2, 6}}));

    auto& items = ItemTable::LoadForTests(
        R"([{"id": 9, "itemKind": 3, "itemIds": [1, 2], "itemsNum": [3], "url": "ui://Art/item_package"}])");
    // The enumeration is stored as its number: 3 loads as Package.
    EXPECT_EQ(items.GetById(9)->itemKind, ItemKind::Package);

    auto& msgs = MsgTable::LoadForTests(R"([{"ID": 1, "MsgId": "hello", "French": "Bonjour"}])");
    ASSERT_NE(msgs.GetByMsgId("hello"), nullptr);
    EXPECT_EQ(msgs.GetByMsgId("hello")->French, "Bonjour");
    EXPECT_EQ(msgs.GetByMsgId("bye"), nullptr);
}

TEST_F(DataTest, EmptyTablesAnswerNone) {
    // Blank text passes here as a table without rows. The same content in a resource file is an
    // error, which MissingOrEmptyResourceStopsNamingTheFile checks.
    for (const char* text : {"", "  \n", "[]"}) {
        SCOPED_TRACE(text);
        auto& t = RoundTable::LoadForTests(text);
        EXPECT_TRUE(t.All().empty());
        EXPECT_EQ(t.GetById(1), nullptr);
        EXPECT_EQ(t.RandomClassicRoundId(), 0);
    }
}

TEST_F(DataTest, RepeatedKeyKeepsTheFirstRowAndDropsTheLaterOneEverywhere) {
    auto& t = BadgeTable::LoadForTests(
        R"([{"id": 1, "goldBadgeRes": "first"}, {"id": 1, "goldBadgeRes": "second"}])");
    ASSERT_EQ(t.All().size(), 1u);
    EXPECT_EQ(t.All()[0].goldBadgeRes, "first");
    EXPECT_EQ(t.GetById(1)->goldBadgeRes, "first");
    EXPECT_EQ(warnings_.size(), 1u);

    // A gem round repeated as a Classic board must not enter the start pool.
    auto& rounds = RoundTable::LoadForTests(R"([
        {"id": 3, "cond": 1}, {"id": 4, "cond": 5}, {"id": 3, "cond": 5}
    ])");
    // The row kept for id 3 has cond 1, which is no start board, so 4 is alone in the pool.
    EXPECT_EQ(rounds.StartBoardIds(), std::vector<int>{4});
    EXPECT_EQ(rounds.All().size(), 2u);
}

TEST_F(DataTest, ClassicStartBoardsAreScoreAndClassicRounds) {
    auto& t = RoundTable::LoadForTests(R"([
        {"id": 7, "cond": 5}, {"id": 8, "cond": 1}, {"id": 9, "cond": 0},
        {"id": 10, "cond": 2}, {"id": 12, "cond": 5}
    ])");
    // The values 0 and 5 of cond let a round into the pool; 1 and 2 keep it out.
    EXPECT_EQ(t.StartBoardIds(), (std::vector<int>{7, 9, 12}));
}

TEST_F(DataTest, RandomClassicRoundIdDrawsEveryStartBoardIncludingTheLast) {
    // Rounds 7 and 9 give no cond, which then reads as 0, so they are start boards beside 12.
    auto& t = RoundTable::LoadForTests(R"([{"id": 7}, {"id": 9}, {"id": 12, "cond": 5}])");
    std::map<int, int> seen;
    for (int i = 0; i < 600; ++i)
        ++seen[t.RandomClassicRoundId()];
    EXPECT_EQ(seen.size(), 3u);
    // 600 draws over three boards come to about 200 each. The floor of 100 leaves wide room for
    // chance, yet a draw that never reached the last board would fail.
    for (int id : {7, 9, 12})
        EXPECT_GT(seen[id], 100) << "board " << id << " is drawn about a third of the time";

    auto& one = RoundTable::LoadForTests(R"([{"id": 7}])");
    EXPECT_EQ(one.RandomClassicRoundId(), 7);
}

TEST_F(DataTest, ShapeWeightRowsByModeAndBand) {
    // A band includes its beginScore and excludes its endScore: 2999 is in row 1, 3000 is not. Row
    // 3 overlaps both rows before it, and the earlier row wins, so 2999 gives 1 and 3000 gives 2.
    // Beyond the last band, below zero or in a mode without rows there is no match.
    auto& t = ShapeWeightTable::LoadForTests(R"([
        {"id": 1, "playMode": 0, "beginScore": 0, "endScore": 3000},
        {"id": 2, "playMode": 0, "beginScore": 3000, "endScore": 10000},
        {"id": 3, "playMode": 0, "beginScore": 2000, "endScore": 5000},
        {"id": 4, "playMode": 1, "beginScore": 0, "endScore": 100}
    ])");
    struct Case {
        PlayMode mode;
        int score;
        int expected;  // 0 = none
    };
    const Case cases[] = {
        {PlayMode::Classic, 0, 1},    {PlayMode::Classic, 2999, 1},  {PlayMode::Classic, 3000, 2},
        {PlayMode::Classic, 9999, 2}, {PlayMode::Classic, 10000, 0}, {PlayMode::Classic, -1, 0},
        {PlayMode::Adventure, 50, 4}, {PlayMode::Adventure, 100, 0}, {PlayMode::Challenge, 50, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.score);
        const ShapeWeightData* row = t.FindRow(c.mode, c.score);
        // A null row is turned into 0, so a single number column can also express "none".
        EXPECT_EQ(row ? row->id : 0, c.expected);
    }
}

TEST_F(DataTest, NextBadgeIdWraps) {
    auto& t = BadgeTable::LoadForTests(R"([{"id": 1}, {"id": 2}, {"id": 3}])");
    // The next id is the current one plus one while such a badge exists. There is no badge 4, so 3
    // goes back to 1.
    EXPECT_EQ(t.NextBadgeId(1), 2);
    EXPECT_EQ(t.NextBadgeId(3), 1);
    EXPECT_EQ(t.NextBadgeId(0), 1);
    EXPECT_TRUE(warnings_.empty());

    auto& noFirst = BadgeTable::LoadForTests(R"([{"id": 2}])");
    // Badge 3 does not exist, so the answer falls back to 1 even though this table has no row for
    // it. A caller that looks the id up gets null.
    EXPECT_EQ(noFirst.NextBadgeId(2), 1);
    EXPECT_EQ(warnings_.size(), 1u) << "a missing badge 1 is logged";
}

TEST_F(DataTest, AdventureNextAndLastRounds) {
    auto& t = ActivityTable::LoadForTests(R"([
        {"id": 1, "duration": 3600, "items": [{"index": 1, "roundId": 11}, {"index": 2, "roundId": 12}]}
    ])");
    EXPECT_EQ(t.GetNextRoundId(1, 11), 12);
    // The two zeros below have different causes: 12 is the last round of adventure 1, and
    // adventure 2 does not exist.
    EXPECT_EQ(t.GetNextRoundId(1, 12), 0);
    EXPECT_EQ(t.GetNextRoundId(2, 11), 0);
    EXPECT_EQ(t.GetLastRoundId(1), 12);
    EXPECT_EQ(t.GetLastRoundId(2), 0);
}

TEST_F(DataTest, WeeklyPrizeStages) {
    auto& t = WeeklyPrizeTable::LoadForTests(R"([
        {"id": 1, "items": [{"idx": 1, "itemId": 4, "num": 2, "point": 10},
                            {"idx": 2, "itemId": 5, "num": 1, "point": 30}]}
    ])");
    // The first argument is the row's id and the second the idx of a stage within it. An unknown
    // id and an unknown stage both give null.
    ASSERT_NE(t.GetStage(1, 2), nullptr);
    EXPECT_EQ(t.GetStage(1, 2)->point, 30);
    EXPECT_EQ(t.GetStage(1, 3), nullptr);
    EXPECT_EQ(t.GetStage(2, 1), nullptr);
}

TEST_F(DataTest, BadTableTextStopsWithFileRowAndField) {
    // Tells where each fault has to be reported. Rows count from 1; row 0 with an empty field
    // means that the text as a whole was refused and no single row is to blame.
    struct Case {
        const char* name;
        const char* json;
        int row;
        const char* field;
    };
    // List elements count from 0, so "shapes[1]" is the second element, the "x". 1e999 already
    // fails while the text is parsed and has no row, whereas 1e300 parses and is refused as the
    // score of row 1. 4294967296 is 2 to the power of 32, which plain narrowing to a 32-bit int
    // would turn into 0.
    const Case cases[] = {
        {"not JSON", R"([{"id": 1},)", 0, ""},
        {"not a list", R"({"id": 1})", 0, ""},
        {"a row that is not an object", R"([{"id": 1}, 5])", 2, ""},
        {"text for a number", R"([{"id": "1"}])", 1, "id"},
        {"fraction for a whole number", R"([{"id": 1}, {"id": 2, "score": 1.5}])", 2, "score"},
        {"number for a text", R"([{"id": 1, "name": 3}])", 1, "name"},
        {"object for a list", R"([{"id": 1, "shapes": {}}])", 1, "shapes"},
        {"bad element of a list", R"([{"id": 1, "shapes": [1, "x"]}])", 1, "shapes[1]"},
        {"bad member of a nested row", R"([{"id": 1, "items": [{}, {"x3": true}]}])", 1,
         "items[1].x3"},
        {"null member", R"([{"id": 1, "moves": null}])", 1, "moves"},
        {"number out of range", R"([{"id": 1, "score": 4294967296}])", 1, "score"},
        {"number too large for a double", R"([{"id": 1e999}])", 0, ""},
        {"huge number for a whole number", R"([{"id": 1, "score": 1e300}])", 1, "score"},
        {"text that is not UTF-8", "[{\"id\": 1, \"name\": \"\xff\"}]", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            RoundTable::LoadForTests(c.json);
            // ADD_FAILURE notes the failure and goes on, so the remaining cases still run; FAIL
            // would leave the test.
            ADD_FAILURE() << "loaded";
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), "tables/RoundData.json");
            EXPECT_EQ(e.row(), c.row);
            EXPECT_EQ(e.field(), c.field);
            std::string what = e.what();
            EXPECT_NE(what.find("tables/RoundData.json"), std::string::npos) << what;
            // The message has to name the row and the field only where the fault has them.
            if (c.row > 0) {
                EXPECT_NE(what.find("row " + std::to_string(c.row)), std::string::npos) << what;
            }
            if (*c.field) {
                EXPECT_NE(what.find(c.field), std::string::npos) << what;
            }
        }
    }
}

// Tables read from the resource directory on first use.
class TableResourceTest : public DataTest {
protected:
    // Resets all tables, because an instance loaded by an earlier test would hide the files
    // written here. The current resource directory is remembered before it is replaced, since
    // TearDown has to put it back. The seed and the test name in the path keep tests from sharing
    // files.
    void SetUp() override {
        DataTest::SetUp();
        resetAllTablesForTests();
        previousRes_ = engine::resDir();
        dir_ = std::filesystem::temp_directory_path() /
               ("tiledrop-tables-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left the same directory behind, and its old files
        // would be read as tables.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "tables");
        engine::setResDir(dir_);
    }
    // Puts the old resource directory back before deleting the temporary one, so the engine is not
    // left pointing at a removed path.
    void TearDown() override {
        engine::setResDir(previousRes_);
        std::filesystem::remove_all(dir_);
        DataTest::TearDown();
    }
    // Takes a bare file name and replaces what the file held. The stream is a temporary that
    // closes at the end of the statement, so the text is in the file before the caller's next step
    // reads it.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "tables" / name) << text;
    }

    std::filesystem::path dir_;
    std::filesystem::path previousRes_;
};

TEST_F(TableResourceTest, LoadsOnFirstUseAndKeepsTheInstance) {
    write("ShapeData.json", R"([{"id": 1, "resName": "ShapeDot", "num": 1}])");
    auto& t = ShapeTable::Instance();
    ASSERT_NE(t.GetById(1), nullptr);
    // Stays for the process: a changed file is not read again.
    write("ShapeData.json", "[]");
    // The file now has no rows, which a fresh load would refuse, so finding row 1 shows that the
    // instance was kept.
    EXPECT_EQ(&ShapeTable::Instance(), &t);
    EXPECT_NE(ShapeTable::Instance().GetById(1), nullptr);
}

TEST_F(TableResourceTest, MissingOrEmptyResourceStopsNamingTheFile) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no file
        const char* problem;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "no such file"},
        {"empty", "", "the file is empty"},
        {"blank", " \n\t", "the file is empty"},
        {"no rows", "[]", "has no rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, Instance() could hand out a table loaded earlier instead of reading
        // the file. The file is removed too, since the "missing" case writes none; remove does not
        // mind if it is already absent.
        ItemTable::ResetForTests();
        std::filesystem::remove(dir_ / "tables" / "ItemData.json");
        if (c.text)
            write("ItemData.json", *c.text);
        try {
            ItemTable::Instance();
            ADD_FAILURE() << "loaded";
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), "tables/ItemData.json");
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST_F(TableResourceTest, BadResourceStopsLoadingAllTables) {
    // Every other table as shipped, so the damaged one is the first fault.
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(TILEDROP_SOURCE_RES) / "tables"))
        std::filesystem::copy_file(e.path(), dir_ / "tables" / e.path().filename());
    // Has to come after the copying, because copy_file throws when its target exists. The fault is
    // the number 7 where msgId takes a text.
    write("DailyTaskData.json", R"([{"id": 1, "msgId": 7}])");
    try {
        loadAllTables();
        FAIL() << "loaded";
    } catch (const TableError& e) {
        EXPECT_EQ(e.file(), "tables/DailyTaskData.json");
        EXPECT_EQ(e.row(), 1);
        EXPECT_EQ(e.field(), "msgId");
    }
    // Every later use fails the same way; nothing half-loaded is handed out.
    EXPECT_THROW(DailyTaskTable::Instance(), TableError);
}

}  // namespace
}  // namespace data
