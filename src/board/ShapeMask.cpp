/*
 * Converts a shape's floating-point offsets into a ShapeMask in three steps: round each offset
 * relative to the first cell, shift the result to its bounding box, then mark the positions where
 * that box stays on the board. Any failed check returns empty.
 */
#include "board/ShapeMask.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace board {

std::optional<ShapeMask> ShapeMask::fromOffsets(const std::vector<Vec2f>& offsets) {
    if (offsets.empty())
        return std::nullopt;
    std::vector<CellPos> rel;
    rel.reserve(offsets.size());
    for (const Vec2f& o : offsets) {
        // Beyond this the single-precision sums lose the fraction's tenths.
        if (!(std::fabs(o.x) <= 1024 && std::fabs(o.y) <= 1024))
            return std::nullopt;
        const double dx = static_cast<double>(o.x) - offsets[0].x;
        const double dy = static_cast<double>(o.y) - offsets[0].y;
        const double rx = std::nearbyint(dx), ry = std::nearbyint(dy);
        // Far from a tie the landing rule gives anchor + round(difference)
        // for every anchor; near one it depends on the anchor.
        if (std::fabs(dx - rx) > 0.25 || std::fabs(dy - ry) > 0.25 || std::fabs(rx) > 7 ||
            std::fabs(ry) > 7)
            return std::nullopt;
        rel.push_back({static_cast<int>(rx), static_cast<int>(ry)});
    }
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const CellPos& c : rel) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
    ShapeMask m;
    m.width = maxX - minX + 1;
    m.height = maxY - minY + 1;
    // Cells within 7 of the first can still span too much: differences of -7 and 7 give a width of
    // 15.
    if (m.width > kBoardSize || m.height > kBoardSize)
        return std::nullopt;
    for (const CellPos& c : rel) {
        m.cells.push_back({c.x - minX, c.y - minY});
        m.bits |= cellBit(c.x - minX, c.y - minY);
    }
    m.first = m.cells[0];
    // A 3 x 2 box gets px 0 to 5 and py 0 to 6, so 42 positions.
    for (int px = 0; px + m.width <= kBoardSize; ++px)
        for (int py = 0; py + m.height <= kBoardSize; ++py)
            m.positions |= cellBit(px, py);
    return m;
}

}  // namespace board
