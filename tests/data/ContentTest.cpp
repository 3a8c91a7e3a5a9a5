// The shipped content: every table loads with the real loaders, every id a row
// names exists, every message is there in all fifteen languages, and the
// boards are playable as the screens use them.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Enums.h"
#include "data/Language.h"
#include "data/tables/Tables.h"
#include "engine/Files.h"
#include "ui/art/PictureAddress.h"

namespace data {
namespace {

// Used by the table loaders through setResDir and by rawTable directly, so both read the same
// files.
const std::filesystem::path kRes = TILEDROP_SOURCE_RES;

// The tables are shared instances, so each test loads them afresh and empties them afterwards. The
// resource folder has to be set before the load, and the old one is put back last so that other
// tests find what they had.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRes_ = engine::resDir();
        engine::setResDir(kRes);
        resetAllTablesForTests();
        // A loader exception becomes a failure that carries the loader's own message. A fatal
        // failure in SetUp keeps the test body from running on half-loaded tables, while TearDown
        // still runs.
        try {
            loadAllTables();
        } catch (const TableError& e) {
            FAIL() << "shipped table does not load: " << e.what();
        }
    }
    void TearDown() override {
        resetAllTablesForTests();
        engine::setResDir(previousRes_);
    }

    static bool hasMessage(const std::string& id) {
        return MsgTable::Instance().GetByMsgId(id) != nullptr;
    }
    static bool isPicture(const std::string& address) {
        return ui::art::parsePicture(address).has_value();
    }
    // Reads the file without the table loader, so members the loader would drop or fill in stay
    // visible. A missing or broken file makes parse throw, which fails the test.
    static nlohmann::json rawTable(const char* name) {
        std::ifstream in(kRes / "tables" / name);
        return nlohmann::json::parse(in);
    }

private:
    std::filesystem::path previousRes_;
};

// --- Boards -----------------------------------------------------------------

using Grid = std::array<std::array<bool, 8>, 8>;  // [y][x] occupied

