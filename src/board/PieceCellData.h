#pragma once
// PieceCellData: one cell of a shape piece.

#include "board/Landing.h"

namespace board {

struct PieceCellData {
    Vec2f offset;      // current offset in board cells, after rotation
    int gemId = 0;     // gem kind shown on this cell; 0 except on the gem cell
    Vec2f baseOffset;  // offset as the shape resource gives it; never changed
};

}  // namespace board
