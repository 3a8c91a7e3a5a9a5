/*
 * Table tests for the rounding that puts cells on the grid: a half goes to the even integer, and
 * each axis lands on the rounded value of anchor plus offset minus reference.
 */
#include "board/Landing.h"

#include <gtest/gtest.h>

namespace {

TEST(Landing, RoundsHalfToEven) {
    struct Case {
        float value;
        int expected;
    };
    // A value as large as 1e9 must give the fixed result -1048576, far off the board.
    const Case cases[] = {{2.5f, 2},   {3.5f, 4},   {-0.5f, 0},        {-1.5f, -2}, {-2.5f, -2},
                          {-3.5f, -4}, {0.49f, 0},  {0.51f, 1},        {7.0f, 7},   {6.5f, 6},
                          {7.5f, 8},   {-0.49f, 0}, {1e9f, -(1 << 20)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(board::roundHalfEven(c.value), c.expected);
    }
}

TEST(Landing, CellGoesWhereTheFirstCellGoesPlusItsOffset) {
    struct Case {
        float ax;
        board::Vec2f offset, ref;
        board::CellPos expected;
    };
    // The last case differs on both axes: x is 5 - 2 - 1 = 2 and y is 0 + 3 - 1 = 2.
    const Case cases[] = {
        // A difference of 0.5: anchor 2 lands on 2, anchor 3 on 4.
        {2, {1.0f, 0}, {0.5f, 0}, {2, 0}},
        {3, {1.0f, 0}, {0.5f, 0}, {4, 0}},
        // -0.5 rounds to 0 (on the board), -1.5 to -2 (off it).
        {0, {0.0f, 0}, {0.5f, 0}, {0, 0}},
        {0, {0.0f, 0}, {1.5f, 0}, {-2, 0}},
        {5, {-2, 3}, {1, 1}, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ax);
        EXPECT_EQ(board::landingCell(c.ax, 0, c.offset, c.ref), c.expected);
    }
}

}  // namespace
