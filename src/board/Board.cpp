/*
 * Holds the 8 by 8 grid and the rules on it: whether a piece fits, where it would land, which
 * lines are full and what clearing them yields. A drop runs from GetPreviewCells, which marks the
 * target cells, through HighlightCompletableLines to PlaceOnCells and ClearFullLines. Cell states
 * are mirrored in the occupied_ bit mask, which makes the search for any fitting place fast. Row 0
 * is the top and row 7 the bottom. The overlay animations are coroutines that watch the alive_
 * token and stop once the board is gone.
 */
#include "board/Board.h"

#include <cmath>
#include <set>

#include "board/AudioManager.h"
#include "data/records/BeginnerGuideData.h"
#include "data/records/RoundData.h"
#include "data/tables/BeginnerGuideTable.h"
#include "data/tables/RoundTable.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "ui/art/PictureAddress.h"

namespace board {

namespace {

// Layout rows beyond the eighth are ignored, since the board has no cells for them.
constexpr int kMaxLayoutRows = 8;

// Pace of the whole-board animations, in seconds.
constexpr double kRowStepSec = 0.07;
// The hold times set when the next step begins, while the fade times are passed to the cells. The
// two are independent, so a fade may still be running when a sequence goes on or ends.
constexpr double kCoverHoldSec = 0.7;
constexpr double kFillLastRowSec = 0.2;
constexpr float kFillFadeSec = 0.3f;
constexpr float kSweepFadeSec = 0.4f;
constexpr float kFlashInSec = 0.5f;
constexpr float kFlashOutSec = 0.7f;
constexpr double kFlashHoldSec = 0.7;

using AliveToken = std::weak_ptr<const int>;

// y must be 0 to 7, because the result of GetCell is used unchecked. Each shown cell draws its own
// random colour; hiding passes an empty address.
void overlayRow(Board& b, int y, bool show, bool animate, bool scale, float durationSec) {
    for (int x = 0; x < 8; ++x)
        b.GetCell(x, y)->SetOverlay(show, show ? RandomBlockColorUrl() : std::string(), animate,
                                    scale, durationSec);
}

void overlayAll(Board& b, bool show, bool animate, bool scale, float durationSec) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            b.GetCell(x, y)->SetOverlay(show, show ? RandomBlockColorUrl() : std::string(), animate,
                                        scale, durationSec);
}

// The sequences are free coroutines holding the board by pointer and its
// token by value: after every wait they look at the token first, so a board
// destroyed meanwhile is never touched.
engine::Routine fadeOutOverlayRows(Board* b, AliveToken alive, float durationSec) {
    // The wait comes before each row, so the top row starts after 0.07 s and the last after 8 x
    // 0.07 = 0.56 s. The routine ends there without waiting for the fades.
    for (int y = 0; y < 8; ++y) {
        co_await engine::waitSeconds(kRowStepSec);
        if (alive.expired())
            co_return;
        overlayRow(*b, y, false, true, false, durationSec);
    }
}

engine::Routine fillFromBottom(Board* b, AliveToken alive) {
    co_await engine::waitSeconds(kRowStepSec);
    for (int y = 7; y >= 0; --y) {
        if (alive.expired())
            co_return;
        overlayRow(*b, y, true, true, false, kFillFadeSec);
        // The token is looked at again at the top of the loop. In all the routine takes 0.07 + 7 x
        // 0.07 + 0.2 = 0.76 s.
        co_await engine::waitSeconds(y > 0 ? kRowStepSec : kFillLastRowSec);
    }
}

engine::Routine fillThenSweep(Board* b, AliveToken alive) {
    // Checked before the first overlay too, so a routine made from a board whose token is already
    // gone ends without touching a cell.
    if (alive.expired())
        co_return;
    overlayAll(*b, true, false, false, 0);
    co_await engine::waitSeconds(kCoverHoldSec);
    if (alive.expired())
        co_return;
    // The sound belongs to the start of the sweep, one row step before the first row fades. No
    // manager means a silent sweep.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayIntroStart();
    co_await engine::waitSeconds(kRowStepSec);
    for (int y = 0; y < 8; ++y) {
        if (alive.expired())
            co_return;
        overlayRow(*b, y, false, true, false, kSweepFadeSec);
        // No wait after the last row, so the routine ends as row 7 begins its 0.4 s fade, about
        // 1.26 s after the start.
        if (y < 7)
            co_await engine::waitSeconds(kRowStepSec);
    }
}

engine::Routine flashBoard(Board* b, AliveToken alive) {
    if (alive.expired())
        co_return;
    // Scales and fades in over 0.5 s, stays until 0.7 s, then fades out over another 0.7 s; the
    // final wait lets that finish before the routine ends.
    overlayAll(*b, true, true, true, kFlashInSec);
    co_await engine::waitSeconds(kFlashHoldSec);
    if (alive.expired())
        co_return;
    overlayAll(*b, false, true, false, kFlashOutSec);
    co_await engine::waitSeconds(kFlashHoldSec);
}

// Fit of whole-number offsets by masks: true when the piece's cells, taken
// relative to its first cell, fit somewhere on `free` with the first cell on
// the board. `ok` is false when some offset difference is not whole enough
// for the shortcut.
bool fitsSomewhere(const ShapePiece& piece, Mask free, bool& ok) {
    const auto& cells = piece.cells();
    ok = false;
    // The arrays below hold 64 entries. With ok left false the caller falls back to the
    // cell-by-cell scan.
    if (cells.empty() || cells.size() > 64)
        return false;
    int dx[64], dy[64];
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    const Vec2f r = cells[0].offset;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Vec2f o = cells[k].offset;
        // Written as a negated comparison so that NaN fails as well. The limit also keeps the
        // later casts to int in range.
        if (!(std::fabs(o.x) <= 1024 && std::fabs(o.y) <= 1024))
            return false;
        const double ex = static_cast<double>(o.x) - r.x, ey = static_cast<double>(o.y) - r.y;
        const double rx = std::nearbyint(ex), ry = std::nearbyint(ey);
        // Allows for small rounding: a difference of 1.02 counts as 1, while 0.5 is refused and
        // left to the slow scan.
        if (std::fabs(ex - rx) > 0.25 || std::fabs(ey - ry) > 0.25)
            return false;
        dx[k] = static_cast<int>(rx);
        dy[k] = static_cast<int>(ry);
        // The bounds start at 0 because the first cell is its own reference with difference 0, so
        // they cover it from the outset.
        minX = std::min(minX, dx[k]);
        maxX = std::max(maxX, dx[k]);
        minY = std::min(minY, dy[k]);
        maxY = std::max(maxY, dy[k]);
    }
    // From here on the answer is final, including the no for a piece wider or taller than the
    // board.
    ok = true;
    const int w = maxX - minX + 1, h = maxY - minY + 1;
    if (w > kBoardSize || h > kBoardSize)
        return false;
    // Each bit of v stands for a top left corner of the piece's bounding box that keeps the box on
    // the board. A 2 by 2 box leaves 7 rows in each of 7 columns, 49 corners. Starting from these
    // only is what keeps the shifts below from matching cells across the end of a column.
    Mask v = 0;
    for (int px = 0; px + w <= kBoardSize; ++px)
        v |= Mask{(1u << (kBoardSize - h + 1)) - 1} << bitOf(px, 0);
    // Shifting free by a cell's distance from the corner brings that cell's bit onto the corner's
    // bit, so the AND keeps the corners where this cell is free. Once v is 0 no corner is left and
    // the loop stops early.
    for (std::size_t k = 0; k < cells.size() && v; ++k)
        v &= free >> bitOf(dx[k] - minX, dy[k] - minY);
    return v != 0;
}

}  // namespace

