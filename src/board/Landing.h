#pragma once
// Landing: where a shape cell goes on the 8 x 8 board.
//
// A piece is positioned by its first cell. For an anchor A and the first
// cell's offset R, the cell with offset O lands on round(A + O - R), the sums
// formed in single precision and rounded in double precision to the nearest
// whole number, ties to even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0). std::round
// rounds ties away from zero and would move some cells by one.

#include <cstdint>

namespace board {

constexpr int kBoardSize = 8;

struct Vec2f {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2f&) const = default;
};

struct CellPos {
    int x = 0;
    int y = 0;
    bool operator==(const CellPos&) const = default;
};

inline bool isOnBoard(int x, int y) {
    return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize;
}
inline bool isOnBoard(CellPos c) {
    return isOnBoard(c.x, c.y);
}

// Nearest whole number, ties to even. Values far outside the board (or not a
// number) come back as a large negative number, which lies off the board.
int roundHalfEven(float value);

// Landing cell of a cell with offset `offset` for anchor (ax, ay) and
// reference offset `ref`.
CellPos landingCell(float ax, float ay, Vec2f offset, Vec2f ref);

}  // namespace board
