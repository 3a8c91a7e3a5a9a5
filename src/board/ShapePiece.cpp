/*
 * Holds a piece's state and passes changes on to an optional view, so everything here also works
 * without one. CreatePiece loads the offsets and delegates to FromOffsets, where initCells fills
 * the cells and settles the gem cell. Rotation and swap requests also send an event on the bus,
 * after the view has been told. All pieces share one swap pointer, which disposal of its piece or
 * EndSwapFlight clears.
 */
#include "board/ShapePiece.h"

#include <cmath>

#include "arch/EventBus.h"
#include "board/PieceEvents.h"
#include "board/ShapeResources.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace board {

namespace {

// The piece whose swap request is in flight; cleared when it is disposed.
ShapePiece* swapFlight = nullptr;

}  // namespace

// A missing resource is logged but still gives a piece, with no cells, rather than null.
std::shared_ptr<ShapePiece> ShapePiece::CreatePiece(const std::string& packageName, int shapeId,
                                                    const std::string& resName,
                                                    const std::string& colorUrl, int gemId,
                                                    int gemShowPos, int slotIndex,
                                                    bool mayOverlap) {
    auto offsets = shapeResources().cellOffsets(packageName, resName);
    if (!offsets)
        engine::logError("piece", "shape resource missing or broken: ", packageName, "/", resName);
    auto piece = FromOffsets(shapeId, offsets.value_or(std::vector<Vec2f>{}), colorUrl, gemId,
                             gemShowPos, slotIndex, mayOverlap);
    piece->packageName_ = packageName;
    piece->resName_ = resName;
    return piece;
}

std::shared_ptr<ShapePiece> ShapePiece::FromOffsets(int shapeId, const std::vector<Vec2f>& offsets,
                                                    const std::string& colorUrl, int gemId,
                                                    int gemShowPos, int slotIndex,
                                                    bool mayOverlap) {
    std::shared_ptr<ShapePiece> piece(new ShapePiece());
    piece->shapeId_ = shapeId;
    piece->colorUrl_ = colorUrl;
    piece->gemId_ = gemId;
    piece->gemShowPos_ = gemShowPos;
    piece->slotIndex_ = slotIndex;
    piece->mayOverlap_ = mayOverlap;
    // Must come after the gem fields are set, because initCells reads them and may change
    // gemShowPos_.
    piece->initCells(offsets);
    return piece;
}

ShapePiece::~ShapePiece() {
    DisposePiece();
}

void ShapePiece::initCells(const std::vector<Vec2f>& offsets) {
    cells_.clear();
    for (const Vec2f& o : offsets)
        cells_.push_back({o, 0, o});
    highlights_.assign(cells_.size(), false);
    // A shape without cells skips this block, since the clamp below would otherwise index cell -1.
    // With four cells, a saved position of 6 becomes 3.
    if (gemId_ > 0 && !cells_.empty()) {
        if (gemShowPos_ < 0)
            gemShowPos_ = engine::random().range(0, cellCount() - 1);
        // A saved position beyond this shape's cells falls back to the last one.
        if (gemShowPos_ >= cellCount())
            gemShowPos_ = cellCount() - 1;
        cells_[static_cast<std::size_t>(gemShowPos_)].gemId = gemId_;
    }
}

void ShapePiece::RotateBy(int degrees) {
    rotation_ += degrees;
    const float a = static_cast<float>(rotation_) * 0.017453292f;
    const float c = std::cos(a), s = std::sin(a);
    for (PieceCellData& cell : cells_) {
        // Starting from the base offset with the total angle keeps rounding errors from building
        // up over turns. At 90 degrees a base of (2, 1) becomes (-1, 2).
        const Vec2f b = cell.baseOffset;
        cell.offset.x = static_cast<float>(roundHalfEven(b.x * c - b.y * s));
        cell.offset.y = static_cast<float>(roundHalfEven(b.x * s + b.y * c));
    }
    if (view_)
        view_->onRotated();
    arch::bus().send(ShapeRotateEvent{this});
}