std::string RandomBlockColorUrl() {
    return ui::art::colorAddress(engine::random().range(1, ui::art::kRandomColorCount));
}

Board::Board(IBoardHost* host, Vec2f viewSize, TileFactory tiles)
    : host_(host), viewSize_(viewSize) {
    // Tiles are made row by row but stored column by column: n = 10 is x = 2, y = 1 and goes to
    // slot 17. A factory with side effects sees the row order.
    for (int n = 0; n < 64; ++n) {
        const int x = n % 8, y = n / 8;
        auto tile = tiles ? tiles(x, y) : std::make_unique<Tile>();
        cells_[static_cast<std::size_t>(x * 8 + y)] =
            std::make_unique<BoardCell>(*this, x, y, std::move(tile));
    }
}

// Drops the token before the members are destroyed, so waiting sequences find it expired.
Board::~Board() {
    alive_.reset();
}

// Keeps occupied_ in step with the cell states. CanPlaceAnywhere and CountOccupied trust the mask
// alone, so a state change that bypasses this call would give them wrong answers.
void Board::cellStateChanged(const BoardCell& c) {
    const Mask bit = cellBit(c.x, c.y);
    if (c.state == CellState::Occupied)
        occupied_ |= bit;
    else
        occupied_ &= ~bit;
}

