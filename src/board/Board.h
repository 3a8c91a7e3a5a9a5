#pragma once
// Board: the 8 x 8 playing field of every play screen.
//
// Owns the 64 cells, answers the rule questions (does a shape fit here or
// anywhere, which cells would a dragged shape cover, which lines are full)
// and performs the rule actions (clear full lines with their gem records,
// load preset layouts, list the occupied cells). Occupancy is mirrored in a
// 64-bit mask so fit tests are a few bit operations. Created by the play
// screen, which must outlive it; DestroyCells ends it.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardCell.h"
#include "board/ShapeMask.h"
#include "board/ShapePiece.h"
#include "data/save/BoardState.h"
#include "engine/Routine.h"

namespace board {

// Where a gem of one kind flies to when its line is cleared.
struct GemFlyTarget {
    Vec3f position;  // in the screen's UI root
    Vec2f size;
};

struct CollectFlyInfo {
    Vec3f startPos;  // the gem icon, in the screen's UI root; z = 0
    Vec3f targetPos;
    Vec2f targetSize;
    std::string iconUrl;
    int gemKind = 0;
};

// The play screen as the board sees it.
class IBoardHost {
public:
    virtual ~IBoardHost() = default;
    // Target of a gem kind's counter; none when the screen counts no such gem.
    virtual std::optional<GemFlyTarget> getGemFlyTarget(int gemKind) = 0;
    // A point of the board view in the screen's UI root.
    virtual Vec3f boardToRoot(Vec2f point) { return {point.x, point.y, 0}; }
    // The dragged piece's first cell centre in board-view coordinates; none
    // when it cannot be found. Used by GetPreviewCells(piece).
    virtual std::optional<Vec2f> pieceProbe(const ShapePiece& /*piece*/) { return std::nullopt; }
};

// Creates a cell's tile; the default makes plain (headless) tiles.
using TileFactory = std::function<std::unique_ptr<Tile>(int x, int y)>;

struct ClearedLines {
    std::vector<CollectFlyInfo> gems;
    std::vector<int> rows;
    std::vector<int> columns;
};

using CellSet = std::map<const BoardCell*, int>;  // cell -> 1

class Board {
public:
    // Grid geometry of the board view: 80-unit cells starting 15 units in.
    static constexpr float kCellSize = 80;
    static constexpr float kGridOrigin = 15;
    static constexpr float kHitMargin = 20;

    // `host` may be null (no gem targets). `viewSize` is the board view's
    // size when the board is created (it bounds the hit area).
    explicit Board(IBoardHost* host, Vec2f viewSize = {670, 670}, TileFactory tiles = {});
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // --- Queries ---
    BoardCell* GetCell(int x, int y);
    const BoardCell* GetCell(int x, int y) const;
    BoardCell* GetCellAt(Vec2f point);
    bool IsBlocked(int x, int y) const;
    bool CanPlaceAt(const ShapePiece& piece, Vec2f anchor, Vec2f ref) const;
    bool CanPlaceAnywhere(const ShapePiece& piece) const;
    // Drop cells under the dragged piece, found from the host's probe.
    std::optional<CellSet> GetPreviewCells(const ShapePiece* piece);
    // The same for a probe point (the first cell's centre in board-view
    // coordinates) and the piece's current scale in x.
    std::optional<CellSet> GetPreviewCells(const ShapePiece& piece, Vec2f probe, float scaleX);
    bool IsRowFull(int y, bool countPreview) const;
    bool IsColumnFull(int x, bool countPreview) const;
    std::map<int, int> CountGems() const;
    // One record per occupied cell, x outer and y inner, with the gem and
    // the colour address its tile holds.
    std::vector<data::TileState> SaveTiles() const;
    // Puts saved cells back on a reset board (what the play screens do on
    // restore); records off the board are skipped.
    void RestoreTiles(const std::vector<data::TileState>& tiles);
    bool IsEmpty() const { return occupied_ == 0; }
    int CountOccupied() const;
    Vec2f GetCenterCellPosition() const { return cell(4, 4).GetPosition(); }
    Vec2f GetColumnTopPosition(int x) const;
    Vec2f GetRowStartPosition(int y) const;
    // Occupied cells as a column-major mask (bit 8x + y).
    Mask occupiedMask() const { return occupied_; }
    // Occupied cells holding a gem, same layout.
    Mask gemMask() const;

    // --- Actions ---
    void ClearPreview(const CellSet* keep);
    std::string HighlightCompletableLines(ShapePiece& piece);
    void HighlightRow(int y, const std::string& colorUrl);
    void HighlightColumn(int x, const std::string& colorUrl);
    void ClearLineHighlights();
    ClearedLines ClearFullLines();
    std::vector<CollectFlyInfo> MakeGemRecords(const std::vector<int>& rows,
                                               const std::vector<int>& columns);
    std::optional<CollectFlyInfo> MakeCollectFly(const BoardCell& cell);
    void ClearRow(int y, bool withEffect);
    void ClearColumn(int x, bool withEffect);
    void ResetCells();
    void DestroyCells();
    void LoadRoundLayout(int roundId);
    void LoadGuideLayout(int guideId);
    // Places a piece on cells known to be its drop cells: every empty one
    // takes the piece's colour, state and the previewed gem; all pending
    // gems return to 0. (What the play screen does on a drop.)
    void PlaceOnCells(const ShapePiece& piece, const CellSet& dropCells);

    // --- Hint markers ---
    bool ShowHint(const ShapePiece& piece, CellPos anchor);
    bool ShowHintMarkers(const ShapePiece& piece, Vec2f anchor, Vec2f ref);
    void HideHintMarkers();

    // --- Whole-board animations on the cells' overlay layers ---
    // Sequences for the caller's routine runner (or to await inside its own
    // sequence). They change only what the cells show, never their state,
    // and end at their next step once the board's cells are destroyed (or
    // the board is gone), touching nothing of it. Every cell is visited x
    // outer, y inner; each cell draws its own random colour.
    //
    // Fades the overlays out row by row, top row first, 0.07 s apart.
    engine::Routine FadeOutOverlayRows(float durationSeconds);
    // Round lost or game over: random blocks row by row from the bottom;
    // leaves the board covered (0.76 s).
    engine::Routine FillFromBottom();
    // Round start or restore: cover at once, then uncover row by row.
    engine::Routine FillThenSweep();
    // The board was emptied: flash a random colour in and out.
    engine::Routine FlashBoard();

    bool destroyed() const { return destroyed_; }

private:
    friend class BoardCell;
    BoardCell& cell(int x, int y) { return *cells_[static_cast<std::size_t>(x * 8 + y)]; }
    const BoardCell& cell(int x, int y) const {
        return *cells_[static_cast<std::size_t>(x * 8 + y)];
    }
    void cellStateChanged(const BoardCell& c);
    void loadLayout(const std::vector<std::vector<int>>& rows, bool guide, int guideId);

    IBoardHost* host_;
    Vec2f viewSize_;
    std::array<std::unique_ptr<BoardCell>, 64> cells_;
    Mask occupied_ = 0;
    bool destroyed_ = false;
    // Watched by the running animations: reset when the cells are destroyed.
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// A random block colour address: colour 1 to 8, uniformly.
std::string RandomBlockColorUrl();

}  // namespace board
