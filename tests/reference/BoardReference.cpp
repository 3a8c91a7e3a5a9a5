/*
 * Answers two questions about an 8x8 board by trying placements: whether up to three pieces can
 * clear all gems or the whole board, and which shapes suit the board best. Solver reloads the
 * source board and replays the earlier placements before testing the next piece. Evaluator scores
 * a placement without touching its grid, then applies the best one, so the next pick sees the
 * changed board. Both keep a cell grid beside row and column bit masks, and the two must agree
 * whenever a new trial starts.
 */
#include "reference/BoardReference.h"

#include <algorithm>
#include <map>

#include "board/Landing.h"
#include "board/ShapeCatalog.h"

namespace reference {

namespace {

using board::CellPos;
using board::ShapePiece;

struct Solver {
    Solver(const board::ShapeCatalog& c, board::Mask occ, board::Mask gems)
        : catalog(c), sourceOccupied(occ), sourceGems(gems) {}
    // Held by reference, so the catalog must outlive the solver.
    const board::ShapeCatalog& catalog;
    board::Mask sourceOccupied;
    board::Mask sourceGems;
    // Indexed [x][y], with 0 for free and 1 for filled; the mask sums rely on no other value.
    int grid[8][8] = {};
    // Gems still on the board; one leaves when a row or column through it is cleared.
    std::vector<CellPos> gemCells;
    // Bit x of rowMasks[y] and bit y of columnMasks[x] both stand for grid[x][y]. A full line is
    // 255.
    int rowMasks[8] = {};
    int columnMasks[8] = {};
    // Runs on across orders, as loadSource leaves it alone; failed fits count too.
    long long trials = 0;