BoardCell* Board::GetCell(int x, int y) {
    return isOnBoard(x, y) ? &cell(x, y) : nullptr;
}
const BoardCell* Board::GetCell(int x, int y) const {
    return isOnBoard(x, y) ? &cell(x, y) : nullptr;
}

BoardCell* Board::GetCellAt(Vec2f p) {
    if (p.x < kHitMargin || p.y < kHitMargin || p.x > viewSize_.x - kHitMargin ||
        p.y > viewSize_.y - kHitMargin)
        return nullptr;
    // floor rather than a plain cast: a point half a cell left of the grid gives -1, which GetCell
    // rejects, where truncation would give column 0.
    const int column = static_cast<int>(std::floor((p.x - kGridOrigin) / kCellSize));
    const int row = static_cast<int>(std::floor((p.y - kGridOrigin) / kCellSize));
    return GetCell(column, row);
}

// Off the board counts as blocked, so callers that must tell the two apart test isOnBoard as well.
bool Board::IsBlocked(int x, int y) const {
    if (!isOnBoard(x, y))
        return true;
    return cell(x, y).state != CellState::Empty;
}

// ref is the offset that lands exactly on anchor; the other cells are placed relative to it. A
// piece without cells passes.
bool Board::CanPlaceAt(const ShapePiece& piece, Vec2f anchor, Vec2f ref) const {
    for (const PieceCellData& c : piece.cells()) {
        const CellPos p = landingCell(anchor.x, anchor.y, c.offset, ref);
        if (!isOnBoard(p) || cell(p.x, p.y).state != CellState::Empty)
            return false;
    }
    return true;
}

bool Board::CanPlaceAnywhere(const ShapePiece& piece) const {
    const Mask free = ~occupied_;
    // A full board has no room for any piece, so the search is skipped.
    if (free == 0)
        return false;
    bool ok = false;
    const bool fits = fitsSomewhere(piece, free, ok);
    if (ok)
        return fits;
    // Offsets with fractions: the literal scan, bottom row first.
    const Vec2f ref = piece.cells().empty() ? Vec2f{} : piece.cells()[0].offset;
    // Here the first cell is tried on each empty square. A piece without cells also comes this way
    // and fits as soon as one square is empty.
    for (int y = 7; y >= 0; --y)
        for (int x = 0; x < 8; ++x)
            if (cell(x, y).state == CellState::Empty &&
                CanPlaceAt(piece, {static_cast<float>(x), static_cast<float>(y)}, ref))
                return true;
    return false;
}

