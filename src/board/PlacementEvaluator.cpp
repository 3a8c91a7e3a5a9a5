#include "board/PlacementEvaluator.h"

#include <algorithm>
#include <bit>

#include "board/Board.h"
#include "board/ShapeCatalog.h"
#include "engine/Log.h"

namespace board {

namespace {

const std::array<std::uint8_t, 256>& transitionTable() {
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> t{};
        for (unsigned m = 0; m < 256; ++m)
            t[m] = static_cast<std::uint8_t>(std::popcount((m ^ (m >> 1)) & 127u));
        return t;
    }();
    return table;
}

// Cell offsets relative to the first cell (the anchor).
std::vector<CellPos> relativeCells(const ShapeMask& mask) {
    std::vector<CellPos> rel;
    for (const CellPos& c : mask.cells)
        rel.push_back({c.x - mask.first.x, c.y - mask.first.y});
    return rel;
}

// The one-pass labelling of empty regions, exactly as the deals were tuned
// with: a region whose parts meet only later in the scan counts more than
// once, and the open area counts too.
int countHoles(std::array<std::array<std::int8_t, 8>, 8> a) {
    int counter = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            if (a[x][y] != 0)
                continue;
            const int nx[4] = {x, x, x - 1, x + 1};
            const int ny[4] = {y - 1, y + 1, y, y};
            int label = 0;
            for (int k = 0; k < 4; ++k) {
                const int v = isOnBoard(nx[k], ny[k]) ? a[nx[k]][ny[k]] : 1;
                if (v < 0) {
                    label = v;
                    break;
                }
            }
            if (label == 0)
                label = --counter;
            for (int k = 0; k < 4; ++k)
                if (isOnBoard(nx[k], ny[k]) && a[nx[k]][ny[k]] == 0)
                    a[nx[k]][ny[k]] = static_cast<std::int8_t>(label);
        }
    return -counter;
}

}  // namespace

int PlacementEvaluator::TransitionCount(unsigned mask) {
    return transitionTable()[mask & 255u];
}

void PlacementEvaluator::Model::load(Mask occupied) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            grid[x][y] = (occupied & cellBit(x, y)) ? 1 : 0;
    rebuildMasks();
}

void PlacementEvaluator::Model::rebuildMasks() {
    rowMasks.fill(0);
    columnMasks.fill(0);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (grid[x][y]) {
                rowMasks[y] |= static_cast<std::uint8_t>(1u << x);
                columnMasks[x] |= static_cast<std::uint8_t>(1u << y);
            }
}

void PlacementEvaluator::Model::apply(const std::vector<CellPos>& rel, CellPos at) {
    for (const CellPos& d : rel) {
        const int x = at.x + d.x, y = at.y + d.y;
        grid[x][y] = 1;
        rowMasks[y] |= static_cast<std::uint8_t>(1u << x);
        columnMasks[x] |= static_cast<std::uint8_t>(1u << y);
    }
    for (int y = 0; y < 8; ++y)
        if (rowMasks[y] == 255)
            for (int x = 0; x < 8; ++x)
                grid[x][y] = 0;
    for (int x = 0; x < 8; ++x)
        if (columnMasks[x] == 255)
            for (int y = 0; y < 8; ++y)
                grid[x][y] = 0;
    rebuildMasks();
}

