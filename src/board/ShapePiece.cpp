#include "board/ShapePiece.h"

#include <cmath>

#include "arch/EventBus.h"
#include "board/PieceEvents.h"
#include "board/ShapeResources.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace board {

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
        const Vec2f b = cell.baseOffset;
        cell.offset.x = static_cast<float>(roundHalfEven(b.x * c - b.y * s));
        cell.offset.y = static_cast<float>(roundHalfEven(b.x * s + b.y * c));
    }
    arch::bus().send(ShapeRotateEvent{this});
}

void ShapePiece::SetRotateMode(bool flag) {
    rotateMode_ = flag;
    if (!flag)
        RotateBy(-rotation_);
}

void ShapePiece::SetGreyed(bool flag) {
    greyed_ = flag;
}

void ShapePiece::SetHighlight(int index, bool on) {
    if (index < 0 || index >= cellCount())
        return;
    highlights_[static_cast<std::size_t>(index)] = on;
}

void ShapePiece::ClearHighlights() {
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
    state.gemShowPos = gemShowPos_;
    state.colorUrl = colorUrl_;
    return state;
}

void ShapePiece::DisposePiece() {
    if (disposed_)
        return;
    disposed_ = true;
}

}  // namespace board
