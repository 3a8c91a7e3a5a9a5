#pragma once
// PieceView: the on-screen shape piece, its touch handling and animations.
//
// Built from the piece's shape component (its cell loaders), it shows the
// block pictures of the piece's colour under the player's skin, the gem cell,
// shadows, the would-clear marks, the greyed look and the rotate ring, and it
// follows the piece's position and scale. A touch lifts the piece (it grows
// to full size and settles 240 units above the finger), moves drag it, the
// release sends it gliding back to its home unless the drop handler disposed
// it. In rotate mode a tap turns it and a hold or a move lifts it; in swap
// mode a tap asks for a replacement. Events go out on arch::bus().
//
// Ownership: the ShapePiece owns its view (attachView) and disposes it with
// itself; the component lives in its parent's tree and dies with the view.
// Every timer and tween of the view is owned by the component or by an object
// the view made, so nothing fires after DisposePiece.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "arch/Connection.h"
#include "board/ShapePiece.h"
#include "engine/Renderer.h"
#include "ui/Tween.h"

namespace ui {
class Component;
class Image;
struct InputEvent;
class Loader;
class LongPressGesture;
class Object;
}  // namespace ui

namespace board {

class PieceView final : public IPieceView, public std::enable_shared_from_this<PieceView> {
public:
    static constexpr float kLiftUnits = 240;   // the dragged piece rides this far above the finger
    static constexpr float kDragGain = 0.35f;  // drag mode 1: 1.35 times the finger's travel
    static constexpr float kRestScale = 0.5f;

    // Builds the view of `piece` from its shape component and attaches it to
    // the piece; nullptr when the component cannot be built (logged). With
    // `follow` false the view stays wherever its user puts it and takes no
    // touches (demonstration copies).
    static std::shared_ptr<PieceView> create(ShapePiece& piece, bool follow = true);
    // The view of a piece, or nullptr.
    static PieceView* of(const ShapePiece& piece);
    // The beginner guide's still copy of `piece`: full size, at its
    // position, greyed like it, untouchable and left where its user puts it.
    // The caller adds its component to a screen.
    static std::shared_ptr<ShapePiece> CloneForDemo(const ShapePiece& piece);

    // The game model's drag mode (1: the piece travels farther than the
    // finger). The shell installs a reader of the model; until then 1.
    static void setDragModeSource(std::function<int()> source);

    ~PieceView() override;
    PieceView(const PieceView&) = delete;
    PieceView& operator=(const PieceView&) = delete;

    // Adds the component to `parent`, pops it in, and makes its position home.
    void AttachTo(ui::Component& parent);
    // Scales from 0 back to the current scale over 0.3 s after `delaySec`.
    void PopIn(float delaySec);
    void SetShadowsVisible(bool flag);

    // Touch handling (wired to the component; public for tests and callers).
    void HandlePress(const ui::InputEvent& e);
    void HandleMove(const ui::InputEvent& e);
    void HandleRelease(const ui::InputEvent& e);
    void HandleTap();
    void HandleLongPress();
    void BeginDrag();
    // One frame of the smooth follow towards the target position and scale.
    void FollowStep(float dtSec);

    void ShowRotateRing();
    void HideRotateRing();
    // Sends every cell, one after another, along a curve to `target` (in
    // `parent`'s coordinates) on copies added to `parent`; `onDone` runs once
    // after the last arrives (at once for a piece without cells). Disposing
    // the piece first cancels the flight and `onDone` never runs.
    void FlyCellsTo(ui::Component& parent, engine::Vec2 target, std::function<void()> onDone);

    // The centre of the first cell (the drag probe) in `space`'s coordinates.
    std::optional<engine::Vec2> probeIn(const ui::Object& space) const;

    ui::Component* component() const { return component_.get(); }
    ShapePiece* piece() const;
    const std::vector<ui::Loader*>& cellViews() const { return cells_; }
    const std::vector<ui::Image*>& shadows() const { return shadows_; }
    const std::vector<ui::Image*>& highlights() const { return highlights_; }
    ui::Image* gemBase() const { return gemBase_; }
    ui::Image* gemIcon() const { return gemIcon_; }
    ui::Image* rotateRing() const { return ring_.get(); }
    bool dragging() const { return dragging_; }
    bool longPressFired() const { return longPressFired_; }
    Vec3f homePosition() const { return home_; }
    Vec3f targetPosition() const { return target_; }
    Vec2f targetScale() const { return targetScale_; }
    // Copies of cells and gems still in flight.
    std::size_t flyingCount() const { return flyers_.size(); }

    // IPieceView
    void onMoved() override;
    void onScaled() override;
    void onRotated() override;
    void onGreyed() override;
    void onShown() override;
    void onRotateMode() override;
    void onHighlight(int index) override;
    void onSwapRequested() override;
    int childIndex() const override;
    void setChildIndex(int index) override;
    void detach() override;
    void onDisposed() override;

private:
    PieceView(ShapePiece& piece, std::shared_ptr<ui::Component> component, bool follow);
    void build();
    void wire();
    Vec3f toParent(engine::Vec2 rootPoint) const;
    void flyCell(int index, ui::Component& parent, engine::Vec2 start, engine::Vec2 target,
                 std::function<void()> done);
    void dropFlyer(const ui::Object* o);

    std::weak_ptr<ShapePiece> piece_;
    std::shared_ptr<ui::Component> component_;
    std::vector<ui::Loader*> cells_;  // owned by the component's tree, as below
    std::vector<ui::Image*> shadows_;
    std::vector<ui::Image*> highlights_;
    std::vector<ui::TweenRef> highlightTweens_;
    ui::Image* gemBase_ = nullptr;
    ui::Image* gemIcon_ = nullptr;
    std::shared_ptr<ui::Image> ring_;  // lives in the piece's parent while shown
    std::vector<std::shared_ptr<ui::Object>> flyers_;
    std::unique_ptr<ui::LongPressGesture> longPress_;
    ui::TweenRef popIn_;

    Vec3f home_, target_, touchDown_;
    Vec2f targetScale_{kRestScale, kRestScale};
    engine::Vec2 positionVelocity_, scaleVelocity_;
    int pointerId_ = 0;
    bool follow_ = true;
    bool dragging_ = false;
    bool longPressFired_ = false;
    bool liftedThisTouch_ = false;
    bool disposed_ = false;
    arch::Lifetime life_;  // last: released first
};

}  // namespace board