bool PlacementEvaluator::Evaluate(const Model& m, const std::vector<CellPos>& rel, CellPos at,
                                  int shapeId, ShapePutState& out) {
    CellPos placed[64];
    int n = 0;
    Mask placedMask = 0;
    for (const CellPos& d : rel) {
        const int x = at.x + d.x, y = at.y + d.y;
        if (!isOnBoard(x, y) || m.grid[x][y] == 1 || n == 64)
            return false;
        placed[n++] = {x, y};
        placedMask |= cellBit(x, y);
    }
    auto blocked = [&](int x, int y) {
        return !isOnBoard(x, y) || m.grid[x][y] == 1 || (placedMask & cellBit(x, y)) != 0;
    };
    std::uint8_t rowAfter[8], colAfter[8];
    std::uint8_t rowTouched = 0, colTouched = 0;
    for (int y = 0; y < 8; ++y)
        rowAfter[y] = m.rowMasks[y];
    for (int x = 0; x < 8; ++x)
        colAfter[x] = m.columnMasks[x];
    for (int i = 0; i < n; ++i) {
        const int x = placed[i].x, y = placed[i].y;
        const bool up = blocked(x, y - 1), down = blocked(x, y + 1);
        const bool left = blocked(x - 1, y), right = blocked(x + 1, y);
        const int b = up + down + left + right;
        // Two blocked sides count only as a corner, never as opposite walls.
        if (!(b >= 3 || (b == 2 && (up || down) && (left || right))))
            return false;
        rowAfter[y] |= static_cast<std::uint8_t>(1u << x);
        colAfter[x] |= static_cast<std::uint8_t>(1u << y);
        rowTouched |= static_cast<std::uint8_t>(1u << y);
        colTouched |= static_cast<std::uint8_t>(1u << x);
    }
    int clears = 0;
    for (int k = 0; k < 8; ++k) {
        if ((rowTouched >> k & 1) && rowAfter[k] == 255)
            ++clears;
        if ((colTouched >> k & 1) && colAfter[k] == 255)
            ++clears;
    }
    int eliminated = 0;
    if (clears > 0)
        for (int i = 0; i < n; ++i)
            if (rowAfter[placed[i].y] == 255 || colAfter[placed[i].x] == 255)
                ++eliminated;
    int rowT = 0, colT = 0;
    for (int k = 0; k < 8; ++k) {
        rowT += TransitionCount(rowAfter[k]);
        colT += TransitionCount(colAfter[k]);
    }
    auto a = m.grid;
    for (int i = 0; i < n; ++i)
        a[placed[i].x][placed[i].y] = 1;
    const int holes = countHoles(a);
    out.shapeId = shapeId;
    out.pos = at;
    out.clears = clears;
    out.eliminateTiles = eliminated;
    out.rowTranstions = rowT;
    out.colTranstions = colT;
    out.holes = holes;
    out.wells = 0;
    out.value = clears * eliminated * 34 - holes * 79 - (rowT + colT) * 32;
    return true;
}

PlacementEvaluator::PlacementEvaluator(const Board& board, const ShapeCatalog* catalog)
    : board_(board), catalog_(catalog ? *catalog : ShapeCatalog::Instance()) {}

std::vector<int> PlacementEvaluator::PickHelperShapes(int count) {
    engine::logDebug("helper", "looking for ", count, " best-fit shapes");
    model_.load(board_.occupiedMask());
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        const int id = PickBestShape();
        if (id > 0)
            ids.push_back(id);
    }
    for (int id : ids) {
        if (recent_.size() >= kRecentPicks)
            recent_.pop_front();
        recent_.push_back(id);
    }
    return ids;
}

int PlacementEvaluator::PickBestShape() {
    bool found = false;
    ShapePutState best, record;
    std::vector<CellPos> bestRel;
    for (int id : catalog_.ids()) {
        if (std::find(recent_.begin(), recent_.end(), id) != recent_.end())
            continue;
        const ShapeMask* mask = catalog_.GetMask(id);
        if (!mask)
            continue;
        const std::vector<CellPos> rel = relativeCells(*mask);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                if (model_.grid[x][y] != 0 || !Evaluate(model_, rel, {x, y}, id, record))
                    continue;
                // Ties keep the earlier record: table order, then x, then y.
                if (!found || record.value > best.value) {
                    best = record;
                    bestRel = rel;
                    found = true;
                }
            }
    }
    if (!found)
        return 0;
    engine::logDebug("helper", "shape ", best.shapeId, " value ", best.value, " at (", best.pos.x,
                     ",", best.pos.y, ") clears ", best.clears, "x", best.eliminateTiles,
                     " transitions ", best.rowTranstions, "+", best.colTranstions, " holes ",
                     best.holes);
    lastBest_ = best;
    model_.apply(bestRel, best.pos);
    return best.shapeId;
}

}  // namespace board