void ShapePiece::SetRotateMode(bool flag) {
    rotateMode_ = flag;
    // The view first cancels its long press; turning back sends the event.
    if (view_)
        view_->onRotateMode();
    // The total angle is not wrapped, so after five quarter turns this turns by -450 and ends at
    // 0. A disposed piece sends no event from here.
    if (!flag && !disposed_)
        RotateBy(-rotation_);
}

void ShapePiece::SetGreyed(bool flag) {
    greyed_ = flag;
    if (view_)
        view_->onGreyed();
}

void ShapePiece::SetShown(bool flag) {
    shown_ = flag;
    if (view_)
        view_->onShown();
}

bool ShapePiece::RequestSwap() {
    // A piece can ask only once, as nothing here resets swapRequested_.
    if (disposed_ || swapRequested_)
        return false;
    if (swapFlight && swapFlight != this)
        return false;
    // Both marks are set before the view and the bus are called, so a handler that requests
    // another swap is refused.
    swapFlight = this;
    swapRequested_ = true;
    if (view_)
        view_->onSwapRequested();
    arch::bus().send(ShapeSwapEvent{this});
    return true;
}

ShapePiece* ShapePiece::SwapInFlight() {
    return swapFlight;
}

void ShapePiece::EndSwapFlight() {
    // Frees the guard whichever piece holds it, but that piece keeps its swapRequested_ flag; only
    // others can ask next.
    swapFlight = nullptr;
}

void ShapePiece::SetHighlight(int index, bool on) {
    if (index < 0 || index >= cellCount())
        return;
    if (highlights_[static_cast<std::size_t>(index)] == on)
        return;
    highlights_[static_cast<std::size_t>(index)] = on;
    if (view_)
        view_->onHighlight(index);
}

void ShapePiece::setPosition(Vec3f p) {
    position_ = p;
    if (view_)
        view_->onMoved();
}

void ShapePiece::setScale(Vec2f s) {
    scale_ = s;
    if (view_)
        view_->onScaled();
}

void ShapePiece::attachView(std::shared_ptr<IPieceView> view) {
    // The old view is told to release its objects before it is replaced. Passing null simply
    // removes it.
    if (view_)
        view_->onDisposed();
    view_ = std::move(view);
}

std::shared_ptr<ShapePiece> ShapePiece::CloneForDemo() const {
    std::vector<Vec2f> offsets;
    for (const PieceCellData& c : cells_)
        offsets.push_back(c.baseOffset);
    auto copy = FromOffsets(shapeId_, offsets, colorUrl_, gemId_, -1, slotIndex_, false);
    copy->packageName_ = packageName_;
    copy->resName_ = resName_;
    copy->position_ = position_;
    copy->scale_ = {1, 1};
    copy->greyed_ = greyed_;
    return copy;
}

void ShapePiece::ClearHighlights() {
    // Going through SetHighlight means the view hears only about cells that were lit.
    for (int i = 0; i < cellCount(); ++i)
        SetHighlight(i, false);
}

bool ShapePiece::isHighlighted(int index) const {
    return index >= 0 && index < cellCount() && highlights_[static_cast<std::size_t>(index)];
}

PieceState ShapePiece::ToShapeState() const {
    PieceState state;
    state.shapeId = shapeId_;
    state.resName = resName_;
    state.gemId = gemId_;
    // This is the settled gem cell, so recreating the piece with it does not draw again. Rotation
    // is not stored.
    state.gemShowPos = gemShowPos_;
    state.colorUrl = colorUrl_;
    return state;
}

void ShapePiece::DisposePiece() {
    if (disposed_)
        return;
    // Set before anything is released, so a nested call, or the later one from the destructor,
    // returns at once.
    disposed_ = true;
    // The pointer is plain and owns nothing, so it must not outlive its piece. Another piece's
    // request is left alone.
    if (swapFlight == this)
        swapFlight = nullptr;
    // Moved out first: a view's teardown may reach back into the piece.
    if (auto view = std::move(view_))
        view->onDisposed();
}

}  // namespace board
