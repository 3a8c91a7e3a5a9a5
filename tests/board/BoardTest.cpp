/*
 * Checks the board's rules by drawing a small board as text, running one operation and reading the
 * cells back. Placement goes from yes/no questions (CanPlaceAt, CanPlaceAnywhere) to
 * GetPreviewCells, whose map of target cells is what PlaceOnCells then fills. The other tests
 * cover touch lookup, line clearing, highlights, saving, table layouts and hints. Coordinates are
 * (x, y) with y growing downwards, so the text row with index 3 is y = 3. Boards are local to each
 * test, but the layout tables are shared by the whole process and have to be reset by the test
 * that loads them.
 */
#include "board/Board.h"

#include <set>

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "data/tables/BeginnerGuideTable.h"
#include "data/tables/RoundTable.h"

namespace {

using board::Vec2f;
using boardtest::draw;
using boardtest::piece;

// Takes the seeded random source and the built catalogue from the fixture, so random colours
// repeat from run to run.
class BoardRules : public boardtest::BoardTest {};

TEST_F(BoardRules, FitAtTheEdges) {
    board::Board b(nullptr);
    draw(b, {"........", "........", "........", "........", "........", "........", "........",
             ".......#"});
    const auto bar = piece({{0, 0}, {1, 0}, {2, 0}});
    struct Case {
        const char* name;
        Vec2f anchor;
        bool fits;
    };
    // The bar spans x to x + 2, so anchor 5 ends in column 7 while anchor 6 would need column 8.
    // The only block is at (7,7): anchor (5,7) runs into it, and (4,6) stays one row above it.
    const Case cases[] = {
        {"left edge", {0, 0}, true},        {"right edge", {5, 0}, true},
        {"past the right", {6, 0}, false},  {"below the board", {0, 8}, false},
        {"left of it", {-1, 3}, false},     {"onto a block", {5, 7}, false},
        {"beside the block", {4, 6}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is the offset within the piece that is laid on the anchor; with {0, 0}
        // the bar's first cell lands there.
        EXPECT_EQ(b.CanPlaceAt(*bar, c.anchor, {0, 0}), c.fits);
    }
}

TEST_F(BoardRules, CanPlaceAnywhere) {
    board::Board b(nullptr);
    const auto big =
        piece({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    const auto dot = piece({{0, 0}});
    const auto line8 = piece({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
    const auto line9 =
        piece({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}});
    // Every x offset carries the same half, so the piece lines up with the grid only when its
    // cells are taken relative to one another. It must still count as placeable.
    const auto halfOff = piece({{0.5f, 0}, {1.5f, 0}, {2.5f, 1}});
    EXPECT_TRUE(b.CanPlaceAnywhere(*big));
    EXPECT_TRUE(b.CanPlaceAnywhere(*line8));
    EXPECT_FALSE(b.CanPlaceAnywhere(*line9));
    EXPECT_TRUE(b.CanPlaceAnywhere(*halfOff));
    // Only a 2 x 2 hole at the bottom right.
    draw(b, {"########", "########", "########", "########", "########", "########", "######..",
             "######.."});
    // The hole covers columns 6 and 7 of rows 6 and 7. A 3 x 3 block and a vertical bar of three
    // are each one cell too long for it, while the 2 x 2 square fills it exactly.
    EXPECT_FALSE(b.CanPlaceAnywhere(*big));
    EXPECT_TRUE(b.CanPlaceAnywhere(*dot));
    EXPECT_TRUE(b.CanPlaceAnywhere(*piece({{0, 0}, {1, 0}, {0, 1}, {1, 1}})));
    EXPECT_FALSE(b.CanPlaceAnywhere(*piece({{0, 0}, {0, 1}, {0, 2}})));
    // Rotated offsets are what count.
    auto corner = piece({{0, 0}, {1, 0}, {2, 0}});
    // The free cells are (7,5), (7,6) and (7,7), a vertical strip of three. The flat bar cannot
    // use it until it is turned by 90 degrees, so a search that read the unrotated offsets would
    // fail the second check.
    draw(b, {"########", "########", "########", "########", "########", "#######.", "#######.",
             "#######."});
    EXPECT_FALSE(b.CanPlaceAnywhere(*corner));
    corner->RotateBy(90);
    EXPECT_TRUE(b.CanPlaceAnywhere(*corner));
    // A full board: nothing fits.
    draw(b, std::vector<std::string>(8, "########"));
    EXPECT_FALSE(b.CanPlaceAnywhere(*dot));
}

TEST_F(BoardRules, HitAreaAndGrid) {
    board::Board b(nullptr, {670, 670});
    struct Case {
        Vec2f p;
        int x, y;  // -1: none
    };
    // Cells are 80 wide and start at 15, so y = 95 is the first coordinate of row 1: (95 - 15) /
    // 80 = 1. The hit area is narrower than the 670 view: 20 and 650 still hit, 19.9 and 650.1 do
    // not.
    const Case cases[] = {{{20, 20}, 0, 0},   {{19.9f, 100}, -1, -1}, {{94.9f, 95}, 0, 1},
                          {{650, 650}, 7, 7}, {{655, 300}, -1, -1},   {{650.1f, 30}, -1, -1},
                          {{335, 335}, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y);
        const board::BoardCell* cell = b.GetCellAt(c.p);
        if (c.x < 0) {
            EXPECT_EQ(cell, nullptr);
        } else {
            // Has to be an ASSERT, because the next two checks dereference the cell.
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->x, c.x);
            EXPECT_EQ(cell->y, c.y);
        }
    }
    // A wider view still stops at the eighth column.
    board::Board wide(nullptr, {700, 700});
    // Here x = 655 gives (655 - 15) / 80 = 8, a ninth column, so the lookup has to refuse it by
    // column number and not only by the edge of the view.
    EXPECT_EQ(wide.GetCellAt({655, 300}), nullptr);
    EXPECT_EQ(b.GetCell(8, 0), nullptr);
    EXPECT_EQ(b.GetCell(0, -1), nullptr);
}

TEST_F(BoardRules, PreviewWaitsForFullSizeAndStaysOnTheBoard) {
    board::Board b(nullptr);
    draw(b, {"........", "..#.....", "........", "........", "........", "........", "........",
             "........"});
    auto l = piece({{0, 0}, {0, 1}, {1, 1}});
    l->SetHighlight(0, false);
    const Vec2f overCell11 = b.GetCell(1, 1)->GetPosition();
    // The last argument is the scale of the piece; at 0.95 there is no preview even though all the
    // target cells are free.
    EXPECT_FALSE(b.GetPreviewCells(*l, overCell11, 0.95f));
    // (1,1), (1,2), (2,2): free.
    auto cells = b.GetPreviewCells(*l, overCell11, 1.0f);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->size(), 3u);
    // Each target cell remembers which cell of the piece covers it: the third offset {1, 1}, index
    // 2, lands on (2,2) when the first one is on (1,1).
    EXPECT_EQ(b.GetCell(2, 2)->pieceCellIndex, 2);
    // (2,0),(2,1): (2,1) is taken.
    EXPECT_FALSE(b.GetPreviewCells(*l, b.GetCell(2, 0)->GetPosition(), 1.0f));
    // The super piece may cover it, but not leave the board.
    auto super = piece({{0, 0}, {0, 1}, {1, 1}}, true);
    auto over = b.GetPreviewCells(*super, b.GetCell(2, 0)->GetPosition(), 1.0f);
    ASSERT_TRUE(over);
    // The covered block is part of the returned map too, so code that places from this map has to
    // leave occupied cells alone.
    EXPECT_EQ(over->count(b.GetCell(2, 1)), 1u);
    // From (7,0) the offset {1, 1} would reach (8,1). Permission to overlap blocks does not lift
    // the limit of the board's edge.
    EXPECT_FALSE(b.GetPreviewCells(*super, b.GetCell(7, 0)->GetPosition(), 1.0f));
}

TEST_F(BoardRules, SuperPieceDropKeepsCoveredCells) {
    board::Board b(nullptr);
    draw(b, {"........", ".3......"});
    // The drawing helper gives (1,1) colour 1 + (1 + 1) % 8 = 3, while the piece has colour 5, so
    // an overwritten skin would show up below.
    const std::string before = b.GetCell(1, 1)->skin;
    auto super = board::ShapePiece::FromOffsets(10, {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                                                ui::art::colorAddress(5), 0, -1, 1, true);
    auto cells = b.GetPreviewCells(*super, b.GetCell(0, 0)->GetPosition(), 1.0f);
    ASSERT_TRUE(cells);
    b.PlaceOnCells(*super, *cells);
    EXPECT_EQ(b.GetCell(1, 1)->skin, before);
    EXPECT_EQ(b.GetCell(1, 1)->GetGem(), 3);
    EXPECT_EQ(b.GetCell(0, 0)->skin, ui::art::colorAddress(5));
    // One block was there before and three empty cells were filled; the covered cell is not
    // counted twice.
    EXPECT_EQ(b.CountOccupied(), 4);
}

TEST_F(BoardRules, RowAndColumnClearTogetherWithOneGemRecord) {
    struct Host : board::IBoardHost {
        // An empty answer only suppresses the flight record. The gem of kind 4 still leaves the
        // board with its line, as the gem count at the end shows.
        std::optional<board::GemFlyTarget> getGemFlyTarget(int kind) override {
            if (kind == 4)
                return std::nullopt;  // the screen counts no such gem
            return board::GemFlyTarget{{100, 50, 0}, {60, 60}};
        }
    } host;
    // The board keeps using the host through this pointer, so the host is declared first and
    // outlives it.
    board::Board b(&host);
    draw(b, {".....#..", ".....#..", ".....2..", "#####3##", ".....#..", ".....#..", "..1..4..",
             ".....#.."});
    const auto cleared = b.ClearFullLines();
    EXPECT_EQ(cleared.rows, std::vector<int>{3});
    EXPECT_EQ(cleared.columns, std::vector<int>{5});
    // Gems at (5,2) and (5,3) fly; (5,6) has no counter; (2,6) is not in a line.
    ASSERT_EQ(cleared.gems.size(), 2u);
    EXPECT_EQ(cleared.gems[0].gemKind, 3);  // the row pass meets (5,3) first
    EXPECT_EQ(cleared.gems[1].gemKind, 2);
    EXPECT_EQ(cleared.gems[0].iconUrl, ui::art::gemIconAddress(3));
    EXPECT_EQ(cleared.gems[0].startPos, (board::Vec3f{15 + 80 * 5 + 40, 15 + 80 * 3 + 40, 0}));
    // Row 3 and column 5 hold 8 + 8 - 1 = 15 blocks, since they share (5,3). Of the 16 drawn, only
    // the one at (2,6) remains. Both lines must be found before any cell is emptied, or clearing
    // the row would break the column.
    EXPECT_EQ(b.CountOccupied(), 1);
    EXPECT_EQ(b.GetCell(5, 3)->GetGem(), 0);
    EXPECT_EQ(b.CountGems(), (std::map<int, int>{{1, 1}}));
    // The crossing cell's effect started in both passes.
    EXPECT_EQ(b.GetCell(5, 3)->tile().clearEffectsPlayed(), 2);
    EXPECT_EQ(b.GetCell(5, 3)->tile().clearEffectPicture(), "");
}

TEST_F(BoardRules, CompletableLinesWithThePreview) {
    board::Board b(nullptr);
    draw(b, {"........", "........", "........", "######..", "........", "........", "........",
             "........"});
    auto bar = piece({{0, 0}, {1, 0}});
    auto cells = b.GetPreviewCells(*bar, b.GetCell(6, 3)->GetPosition(), 1.0f);
    ASSERT_TRUE(cells);
    b.ClearPreview(&*cells);
    // The cells are marked as previewed by hand before the highlight is asked for: row 3 has six
    // blocks and becomes complete only when the two previewed cells count as filled.
    for (auto& [c, one] : *cells) {
        (void)one;
        b.GetCell(c->x, c->y)->ShowPreviewSkin(bar->colorUrl());
        b.GetCell(c->x, c->y)->SetPreview(true);
    }
    // The returned key names the completable lines, here the row with index 3.
    EXPECT_EQ(b.HighlightCompletableLines(*bar), "r3");
    const board::Tile& occupied = b.GetCell(0, 3)->tile();
    EXPECT_EQ(occupied.blockPicture(), bar->colorUrl());
    EXPECT_EQ(occupied.lineHighlightPage(), 1);
    // Previewed cells keep their preview, not the line highlight.
    EXPECT_TRUE(b.GetCell(6, 3)->tile().previewOn());
    EXPECT_EQ(b.GetCell(6, 3)->tile().lineHighlightPage(), 0);
    EXPECT_TRUE(bar->isHighlighted(0));
    EXPECT_TRUE(bar->isHighlighted(1));
    // Nothing completable: the empty key, and the old highlight goes.
    b.ClearPreview(nullptr);
    EXPECT_EQ(b.HighlightCompletableLines(*bar), "");
    EXPECT_EQ(occupied.lineHighlightPage(), 0);
    // Highlighting changes only the picture on the tile. The cell's own skin stays as it was,
    // which is what makes it possible to restore the picture.
    EXPECT_EQ(occupied.blockPicture(), b.GetCell(0, 3)->skin);
    EXPECT_FALSE(bar->isHighlighted(0));
}

TEST_F(BoardRules, SavedTilesInScanOrderAndBack) {
    board::Board b(nullptr);
    EXPECT_TRUE(b.SaveTiles().empty());
    draw(b, {".#......", "........", "........", "........", "........", "........", "........",
             "2......."});
    const auto tiles = b.SaveTiles();
    ASSERT_EQ(tiles.size(), 2u);
    // Tiles are listed column by column: (0,7) comes before (1,0) although it lies lower on the
    // board.
    EXPECT_EQ(tiles[0].x, 0);
    EXPECT_EQ(tiles[0].y, 7);
    EXPECT_EQ(tiles[0].gemId, 2);
    EXPECT_EQ(tiles[1].x, 1);
    EXPECT_EQ(tiles[1].y, 0);
    board::Board restored(nullptr);
    restored.RestoreTiles(tiles);
    EXPECT_EQ(restored.SaveTiles(), tiles);
    EXPECT_EQ(restored.occupiedMask(), b.occupiedMask());
}

TEST_F(BoardRules, ResetClearsEverythingOfACell) {
    board::Board b(nullptr);
    draw(b, {"3"});
    // Every field is given a value other than its resting one first, so a field that Reset forgets
    // cannot pass unnoticed. For pieceCellIndex the resting value is -1, because 0 is a valid
    // index.
    board::BoardCell* c = b.GetCell(0, 0);
    c->pendingGem = 2;
    c->pieceCellIndex = 1;
    c->SetPreview(true);
    c->Reset();
    EXPECT_TRUE(c->IsEmpty());
    EXPECT_EQ(c->GetGem(), 0);
    EXPECT_EQ(c->skin, "");
    EXPECT_EQ(c->pendingGem, 0);
    EXPECT_EQ(c->pieceCellIndex, -1);
    EXPECT_FALSE(c->tile().previewOn());
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_TRUE(b.CountGems().empty());
}

TEST_F(BoardRules, Layouts) {
    // Each item is a row and x1 to x8 are its columns 0 to 7. In the checks below code 3 gives gem
    // 2, code 100 gives gem 99, and code 12 gives a block of colour 2.
    data::RoundTable::LoadForTests(R"([{"id": 7, "items": [
        {"x1": 1, "x2": 3, "x3": 100, "x4": 12, "x5": 8},
        {"x1": 1}]}])");
    data::BeginnerGuideTable::LoadForTests(R"([{"id": 1, "items": [
        {"x1": 1, "x2": 3, "x3": 100}]}, {"id": 2, "items": [{"x1": 1, "x2": 1, "x3": 1, "x4": 1,
        "x5": 1, "x6": 1, "x7": 1, "x8": 1}]}])");
    board::Board b(nullptr);
    // An id that is not in the table leaves the board empty.
    b.LoadRoundLayout(99);
    EXPECT_TRUE(b.IsEmpty());
    b.LoadRoundLayout(7);
    EXPECT_EQ(b.GetCell(1, 0)->GetGem(), 2);
    EXPECT_EQ(b.GetCell(2, 0)->GetGem(), 99);
    EXPECT_EQ(b.GetCell(3, 0)->skin, ui::art::colorAddress(2));
    EXPECT_TRUE(b.GetCell(4, 0)->IsEmpty());  // code 8 is nothing
    // One colour for the whole round layout.
    EXPECT_EQ(b.GetCell(0, 0)->skin, b.GetCell(0, 1)->skin);
    EXPECT_EQ(b.GetCell(0, 0)->skin, b.GetCell(2, 0)->skin);

    b.ResetCells();
    b.LoadGuideLayout(1);
    EXPECT_EQ(b.GetCell(1, 0)->GetGem(), 2);
    EXPECT_TRUE(b.GetCell(2, 0)->IsEmpty());  // 100 is no gem in a guide
    EXPECT_FALSE(b.GetCell(2, 0)->tile().overlayShown());
    // Guide 1 shows blocks on the overlays of its empty cells.
    EXPECT_TRUE(b.GetCell(4, 0)->tile().overlayShown());
    EXPECT_TRUE(b.GetCell(4, 0)->IsEmpty());
    b.ResetCells();
    // Fixes the draw of colours, since eight random cells could otherwise all come out alike once
    // in a while.
    seed(3);
    b.LoadGuideLayout(2);
    std::set<std::string> colours;
    for (int x = 0; x < 8; ++x)
        colours.insert(b.GetCell(x, 0)->skin);
    EXPECT_GT(colours.size(), 1u) << "a guide layout draws a colour per cell";
    EXPECT_FALSE(b.GetCell(0, 1)->tile().overlayShown());
    // The tables are global, so these rows would leak into later tests. The checks above are
    // EXPECTs, which let the test go on to this point after a failure; a failing ASSERT would
    // return before it.
    data::RoundTable::ResetForTests();
    data::BeginnerGuideTable::ResetForTests();
}

TEST_F(BoardRules, HintMarkers) {
    board::Board b(nullptr);
    draw(b, {"........", "..#....."});
    auto l = piece({{0, 0}, {0, 1}, {1, 1}});
    EXPECT_FALSE(b.ShowHint(*l, {1, 0}));  // (2,1) is taken
    // The first two cells of the refused hint, (1,0) and (1,1), were free. They must stay unmarked
    // as well, so a hint is shown whole or not at all.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            EXPECT_FALSE(b.GetCell(x, y)->hasHintMarker());
    EXPECT_TRUE(b.ShowHint(*l, {4, 4}));
    // Showing the same hint again still succeeds, and a single HideHintMarkers is enough
    // afterwards.
    EXPECT_TRUE(b.ShowHint(*l, {4, 4}));
    EXPECT_TRUE(b.GetCell(5, 5)->hasHintMarker());
    b.HideHintMarkers();
    EXPECT_FALSE(b.GetCell(5, 5)->hasHintMarker());
}

}  // namespace
