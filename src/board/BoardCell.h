#pragma once
// BoardCell: one of the board's 64 cells, created by the Board and never
// replaced. Holds the rules state (occupied, skin, preview of the current
// drag) and drives its Tile, which holds the gem kind and the colour shown.

#include <memory>
#include <string>

#include "board/Landing.h"
#include "board/Tile.h"

namespace board {

class Board;

enum class CellState : int { Empty = 0, Occupied = 1 };

class BoardCell {
public:
    BoardCell(Board& board, int x, int y, std::unique_ptr<Tile> tile);

    const int x;
    const int y;
    CellState state = CellState::Empty;
    std::string skin;  // block colour address given; empty when none
    bool previewed = false;
    int pendingGem = 0;       // gem the preview would put here; 0 when none
    int pieceCellIndex = -1;  // index of the previewing piece cell; -1 when none

    bool IsEmpty() const { return state == CellState::Empty; }
    void SetSkin(const std::string& address);
    // Empty address: the tile shows `skin` again; otherwise, only on a cell
    // that has a skin, the given address (empty cells take no preview colour).
    void ShowPreviewSkin(const std::string& address);
    // Sets the state and clears `previewed`, leaving the view's preview as is.
    void SetState(CellState s);
    void SetGem(int kind);
    int GetGem() const { return tile_->gemId(); }
    void SetPreview(bool on);
    void SetLineHighlight(bool on);
    void PlayClearEffect();
    void Reset();
    void SetOverlay(bool show, const std::string& address, bool animate, bool scale,
                    float durationSeconds);
    // Position of the cell view's centre in the board view.
    Vec2f GetPosition() const;
    void SetHintMarker(bool on);
    bool hasHintMarker() const { return hintMarker_; }
    void Destroy();

    Tile& tile() { return *tile_; }
    const Tile& tile() const { return *tile_; }

private:
    Board& board_;
    std::unique_ptr<Tile> tile_;
    bool hintMarker_ = false;
};

}  // namespace board
