// The board drawn headless: blocks of every colour, gems, a drag preview
// with the lines it would complete, and hint markers, saved as
// board_view.png in the working directory (the build directory under CTest);
// then the drop with its line streaks, board_clear.png.

#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/view/BoardPackage.h"
#include "board/view/BoardView.h"
#include "engine/Files.h"
#include "support/UiDriver.h"
#include "ui/Factory.h"
#include "ui/Graph.h"
#include "ui/art/PictureAddress.h"

namespace {

class BoardViewScreenshot : public boardtest::BoardTest {};

TEST_F(BoardViewScreenshot, EveryLookOnOneBoard) {
    engine::setResDir(TILEDROP_SOURCE_RES);
    board::setSkinSource({});
    board::BoardView::registerClass();
    support::UiDriver ui;
    auto backdrop = ui::make<ui::Graph>();
    backdrop->setSize(720, 1280);
    backdrop->setFillColor({255, 244, 236, 250});
    ui.root().addChild(backdrop);
    auto view = board::BoardView::create();
    ASSERT_NE(view, nullptr) << ui::lastBuildError();
    view->setPosition(25, 305);
    ui.root().addChild(view);
    auto board = view->makeBoard(nullptr);

    auto put = [&](int x, int y, int colour, int gem = 0) {
        board::BoardCell* c = board->GetCell(x, y);
        c->SetSkin(ui::art::colorAddress(colour));
        c->SetState(board::CellState::Occupied);
        c->SetGem(gem);
    };
    // Row 0 waits for one cell, column 7 for two: the preview completes both.
    for (int x = 0; x < 7; ++x)
        put(x, 0, 1 + x);
    for (int y = 2; y < 8; ++y)
        put(7, y, 8);
    // Every colour, and every gem kind; rows 6 and 7 keep a gap.
    for (int colour = 1; colour <= 6; ++colour)
        put(colour - 1, 6, colour);
    for (int colour = 7; colour <= 9; ++colour)
        put(colour - 7, 7, colour);
    for (int k = 1; k <= 6; ++k)
        put(k - 1, 4, 1 + k % 8, k);
    put(6, 4, 4, ui::art::kSpecialGemKind);

    auto bar = boardtest::piece({{0, 0}, {0, 1}});
    const auto drop = board->GetPreviewCells(*bar, {615, 55}, 1.0f);
    ASSERT_TRUE(drop.has_value());
    board->ClearPreview(&*drop);
    for (const auto& [cell, one] : *drop) {
        (void)one;
        board::BoardCell* c = board->GetCell(cell->x, cell->y);
        c->ShowPreviewSkin(bar->colorUrl());
        c->SetPreview(true);
    }
    EXPECT_EQ(board->HighlightCompletableLines(*bar).empty(), false);

    auto ell = boardtest::piece({{0, 0}, {0, 1}, {1, 1}});
    ASSERT_TRUE(board->ShowHint(*ell, {2, 2}));

    ui.wait(0.5f);
    const std::filesystem::path file = "board_view.png";
    ASSERT_TRUE(ui.saveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    // The drop, its lines cleared with their streaks a moment later.
    board->PlaceOnCells(*bar, *drop);
    board->ClearLineHighlights();
    board->HideHintMarkers();
    const board::ClearedLines cleared = board->ClearFullLines();
    EXPECT_EQ(cleared.rows, (std::vector<int>{0, 4}));
    EXPECT_EQ(cleared.columns, std::vector<int>{7});
    view->PlayLineClearEffects({250, 150, 40, 255}, cleared.rows, cleared.columns);
    ui.wait(0.15f);
    const std::filesystem::path clearing = "board_clear.png";
    ASSERT_TRUE(ui.saveScreenshot(clearing));

    board->DestroyCells();
    ui::unregisterClass(board::kBoardUrl);
}

}  // namespace
