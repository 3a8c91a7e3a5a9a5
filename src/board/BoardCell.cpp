/*
 * Changes one cell's rule state and passes what it shows on to its tile. SetState and Reset also
 * report to the board, so code that writes `state` directly bypasses that report.
 */
#include "board/BoardCell.h"

#include "board/Board.h"

namespace board {

BoardCell::BoardCell(Board& board, int cx, int cy, std::unique_ptr<Tile> tile)
    : x(cx), y(cy), board_(board), tile_(std::move(tile)) {}

void BoardCell::SetSkin(const std::string& address) {
    skin = address;
    tile_->SetColor(address);
}

void BoardCell::ShowPreviewSkin(const std::string& address) {
    if (address.empty())
        tile_->SetColor(skin);
    else if (!skin.empty())
        tile_->SetColor(address);
}

void BoardCell::SetState(CellState s) {
    state = s;
    previewed = false;
    // The board is handed the cell, not the new state, so `state` must be written before this
    // call.
    board_.cellStateChanged(*this);
}

void BoardCell::SetGem(int kind) {
    tile_->SetGem(kind);
}

void BoardCell::SetPreview(bool on) {
    previewed = on;
    tile_->SetPreview(on);
}

void BoardCell::SetLineHighlight(bool on) {
    // Asking for the highlight on a previewed cell turns it off instead, so the preview has to be
    // set before lines are highlighted.
    tile_->SetLineHighlight(on && !previewed, false);
}

void BoardCell::PlayClearEffect() {
    tile_->PlayClearEffect();
}

void BoardCell::Reset() {
    state = CellState::Empty;
    board_.cellStateChanged(*this);
    SetPreview(false);
    SetGem(0);
    pendingGem = 0;
    pieceCellIndex = -1;
    SetSkin(std::string());
    SetLineHighlight(false);
}

void BoardCell::SetOverlay(bool show, const std::string& address, bool animate, bool scale,
                           float durationSeconds) {
    tile_->SetOverlay(show, address, animate, scale, durationSeconds);
}

Vec2f BoardCell::GetPosition() const {
    // Cell (4, 4) gives 15 + 80 * 4 + 40 = 375 on both axes.
    const float half = Board::kCellSize / 2;
    return {Board::kGridOrigin + Board::kCellSize * static_cast<float>(x) + half,
            Board::kGridOrigin + Board::kCellSize * static_cast<float>(y) + half};
}

void BoardCell::SetHintMarker(bool on) {
    hintMarker_ = on;
    tile_->SetHintMarker(on);
}

void BoardCell::Destroy() {
    hintMarker_ = false;
    tile_->Destroy();
}

}  // namespace board