// Without a piece, a host or a probe point there is no preview; callers get nullopt rather than an
// empty set.
std::optional<CellSet> Board::GetPreviewCells(const ShapePiece* piece) {
    if (!piece || !host_)
        return std::nullopt;
    const auto probe = host_->pieceProbe(*piece);
    if (!probe)
        return std::nullopt;
    return GetPreviewCells(*piece, *probe, piece->scale().x);
}

std::optional<CellSet> Board::GetPreviewCells(const ShapePiece& piece, Vec2f probe, float scaleX) {
    // A lifted piece grows to full size first; no drop cells until it has.
    if (1.0f - scaleX >= 0.001f)
        return std::nullopt;
    const BoardCell* c = GetCellAt(probe);
    if (!c || piece.cells().empty())
        return std::nullopt;
    // The piece's first cell goes to the cell under the probe, and the others follow from their
    // offsets to it.
    const Vec2f ref = piece.cells()[0].offset;
    CellSet result;
    for (std::size_t k = 0; k < piece.cells().size(); ++k) {
        const PieceCellData& pc = piece.cells()[k];
        const CellPos p =
            landingCell(static_cast<float>(c->x), static_cast<float>(c->y), pc.offset, ref);
        // One blocked cell rejects the whole drop. A piece that may overlap is let onto filled
        // cells but never off the board.
        if (IsBlocked(p.x, p.y)) {
            if (!isOnBoard(p) || !piece.mayOverlap())
                return std::nullopt;
        }
        BoardCell& target = cell(p.x, p.y);
        result[&target] = 1;
        // Notes on the target which gem it would receive and which piece cell covers it.
        // PlaceOnCells uses the first, HighlightCompletableLines the second.
        target.pendingGem = pc.gemId;
        target.pieceCellIndex = static_cast<int>(k);
    }
    return result;
}

// With countPreview, previewed cells count as filled, which answers whether the drop would
// complete the row; without it only occupied cells do.
bool Board::IsRowFull(int y, bool countPreview) const {
    for (int x = 0; x < 8; ++x) {
        const BoardCell& c = cell(x, y);
        if (c.state != CellState::Occupied && !(countPreview && c.previewed))
            return false;
    }
    return true;
}

bool Board::IsColumnFull(int x, bool countPreview) const {
    for (int y = 0; y < 8; ++y) {
        const BoardCell& c = cell(x, y);
        if (c.state != CellState::Occupied && !(countPreview && c.previewed))
            return false;
    }
    return true;
}

// Keyed by gem kind. Kinds with no gem on the board have no entry, so use find rather than
// expecting a zero.
std::map<int, int> Board::CountGems() const {
    std::map<int, int> counts;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const BoardCell& c = cell(x, y);
            if (c.state == CellState::Occupied && c.GetGem() > 0)
                ++counts[c.GetGem()];
        }
    return counts;
}

// Lists occupied cells only, column by column; an empty board gives an empty list.
std::vector<data::TileState> Board::SaveTiles() const {
    std::vector<data::TileState> tiles;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const BoardCell& c = cell(x, y);
            if (c.state != CellState::Occupied)
                continue;
            data::TileState t;
            t.gemId = c.GetGem();
            t.x = x;
            t.y = y;
            t.colorUrl = c.tile().colorUrl();
            tiles.push_back(std::move(t));
        }
    return tiles;
}

// Adds to what is on the board and does not empty other cells first. Entries off the board are
// skipped, and the drop marks are reset so that no earlier preview clings to a restored tile.
void Board::RestoreTiles(const std::vector<data::TileState>& tiles) {
    for (const data::TileState& t : tiles) {
        BoardCell* c = GetCell(t.x, t.y);
        if (!c)
            continue;
        c->SetSkin(t.colorUrl);
        c->SetState(CellState::Occupied);
        c->SetGem(t.gemId);
        c->pendingGem = 0;
        c->pieceCellIndex = -1;
    }
}

Mask Board::gemMask() const {
    Mask m = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (cell(x, y).GetGem() > 0)
                m |= cellBit(x, y);
    return m;
}

