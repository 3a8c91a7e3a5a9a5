// Speed of the board's rules against the straightforward references.
// Read the ratios from one run: board_bench --benchmark_format=json

#include <benchmark/benchmark.h>

#include <deque>

#include "board/Board.h"
#include "board/PlacementEvaluator.h"
#include "board/PuzzleSolver.h"
#include "board/ShapeCatalog.h"
#include "board/ShapeMask.h"
#include "engine/Files.h"
#include "reference/BoardReference.h"
#include "ui/art/PictureAddress.h"

namespace {

using board::Mask;

// The static's initializer runs once, on the first call, and sets the resource directory before
// the catalog is built. Later calls only fetch the instance, so a case that calls this ahead of
// its loop keeps the build out of its figure.
const board::ShapeCatalog& catalog() {
    static const bool built = [] {
        engine::setResDir(TILEDROP_SOURCE_RES);
        board::ShapeCatalog::Instance().BuildCatalog();
        return true;
    }();
    (void)built;
    return board::ShapeCatalog::Instance();
}

// The first string is y = 0 and the first character x = 0; any character but a dot sets the cell.
// "##..#..." as the first row sets (0,0), (1,0) and (4,0). Each row must hold at least eight
// characters.
Mask maskOf(const char* const rows[8]) {
    Mask m = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (rows[y][x] != '.')
                m |= board::cellBit(x, y);
    return m;
}

// Resets the board first, so nothing from an earlier fill stays. Every occupied cell gets the same
// colour.
void fill(board::Board& b, Mask m) {
    b.ResetCells();
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (m & board::cellBit(x, y)) {
                b.GetCell(x, y)->SetSkin(ui::art::colorAddress(3));
                b.GetCell(x, y)->SetState(board::CellState::Occupied);
            }
}

// A mid-game board: room for small shapes, little for large ones.
const char* const kMidGame[8] = {"##..#...", "#...##..", "..#..#.#", "#.....##",
                                 "##.#....", "...##..#", "#.....##", "##.#.###"};
// An empty board with a clear goal and three shapes that cannot empty it:
// every order and anchor is tried and none succeeds.
const char* const kEmpty[8] = {"........", "........", "........", "........",
                               "........", "........", "........", "........"};
// Three gems to collect in a typical Challenge position.
const char* const kTypical[8] = {"###.####", "#.#..#..", "..#.....", "#....###",
                                 "##.#..#.", "........", "#.....#.", "##.#.##."};
// The gems sit at (0,0), (2,2) and (6,4), all of them occupied in kTypical.
const char* const kTypicalGems[8] = {"#.......", "........", "..#.....", "........",
                                     "......#.", "........", "........", "........"};

// Ids: 6 square of four, 12 square of nine, 13 small corner, 4 bar of three.
constexpr int kSquare = 6, kBig = 12, kCorner = 13, kBar3 = 4;

void BM_CanPlaceAnywhere3(benchmark::State& state) {
    catalog();
    board::Board b(nullptr);
    fill(b, maskOf(kMidGame));
    const board::ShapePiece* p[3] = {catalog().GetPrototype(kBig), catalog().GetPrototype(kCorner),
                                     catalog().GetPrototype(9)};
    for (auto _ : state) {
        bool any = b.CanPlaceAnywhere(*p[0]);
        // On bools |= does not short-circuit, so all three shapes are searched even when the first
        // one fits.
        any |= b.CanPlaceAnywhere(*p[1]);
        any |= b.CanPlaceAnywhere(*p[2]);
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_CanPlaceAnywhere3);

// The rule as written: every empty anchor, bottom row first, cell by cell.
bool literalCanPlaceAnywhere(const board::Board& b, const board::ShapePiece& p) {
    // The first cell's offset is the reference point for every try, so the shape must have at
    // least one cell.
    const board::Vec2f r = p.cells()[0].offset;
    // Row 7 is the bottom one. On kMidGame it reads "##.#.###", so the first anchors tried are
    // (2,7) and then (4,7). The search stops at the first fit; a shape that fits nowhere costs a
    // pass over all 64 cells.
    for (int y = 7; y >= 0; --y)
        for (int x = 0; x < 8; ++x)
            if (!b.IsBlocked(x, y) &&
                b.CanPlaceAt(p, {static_cast<float>(x), static_cast<float>(y)}, r))
                return true;
    return false;
}

// Keep the board and the three ids equal to those of BM_CanPlaceAnywhere3, or the ratio of the two
// no longer compares the searches alone.
void BM_CanPlaceAnywhere3_Reference(benchmark::State& state) {
    catalog();
    board::Board b(nullptr);
    fill(b, maskOf(kMidGame));
    const board::ShapePiece* p[3] = {catalog().GetPrototype(kBig), catalog().GetPrototype(kCorner),
                                     catalog().GetPrototype(9)};
    for (auto _ : state) {
        bool any = literalCanPlaceAnywhere(b, *p[0]);
        any |= literalCanPlaceAnywhere(b, *p[1]);
        any |= literalCanPlaceAnywhere(b, *p[2]);
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_CanPlaceAnywhere3_Reference);

void BM_DealBestFit(benchmark::State& state) {
    catalog();
    board::Board b(nullptr);
    fill(b, maskOf(kMidGame));
    for (auto _ : state) {
        // Built anew in each pass, so whatever the evaluator prepares from the board counts
        // towards the deal.
        board::PlacementEvaluator evaluator(b);
        benchmark::DoNotOptimize(evaluator.PickHelperShapes(3));
    }
}
BENCHMARK(BM_DealBestFit)->Unit(benchmark::kMicrosecond);

void BM_DealBestFit_Reference(benchmark::State& state) {
    const Mask m = maskOf(kMidGame);
    for (auto _ : state) {
        // An empty history for each pass, so the picks of one pass cannot steer the next.
        std::deque<int> recent;
        benchmark::DoNotOptimize(reference::pickHelperShapes(catalog(), m, 3, recent));
    }
}
BENCHMARK(BM_DealBestFit_Reference)->Unit(benchmark::kMicrosecond);

// The search cannot stop early on a success. The square of four alone has 7 x 7 = 49 anchors on
// the empty board, and the other two shapes multiply the positions to look at.
void BM_SolverWorstCase(benchmark::State& state) {
    catalog();
    const Mask m = maskOf(kEmpty);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            board::PuzzleSolver::Instance().Solve(m, 0, kSquare, kCorner, kBar3, true));
}
BENCHMARK(BM_SolverWorstCase)->Unit(benchmark::kMillisecond);

void BM_SolverWorstCase_Reference(benchmark::State& state) {
    const Mask m = maskOf(kEmpty);
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::solve(catalog(), m, 0, kSquare, kCorner, kBar3, true));
}
// Two fixed passes instead of repeating up to the library's minimum time, which keeps the run
// short but makes this figure coarser than the others.
BENCHMARK(BM_SolverWorstCase_Reference)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SolverTypical(benchmark::State& state) {
    catalog();
    // The intersection keeps only gems on occupied cells; here all three remain. The goal is the
    // gems, so the last argument is false, where the worst case passes true and no gems.
    const Mask m = maskOf(kTypical), g = maskOf(kTypicalGems) & m;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            board::PuzzleSolver::Instance().Solve(m, g, kBar3, kCorner, kSquare, false));
}
BENCHMARK(BM_SolverTypical)->Unit(benchmark::kMicrosecond);

// Takes the same masks, shape order and flag as BM_SolverTypical; change both together.
void BM_SolverTypical_Reference(benchmark::State& state) {
    const Mask m = maskOf(kTypical), g = maskOf(kTypicalGems) & m;
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::solve(catalog(), m, g, kBar3, kCorner, kSquare, false));
}
BENCHMARK(BM_SolverTypical_Reference)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