    // Adding works like setting bits because each cell is 0 or 1: cells at x 0 and 3 give 1 + 8 =
    // 9.
    void updateMasks() {
        for (int y = 0; y < 8; ++y) {
            rowMasks[y] = 0;
            for (int x = 0; x < 8; ++x)
                rowMasks[y] += grid[x][y] << x;
        }
        for (int x = 0; x < 8; ++x) {
            columnMasks[x] = 0;
            for (int y = 0; y < 8; ++y)
                columnMasks[x] += grid[x][y] << y;
        }
    }
    // Resets grid, gems and masks together, undoing all placements of the previous trial.
    void loadSource() {
        gemCells.clear();
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                grid[x][y] = (sourceOccupied & board::cellBit(x, y)) ? 1 : 0;
                if (sourceGems & board::cellBit(x, y))
                    gemCells.push_back({x, y});
            }
        updateMasks();
    }
    // Changes nothing but the counter, so a piece that fits can be placed straight afterwards. The
    // piece must have at least one cell, whose offset is the reference for the others.
    bool tryFit(const ShapePiece& p, CellPos a) {
        ++trials;
        const board::Vec2f r = p.cells()[0].offset;
        for (const auto& c : p.cells()) {
            const CellPos l =
                board::landingCell(static_cast<float>(a.x), static_cast<float>(a.y), c.offset, r);
            // The range tests come first, as they guard the grid access.
            if (l.x < 0 || l.x > 7 || l.y < 0 || l.y > 7 || grid[l.x][l.y] == 1)
                return false;
        }
        return true;
    }
    // Does nothing for a cell without a gem, which also covers the crossing of a cleared row and
    // column, visited twice.
    void leaveGems(int x, int y) {
        gemCells.erase(std::remove(gemCells.begin(), gemCells.end(), CellPos{x, y}),
                       gemCells.end());
    }
    // Call it only after tryFit accepted the same spot on the same board, since the range is not
    // tested here.
    void placeOnGrid(const ShapePiece& p, CellPos a) {
        const board::Vec2f r = p.cells()[0].offset;
        for (const auto& c : p.cells()) {
            const CellPos l =
                board::landingCell(static_cast<float>(a.x), static_cast<float>(a.y), c.offset, r);
            grid[l.x][l.y] = 1;
            rowMasks[l.y] |= 1 << l.x;
            columnMasks[l.x] |= 1 << l.y;
        }
        // The masks still show the board before clearing during both loops. A cell that fills a
        // row and a column thus clears both; refreshing the masks after the rows would make the
        // column look incomplete.
        for (int y = 0; y < 8; ++y)
            if (rowMasks[y] == 255)
                for (int x = 0; x < 8; ++x) {
                    grid[x][y] = 0;
                    leaveGems(x, y);
                }
        for (int x = 0; x < 8; ++x)
            if (columnMasks[x] == 255)
                for (int y = 0; y < 8; ++y) {
                    grid[x][y] = 0;
                    leaveGems(x, y);
                }
        updateMasks();
    }
    // With no gems on the source board, the gem goal is met by the first placement that fits.
    bool goal(bool clearBoard) {
        if (!clearBoard)
            return gemCells.empty();
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (grid[x][y])
                    return false;
        return true;
    }
    // Tries anchors with x outermost and y inside it, and returns the first success, so the result
    // depends on this order. An empty solution stands for an unknown shape as well as for a failed
    // search. Zero for second or third means that there is no such piece.
    board::Solution searchOrder(int first, int second, int third, bool clearBoard) {
        if (first == 0)
            return {};
        const ShapePiece* p1 = catalog.GetPrototype(first);
        const ShapePiece* p2 = second ? catalog.GetPrototype(second) : nullptr;
        const ShapePiece* p3 = third ? catalog.GetPrototype(third) : nullptr;
        if (!p1 || (second && !p2) || (third && !p3))
            return {};
        for (int x1 = 0; x1 < 8; ++x1)
            for (int y1 = 0; y1 < 8; ++y1) {
                const CellPos a1{x1, y1};
                loadSource();
                if (!tryFit(*p1, a1))
                    continue;
                if (!p2) {
                    loadSource();
                    placeOnGrid(*p1, a1);
                    if (goal(clearBoard))
                        return {{first, a1}};
                    continue;
                }
                for (int x2 = 0; x2 < 8; ++x2)
                    for (int y2 = 0; y2 < 8; ++y2) {
                        const CellPos a2{x2, y2};
                        // The inner loops change the board, so it is rebuilt for each second
                        // anchor. The first piece needs no new test, as it fitted this source
                        // board.
                        loadSource();
                        placeOnGrid(*p1, a1);
                        // Tested after the first piece has cleared its lines, so the second may
                        // use cells that were filled at the start.
                        if (!tryFit(*p2, a2))
                            continue;
                        if (!p3) {
                            loadSource();
                            placeOnGrid(*p1, a1);
                            placeOnGrid(*p2, a2);
                            if (goal(clearBoard))
                                return {{first, a1}, {second, a2}};
                            continue;
                        }
                        for (int x3 = 0; x3 < 8; ++x3)
                            for (int y3 = 0; y3 < 8; ++y3) {
                                const CellPos a3{x3, y3};
                                loadSource();
                                placeOnGrid(*p1, a1);
                                placeOnGrid(*p2, a2);
                                if (!tryFit(*p3, a3))
                                    continue;
                                // No reload is needed here, because tryFit left the board as it
                                // was.
                                placeOnGrid(*p3, a3);
                                if (goal(clearBoard))
                                    return {{first, a1}, {second, a2}, {third, a3}};
                            }
                    }
            }
        return {};
    }
};

// The evaluator as written: grid, masks, change maps, labelling.
struct Evaluator {
    explicit Evaluator(const board::ShapeCatalog& c) : catalog(c) {}
    const board::ShapeCatalog& catalog;
    int grid[8][8] = {};
    int rowMasks[8] = {};
    int columnMasks[8] = {};
    // Landing cells of the last evaluated piece; complete only after evaluate returned true.
    std::vector<CellPos> placed;
    // New masks of the lines the piece touches, keyed by row or column. Lines without an entry
    // keep the mask of the board.
    std::map<int, int> rowChanges, columnChanges;
    int labelCounter = 0;