int Board::CountOccupied() const {
    return std::popcount(occupied_);
}

// An index off the board gives the zero vector, which cannot be told from a real position there.
Vec2f Board::GetColumnTopPosition(int x) const {
    return isOnBoard(x, 0) ? cell(x, 0).GetPosition() : Vec2f{};
}
Vec2f Board::GetRowStartPosition(int y) const {
    return isOnBoard(0, y) ? cell(0, y).GetPosition() : Vec2f{};
}

// Cells in keep retain their marks, so the new drop cells can stay as they are while the old ones
// are wiped. Null clears the whole board.
void Board::ClearPreview(const CellSet* keep) {
    for (auto& c : cells_) {
        if (keep && keep->count(c.get()))
            continue;
        c->SetPreview(false);
        c->pendingGem = 0;
        c->pieceCellIndex = -1;
        c->ShowPreviewSkin(std::string());
    }
}

// Depends on the previewed flags and pieceCellIndex being up to date. The returned key names the
// lines, so row 3 with column 5 gives "r3c5" and no line gives an empty string; comparing keys
// shows whether the set changed.
std::string Board::HighlightCompletableLines(ShapePiece& piece) {
    std::string lineKey;
    std::set<const BoardCell*> lineCells;
    std::set<int> indices;
    auto take = [&](BoardCell& c) {
        lineCells.insert(&c);
        // Cells the piece does not cover have index -1 and add nothing to the piece's own
        // highlight.
        if (c.pieceCellIndex >= 0)
            indices.insert(c.pieceCellIndex);
    };
    for (int y = 0; y < 8; ++y)
        if (IsRowFull(y, true)) {
            lineKey.append("r").append(std::to_string(y));
            HighlightRow(y, piece.colorUrl());
            for (int x = 0; x < 8; ++x)
                take(cell(x, y));
        }
    for (int x = 0; x < 8; ++x)
        if (IsColumnFull(x, true)) {
            lineKey.append("c").append(std::to_string(x));
            HighlightColumn(x, piece.colorUrl());
            for (int y = 0; y < 8; ++y)
                take(cell(x, y));
        }
    // Writes every piece cell, on or off, so a highlight from an earlier position goes out when
    // its line no longer completes.
    for (int k = 0; k < piece.cellCount(); ++k)
        piece.SetHighlight(k, indices.count(k) > 0);
    for (auto& c : cells_)
        if (!lineCells.count(c.get()))
            c->SetLineHighlight(false);
    return lineKey;
}

void Board::HighlightRow(int y, const std::string& colorUrl) {
    for (int x = 0; x < 8; ++x) {
        cell(x, y).ShowPreviewSkin(colorUrl);
        cell(x, y).SetLineHighlight(true);
    }
}

void Board::HighlightColumn(int x, const std::string& colorUrl) {
    for (int y = 0; y < 8; ++y) {
        cell(x, y).ShowPreviewSkin(colorUrl);
        cell(x, y).SetLineHighlight(true);
    }
}

void Board::ClearLineHighlights() {
    for (auto& c : cells_)
        c->SetLineHighlight(false);
}

ClearedLines Board::ClearFullLines() {
    ClearedLines out;
    // Every full line is found before any is cleared, so a row and a column
    // completed together both go, the shared cell included.
    for (int y = 0; y < 8; ++y)
        if (IsRowFull(y, false))
            out.rows.push_back(y);
    for (int x = 0; x < 8; ++x)
        if (IsColumnFull(x, false))
            out.columns.push_back(x);
    // The records read each cell's gem and position, so they are made before the lines are
    // cleared.
    out.gems = MakeGemRecords(out.rows, out.columns);
    for (int y : out.rows)
        ClearRow(y, true);
    for (int x : out.columns)
        ClearColumn(x, true);
    return out;
}

