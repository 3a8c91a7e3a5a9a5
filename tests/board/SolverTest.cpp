/*
 * Checks the puzzle solver on boards worked out by hand and against a slow reference search on
 * random ones. A board goes in as a mask of occupied cells and a mask of gem cells, with up to
 * three shape ids, where 0 stands for no shape. The answer is the list of placements in the order
 * they are made, or no value. Answers are compared exactly, so the scan order and the order in
 * which shapes are tried are part of what is tested.
 */
#include "board/PuzzleSolver.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "reference/BoardReference.h"

namespace {

using board::CellPos;
using board::Solution;
using boardtest::maskOf;

class Solver : public boardtest::BoardTest {};

// Shape ids of the shipped catalogue used here.
constexpr int kDot = 1, kBar3 = 4, kSquare = 6, kColumn3 = 5;

TEST_F(Solver, Cases) {
    const std::vector<std::string> empty(8, "........");
    // A dot at {7, 0} completes all rows and columns at once, so the next shape meets an empty
    // board.
    const std::vector<std::string> oneHole = {"#######.", "########", "########", "########",
                                              "########", "########", "########", "########"};
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<std::string> gems;
        int a, b, c;
        bool clearBoard;
        std::optional<Solution> expected;
    };
    const std::optional<Solution> none;
    // Anchors are scanned down y before x moves on, which is why three dots take {0, 0}, {0, 1}
    // and {0, 2}. In the gem row case the gaps of row 0 are x = 3 and x = 7, so one dot cannot
    // clear it. In the next case a single dot at {3, 0} completes row 0 and column 3, and so
    // reaches both gems. A 0 ahead of a shape gives no answer at all.
    const Case cases[] = {
        {"no gems: the first anchors in scan order",
         empty,
         {},
         kDot,
         kDot,
         kDot,
         false,
         Solution{{kDot, {0, 0}}, {kDot, {0, 1}}, {kDot, {0, 2}}}},
        {"a clear makes room for the next shape",
         oneHole,
         {},
         kDot,
         kBar3,
         0,
         false,
         Solution{{kDot, {7, 0}}, {kBar3, {0, 0}}}},
        {"one dot empties the board",
         {"#######.", "........", "........", "........", "........", "........", "........",
          "........"},
         {},
         kDot,
         0,
         0,
         true,
         Solution{{kDot, {7, 0}}}},
        {"gem row needs both dots",
         {"###.###.", "########"},
         {"...#...."},
         kDot,
         kDot,
         0,
         false,
         Solution{{kDot, {3, 0}}, {kDot, {7, 0}}}},

        {"gem column and row",
         {"###.####", "...#....", "...#....", "...#....", "...#....", "...#....", "...#....",
          "...#...."},
         {"....#...", "........", "........", "...#...."},
         kDot,
         0,
         0,
         false,
         Solution{{kDot, {3, 0}}}},
        {"absent shape before a present one", empty, {}, kDot, 0, kDot, false, none},
        {"nothing asked", empty, {}, 0, 0, 0, false, none},
        {"unknown id", empty, {}, 77, 0, 0, false, none},
        {"order b first when a cannot start",
         oneHole,
         {},
         kSquare,
         kDot,
         0,
         false,
         Solution{{kDot, {7, 0}}, {kSquare, {0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const board::Mask occ = maskOf(c.board);
        const board::Mask gems = maskOf(c.gems);
        const auto got =
            board::PuzzleSolver::Instance().Solve(occ, gems, c.a, c.b, c.c, c.clearBoard);
        EXPECT_EQ(got, c.expected);
        // The reference has to agree on these cases too, since the random test relies on it.
        EXPECT_EQ(got, reference::solve(board::ShapeCatalog::Instance(), occ, gems, c.a, c.b, c.c,
                                        c.clearBoard));
    }
}

TEST_F(Solver, ReadsTheLiveBoard) {
    board::Board b(nullptr);
    boardtest::draw(b, {"###3###.", "........"});
    const auto s = board::PuzzleSolver::Instance().Solve(b, kColumn3, 0, 0, false);
    ASSERT_TRUE(s);
    // Without a gem the first free anchor in scan order would be {0, 1}; {7, 0} shows that the 3
    // was read as a gem to clear.
    EXPECT_EQ((*s)[0], (std::pair<int, CellPos>{kColumn3, {7, 0}}));
}

// Random boards without full lines, a few gems, trays
// of one to three shapes: the fast search gives exactly the reference's
// first solution.
TEST_F(Solver, SameFirstSolutionAsTheReference) {
    engine::Random r(2024);
    const auto& ids = board::ShapeCatalog::Instance().ids();
    constexpr int kTrials = 300;
    // Counts the trials that have an answer. The bounds at the end ask for 6 to 294 of them, so
    // that the agreement does not rest on one kind of board alone.
    int solved = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        // Trays of three only on dense boards keep the reference quick; the
        // sparse worst cases are the benchmark's business.
        const int n = trial % 15 == 0 ? 3 : trial % 2 + 1;  // one tray in 15 of three
        const double density = n == 3 ? 0.9 + 0.08 * r.unit() : 0.3 + 0.65 * r.unit();
        board::Mask occ = 0, gems = 0;
        for (int bit = 0; bit < 64; ++bit)
            if (r.unit() < density) {
                occ |= board::Mask{1} << bit;
                // Gems are put on occupied cells only, on about one in 25.
                if (r.unit() < 0.04)
                    gems |= board::Mask{1} << bit;
            }
        // Full lines leave both masks together, otherwise a gem could stay behind on an emptied
        // cell.
        const board::Mask full = board::fullLinesMask(occ);
        occ &= ~full;
        gems &= ~full;
        int shapes[3] = {0, 0, 0};
        // Shapes fill the slots from the front, because a 0 before a shape would make the tray
        // unsolvable.
        for (int k = 0; k < n; ++k)
            shapes[k] = ids[static_cast<std::size_t>(r.range(0, static_cast<int>(ids.size()) - 1))];
        // Both ends of the range can be drawn, so about one trial in three asks for an empty
        // board.
        const bool clearBoard = r.range(0, 2) == 0;
        SCOPED_TRACE(::testing::Message()
                     << "trial " << trial << " board " << std::hex << occ << " gems " << gems);
        const auto fast = board::PuzzleSolver::Instance().Solve(occ, gems, shapes[0], shapes[1],
                                                                shapes[2], clearBoard);
        const auto slow = reference::solve(board::ShapeCatalog::Instance(), occ, gems, shapes[0],
                                           shapes[1], shapes[2], clearBoard);
        ASSERT_EQ(fast, slow);
        solved += fast.has_value();
    }
    // Both kinds of answer were met.
    EXPECT_GT(solved, 5);
    EXPECT_LT(solved, kTrials - 5);
}

}  // namespace