    // Counts changes between the seven neighbouring bit pairs. Mask 5 gives 3, while empty and
    // full lines give 0, as the border is not counted.
    static int transitions(int m) {
        int n = 0;
        for (int k = 0; k < 7; ++k)
            n += ((m >> k) & 1) != ((m >> (k + 1)) & 1);
        return n;
    }
    void rebuild() {
        for (int y = 0; y < 8; ++y) {
            rowMasks[y] = 0;
            for (int x = 0; x < 8; ++x)
                if (grid[x][y])
                    rowMasks[y] |= 1 << x;
        }
        for (int x = 0; x < 8; ++x) {
            columnMasks[x] = 0;
            for (int y = 0; y < 8; ++y)
                if (grid[x][y])
                    columnMasks[x] |= 1 << y;
        }
    }
    bool isPlaced(int x, int y) const {
        return std::find(placed.begin(), placed.end(), CellPos{x, y}) != placed.end();
    }
    // Walls, filled cells and the piece's own cells all block. The range tests must stay in front
    // of the grid access.
    bool sideBlocked(int x, int y) const {
        return x < 0 || x > 7 || y < 0 || y > 7 || grid[x][y] == 1 || isPlaced(x, y);
    }
    bool isSnug(CellPos c) const {
        const bool n = sideBlocked(c.x, c.y - 1), w = sideBlocked(c.x - 1, c.y),
                   e = sideBlocked(c.x + 1, c.y), s = sideBlocked(c.x, c.y + 1);
        const int b = n + w + e + s;
        if (b >= 3)
            return true;
        // Two blocked sides count only when they meet in a corner; a corridor with two opposite
        // sides blocked is not snug.
        return b == 2 && (n || s) && (w || e);
    }
    // Returns false if a cell lands outside or on a filled one, or is not snug. The lists may then
    // be partial or stale, so the counting methods below are meaningful only after true.
    bool evaluate(const ShapePiece& p, CellPos at, int& clears) {
        placed.clear();
        const board::Vec2f r = p.cells()[0].offset;
        for (const auto& c : p.cells()) {
            const CellPos l =
                board::landingCell(static_cast<float>(at.x), static_cast<float>(at.y), c.offset, r);
            if (l.x < 0 || l.x > 7 || l.y < 0 || l.y > 7 || grid[l.x][l.y] == 1)
                return false;
            placed.push_back(l);
        }
        rowChanges.clear();
        columnChanges.clear();
        // A second pass, because isSnug needs all cells of the piece in placed.
        for (const CellPos& c : placed) {
            if (!isSnug(c))
                return false;
            // Continues from the changed mask if an earlier cell touched this row, so cells add
            // up: 63 becomes 127 with x = 6 and 255 with x = 7.
            const int row = rowChanges.count(c.y) ? rowChanges[c.y] : rowMasks[c.y];
            rowChanges[c.y] = row | (1 << c.x);
            const int col = columnChanges.count(c.x) ? columnChanges[c.x] : columnMasks[c.x];
            columnChanges[c.x] = col | (1 << c.y);
        }
        clears = 0;
        for (auto& [k, v] : rowChanges)
            clears += v == 255;
        for (auto& [k, v] : columnChanges)
            clears += v == 255;
        return true;
    }
    // Counts the piece's own cells that lie in a full line, each once even if its row and column
    // are both full.
    int eliminated() {
        int n = 0;
        for (const CellPos& c : placed)
            if ((rowChanges.count(c.y) && rowChanges[c.y] == 255) ||
                (columnChanges.count(c.x) && columnChanges[c.x] == 255))
                ++n;
        return n;
    }
    // Sees the piece in place but no line cleared yet, so a completed row adds 0.
    int rowTransitions() {
        int n = 0;
        for (int y = 0; y < 8; ++y)
            n += transitions(rowChanges.count(y) ? rowChanges[y] : rowMasks[y]);
        return n;
    }
    int columnTransitions() {
        int n = 0;
        for (int x = 0; x < 8; ++x)
            n += transitions(columnChanges.count(x) ? columnChanges[x] : columnMasks[x]);
        return n;
    }
    // Labels free cells with negative numbers in one pass over a copy and returns how many labels
    // were opened. Labels are passed on to neighbours but not merged: with just columns 0 and 2
    // free, joined through (1, 7), the top of column 2 sees no label yet and opens a second one.
    int countHoles() {
        labelCounter = 0;
        int a[8][8];
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                a[x][y] = grid[x][y];
        for (const CellPos& c : placed)
            a[c.x][c.y] = 1;
        // Outside the board reads as filled, so the border passes on no label.
        auto read = [&](int x, int y) { return x < 0 || x > 7 || y < 0 || y > 7 ? 1 : a[x][y]; };
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                if (a[x][y] != 0)
                    continue;
                const CellPos n[4] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
                int label = 0;
                // The first labelled neighbour wins, in the order listed in n.
                for (const CellPos& q : n)
                    if (read(q.x, q.y) < 0) {
                        label = read(q.x, q.y);
                        break;
                    }
                if (label == 0) {
                    --labelCounter;
                    label = labelCounter;
                }
                for (const CellPos& q : n)
                    if (q.x >= 0 && q.x <= 7 && q.y >= 0 && q.y <= 7 && a[q.x][q.y] == 0)
                        a[q.x][q.y] = label;
            }
        return -labelCounter;
    }
    void apply(const ShapePiece& p, CellPos at) {
        const board::Vec2f r = p.cells()[0].offset;
        for (const auto& c : p.cells()) {
            const CellPos l =
                board::landingCell(static_cast<float>(at.x), static_cast<float>(at.y), c.offset, r);
            grid[l.x][l.y] = 1;
            rowMasks[l.y] |= 1 << l.x;
            columnMasks[l.x] |= 1 << l.y;
        }
        // As in placeOnGrid, the masks stay unrefreshed until rows and columns are both cleared;
        // rebuild then brings them in line with the grid.
        for (int y = 0; y < 8; ++y)
            if (rowMasks[y] == 255)
                for (int x = 0; x < 8; ++x)
                    grid[x][y] = 0;
        for (int x = 0; x < 8; ++x)
            if (columnMasks[x] == 255)
                for (int y = 0; y < 8; ++y)
                    grid[x][y] = 0;
        rebuild();
    }
    // Returns the chosen id after placing it on the grid, or 0 with the board unchanged if nothing
    // fits snugly.
    int pickBest(const std::deque<int>& recent) {
        bool found = false;
        int bestValue = 0, bestId = 0;
        CellPos bestPos;
        for (int id : catalog.ids()) {
            if (std::find(recent.begin(), recent.end(), id) != recent.end())
                continue;
            const ShapePiece* p = catalog.GetPrototype(id);
            for (int x = 0; x < 8; ++x)
                for (int y = 0; y < 8; ++y) {
                    int clears = 0;
                    if (grid[x][y] != 0 || !evaluate(*p, {x, y}, clears))
                        continue;
                    const int elim = clears > 0 ? eliminated() : 0;
                    const int rt = rowTransitions(), ct = columnTransitions(), holes = countHoles();
                    // One clear of 3 cells with 1 hole and 20 transitions gives 102 - 79 - 640 =
                    // -617.
                    const int value = clears * elim * 34 - holes * 79 - (rt + ct) * 32;
                    // Values can be negative, so found marks the first candidate instead of a
                    // starting value of 0. On a tie the earlier id and cell stay, as the
                    // comparison is strict.
                    if (!found || value > bestValue) {
                        found = true;
                        bestValue = value;
                        bestId = id;
                        bestPos = {x, y};
                    }
                }
        }
        if (!found)
            return 0;
        apply(*catalog.GetPrototype(bestId), bestPos);
        return bestId;
    }
};

}  // namespace