std::vector<CollectFlyInfo> Board::MakeGemRecords(const std::vector<int>& rows,
                                                  const std::vector<int>& columns) {
    std::vector<CollectFlyInfo> records;
    std::set<int> seen;
    auto visit = [&](int x, int y) {
        const BoardCell& c = cell(x, y);
        // 10 * x + y is unique because y stays below 10: cell (3, 4) gives 34. A gem where a
        // cleared row and column cross is therefore recorded once.
        if (c.GetGem() <= 0 || !seen.insert(10 * x + y).second)
            return;
        if (auto record = MakeCollectFly(c))
            records.push_back(std::move(*record));
    };
    for (int y : rows)
        if (y >= 0 && y < 8)
            for (int x = 0; x < 8; ++x)
                visit(x, y);
    for (int x : columns)
        if (x >= 0 && x < 8)
            for (int y = 0; y < 8; ++y)
                visit(x, y);
    return records;
}

// Yields nothing without a host or when the host has no fly target for this kind. The line is
// still cleared; the gem just gets no record.
std::optional<CollectFlyInfo> Board::MakeCollectFly(const BoardCell& c) {
    if (!host_)
        return std::nullopt;
    const int kind = c.GetGem();
    const auto target = host_->getGemFlyTarget(kind);
    if (!target)
        return std::nullopt;
    CollectFlyInfo info;
    info.startPos = host_->boardToRoot(c.GetPosition());
    info.startPos.z = 0;
    info.targetPos = target->position;
    info.targetSize = target->size;
    info.iconUrl = ui::art::gemIconAddress(kind);
    info.gemKind = kind;
    return info;
}

void Board::ClearRow(int y, bool withEffect) {
    if (y < 0 || y >= 8)
        return;
    for (int x = 0; x < 8; ++x) {
        // The effect is started while the cell still has its contents; Reset follows.
        if (withEffect)
            cell(x, y).PlayClearEffect();
        cell(x, y).Reset();
    }
}

void Board::ClearColumn(int x, bool withEffect) {
    if (x < 0 || x >= 8)
        return;
    for (int y = 0; y < 8; ++y) {
        if (withEffect)
            cell(x, y).PlayClearEffect();
        cell(x, y).Reset();
    }
}

void Board::ResetCells() {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            cell(x, y).Reset();
}

// Ends the board's working life while the object stays. The token goes first so running sequences
// stop, and a routine asked for later starts with an expired token and ends without touching a
// cell. With host_ null, the pointer form of GetPreviewCells and the gem records yield nothing.
void Board::DestroyCells() {
    alive_.reset();
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            cell(x, y).Destroy();
    host_ = nullptr;
    destroyed_ = true;
}

// alive_ is handed over as a weak pointer, so a pending routine does not keep the token, and with
// it the appearance of a living board, in existence.
engine::Routine Board::FadeOutOverlayRows(float durationSeconds) {
    return fadeOutOverlayRows(this, alive_, durationSeconds);
}
engine::Routine Board::FillFromBottom() {
    return fillFromBottom(this, alive_);
}
engine::Routine Board::FillThenSweep() {
    return fillThenSweep(this, alive_);
}
engine::Routine Board::FlashBoard() {
    return flashBoard(this, alive_);
}

void Board::PlaceOnCells(const ShapePiece& piece, const CellSet& dropCells) {
    for (const auto& [constCell, one] : dropCells) {
        (void)one;
        // The set may hold filled cells when the piece may overlap. Those keep their colour and
        // gem, and only their pending gem is discarded.
        BoardCell& c = cell(constCell->x, constCell->y);
        if (c.state == CellState::Empty) {
            c.SetSkin(piece.colorUrl());
            c.SetState(CellState::Occupied);
            c.SetGem(c.pendingGem);
        }
        c.pendingGem = 0;
    }
}

