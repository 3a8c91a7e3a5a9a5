#pragma once
// PuzzleSolver: finds where to put the tray's shapes to reach a Challenge goal.
//
// The goal is either every gem cell cleared or (clearBoard) an empty board.
// Every given shape must be placed; full lines clear after each placement as
// in the game; the goal is tested after the last one. The answer is the
// first solution in this order: the shape orders (a,b,c), (a,c,b), (b,a,c),
// (b,c,a), (c,a,b), (c,b,a); within one, the first shape's anchor (x, then
// y), then the second's, then the third's. The search runs on 64-bit masks
// with each shape's placements precomputed, and skips third placements that
// cannot clear every remaining target, which never changes which solution
// comes first. One instance for the application; not re-entrant.

#include <optional>
#include <utility>
#include <vector>

#include "board/Landing.h"
#include "board/ShapeMask.h"

namespace board {

class Board;
class ShapeCatalog;

// (shape id, anchor of its first cell), in placing order.
using Solution = std::vector<std::pair<int, CellPos>>;

class PuzzleSolver {
public:
    static PuzzleSolver& Instance();

    explicit PuzzleSolver(const ShapeCatalog* catalog = nullptr);

    // Ids 0 are absent; an absent shape before a present one gives none, as
    // does an id the catalogue lacks.
    std::optional<Solution> Solve(const Board& board, int a, int b, int c, bool clearBoard);
    std::optional<Solution> Solve(Mask occupied, Mask gems, int a, int b, int c, bool clearBoard);

    // Trials made by the last Solve (placements tried), for benchmarks.
    long long lastTrials() const { return trials_; }

private:
    std::optional<Solution> TryOrders(int a, int b, int c, bool clearBoard);
    Solution SearchOrder(int first, int second, int third, bool clearBoard);
    bool searchLast(const ShapeMask& m, int id, Mask occ, Mask gems, bool clearBoard,
                    CellPos& anchor);

    const ShapeCatalog& catalog_;
    Mask sourceOccupied_ = 0;
    Mask sourceGems_ = 0;
    long long trials_ = 0;
};

}  // namespace board
