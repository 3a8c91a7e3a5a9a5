#pragma once
// HoldSlot: a place beside the tray that can keep one shape piece aside,
// with a locked and an unlocked look and a hint shown while it is empty.
//
// Built by the toolkit from its package item (ui://Main/Hold). It only
// keeps and shows a piece: moving pieces in and out, unlocking it and saving
// it are its user's to wire. The slot owns the held piece; the piece's view
// lives in whatever parent its user attached it to, and goes with the piece
// when the slot is disposed.

#include <functional>
#include <memory>
#include <optional>

#include "board/ShapePiece.h"
#include "data/save/BoardState.h"
#include "ui/Component.h"

namespace ui {
class Controller;
class TextField;
}  // namespace ui

namespace play {

class HoldSlot final : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/Hold";
    static constexpr const char* kLockController = "lock";  // page 0 unlocked, 1 locked
    static constexpr const char* kLookController = "look";  // found, not driven
    static constexpr const char* kHintName = "tipText";

    void onConstruct() override;

    bool hasPiece() const { return heldPiece_ != nullptr; }
    // Keeps `piece` (nullptr empties the slot). A piece's view is moved to
    // the slot's centre and the hint hides; an empty slot shows the hint.
    void setPiece(std::shared_ptr<board::ShapePiece> piece);
    const std::shared_ptr<board::ShapePiece>& getPiece() const { return heldPiece_; }
    // The held piece's saved state; none when empty.
    std::optional<data::ShapeState> getHeldState() const;
    // Builds the piece of `state`, attaches its view to `parent` and keeps
    // it. Nothing for none or a shape id of 0.
    void restorePiece(const std::optional<data::ShapeState>& state, ui::Component& parent);
    void setLocked(bool flag);
    bool locked() const { return locked_; }
    void addClickListener(std::function<void()> callback);

protected:
    void onDispose() override;

private:
    ui::Controller* lock_ = nullptr;
    ui::Controller* look_ = nullptr;
    ui::TextField* hint_ = nullptr;
    bool locked_ = false;
    std::shared_ptr<board::ShapePiece> heldPiece_;
};

}  // namespace play
