/*
 * Runs a depth-first search over 64-bit masks. Solve stores the starting masks and resets the
 * trial count, TryOrders walks the permutations, and SearchOrder restarts from the stored masks
 * for each one. SearchOrder loops over the first and second shapes itself and hands a third to
 * searchLast, which prunes positions before trying them. Each level receives its board by value
 * from place, so backtracking needs no undo.
 */
#include "board/PuzzleSolver.h"

#include <array>
#include <bit>

#include "board/Board.h"
#include "board/ShapeCatalog.h"

namespace board {

namespace {

struct Placed {
    Mask occupied;
    Mask gems;
};

// Lines are found on the union before anything is removed, so a row and a column completed
// together both clear, including their shared cell. Gems go only with a cleared line: with x 0 to
// 6 of row 0 filled, adding (7, 0) removes all eight cells and their gems.
inline Placed place(Mask occupied, Mask gems, Mask cells) {
    const Mask after = occupied | cells;
    const Mask cleared = fullLinesMask(after);
    return {after & ~cleared, gems & ~cleared};
}

inline bool goalReached(const Placed& p, bool clearBoard) {
    return clearBoard ? p.occupied == 0 : p.gems == 0;
}

// Positions (column-major, see ShapeMask) whose box spans columns covering
// [lo, hi]: px <= lo and px + width - 1 >= hi.
inline Mask columnsCovering(int lo, int hi, int width) {
    // For lo 2, hi 3 and width 3 the loop yields px 1 and 2. When the span is wider than the box,
    // as with lo 0, hi 5 and width 3, it starts past lo and the mask stays 0.
    Mask m = 0;
    for (int px = std::max(0, hi - width + 1); px <= lo && px + width <= kBoardSize; ++px)
        m |= Mask{0xFF} << bitOf(px, 0);
    return m;
}

// Positions whose box spans row y: py in [y - height + 1, y].
inline Mask rowsCovering(int y, int height) {
    constexpr Mask kColumnStarts = 0x0101010101010101ull;
    Mask rowsByte = 0;
    for (int py = std::max(0, y - height + 1); py <= y && py + height <= kBoardSize; ++py)
        rowsByte |= Mask{1} << py;
    // The product copies the row byte into all eight columns without carries, since the byte stays
    // below 256. For y 4 and height 2 the byte is 0x18, for py 3 and 4.
    return rowsByte * kColumnStarts;
}

// Positions of a width x height box at which every target cell shares a row
// or a column with the box. Before the last placement no line is full, so a
// target can only be cleared by a line that the last shape completes, and
// every line it completes crosses its box: other positions cannot reach the
// goal.
Mask positionsReaching(Mask targets, int width, int height) {
    Mask allowed = ~Mask{0};
    for (int y = 0; y < kBoardSize && allowed; ++y) {
        int lo = kBoardSize, hi = -1;
        for (int x = 0; x < kBoardSize; ++x)
            if (targets & cellBit(x, y)) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        if (hi < 0)
            continue;
        // Targets in row y go either with the row itself or each with its own column. The box is
        // contiguous, so covering lo and hi covers the columns between them. Targets at x 1 and 6
        // with width 3 leave only the row option. Every row must be satisfied, hence the AND.
        allowed &= rowsCovering(y, height) | columnsCovering(lo, hi, width);
    }
    return allowed;
}

}  // namespace

PuzzleSolver& PuzzleSolver::Instance() {
    static PuzzleSolver solver;
    return solver;
}

// Only a reference is kept, so a catalogue passed in must outlive the solver.
PuzzleSolver::PuzzleSolver(const ShapeCatalog* catalog)
    : catalog_(catalog ? *catalog : ShapeCatalog::Instance()) {}

std::optional<Solution> PuzzleSolver::Solve(const Board& board, int a, int b, int c,
                                            bool clearBoard) {
    return Solve(board.occupiedMask(), board.gemMask(), a, b, c, clearBoard);
}

std::optional<Solution> PuzzleSolver::Solve(Mask occupied, Mask gems, int a, int b, int c,
                                            bool clearBoard) {
    sourceOccupied_ = occupied;
    sourceGems_ = gems;
    trials_ = 0;
    return TryOrders(a, b, c, clearBoard);
}

std::optional<Solution> PuzzleSolver::TryOrders(int a, int b, int c, bool clearBoard) {
    std::vector<std::array<int, 3>> orders;
    // Equal ids produce repeated orders; these add trials but cannot change which solution comes
    // first. A negative id falls through to no answer.
    if (a > 0 && b > 0 && c > 0)
        orders = {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}};
    else if (a > 0 && b > 0 && c == 0)
        orders = {{a, b, 0}, {b, a, 0}};
    else if (a > 0 && b == 0 && c == 0)
        orders = {{a, 0, 0}};
    else
        return std::nullopt;
    for (const auto& o : orders) {
        Solution s = SearchOrder(o[0], o[1], o[2], clearBoard);
        // An empty list means failure; a real solution holds at least the first shape.
        if (!s.empty())
            return s;
    }
    return std::nullopt;
}

