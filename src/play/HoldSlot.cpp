/*
 * Keeps at most one piece, centres its view in the slot and shows the hint while nothing is held.
 * restorePiece rebuilds a piece from saved data and hands it to setPiece. onConstruct must run
 * first, because setPiece and setLocked use the controls it finds.
 */
#include "play/HoldSlot.h"

#include "board/BoardNames.h"
#include "board/view/PieceView.h"
#include "shell/WindowContent.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace play {

void HoldSlot::onConstruct() {
    lock_ = &requireController(kLockController);
    look_ = &requireController(kLookController);
    hint_ = child<ui::TextField>(kHintName);
    hint_->setText(shell::message("hud_hold"));
}

void HoldSlot::setPiece(std::shared_ptr<board::ShapePiece> piece) {
    heldPiece_ = std::move(piece);
    hint_->setVisible(!heldPiece_);
    if (!heldPiece_)
        return;
    // The piece stands in its view's parent's coordinates, anchored at its centre.
    const board::PieceView* view = board::PieceView::of(*heldPiece_);
    // Without a view, or with a view not yet attached to a parent, the centre falls back to root
    // coordinates.
    const ui::Component* space = view && view->component() ? view->component()->parent() : nullptr;
    const engine::Vec2 centre{width() / 2, height() / 2};
    const engine::Vec2 at = space ? localToOther(centre, *space) : localToRoot(centre);
    heldPiece_->setPosition({at.x, at.y, 0});
}

std::optional<data::ShapeState> HoldSlot::getHeldState() const {
    if (!heldPiece_)
        return std::nullopt;
    return heldPiece_->ToShapeState();
}

void HoldSlot::restorePiece(const std::optional<data::ShapeState>& state, ui::Component& parent) {
    // An absent state leaves a piece already held in place; it does not empty the slot.
    if (!state || state->shapeId == 0)
        return;
    auto piece = board::ShapePiece::CreatePiece(board::kMainPackage, state->shapeId, state->resName,
                                                state->colorUrl, state->gemId, state->gemShowPos,
                                                0, false);
    if (auto* view = board::PieceView::create(*piece).get())
        view->AttachTo(parent);
    setPiece(std::move(piece));
}

void HoldSlot::setLocked(bool flag) {
    locked_ = flag;
    lock_->setSelectedIndex(flag ? 1 : 0);
}

void HoldSlot::onDispose() {
    // The member is emptied before DisposePiece runs, so hasPiece() is already false during the
    // disposal.
    if (auto piece = std::move(heldPiece_))
        piece->DisposePiece();
    ui::Component::onDispose();
}

void HoldSlot::addClickListener(std::function<void()> callback) {
    onClick(lifetime(), std::move(callback));
}

}  // namespace play
