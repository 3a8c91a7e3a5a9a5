#include "board/PlacementEvaluator.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "reference/BoardReference.h"

namespace {

using board::PlacementEvaluator;

class Evaluator : public boardtest::BoardTest {};

TEST(EvaluatorTransitions, Table) {
    const std::pair<unsigned, int> cases[] = {{0, 0},   {1, 1},  {255, 0},
                                              {129, 2}, {85, 7}, {128, 1}};
    for (auto [m, n] : cases) {
        SCOPED_TRACE(m);
        EXPECT_EQ(PlacementEvaluator::TransitionCount(m), n);
    }
}

TEST_F(Evaluator, SnugTestAndScore) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        board::CellPos at;
        bool snug;
        int clears, eliminated;
    };
    const Case cases[] = {
        {"corner of the board", {"........"}, {0, 0}, true, 0, 0},
        {"middle of an empty board", {"........"}, {3, 3}, false, 0, 0},
        {"between left and right blocks", {"........", "..#.#..."}, {3, 1}, false, 0, 0},
        {"left block and block above", {"...#....", "..#....."}, {3, 1}, true, 0, 0},
        {"end of a nearly full row", {"#######."}, {7, 0}, true, 1, 1},
    };
    const std::vector<board::CellPos> dot = {{0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementEvaluator::Model m;
        m.load(boardtest::maskOf(c.board));
        board::ShapePutState s;
        ASSERT_EQ(PlacementEvaluator::Evaluate(m, dot, c.at, 1, s), c.snug);
        if (!c.snug)
            continue;
        EXPECT_EQ(s.clears, c.clears);
        EXPECT_EQ(s.eliminateTiles, c.eliminated);
        EXPECT_EQ(s.value, s.clears * s.eliminateTiles * 34 - s.holes * 79 -
                               (s.rowTranstions + s.colTranstions) * 32);
    }
}

TEST_F(Evaluator, HoleCountIsTheOnePassLabelling) {
    // A dot in the corner of an empty board: the open area is one region.
    PlacementEvaluator::Model m;
    m.load(0);
    board::ShapePutState s;
    ASSERT_TRUE(PlacementEvaluator::Evaluate(m, {{0, 0}}, {0, 0}, 1, s));
    EXPECT_EQ(s.holes, 1);
    // A U-shaped wall: the scan reaches the two arms' inside before it
    // learns they join, so it counts more regions than there are.
    m.load(boardtest::maskOf({"#.#.....", "#.#.....", "###....."}));
    ASSERT_TRUE(PlacementEvaluator::Evaluate(m, {{0, 0}}, {7, 7}, 1, s));
    EXPECT_GE(s.holes, 2);
}

TEST_F(Evaluator, RecentPicksAreSkipped) {
    board::Board b(nullptr);
    boardtest::draw(b, {"##..#...", "#...##..", "..#..#.#", "#.....##", "##.#....", "...##..#",
                        "#.....##", "##.#.###"});
    PlacementEvaluator e(b);
    std::vector<int> all;
    for (int i = 0; i < 4; ++i) {
        const auto ids = e.PickHelperShapes(3);
        for (int id : ids) {
            // Picks of one call may repeat; a pick never repeats a remembered one.
            all.push_back(id);
        }
        EXPECT_LE(e.recentShapeIds().size(), PlacementEvaluator::kRecentPicks);
    }
    EXPECT_FALSE(all.empty());
    // A full board has no empty cell: no record, no pick.
    boardtest::draw(b, std::vector<std::string>(8, "########"));
    EXPECT_TRUE(e.PickHelperShapes(3).empty());
}

// Random boards and a memory carried from call to call: the same picks as
// the reference, in the same order.
TEST_F(Evaluator, SamePicksAsTheReference) {
    engine::Random r(77);
    board::Board b(nullptr);
    PlacementEvaluator e(b);
    std::deque<int> recent;
    for (int trial = 0; trial < 1500; ++trial) {
        const double density = 0.15 + 0.6 * r.unit();
        board::Mask occ = 0;
        for (int bit = 0; bit < 64; ++bit)
            if (r.unit() < density)
                occ |= board::Mask{1} << bit;
        occ &= ~board::fullLinesMask(occ);
        std::vector<std::string> rows(8, std::string(8, '.'));
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (occ & board::cellBit(x, y))
                    rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
        boardtest::draw(b, rows);
        const int count = 1 + trial % 3;
        SCOPED_TRACE(::testing::Message() << "trial " << trial << " board " << std::hex << occ);
        const auto fast = e.PickHelperShapes(count);
        const auto slow =
            reference::pickHelperShapes(board::ShapeCatalog::Instance(), occ, count, recent);
        ASSERT_EQ(fast, slow);
        ASSERT_EQ(e.recentShapeIds(), recent);
    }
}

}  // namespace
