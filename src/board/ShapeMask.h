#pragma once
// ShapeMask: a shape's cells as a 64-bit mask, for fast fit tests.
//
// Bits are column-major: cell (x, y) is bit 8x + y, so iterating set bits in
// ascending order visits cells with x outer and y inner, the scan order of
// the board's rules. A shape is stored normalised to its bounding box; a
// placement is the box's top-left position p = 8px + py, and the cell with
// normalised offset (cx, cy) then sits on bit p + 8cx + cy.

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/Landing.h"

namespace board {

using Mask = std::uint64_t;

constexpr int bitOf(int x, int y) {
    return x * kBoardSize + y;
}
constexpr Mask cellBit(int x, int y) {
    return Mask{1} << bitOf(x, y);
}
constexpr CellPos cellOfBit(int bit) {
    return {bit / kBoardSize, bit % kBoardSize};
}

// Cells of every full row and column of `occupied` (column-major).
inline Mask fullLinesMask(Mask occupied) {
    constexpr Mask kColumnStarts = 0x0101010101010101ull;
    Mask r = occupied;
    r &= r >> 32;
    r &= r >> 16;
    r &= r >> 8;
    const Mask rows = (r & 0xFF) * kColumnStarts;  // every full row's bit in each column
    Mask c = occupied;
    c &= c >> 1;
    c &= c >> 2;
    c &= c >> 4;
    const Mask columns = (c & kColumnStarts) * 0xFF;  // every full column's 8 bits
    return rows | columns;
}

struct ShapeMask {
    std::vector<CellPos> cells;  // normalised offsets, in the shape's cell order
    Mask bits = 0;               // the cells at position 0
    Mask positions = 0;          // every position that keeps the box on the board
    int width = 0;
    int height = 0;
    CellPos first;  // normalised offset of the first cell

    // Builds the mask from cell offsets. Empty when a cell's offset from the
    // first cell is not (close to) a whole number, when there are no cells,
    // or when the shape does not fit an 8 x 8 box; callers then use the
    // cell-by-cell landing rule.
    static std::optional<ShapeMask> fromOffsets(const std::vector<Vec2f>& offsets);

    // Positions where every cell lands on a free cell of `free`.
    Mask fitPositions(Mask free) const {
        Mask v = positions;
        for (const CellPos& c : cells)
            v &= free >> bitOf(c.x, c.y);
        return v;
    }
    Mask placed(int position) const { return bits << position; }
    CellPos anchorOf(int position) const {
        const CellPos p = cellOfBit(position);
        return {p.x + first.x, p.y + first.y};
    }
    // Position whose first cell lands on `anchor`; -1 when the box would
    // leave the board.
    int positionOf(CellPos anchor) const {
        const int px = anchor.x - first.x, py = anchor.y - first.y;
        if (px < 0 || py < 0 || px + width > kBoardSize || py + height > kBoardSize)
            return -1;
        return bitOf(px, py);
    }
};

}  // namespace board