// Pieces fill a, b, c from the front and 0 means none; a gap such as b = 0 with c > 0 yields no
// order and thus no result.
std::optional<board::Solution> solve(const board::ShapeCatalog& catalog, board::Mask occupied,
                                     board::Mask gems, int a, int b, int c, bool clearBoard,
                                     long long* trials) {
    Solver s(catalog, occupied, gems);
    std::vector<std::vector<int>> orders;
    // Order matters because a cleared line makes room for later pieces. Equal ids repeat an order,
    // and its trials are counted again.
    if (a > 0 && b > 0 && c > 0)
        orders = {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}};
    else if (a > 0 && b > 0 && c == 0)
        orders = {{a, b, 0}, {b, a, 0}};
    else if (a > 0 && b == 0 && c == 0)
        orders = {{a, 0, 0}};
    std::optional<board::Solution> result;
    for (const auto& o : orders) {
        auto found = s.searchOrder(o[0], o[1], o[2], clearBoard);
        if (!found.empty()) {
            result = found;
            break;
        }
    }
    // Includes the orders that failed before the successful one.
    if (trials)
        *trials = s.trials;
    return result;
}

std::vector<int> pickHelperShapes(const board::ShapeCatalog& catalog, board::Mask occupied,
                                  int count, std::deque<int>& recent) {
    Evaluator e(catalog);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            e.grid[x][y] = (occupied & board::cellBit(x, y)) ? 1 : 0;
    // Needed before the first pick, as evaluate starts from the masks and not from the grid.
    e.rebuild();
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        const int id = e.pickBest(recent);
        // A pick of 0 is dropped, so the result can be shorter than count.
        if (id > 0)
            ids.push_back(id);
    }
    // Remembered only after all picks, so one call may choose the same shape twice. The oldest id
    // goes when nine are held, which keeps a list that starts within nine at that limit.
    for (int id : ids) {
        if (recent.size() >= 9)
            recent.pop_front();
        recent.push_back(id);
    }
    return ids;
}

}  // namespace reference
