/*
 * Scores placements with 64-bit mask arithmetic and picks the shapes that score best. A request
 * loads the board's occupancy into the model once; each pick then scans the catalogue, scores
 * every fitting anchor and applies the winner to the model, so the next pick sees the board as it
 * would look afterwards. Picks join the recent list only when the whole request is done. Masks are
 * column-major, so walking set bits from the lowest up visits x outer, y inner, and that order
 * decides ties.
 */
#include "board/PlacementEvaluator.h"

#include <algorithm>
#include <bit>

#include "board/Board.h"
#include "board/ShapeCatalog.h"
#include "engine/Log.h"

namespace board {

namespace {

// Bit i of m ^ (m >> 1) is set when bits i and i + 1 differ; 127 keeps the seven real pairs and
// drops bit 7, which has no upper neighbour. Mask 5 (bits 0 and 2) gives 7, so three changes.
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
    // Labels are negative and count down from -1, which keeps them apart from 0 (empty) and 1
    // (occupied). They are written into the by-value copy, so the caller's grid is untouched.
    int counter = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            if (a[x][y] != 0)
                continue;
            const int nx[4] = {x, x, x - 1, x + 1};
            const int ny[4] = {y - 1, y + 1, y, y};
            int label = 0;
            for (int k = 0; k < 4; ++k) {
                // Squares off the board read as occupied, so they never supply a label.
                const int v = isOnBoard(nx[k], ny[k]) ? a[nx[k]][ny[k]] : 1;
                if (v < 0) {
                    label = v;
                    break;
                }
            }
            if (label == 0)
                label = --counter;
            // Only the empty neighbours are labelled; the cell itself stays 0, and labelled cells
            // are skipped when the scan reaches them. The label therefore spreads in a
            // checkerboard, and an empty board returns 1.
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

// Does no checking: every cell of `rel` placed at `at` must be on the board, or the array writes
// go out of bounds.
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
    // columnMasks still describes the grid before the row clears, so a column crossing a cleared
    // row is cleared too. Rebuilding the masks any earlier would lose that column.
    for (int x = 0; x < 8; ++x)
        if (columnMasks[x] == 255)
            for (int y = 0; y < 8; ++y)
                grid[x][y] = 0;
    rebuildMasks();
}

bool PlacementEvaluator::Evaluate(const Model& m, const std::vector<CellPos>& rel, CellPos at,
                                  int shapeId, ShapePutState& out) {
    Mask occupied = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (m.grid[x][y])
                occupied |= cellBit(x, y);
    Mask placed = 0;
    for (const CellPos& d : rel) {
        const int x = at.x + d.x, y = at.y + d.y;
        if (!isOnBoard(x, y) || (occupied & cellBit(x, y)))
            return false;
        placed |= cellBit(x, y);
    }
    return scorePlacement(m, occupied, placed, at, shapeId, out);
}

bool PlacementEvaluator::scorePlacement(const Model& m, Mask occupied, Mask placed, CellPos at,
                                        int shapeId, ShapePutState& out) {
    // Column-major bits: y neighbours are one bit apart, x neighbours eight.
    constexpr Mask kTop = 0x0101010101010101ull;  // y = 0
    constexpr Mask kBottom = kTop << 7;           // y = 7
    constexpr Mask kLeft = 0xFFull;               // x = 0
    constexpr Mask kRight = 0xFFull << 56;        // x = 7
    const Mask after = occupied | placed;
    // Each of these masks marks the cells whose neighbour on that side is occupied or a wall. A
    // shift by one carries y = 7 of one column into y = 0 of the next, so that edge is masked out
    // before the wall is set; shifts by eight simply fall off the end.
    const Mask up = ((after << 1) & ~kTop) | kTop;
    const Mask down = ((after >> 1) & ~kBottom) | kBottom;
    const Mask left = (after << 8) | kLeft;
    const Mask right = (after >> 8) | kRight;
    // Snug: at least one blocked side vertically and one horizontally (three
    // blocked sides always include both; two opposite ones never do).
    const Mask snug = (up | down) & (left | right);
    if (placed & ~snug)
        return false;
    // Lines the placement touches and completes.
    Mask r = after;
    // Folding with AND leaves in bit y of the lowest byte whether all eight cells of row y are
    // set. The column fold below does the same for column x in bit 8x. The other bits are partial
    // results, masked off later.
    r &= r >> 32;
    r &= r >> 16;
    r &= r >> 8;
    Mask c = after;
    c &= c >> 1;
    c &= c >> 2;
    c &= c >> 4;
    // The same folds with OR mark the lines holding a placed cell, so a line that was already full
    // elsewhere earns nothing.
    Mask touchedRows = placed | placed >> 32;
    touchedRows |= touchedRows >> 16;
    touchedRows |= touchedRows >> 8;
    Mask touchedCols = placed | placed >> 1;
    touchedCols |= touchedCols >> 2;
    touchedCols |= touchedCols >> 4;
    const Mask fullRows = r & touchedRows & 0xFF;
    const Mask fullCols = c & touchedCols & kTop;
    const int clears = std::popcount(fullRows) + std::popcount(fullCols);
    int eliminated = 0;
    // Multiplying by kTop copies the row bits into every column, and multiplying by 0xFF widens
    // each column bit to its whole column. A placed cell on both a full row and a full column
    // counts once.
    if (clears > 0)
        eliminated = std::popcount(placed & ((fullRows * kTop) | (fullCols * 0xFF)));
    // Transitions between neighbours, the board edges not counted; full
    // lines are still in place.
    const int colT = std::popcount((after ^ (after >> 1)) & ~kBottom);
    const int rowT = std::popcount((after ^ (after >> 8)) & ~kRight);
    auto a = m.grid;
    for (Mask p = placed; p; p &= p - 1) {
        const CellPos cell = cellOfBit(std::countr_zero(p));
        a[cell.x][cell.y] = 1;
    }
    const int holes = countHoles(a);
    out.shapeId = shapeId;
    out.pos = at;
    out.clears = clears;
    out.eliminateTiles = eliminated;
    out.rowTranstions = rowT;
    out.colTranstions = colT;
    out.holes = holes;
    out.wells = 0;
    // One line cleared through 3 placed cells, with 1 hole and 20 transitions, gives 102 - 79 -
    // 640 = -617. Without a clear the first term is 0, so values are often negative.
    out.value = clears * eliminated * 34 - holes * 79 - (rowT + colT) * 32;
    return true;
}

// The catalogue is kept by reference, so one passed in must outlive the evaluator.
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
    // Recorded only after the loop, so one request may return the same shape twice; the list
    // restricts later requests.
    for (int id : ids) {
        if (recent_.size() >= kRecentPicks)
            recent_.pop_front();
        recent_.push_back(id);
    }
    return ids;
}

// Returns 0 when nothing fits snugly, leaving the model and lastBest_ as they were.
int PlacementEvaluator::PickBestShape() {
    bool found = false;
    ShapePutState best, record;
    Mask occupied = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (model_.grid[x][y])
                occupied |= cellBit(x, y);
    std::vector<CellPos> bestRel;
    for (int id : catalog_.ids()) {
        if (std::find(recent_.begin(), recent_.end(), id) != recent_.end())
            continue;
        const ShapeMask* mask = catalog_.GetMask(id);
        if (!mask)
            continue;
        const std::vector<CellPos> rel = relativeCells(*mask);
        // Only anchors where the shape fits, visited in scan order (x, then y).
        for (Mask fits = mask->fitPositions(~occupied); fits; fits &= fits - 1) {
            const int position = std::countr_zero(fits);
            if (!scorePlacement(model_, occupied, mask->placed(position), mask->anchorOf(position),
                                id, record))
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
    // Clears completed lines in the model, which the next pick of this request starts from.
    model_.apply(bestRel, best.pos);
    return best.shapeId;
}

}  // namespace board
