/*
 * Checks the answers that data records work out from their own fields, such as gem goals, layout
 * cells and round order. Each test fills records by hand and calls their getters, with no table
 * loaded. The sign for "none" differs between getters: 0, -1 or a null pointer, so callers have to
 * test for the right one.
 */
#include <gtest/gtest.h>

#include "data/records/ActivityData.h"
#include "data/records/ItemData.h"
#include "data/records/MsgData.h"
#include "data/records/RoundData.h"

namespace data {
namespace {

TEST(RoundDataTest, GemGoalsTakeTheUsedSlotsWithAGemCode) {
    struct Case {
        const char* name;
        int typeNum;
        int types[5];
        int nums[5];
        std::vector<GemGoal> expected;
    };
    // A goal's kind is the type code minus one: code 3 with number 10 gives {2, 10}, and code 100
    // gives kind 99. In the last row the count of 9 is cut to the five slots, and the slots
    // holding code 0 add no goal.
    const Case cases[] = {
        {"a kind and the special kind", 2, {3, 100, 0, 0, 0}, {10, 4, 0, 0, 0}, {{2, 10}, {99, 4}}},
        {"code 1 is no goal", 2, {1, 100, 0, 0, 0}, {10, 4, 0, 0, 0}, {{99, 4}}},
        {"slots past the count are ignored", 1, {3, 4, 0, 0, 0}, {1, 2, 0, 0, 0}, {{2, 1}}},
        {"no goals", 0, {3, 4, 0, 0, 0}, {1, 2, 0, 0, 0}, {}},
        {"all five", 5, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {"a count beyond five stops at five",
         9,
         {7, 0, 0, 0, 2},
         {3, 0, 0, 0, 1},
         {{6, 3}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh record, because a reused one would still hand out the goal list
        // kept from the case before.
        RoundData r;
        r.diamondTypeNum = c.typeNum;
        r.diamondType1 = c.types[0], r.diamondType2 = c.types[1], r.diamondType3 = c.types[2];
        r.diamondType4 = c.types[3], r.diamondType5 = c.types[4];
        r.diamondNum1 = c.nums[0], r.diamondNum2 = c.nums[1], r.diamondNum3 = c.nums[2];
        r.diamondNum4 = c.nums[3], r.diamondNum5 = c.nums[4];
        EXPECT_EQ(r.GetGemGoals(), c.expected);
        // Built once and kept: the second call hands out the same list.
        EXPECT_EQ(&r.GetGemGoals(), &r.GetGemGoals());
    }
}

TEST(RoundDataTest, MoveLimitZeroMeansNone) {
    RoundData r;
    EXPECT_EQ(r.GetMoveLimit(), -1);
    r.moves = 15;
    EXPECT_EQ(r.GetMoveLimit(), 15);
}

TEST(RoundDataTest, LayoutCodesDecode) {
    struct Case {
        int code;
        bool occupied;
        int gem;
        int color;
    };
    // Code 7 is gem kind 6 (7 - 1) and code 19 is color 9 (19 - 10). Code 1 is occupied although
    // both numbers are 0, so an empty cell can only be told by the occupied flag.
    const Case cases[] = {{0, false, 0, 0},  {1, true, 0, 0},    {2, true, 1, 0},
                          {7, true, 6, 0},   {8, false, 0, 0},   {10, false, 0, 0},
                          {11, true, 0, 1},  {12, true, 0, 2},   {19, true, 0, 9},
                          {20, false, 0, 0}, {100, true, 99, 0}, {-1, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        LayoutCell cell = decodeLayoutCell(c.code);
        EXPECT_EQ(cell.occupied, c.occupied);
        EXPECT_EQ(cell.gemKind, c.gem);
        EXPECT_EQ(cell.colorNumber, c.color);
    }
}

TEST(RoundDataTest, LayoutRowColumns) {
    LayoutRow row{1, 2, 3, 4, 5, 6, 7, 8};
    // at() counts from 0 while the row's first value belongs to column 0, and an index off either
    // end gives 0.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(row.at(x), x + 1);
    EXPECT_EQ(row.at(8), 0);
    EXPECT_EQ(row.at(-1), 0);
}

TEST(ActivityDataTest, RoundPositions) {
    ActivityData a;
    // Positions start at 1, which leaves 0 free to mean "none" for positions and round ids alike.
    a.items = {{1, 101}, {2, 102}, {3, 103}};
    EXPECT_EQ(a.GetRoundAt(1), 101);
    EXPECT_EQ(a.GetRoundAt(3), 103);
    EXPECT_EQ(a.GetRoundAt(4), 0);
    EXPECT_EQ(a.GetPositionOf(102), 2);
    EXPECT_EQ(a.GetPositionOf(999), 0);
    EXPECT_EQ(a.GetNextRound(101), 102);
    EXPECT_EQ(a.GetNextRound(103), 0) << "the last round has no next";
    EXPECT_EQ(a.GetNextRound(999), 0) << "a round outside the adventure has no next";
    EXPECT_EQ(ActivityData{}.GetNextRound(1), 0);
}

TEST(ItemDataTest, PackageCountsRepeatTheLast) {
    ItemData p;
    p.itemIds = {1, 2, 3};
    // With {5}, index 2 still gives 5; with {5, 7} it gives 7. An empty list has no last count to
    // repeat and gives 0.
    p.itemsNum = {5};
    EXPECT_EQ(p.CountAt(0), 5);
    EXPECT_EQ(p.CountAt(2), 5);
    p.itemsNum = {5, 7};
    EXPECT_EQ(p.CountAt(1), 7);
    EXPECT_EQ(p.CountAt(2), 7);
    p.itemsNum = {};
    EXPECT_EQ(p.CountAt(0), 0);
}

TEST(MsgDataTest, ColumnsByLanguageCode) {
    MsgData m;
    m.English = "Play";
    m.Hungarian = "Játék";
    m.ChineseTraditional = "開始";
    // The assertion ends the test on a null result before the first dereference.
    ASSERT_NE(m.Text("English"), nullptr);
    EXPECT_EQ(*m.Text("English"), "Play");
    EXPECT_EQ(*m.Text("Hungarian"), "Játék");
    EXPECT_EQ(*m.Text("ChineseTraditional"), "開始");
    EXPECT_EQ(m.Text("Dutch"), nullptr);
    EXPECT_EQ(m.Text("MsgId"), nullptr) << "only language columns count";
    EXPECT_EQ(m.Text(""), nullptr);
}

}  // namespace
}  // namespace data