// Rows past the eighth are ignored and missing rows stay empty, so a round without a preset board
// gives an empty grid. Columns and rows count from 0 here.
Grid occupiedCells(const std::vector<LayoutRow>& rows) {
    Grid g{};
    for (std::size_t y = 0; y < rows.size() && y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            g[y][std::size_t(x)] = decodeLayoutCell(rows[y].at(x)).occupied;
    return g;
}

bool rowFull(const Grid& g, int y) {
    for (int x = 0; x < 8; ++x)
        if (!g[std::size_t(y)][std::size_t(x)])
            return false;
    return true;
}
bool columnFull(const Grid& g, int x) {
    for (int y = 0; y < 8; ++y)
        if (!g[std::size_t(y)][std::size_t(x)])
            return false;
    return true;
}
// Returns text and not a flag, so a failed comparison with "" names the lines. With row 2 and
// column 5 full it gives " row 2 column 5".
std::string fullLines(const Grid& g) {
    std::string out;
    for (int i = 0; i < 8; ++i) {
        if (rowFull(g, i))
            out += " row " + std::to_string(i);
        if (columnFull(g, i))
            out += " column " + std::to_string(i);
    }
    return out;
}
// Clears every full row and column at once, as a drop does.
void clearFullLines(Grid& g) {
    // All full lines are found before anything is emptied. If row 4 and column 4 are both full,
    // emptying the row first would punch a hole into the column, and it would no longer count as
    // full.
    std::vector<int> rows, cols;
    for (int i = 0; i < 8; ++i) {
        if (rowFull(g, i))
            rows.push_back(i);
        if (columnFull(g, i))
            cols.push_back(i);
    }
    for (int y : rows)
        g[std::size_t(y)].fill(false);
    for (int x : cols)
        for (auto& row : g)
            row[std::size_t(x)] = false;
}
int cellCount(const Grid& g) {
    int n = 0;
    for (const auto& row : g)
        for (bool c : row)
            n += c;
    return n;
}
// The corner runs only as far as the square still fits: for size 3 from 0 to 5 each way, which
// makes 36 places. The inner loops stop at the first occupied cell.
bool hasEmptySquare(const Grid& g, int size) {
    for (int y = 0; y + size <= 8; ++y)
        for (int x = 0; x + size <= 8; ++x) {
            bool empty = true;
            for (int j = 0; j < size && empty; ++j)
                for (int i = 0; i < size && empty; ++i)
                    empty = !g[std::size_t(y + j)][std::size_t(x + i)];
            if (empty)
                return true;
        }
    return false;
}
// Gem cell code -> cells holding it.
std::map<int, int> gemCodes(const std::vector<LayoutRow>& rows) {
    // The key is the gem kind plus 1, which is the number written in the layout, so a cell holding
    // kind 2 is counted under 3. Goals are shifted the same way before they are compared. Kinds of
    // 0 or less are no gems and are skipped.
    std::map<int, int> out;
    for (const auto& row : rows)
        for (int x = 0; x < 8; ++x)
            if (int gem = decodeLayoutCell(row.at(x)).gemKind; gem > 0)
                ++out[gem + 1];
    return out;
}

// Leaves gaps on purpose of the format: 8 to 10 and 20 to 99 are refused, as is anything below 0
// or above 100.
bool isValidCode(int code) {
    return code == 0 || code == 1 || (code >= 2 && code <= 7) || code == 100 ||
           (code >= 11 && code <= 19);
}

// Most checks below loop over a table's rows and would pass without looking at anything if the
// table were empty. This test closes that hole.
TEST_F(ContentTest, EveryTableShipsRows) {
    const std::vector<std::pair<const char*, std::size_t>> sizes = {
        {"ActivityData", ActivityTable::Instance().All().size()},
        {"BadgeData", BadgeTable::Instance().All().size()},
        {"BeginnerGuideData", BeginnerGuideTable::Instance().All().size()},
        {"DailyChallengeData", DailyChallengeTable::Instance().All().size()},
        {"DailyTaskData", DailyTaskTable::Instance().All().size()},
        {"IllustrationData", IllustrationTable::Instance().All().size()},
        {"ItemData", ItemTable::Instance().All().size()},
        {"MsgData", MsgTable::Instance().All().size()},
        {"RoundData", RoundTable::Instance().All().size()},
        {"ShapeData", ShapeTable::Instance().All().size()},
        {"ShapeWeightData", ShapeWeightTable::Instance().All().size()},
        {"SkinExchangeData", SkinExchangeTable::Instance().All().size()},
        {"WeeklyPrizeData", WeeklyPrizeTable::Instance().All().size()},
    };
    for (const auto& [name, size] : sizes)
        EXPECT_GT(size, 0u) << name;
}

TEST_F(ContentTest, KeysAreUnique) {
    auto unique = [](const char* name, const auto& rows, auto key) {
        // The type of the set follows from the key function, so one helper serves numeric ids and
        // message names. The rows.front() inside decltype is never run, so an empty table does no
        // harm. A repeated key shows as an insert that returns false.
        std::set<decltype(key(rows.front()))> seen;
        for (const auto& r : rows)
            EXPECT_TRUE(seen.insert(key(r)).second) << name << " repeats " << key(r);
    };
    auto id = [](const auto& r) { return r.id; };
    unique("ActivityData", ActivityTable::Instance().All(), id);
    unique("BadgeData", BadgeTable::Instance().All(), id);
    unique("BeginnerGuideData", BeginnerGuideTable::Instance().All(), id);
    unique("DailyChallengeData", DailyChallengeTable::Instance().All(), id);
    unique("DailyTaskData", DailyTaskTable::Instance().All(), id);
    unique("IllustrationData", IllustrationTable::Instance().All(), id);
    unique("ItemData", ItemTable::Instance().All(), id);
    unique("RoundData", RoundTable::Instance().All(), id);
    unique("ShapeData", ShapeTable::Instance().All(), id);
    unique("ShapeWeightData", ShapeWeightTable::Instance().All(), id);
    unique("SkinExchangeData", SkinExchangeTable::Instance().All(), id);
    unique("WeeklyPrizeData", WeeklyPrizeTable::Instance().All(), id);
    unique("MsgData", MsgTable::Instance().All(), [](const MsgData& m) { return m.MsgId; });
}

// The loader ignores members it does not know and reads missing ones as 0, so
// the 8 x 8 shape of a board is checked on the file itself.
TEST_F(ContentTest, EveryGivenBoardIsEightByEightWithValidCodes) {
    // The two tables whose rows carry a board. The ids in the trace come straight from the file,
    // so a failure points at the row to correct.
    for (const char* file : {"RoundData.json", "BeginnerGuideData.json"}) {
        for (const auto& row : rawTable(file)) {
            SCOPED_TRACE(std::string(file) + " id " + row.at("id").dump());
            if (!row.contains("items"))
                continue;  // a round without a preset board starts empty
            const auto& items = row.at("items");
            ASSERT_EQ(items.size(), 8u);
            for (const auto& cells : items) {
                ASSERT_EQ(cells.size(), 8u) << cells.dump();
                // The file names its cells x1 to x8, counting from 1. The type is asserted before
                // the value is read, and is_number_integer refuses text as well as 1.0.
                for (int x = 1; x <= 8; ++x) {
                    const std::string key = "x" + std::to_string(x);
                    ASSERT_TRUE(cells.contains(key) && cells.at(key).is_number_integer())
                        << cells.dump();
                    EXPECT_TRUE(isValidCode(cells.at(key).get<int>())) << cells.dump();
                }
            }
        }
    }
}

// Guide layouts are checked here each on its own. Whether they stay free of full lines when laid
// over an earlier step's remains is tested at the end with the guide.
TEST_F(ContentTest, NoBoardStartsWithAFullLine) {
    for (const auto& r : RoundTable::Instance().All())
        EXPECT_EQ(fullLines(occupiedCells(r.items)), "") << "round " << r.id;
    for (const auto& g : BeginnerGuideTable::Instance().All())
        EXPECT_EQ(fullLines(occupiedCells(g.items)), "") << "guide step " << g.id;
}

// Score rounds enter the Classic start pool too: every start board must be a
// fair opening (sparse, no gems, room for the big square).
TEST_F(ContentTest, ClassicStartBoardsAreFairOpenings) {
    const auto& rounds = RoundTable::Instance();
    // Without this an empty pool would let the loop below pass unchecked.
    ASSERT_FALSE(rounds.StartBoardIds().empty());
    for (int id : rounds.StartBoardIds()) {
        SCOPED_TRACE("round " + std::to_string(id));
        const RoundData* r = rounds.GetById(id);
        ASSERT_NE(r, nullptr);
        Grid g = occupiedCells(r->items);
        // At most 18 of the 64 cells, and somewhere a free 3 x 3 square. Both are needed, as a few
        // cells spread badly could still leave no room for the square.
        EXPECT_LE(cellCount(g), 18);
        EXPECT_TRUE(hasEmptySquare(g, 3));
        EXPECT_TRUE(gemCodes(r->items).empty());
        EXPECT_TRUE(r->GetGemGoals().empty());
    }
}

TEST_F(ContentTest, RoundGoalsAreWellFormedAndReachable) {
    for (const auto& r : RoundTable::Instance().All()) {
        SCOPED_TRACE("round " + std::to_string(r.id));
        // The range is asserted before the cast below, so the kind is always one that the enum
        // names.
        ASSERT_GE(r.cond, 0);
        ASSERT_LE(r.cond, 5);
        const auto kind = RoundKind(r.cond);
        const auto gems = gemCodes(r.items);
        const auto& goals = r.GetGemGoals();
        const bool collects = kind == RoundKind::CollectGems || kind == RoundKind::DailyCollect;
        // Compares two truth values, so it works both ways: the three daily kinds must have a move
        // limit and all other kinds must not have one.
        EXPECT_EQ(r.moves > 0, kind == RoundKind::DailyClear || kind == RoundKind::DailyCollect ||
                                   kind == RoundKind::DailyScore);
        if (!collects) {
            EXPECT_TRUE(goals.empty());
            EXPECT_TRUE(gems.empty()) << "gems on a board without gem goals";
            if (kind != RoundKind::Classic) {
                EXPECT_GT(r.score, 0);
            }
            continue;
        }
        ASSERT_FALSE(goals.empty());
        // The row states the number of goal kinds separately, and the two must agree.
        EXPECT_EQ(int(goals.size()), r.diamondTypeNum);
        // Goals are kept as layout codes, kind plus 1, to match the keys of gemCodes: kinds 1 to 6
        // become 2 to 7, and 99 becomes 100.
        std::set<int> goalCodes;
        for (const auto& goal : goals) {
            EXPECT_TRUE((goal.gemKind >= 1 && goal.gemKind <= 6) || goal.gemKind == 99);
            EXPECT_GT(goal.count, 0);
            EXPECT_TRUE(goalCodes.insert(goal.gemKind + 1).second) << "goal kind repeated";
        }
        // This goes one way only. Every gem on the board must count towards a goal, but a goal's
        // gem need not lie on the board at the start.
        for (const auto& [code, n] : gems)
            EXPECT_TRUE(goalCodes.count(code)) << "board gem " << code << " is no goal";
        if (kind == RoundKind::DailyCollect) {
            // Challenge trays deal no gems and only the first goal counts, with
            // gems of any kind: the board must hold enough.
            int onBoard = 0;
            // Adds up all kinds: a board with five gems of one kind and three of another allows a
            // first goal of up to 8.
            for (const auto& [code, n] : gems)
                onBoard += n;
            EXPECT_LE(goals.front().count, onBoard);
        }
    }
}

// --- Adventures and album -----------------------------------------------------

TEST_F(ContentTest, AdventuresNameTheirRoundsAndIllustration) {
    const auto& adventures = ActivityTable::Instance().All();
    ASSERT_GE(adventures.size(), 4u);
    ASSERT_NE(ActivityTable::Instance().GetById(1), nullptr) << "adventures wrap to id 1";
    // Kept across all adventures, so a round may appear only once in the whole table and not
    // merely once within an adventure.
    std::set<int> roundsSeen;
    for (const auto& a : adventures) {
        SCOPED_TRACE("adventure " + std::to_string(a.id));
        // The upper limit below is the first value that no longer fits: 2147483 times 1000 is
        // 2147483000, still under the 32-bit maximum of 2147483647, while 2147484 times 1000 is
        // over it.
        EXPECT_GT(a.duration, 0);
        // StartNextActivity multiplies by 1000 in 32 bits.
        EXPECT_LT(a.duration, 2147484);
        EXPECT_NE(IllustrationTable::Instance().GetById(a.illustrationId), nullptr);
        ASSERT_GE(a.items.size(), 12u);
        std::set<RoundKind> kinds;
        // Starts anew for each adventure and is touched by score rounds only. Targets of 500, a
        // collect round and 500 again pass, while a following 450 fails.
        int lastTarget = 0;
        // Positions count from 1, and GetRoundAt answers 0 where there is no round.
        for (std::size_t p = 1; p <= a.items.size(); ++p) {
            const int roundId = a.GetRoundAt(int(p));
            ASSERT_NE(roundId, 0) << "no round at position " << p;
            EXPECT_TRUE(roundsSeen.insert(roundId).second) << "round " << roundId << " reused";
            const RoundData* r = RoundTable::Instance().GetById(roundId);
            ASSERT_NE(r, nullptr) << "round " << roundId;
            kinds.insert(RoundKind(r->cond));
            if (RoundKind(r->cond) == RoundKind::Score) {
                EXPECT_GE(r->score, lastTarget) << "score targets fall at round " << roundId;
                lastTarget = r->score;
            }
        }
        // Compares the whole set, so an adventure must contain both kinds and may contain no
        // other.
        EXPECT_EQ(kinds, (std::set<RoundKind>{RoundKind::Score, RoundKind::CollectGems}));
        EXPECT_EQ(ActivityTable::Instance().GetLastRoundId(a.id),
                  a.GetRoundAt(int(a.items.size())));
    }
}

// The pieces of a picture are tied to round positions of its adventure, so each range has to lie
// between 1 and the number of rounds there. A piece from 3 to 7 has a divisor of 4; one with equal
// ends would have a divisor of 0.
TEST_F(ContentTest, IllustrationPiecesFitTheirAdventure) {
    for (const auto& a : ActivityTable::Instance().All()) {
        const IllustrationData* ill = IllustrationTable::Instance().GetById(a.illustrationId);
        ASSERT_NE(ill, nullptr);
        SCOPED_TRACE("illustration " + std::to_string(ill->id));
        EXPECT_TRUE(isPicture(ill->medalRes)) << ill->medalRes;
        EXPECT_TRUE(isPicture(ill->mainRes)) << ill->mainRes;
        ASSERT_FALSE(ill->items.empty());
        // Only the two ends are fixed by type here, which needs the list to be non-empty; hence
        // the ASSERT before it.
        EXPECT_EQ(ill->items.front().type, IllustrationPieceType::Start);
        EXPECT_EQ(ill->items.back().type, IllustrationPieceType::End);
        for (const auto& piece : ill->items) {
            SCOPED_TRACE("piece " + std::to_string(piece.idx));
            EXPECT_TRUE(isPicture(piece.res)) << piece.res;
            EXPECT_TRUE(hasMessage(piece.describe)) << piece.describe;
            // The map's progress divides by endIdx - startIdx.
            EXPECT_GT(piece.endIdx, piece.startIdx);
            EXPECT_GE(piece.startIdx, 1);
            EXPECT_LE(piece.endIdx, int(a.items.size()));
        }
    }
}

// --- Challenge ----------------------------------------------------------------

TEST_F(ContentTest, ChallengeDaysHoldThreeClearThreeCollectAndOneScoreRound) {
    const auto& days = DailyChallengeTable::Instance().All();
    // Enough rows for the longest month.
    ASSERT_GE(days.size(), 31u);
    ASSERT_NE(DailyChallengeTable::Instance().GetById(1), nullptr) << "days wrap to id 1";
    // An ASSERT inside a lambda leaves only the lambda. A missing round is therefore reported, and
    // the loop still goes on to the other ids of the day.
    auto expectKind = [](int roundId, RoundKind kind) {
        const RoundData* r = RoundTable::Instance().GetById(roundId);
        ASSERT_NE(r, nullptr) << "round " << roundId;
        EXPECT_EQ(r->cond, int(kind)) << "round " << roundId;
    };
    for (const auto& d : days) {
        SCOPED_TRACE("day " + std::to_string(d.id));
        EXPECT_EQ(d.clearRoundIds.size(), 3u);
        EXPECT_EQ(d.collectRoundIds.size(), 3u);
        for (int id : d.clearRoundIds)
            expectKind(id, RoundKind::DailyClear);
        for (int id : d.collectRoundIds)
            expectKind(id, RoundKind::DailyCollect);
        expectKind(d.scoreRoundId, RoundKind::DailyScore);
    }
}

// The ids must run from 1 to 12 without a gap, because the step from one badge to the next adds 1
// and goes from 12 back to 1.
TEST_F(ContentTest, BadgesCoverTwelveMonthsWithPictures) {
    const auto& badges = BadgeTable::Instance();
    ASSERT_EQ(badges.All().size(), 12u);
    for (int id = 1; id <= 12; ++id) {
        const BadgeData* b = badges.GetById(id);
        ASSERT_NE(b, nullptr) << "badge " << id;
        for (const std::string* res :
             {&b->defaultBadgeRes, &b->goldBadgeRes, &b->silverBadgeRes, &b->bronzeBadgeRes})
            EXPECT_TRUE(isPicture(*res)) << "badge " << id << ": " << *res;
        EXPECT_EQ(badges.NextBadgeId(id), id == 12 ? 1 : id + 1);
    }
}

// --- Items, prizes, tasks, skins ------------------------------------------------

TEST_F(ContentTest, ItemsCoverEveryKindAndPackagesResolve) {
    const auto& items = ItemTable::Instance();
    std::set<ItemKind> kinds;
    for (const auto& item : items.All()) {
        SCOPED_TRACE("item " + std::to_string(item.id));
        kinds.insert(item.itemKind);
        EXPECT_TRUE(isPicture(item.url)) << item.url;
        // A plain item must not list contents, and a package must list at least one. From here on
        // the loop body deals with packages only.
        if (item.itemKind != ItemKind::Package) {
            EXPECT_TRUE(item.itemIds.empty());
            continue;
        }
        ASSERT_FALSE(item.itemIds.empty());
        EXPECT_FALSE(item.itemsNum.empty()) << "a package of nothing";
        for (int id : item.itemIds)
            EXPECT_NE(items.GetById(id), nullptr) << "contains unknown item " << id;
        // No package may reach itself, directly or through others.
        std::function<bool(int, std::set<int>&)> reaches = [&](int id, std::set<int>& path) {
            // Walks the contents depth first. An unknown id or a plain item ends the branch
            // without a cycle; unknown ids are already reported by the loop above.
            const ItemData* row = items.GetById(id);
            if (!row || row->itemKind != ItemKind::Package)
                return false;
            // The path holds the packages between the start and this point. Meeting one of them
            // again means that it contains itself.
            if (!path.insert(id).second)
                return true;
            for (int inner : row->itemIds)
                if (reaches(inner, path))
                    return true;
            // Taken off again on the way back, so only a real loop counts. If a package holds two
            // others that both contain a third, that third one is visited twice but is no cycle.
            path.erase(id);
            return false;
        };
        std::set<int> path;
        EXPECT_FALSE(reaches(item.id, path)) << "package cycle";
    }
    EXPECT_EQ(kinds.size(), 6u) << "one item of each of the six kinds";
    // The spin wheel and the sign-in name ids 1-3 as the in-play items, and
    // the wheel's rare prize as id 5.
    const std::vector<std::pair<int, ItemKind>> fixed = {
        {1, ItemKind::Rotate}, {2, ItemKind::Swap}, {3, ItemKind::SuperShape}};
    for (const auto& [id, kind] : fixed) {
        ASSERT_NE(items.GetById(id), nullptr) << id;
        EXPECT_EQ(items.GetById(id)->itemKind, kind) << id;
    }
    EXPECT_NE(items.GetById(5), nullptr);
}

TEST_F(ContentTest, WeeklyPrizesHaveSixRisingStagesOfKnownItems) {
    ASSERT_NE(WeeklyPrizeTable::Instance().GetById(1), nullptr) << "weeks wrap to id 1";
    for (const auto& week : WeeklyPrizeTable::Instance().All()) {
        SCOPED_TRACE("prize " + std::to_string(week.id));
        ASSERT_EQ(week.items.size(), 6u);
        // Starting from 0 with a strict comparison also forces the first stage to cost at least
        // one point, and no two stages may share a threshold.
        int lastPoint = 0;
        for (int stage = 1; stage <= 6; ++stage) {
            // Stages are asked for by number, 1 to 6, so the lookup is tested along with the data.
            const WeeklyPrizeDetail* d = WeeklyPrizeTable::Instance().GetStage(week.id, stage);
            ASSERT_NE(d, nullptr) << "stage " << stage;
            EXPECT_NE(ItemTable::Instance().GetById(d->itemId), nullptr) << "stage " << stage;
            EXPECT_GT(d->num, 0);
            EXPECT_GT(d->point, lastPoint) << "stage " << stage;
            lastPoint = d->point;
        }
        // The tasks page's bar ends at this; a higher stage could never show reached.
        EXPECT_EQ(lastPoint, WeeklyPrizeTable::kWeekTopPoints);
    }
}

TEST_F(ContentTest, AWeekOfTasksReachesAboutTheLastWeeklyStage) {
    // A day draws three tasks at random: a week of average tasks, all done.
    const auto& tasks = DailyTaskTable::Instance().All();
    double sum = 0;
    for (const auto& t : tasks)
        sum += t.point;
    // Seven days of three tasks at the average value: an average of 10 points gives 210 for the
    // week. The sum is a double, so the division keeps its fraction. An empty table would give 0 /
    // 0, which is not a number and fails both bounds.
    const double week = 7 * 3 * sum / static_cast<double>(tasks.size());
    // Slightly below the top is allowed, as is up to 15 percent above it, so that the last stage
    // asks for nearly a full week but does not come much too early.
    EXPECT_GE(week, 0.95 * WeeklyPrizeTable::kWeekTopPoints);
    EXPECT_LE(week, 1.15 * WeeklyPrizeTable::kWeekTopPoints);
}

TEST_F(ContentTest, DailyTasksCoverTheTenConditions) {
    const auto& tasks = DailyTaskTable::Instance().All();
    ASSERT_GE(tasks.size(), 10u);
    // Each condition lies between 0 and 9, so ten different values in the set mean that every one
    // of them is used by some task.
    std::set<int> conds;
    for (const auto& t : tasks) {
        SCOPED_TRACE("task " + std::to_string(t.id));
        conds.insert(t.cond);
        EXPECT_TRUE(hasMessage(t.msgId)) << t.msgId;
        EXPECT_GE(t.cond, 0);
        EXPECT_LE(t.cond, 9);
        // Min starts from progress 0 and would finish at the first event.
        EXPECT_NE(t.calcMethod, int(TaskCondCalcMethod::Min));
        // The column holds a plain number, so the enum values are cast for the comparison. The
        // same is done for the action below.
        EXPECT_GE(t.calcMethod, int(TaskCondCalcMethod::Replace));
        EXPECT_LE(t.calcMethod, int(TaskCondCalcMethod::Max));
        EXPECT_GT(t.condArg, 0);
        EXPECT_GT(t.point, 0);
        EXPECT_GE(t.goAction, int(TaskGoAction::None));
        EXPECT_LE(t.goAction, int(TaskGoAction::JumpToAdventure));
    }
    EXPECT_EQ(conds.size(), 10u);
}

// Skin 1 is the one every player can have: it is bought with points at a price of 0. Other skins
// sold for points must cost something, and for skins paid with an ad the price is not looked at.
TEST_F(ContentTest, SkinsOneToSixWithTheDefaultFree) {
    const auto& skins = SkinExchangeTable::Instance();
    ASSERT_GE(skins.All().size(), 6u);
    for (int id = 1; id <= 6; ++id)
        ASSERT_NE(skins.GetById(id), nullptr) << "skin " << id;
    EXPECT_EQ(skins.GetById(1)->buyKind, SkinBuyKind::Points);
    EXPECT_EQ(skins.GetById(1)->price, 0);
    for (const auto& s : skins.All()) {
        SCOPED_TRACE("skin " + std::to_string(s.id));
        EXPECT_TRUE(isPicture(s.res)) << s.res;
        EXPECT_TRUE(s.buyKind == SkinBuyKind::Points || s.buyKind == SkinBuyKind::Ad);
        if (s.id != 1 && s.buyKind == SkinBuyKind::Points) {
            EXPECT_GT(s.price, 0);
        }
    }
}

// --- Messages -------------------------------------------------------------------

TEST_F(ContentTest, EveryMessageIsWrittenInAllFifteenLanguages) {
    for (const auto& m : MsgTable::Instance().All()) {
        SCOPED_TRACE(m.MsgId);
        // English is the pattern for the other languages, so it must exist before the loop follows
        // the pointer.
        const std::string* english = m.Text("English");
        ASSERT_NE(english, nullptr);
        for (std::string_view lang : kLanguageCodes) {
            const std::string* text = m.Text(lang);
            ASSERT_NE(text, nullptr) << lang;
            EXPECT_FALSE(text->empty()) << lang;
            // A value the code formats in must land in every translation.
            for (const char* holder : {"{0}", "{1}"})
                EXPECT_EQ(text->find(holder) != std::string::npos,
                          english->find(holder) != std::string::npos)
                    << lang << " " << holder;
        }
    }
}

// Task descriptions receive the target as their first placeholder.
TEST_F(ContentTest, TaskDescriptionsTakeTheTarget) {
    // Only the English text is searched, because the language test above already holds each
    // translation to the same placeholders as the English one.
    for (const auto& t : DailyTaskTable::Instance().All()) {
        const MsgData* m = MsgTable::Instance().GetByMsgId(t.msgId);
        ASSERT_NE(m, nullptr) << t.msgId;
        EXPECT_NE(m->English.find("{0}"), std::string::npos) << t.msgId;
    }
}

// --- Beginner guide -----------------------------------------------------------

struct GuideStep {
    int id;
    // Counted from 0, since they index the grid directly. An empty list means that the step
    // accepts a drop anywhere.
    std::vector<std::pair<int, int>> targets;  // (x, y) cells the step accepts
};
// What the guide accepts: step 1 only column 4, rows 2-4; step 2 only row 4,
// columns 3-5; step 3 is free.
const GuideStep kGuideSteps[] = {
    {1, {{4, 2}, {4, 3}, {4, 4}}},
    {2, {{3, 4}, {4, 4}, {5, 4}}},
    {3, {}},
};

// Works on its own copy of the grid and only ever sets cells, so whatever the previous step left
// on the board stays occupied.
Grid applyGuideLayout(Grid g, const std::vector<LayoutRow>& rows) {
    // A guide layout occupies like a round layout, except that 100 is nothing.
    for (std::size_t y = 0; y < rows.size() && y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (int code = rows[y].at(x); code != 100 && decodeLayoutCell(code).occupied)
                g[y][std::size_t(x)] = true;
    return g;
}

// Each guided step loads its layout over what the previous drop left (layouts
// do not reset the board); every drop the guide accepts must clear a line.
TEST_F(ContentTest, EveryDropTheGuideAcceptsClearsALine) {
    // Lives outside the loop, so each step begins with what the one before left. The steps must
    // therefore run in the order of the list.
    Grid board{};
    for (const auto& step : kGuideSteps) {
        SCOPED_TRACE("guide step " + std::to_string(step.id));
        const BeginnerGuideData* row = BeginnerGuideTable::Instance().GetById(step.id);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->shapes.size(), 1u) << "one scripted piece per step";
        const ShapeData* shape = ShapeTable::Instance().GetById(row->shapes.front());
        ASSERT_NE(shape, nullptr) << "shape " << row->shapes.front();
        board = applyGuideLayout(board, row->items);
        // Checked on the combined board, since a layout that is fine by itself could complete a
        // line together with the cells left over.
        EXPECT_EQ(fullLines(board), "");
        if (step.targets.empty()) {
            EXPECT_TRUE(hasEmptySquare(board, 3)) << "the free step needs room";
            continue;
        }
        // An accepted drop covers some of the target cells. Any such drop
        // clears a line exactly when each target cell is the last hole of its
        // row or of its column.
        for (auto [x, y] : step.targets) {
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            // Steps 1 and 2 both target the cell (4, 4). Step 1 fills it and a layout never
            // empties anything, so step 2 passes here only if the clear after step 1 took that
            // cell away.
            ASSERT_FALSE(board[std::size_t(y)][std::size_t(x)]);
            // Each target is tried alone on a fresh copy. Column 4 has three open targets in step
            // 1, so none is the column's last hole and each must complete its own row. In step 2
            // the three share row 4, so each must complete its own column.
            Grid one = board;
            one[std::size_t(y)][std::size_t(x)] = true;
            EXPECT_TRUE(rowFull(one, y) || columnFull(one, x));
        }
        // The scripted piece fills every target cell, which fixes what it leaves.
        EXPECT_EQ(shape->num, int(step.targets.size()));
        // Fills all targets first and clears afterwards, as the real drop puts down the whole
        // piece before any line goes.
        for (auto [x, y] : step.targets)
            board[std::size_t(y)][std::size_t(x)] = true;
        clearFullLines(board);
    }
}

}  // namespace
}  // namespace data
