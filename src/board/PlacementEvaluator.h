#pragma once
// PlacementEvaluator: the best-fit helper behind the tray's deals.
//
// Copies the board's occupancy into a model of its own, tries every shape of
// the catalogue at every empty cell, keeps the placements in which every cell
// sits snugly against walls, blocks or the shape's other cells, scores them
// and picks the shape of the best one. Asked for several shapes, it applies
// each pick (with its line clears) to the model before choosing the next.
// Never changes the board. Remembers its last nine picks and skips them.

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "board/Landing.h"
#include "board/ShapeMask.h"

namespace board {

class Board;
class ShapeCatalog;

struct ShapePutState {
    std::int32_t shapeId = 0;
    CellPos pos;  // where the shape's first cell lands
    std::int32_t clears = 0;
    std::int32_t eliminateTiles = 0;
    std::int32_t rowTranstions = 0;
    std::int32_t colTranstions = 0;
    std::int32_t holes = 0;
    std::int32_t wells = 0;  // not computed
    std::int32_t value = 0;
    bool operator==(const ShapePutState&) const = default;
};

class PlacementEvaluator {
public:
    static constexpr std::size_t kRecentPicks = 9;

    // The board must outlive the evaluator. The catalogue defaults to the
    // application's one.
    explicit PlacementEvaluator(const Board& board, const ShapeCatalog* catalog = nullptr);

    // Up to `count` shape ids, in dealing order; fewer (or none) when no
    // shape has a snug placement.
    std::vector<int> PickHelperShapes(int count);

    const std::deque<int>& recentShapeIds() const { return recent_; }
    // The record behind the last pick, for diagnostics and tests.
    const ShapePutState& lastBest() const { return lastBest_; }

    // Number of bit changes between neighbouring bits 0..7 of an 8-bit mask.
    static int TransitionCount(unsigned mask);

    // Scores one placement on an occupancy grid (column-major mask) the way a
    // pick does; empty result when it is not a snug placement. For tests.
    struct Model;
    static bool Evaluate(const Model& model, const std::vector<CellPos>& rel, CellPos at,
                         int shapeId, ShapePutState& out);

    struct Model {
        std::array<std::array<std::int8_t, 8>, 8> grid{};  // [x][y]: 0 empty, 1 occupied
        std::array<std::uint8_t, 8> rowMasks{};            // bit x of row y
        std::array<std::uint8_t, 8> columnMasks{};         // bit y of column x
        void load(Mask occupied);
        void rebuildMasks();
        void apply(const std::vector<CellPos>& rel, CellPos at);
    };

private:
    int PickBestShape();
    static bool scorePlacement(const Model& m, Mask occupied, Mask placed, CellPos at, int shapeId,
                               ShapePutState& out);

    const Board& board_;
    const ShapeCatalog& catalog_;
    Model model_;
    std::deque<int> recent_;
    ShapePutState lastBest_;
};

}  // namespace board