// An unknown id leaves the board as it is. A layout with fewer than eight rows fills from the top
// and does not touch the rows below.
void Board::LoadRoundLayout(int roundId) {
    const data::RoundData* round = data::RoundTable::Instance().GetById(roundId);
    if (!round)
        return;
    std::vector<std::vector<int>> rows;
    for (std::size_t y = 0; y < round->items.size() && y < kMaxLayoutRows; ++y) {
        std::vector<int> row;
        for (int x = 0; x < 8; ++x)
            row.push_back(round->items[y].at(x));
        rows.push_back(std::move(row));
    }
    loadLayout(rows, false, 0);
}

void Board::LoadGuideLayout(int guideId) {
    const data::BeginnerGuideData* guide = data::BeginnerGuideTable::Instance().GetById(guideId);
    if (!guide)
        return;
    std::vector<std::vector<int>> rows;
    for (std::size_t y = 0; y < guide->items.size() && y < kMaxLayoutRows; ++y) {
        std::vector<int> row;
        for (int x = 0; x < 8; ++x)
            row.push_back(guide->items[y].at(x));
        rows.push_back(std::move(row));
    }
    // The guide flag changes the colouring and which values count; the id matters only for guide
    // 1.
    loadLayout(rows, true, guideId);
}

void Board::loadLayout(const std::vector<std::vector<int>>& rows, bool guide, int guideId) {
    // A round layout uses one colour throughout; a guide layout one per cell.
    const std::string layoutColor = guide ? std::string() : RandomBlockColorUrl();
    auto colorFor = [&] { return guide ? RandomBlockColorUrl() : layoutColor; };
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (int x = 0; x < 8; ++x) {
            // Values without a branch, such as 8 or a 0 in a round, leave the cell unchanged, so a
            // layout is laid over the present contents rather than replacing them.
            const int v = rows[y][static_cast<std::size_t>(x)];
            BoardCell& c = cell(x, static_cast<int>(y));
            if (v == 1) {
                c.SetSkin(colorFor());
                c.SetState(CellState::Occupied);
            } else if ((v >= 2 && v <= 7) || (v == 100 && !guide)) {
                c.SetSkin(colorFor());
                c.SetState(CellState::Occupied);
                // The gem kind is one less than the value: 4 places kind 3, and in a round 100
                // places kind 99.
                c.SetGem(v - 1);
                c.pendingGem = 0;
                c.pieceCellIndex = -1;
            } else if (v >= 11 && v <= 19) {
                // These values fix the colour instead of drawing it: 13 gives colour 3.
                c.SetSkin(ui::art::colorAddress(v - 10));
                c.SetState(CellState::Occupied);
            } else if (v == 0 && guide && guideId == 1) {
                c.SetOverlay(true, RandomBlockColorUrl(), false, false, 0.8f);
            }
        }
}

bool Board::ShowHint(const ShapePiece& piece, CellPos anchor) {
    const Vec2f ref = piece.cells().empty() ? Vec2f{} : piece.cells()[0].offset;
    return ShowHintMarkers(piece, {static_cast<float>(anchor.x), static_cast<float>(anchor.y)},
                           ref);
}

// Two passes make it all or nothing: a cell that is off the board or not empty returns false
// before any marker is shown. Markers from an earlier hint stay until HideHintMarkers.
bool Board::ShowHintMarkers(const ShapePiece& piece, Vec2f anchor, Vec2f ref) {
    std::vector<BoardCell*> marked;
    for (const PieceCellData& pc : piece.cells()) {
        const CellPos p = landingCell(anchor.x, anchor.y, pc.offset, ref);
        if (!isOnBoard(p) || cell(p.x, p.y).state != CellState::Empty)
            return false;
        marked.push_back(&cell(p.x, p.y));
    }
    for (BoardCell* c : marked)
        c->SetHintMarker(true);
    return true;
}

void Board::HideHintMarkers() {
    for (int y = 7; y >= 0; --y)
        for (int x = 0; x < 8; ++x)
            cell(x, y).SetHintMarker(false);
}

}  // namespace board
