#pragma once
// Straightforward versions of the solver and the best-fit evaluator, written
// step by step as the rules read (the grid rebuilt before every trial, maps
// for the mask changes). Slow on purpose: the tests check that the game's
// fast versions give exactly their answers, and the benchmarks show the
// ratio.

#include <deque>
#include <optional>
#include <vector>

#include "board/PuzzleSolver.h"
#include "board/ShapeMask.h"

namespace board {
class ShapeCatalog;
}

namespace reference {

// The first solution in the rules' order, or none.
std::optional<board::Solution> solve(const board::ShapeCatalog& catalog, board::Mask occupied,
                                     board::Mask gems, int a, int b, int c, bool clearBoard,
                                     long long* trials = nullptr);

// Best-fit picks for a board, with the evaluator's memory of recent picks
// (updated like the game's).
std::vector<int> pickHelperShapes(const board::ShapeCatalog& catalog, board::Mask occupied,
                                  int count, std::deque<int>& recent);

}  // namespace reference