bool PuzzleSolver::searchLast(const ShapeMask& m, int /*id*/, Mask occ, Mask gems, bool clearBoard,
                              CellPos& anchor) {
    Mask candidates = m.fitPositions(~occ);
    if (!candidates)
        return false;
    const Mask targets = clearBoard ? occ : gems;
    if (targets)
        candidates &= positionsReaching(targets, m.width, m.height);
    while (candidates) {
        const int p = std::countr_zero(candidates);
        // Clears the lowest set bit, so positions are tried in ascending order, x then y. From
        // 0b1100, p is 2 and 0b1000 remains.
        candidates &= candidates - 1;
        ++trials_;
        // The filter is necessary but not sufficient: crossing a target's row does not mean the
        // row fills up, so the placement is still played out.
        if (goalReached(place(occ, gems, m.placed(p)), clearBoard)) {
            anchor = m.anchorOf(p);
            return true;
        }
    }
    return false;
}

Solution PuzzleSolver::SearchOrder(int first, int second, int third, bool clearBoard) {
    if (first <= 0)
        return {};
    const ShapeMask* m1 = catalog_.GetMask(first);
    const ShapeMask* m2 = second > 0 ? catalog_.GetMask(second) : nullptr;
    const ShapeMask* m3 = third > 0 ? catalog_.GetMask(third) : nullptr;
    // An id without a mask fails the whole order before any trial is counted.
    if (!m1 || (second > 0 && !m2) || (third > 0 && !m3))
        return {};
    Mask fit1 = m1->fitPositions(~sourceOccupied_);
    while (fit1) {
        const int p1 = std::countr_zero(fit1);
        fit1 &= fit1 - 1;
        ++trials_;
        const Placed s1 = place(sourceOccupied_, sourceGems_, m1->placed(p1));
        if (!m2) {
            if (goalReached(s1, clearBoard))
                return {{first, m1->anchorOf(p1)}};
            continue;
        }
        // Fits are taken after the first shape's lines have cleared, so the second may use cells
        // that were occupied at the start.
        Mask fit2 = m2->fitPositions(~s1.occupied);
        while (fit2) {
            const int p2 = std::countr_zero(fit2);
            fit2 &= fit2 - 1;
            ++trials_;
            const Placed s2 = place(s1.occupied, s1.gems, m2->placed(p2));
            if (!m3) {
                if (goalReached(s2, clearBoard))
                    return {{first, m1->anchorOf(p1)}, {second, m2->anchorOf(p2)}};
                continue;
            }
            CellPos a3;
            // Two calls to place have already removed any full lines, which is what
            // positionsReaching relies on.
            if (searchLast(*m3, third, s2.occupied, s2.gems, clearBoard, a3))
                return {{first, m1->anchorOf(p1)}, {second, m2->anchorOf(p2)}, {third, a3}};
        }
    }
    return {};
}

}  // namespace board
