/*
 * Shows one ShapePiece as a UI component and turns touches on it into drags, taps and swap
 * requests. create() builds the children, wires the input and then attaches the view to its piece.
 * Touch handlers mostly just set target_ and targetScale_; FollowStep() eases the piece's own
 * position and scale towards them each frame, and the on...() methods copy the piece's state to
 * the component. The view holds the piece weakly, and calls that send events may dispose it
 * midway, so disposed_ is tested again after them. onDisposed() ends all of it.
 */
#include "board/view/PieceView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arch/EventBus.h"
#include "board/AudioManager.h"
#include "board/PieceEvents.h"
#include "board/ShapeResources.h"
#include "board/Tile.h"
#include "board/view/PieceArt.h"
#include "engine/Log.h"
#include "engine/SmoothDamp.h"
#include "ui/Component.h"
#include "ui/Factory.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/LongPressGesture.h"
#include "ui/Root.h"
#include "ui/TimerService.h"
#include "ui/art/PictureAddress.h"

namespace board {

namespace {

constexpr const char* kTag = "piece";
constexpr const char* kFollowKey = "follow";
constexpr float kCellSize = 80;
constexpr float kShadowOffset = 15;
constexpr float kGemBaseSize = 56;
constexpr float kGemIconSize = 46;
constexpr float kRingSize = 150;
constexpr float kFlyStaggerSec = 0.2f;
constexpr float kFlySec = 0.5f;

// A static inside the function exists from its first use on, whatever order other files' statics
// are set up in.
std::function<int()>& dragModeSource() {
    static std::function<int()> source;
    return source;
}

int dragMode() {
    const auto& source = dragModeSource();
    // Without a source the mode is 1, the one that adds drag gain. HandleMove() asks on each move,
    // so a change takes hold during a drag.
    return source ? source() : 1;
}

engine::Vec2 vec2(Vec3f v) {
    return {v.x, v.y};
}

// The unsigned angle in degrees (0-180) between `v` and the positive x axis.
float angleOf(engine::Vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Dividing by a zero length would give NaN, so a missing direction counts as 0 degrees.
    if (len < 1e-15f)
        return 0;
    // Rounding can push the ratio just past 1, where acos has no value, hence the clamp. The sign
    // of y is lost: {0, 5} and {0, -5} both give 90.
    return std::acos(std::clamp(v.x / len, -1.0f, 1.0f)) * 57.29578f;
}

float tanDegrees(float degrees) {
    return std::tan(degrees * 0.017453292f);
}

// Fades the object's gray level from where it is to `to` in 0.3 s.
void grayTo(ui::Object& object, float to) {
    // Read once at the start, so a fade begun halfway through another goes on from the gray level
    // then showing.
    const float from = object.grayLevel();
    ui::tweens()
        .to(0.f, 1.f, 0.3f)
        .setTarget(object)
        .onUpdate([obj = &object, from, to](const ui::TweenValue& v) {
            obj->setGrayLevel(from + (to - from) * std::clamp(v.x, 0.0f, 1.0f));
        });
}

std::shared_ptr<ui::Image> centredImage(const std::string& url, float w, float h) {
    auto img = ui::make<ui::Image>();
    img->setUrl(url);
    img->setSize(w, h);
    // The pivot also serves as the anchor, so callers pass the image's centre to setPosition().
    img->setPivot(0.5f, 0.5f, true);
    return img;
}

}  // namespace

void PieceView::setDragModeSource(std::function<int()> source) {
    // An empty function brings back the default mode.
    dragModeSource() = std::move(source);
}

std::shared_ptr<PieceView> PieceView::create(ShapePiece& piece, bool follow) {
    // Comes first so that the ring's address can be served once rotate mode asks for it.
    registerPieceArt();
    auto component = ui::create(piece.packageName(), piece.resName());
    if (!component) {
        engine::logError(kTag, "no view for shape ", piece.packageName(), "/", piece.resName());
        // The piece is left as it was, with no view attached.
        return nullptr;
    }
    std::shared_ptr<PieceView> view(new PieceView(piece, std::move(component), follow));
    // build() and wire() run once a shared_ptr owns the view, since weak_from_this() would be
    // empty in the constructor. The piece is told of the view last, when its children and handlers
    // are in place.
    view->build();
    view->wire();
    piece.attachView(view);
    return view;
}

PieceView* PieceView::of(const ShapePiece& piece) {
    // Null if the piece has no view or one of another class.
    return dynamic_cast<PieceView*>(piece.view());
}

std::shared_ptr<ShapePiece> PieceView::CloneForDemo(const ShapePiece& piece) {
    auto copy = piece.CloneForDemo();
    // A demo copy does not follow: it takes no touches, has no frame loop and skips the fade-in.
    create(*copy, false);
    return copy;
}

PieceView::PieceView(ShapePiece& piece, std::shared_ptr<ui::Component> component, bool follow)
    : piece_(piece.weak_from_this()), component_(std::move(component)), follow_(follow) {}

PieceView::~PieceView() {
    // Does nothing if the piece was disposed earlier, as onDisposed() runs only once.
    onDisposed();
}

ShapePiece* PieceView::piece() const {
    // The temporary lock ends here, so the pointer is good only while someone else owns the piece.
    // Methods that send events or call out to the piece keep their own shared_ptr instead.
    return piece_.lock().get();
}

void PieceView::build() {
    ShapePiece& p = *piece_.lock();
    ui::Component& c = *component_;
    // The piece stands centred on its position and scales about its middle.
    c.setPivot(0.5f, 0.5f, true);
    c.setOpaque(true);
    const std::string picture = skinColorUrl(p.colorUrl());
    // The order found here sets each cell's index, and the piece's gem position, highlight indices
    // and cells() are all looked up with it. Reordering the children in the package would shift
    // them against each other.
    for (const auto& child : c.children()) {
        if (!isCellName(child->name()))
            continue;
        auto* cell = dynamic_cast<ui::Loader*>(child.get());
        if (!cell) {
            engine::logError(kTag, "cell of ", p.resName(), " is not an image loader");
            continue;
        }
        cell->setUrl(picture);
        cell->setFill(ui::LoaderFill::Fill);
        cell->setSize(kCellSize, kCellSize);
        cell->setPivot(0.5f, 0.5f, true);
        cells_.push_back(cell);
    }
    if (static_cast<int>(cells_.size()) != p.cellCount())
        engine::logError(kTag, "shape ", p.resName(), " has ", cells_.size(), " cell views for ",
                         p.cellCount(), " cells");
    // A separate loop, because adding shadows while walking children() would change the list being
    // walked.
    for (ui::Loader* cell : cells_) {
        auto shadow = centredImage(ui::art::addressOf({ui::art::Picture::Kind::Shadow}),
                                   cell->width(), cell->height());
        shadow->setPosition(cell->x() + kShadowOffset, cell->y() + kShadowOffset);
        shadow->setTouchable(false);
        shadows_.push_back(shadow.get());
        // Index 0 puts every shadow behind all the cells, so none falls across a neighbour.
        c.addChildAt(shadow, 0);
    }
    for (ui::Loader* cell : cells_) {
        auto light = centredImage(ui::art::addressOf({ui::art::Picture::Kind::Highlight}),
                                  cell->width() + 2, cell->height() + 2);
        light->setPosition(cell->x(), cell->y());
        light->setAlpha(0);
        light->setTouchable(false);
        highlights_.push_back(light.get());
        // Appended, so highlights lie over the cells; the gem's base and icon come later still and
        // stay on top of them.
        c.addChild(light);
    }
    // One handle per highlight, as onHighlight() uses the same index for both lists.
    highlightTweens_.resize(cells_.size());
    const int gemCell = p.gemShowPos();
    // Gem ids start at 1. The position is checked against the cells really found, which may be
    // fewer than the piece has.
    if (p.gemId() > 0 && gemCell >= 0 && gemCell < static_cast<int>(cells_.size())) {
        ui::Loader* cell = cells_[static_cast<std::size_t>(gemCell)];
        cell->setUrl(ui::art::gemBlockAddress());
        auto base = centredImage(ui::art::addressOf({ui::art::Picture::Kind::GemBase}),
                                 kGemBaseSize, kGemBaseSize);
        base->setPosition(cell->x(), cell->y());
        base->setTouchable(false);
        gemBase_ = base.get();
        c.addChild(base);
        auto icon = centredImage(ui::art::gemIconAddress(p.gemId()), kGemIconSize, kGemIconSize);
        icon->setPosition(cell->x(), cell->y());
        icon->setTouchable(false);
        gemIcon_ = icon.get();
        c.addChild(icon);
    }
    // The view is not attached yet, so the piece's present state is copied by hand.
    c.setPosition(p.position().x, p.position().y);
    c.setScale(p.scale().x, p.scale().y);
    c.setRotation(static_cast<float>(p.rotation()));
    // Targets equal to the present state keep the first FollowStep() from moving anything.
    home_ = target_ = p.position();
    targetScale_ = p.scale();
    if (p.greyed())
        onGreyed();
    if (!follow_) {
        c.setTouchable(false);
        return;
    }
    // Fades in from the moment it exists.
    c.setAlpha(0);
    c.tweenFade(1, 0.5f);
}

void PieceView::wire() {
    if (!follow_)
        return;
    ui::Component& c = *component_;
    // The component stores these handlers and the view owns the component, so a strong pointer
    // here would form a cycle and keep both alive.
    std::weak_ptr<PieceView> weak = weak_from_this();
    life_.add(c.onTouchBegin([weak](ui::InputEvent& e) {
        if (auto self = weak.lock())
            self->HandlePress(e);
    }));
    life_.add(c.onTouchMove([weak](ui::InputEvent& e) {
        if (auto self = weak.lock())
            self->HandleMove(e);
    }));
    life_.add(c.onTouchEnd([weak](ui::InputEvent& e) {
        if (auto self = weak.lock())
            self->HandleRelease(e);
    }));
    life_.add(c.onClick([weak](ui::InputEvent&) {
        if (auto self = weak.lock())
            self->HandleTap();
    }));
    longPress_ = std::make_unique<ui::LongPressGesture>(c);
    // Off until onRotateMode() enables it, since outside rotate mode a press lifts the piece at
    // once or, in swap mode, never does.
    longPress_->setEnabled(false);
    life_.add(longPress_->onAction([weak] {
        if (auto self = weak.lock())
            self->HandleLongPress();
    }));
    ui::timers().frameLoop(c, kFollowKey, [weak] {
        if (auto self = weak.lock())
            self->FollowStep(ui::timers().deltaSeconds());
    });
}

void PieceView::AttachTo(ui::Component& parent) {
    if (disposed_)
        return;
    parent.addChild(component_);
    // PopIn() reads the piece's scale as its end value. FollowStep() waits until it is over and
    // then eases to kRestScale.
    PopIn(0);
    // The position held at this moment becomes home_, where a piece goes back to after a drag.
    if (ShapePiece* p = piece())
        home_ = target_ = p->position();
    targetScale_ = {kRestScale, kRestScale};
}

void PieceView::PopIn(float delaySec) {
    if (disposed_)
        return;
    popIn_.kill();
    ShapePiece* p = piece();
    if (!p)
        return;
    const Vec2f to = p->scale();
    // Set at once, so the piece is also hidden during the delay.
    p->setScale({0, 0});
    std::weak_ptr<ShapePiece> weak = piece_;
    popIn_ = ui::tweens()
                 .to(engine::Vec2{0, 0}, engine::Vec2{to.x, to.y}, 0.3f)
                 .setDelay(delaySec)
                 .setTarget(*component_)
                 .onUpdate([weak](const ui::TweenValue& v) {
                     // Writes to the piece rather than the component; onScaled() carries the value
                     // over to the view.
                     if (auto piece = weak.lock())
                         piece->setScale({v.x, v.y});
                 });
}

void PieceView::SetShadowsVisible(bool flag) {
    for (ui::Image* s : shadows_)
        s->setVisible(flag);
}

Vec3f PieceView::toParent(engine::Vec2 rootPoint) const {
    const ui::Component* parent = component_->parent();
    // Piece positions are in the parent's coordinates. With no parent the root point is used as it
    // is.
    const engine::Vec2 p = parent ? parent->rootToLocal(rootPoint) : rootPoint;
    return {p.x, p.y, 0};
}

void PieceView::HandlePress(const ui::InputEvent& e) {
    // A second finger during a drag must not reset touchDown_ or pointerId_.
    if (dragging_ || disposed_)
        return;
    ShapePiece* p = piece();
    if (!p)
        return;
    // Both flags describe the current touch only; HandleTap() reads them when its click arrives.
    longPressFired_ = false;
    liftedThisTouch_ = false;
    pointerId_ = e.pointerId;
    touchDown_ = toParent(e.position);
    // The root sends this touch's moves and release here wherever it goes.
    if (!p->rotateMode() && !p->swapMode)
        BeginDrag();
}

void PieceView::BeginDrag() {
    if (dragging_ || disposed_)
        return;
    // Handlers of the event below may drop the last outside references; these two keep view and
    // piece alive to the end of the method.
    auto self = shared_from_this();
    auto piece = piece_.lock();
    if (!piece)
        return;
    if (longPress_)
        longPress_->cancel();
    // A drag during the pop-in takes over the scale at once.
    popIn_.kill(true);
    // Starts from the press point, kLiftUnits higher, so the piece shows above the finger.
    target_ = {touchDown_.x, touchDown_.y - kLiftUnits, 0};
    // Set before the event goes out, so a nested call returns at the top instead of lifting twice.
    dragging_ = true;
    liftedThisTouch_ = true;
    targetScale_ = {1, 1};
    // A release after the piece was lifted is a drop, never also a tap.
    if (ui::Root* root = ui::installedRoot())
        root->cancelClick(pointerId_);
    arch::bus().send(DragStarEvent{piece.get()});
    if (!disposed_)
        SetShadowsVisible(false);
}

void PieceView::HandleMove(const ui::InputEvent& e) {
    if (disposed_)
        return;
    ShapePiece* p = piece();
    if (!p)
        return;
    // In swap mode a move does not lift the piece: it cannot be dragged.
    if (p->rotateMode() && !dragging_)
        BeginDrag();
    // BeginDrag() may have failed, or its event may have disposed the piece.
    if (!dragging_ || disposed_)
        return;
    const Vec3f at = toParent(e.position);
    target_ = {at.x, at.y - kLiftUnits, 0};
    if (dragMode() == 1) {
        // The gain adds to the finger's own travel: pressed at x 100 and now at 150, the target is
        // 150 + 50 * kDragGain, so the piece runs ahead of the finger.
        target_.x += (at.x - touchDown_.x) * kDragGain;
        target_.y += (at.y - touchDown_.y) * kDragGain;
    }
}

void PieceView::HandleRelease(const ui::InputEvent&) {
    if (!dragging_ || disposed_)
        return;
    auto self = shared_from_this();
    auto piece = piece_.lock();
    if (!piece)
        return;
    // The way home is set up before the event, so a piece that no handler takes glides back by
    // itself through FollowStep().
    targetScale_ = {kRestScale, kRestScale};
    target_ = home_;
    dragging_ = false;
    arch::bus().send(DragEndEvent{piece.get()});
    // The drop handler may have placed and disposed the piece.
    if (disposed_)
        return;
    SetShadowsVisible(true);
    piece->ClearHighlights();
}

void PieceView::HandleTap() {
    // A touch that lifted the piece or became a long press has had its effect already.
    if (disposed_ || longPressFired_ || liftedThisTouch_)
        return;
    auto self = shared_from_this();
    auto piece = piece_.lock();
    if (!piece)
        return;
    // Rotate mode wins if both modes are on.
    if (piece->rotateMode()) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayBlockRotate();
        piece->RotateBy(90);
    } else if (piece->swapMode) {
        piece->RequestSwap();
    }
}

void PieceView::HandleLongPress() {
    if (disposed_)
        return;
    ShapePiece* p = piece();
    if (!p || !p->rotateMode())
        return;
    // Set before the drag starts, so this touch cannot turn the piece as well.
    longPressFired_ = true;
    BeginDrag();
}

void PieceView::FollowStep(float dtSec) {
    // Both would write the piece's scale, so following waits for the pop-in to end.
    if (disposed_ || popIn_.isRunning())
        return;
    ShapePiece* p = piece();
    if (!p)
        return;
    const Vec2f scale = p->scale();
    const Vec3f pos = p->position();
    float smoothSec = 0;
    // Only x is compared, as the targets set during play are equal on both axes. While the scale
    // still differs by 0.001 or more, position too is smoothed with the slower 0.03 s; afterwards
    // 0.01 s keeps it close to the finger.
    if (std::fabs(scale.x - targetScale_.x) >= 0.001f)
        smoothSec = 0.03f;
    else if (pos.x == target_.x && pos.y == target_.y)
        return;
    else
        smoothSec = 0.01f;
    // The velocities are members because each step carries on from the speed of the one before.
    const engine::Vec2 s = engine::smoothDamp({scale.x, scale.y}, {targetScale_.x, targetScale_.y},
                                              scaleVelocity_, smoothSec, dtSec);
    const engine::Vec2 at =
        engine::smoothDamp(vec2(pos), vec2(target_), positionVelocity_, smoothSec, dtSec);
    p->setScale({s.x, s.y});
    p->setPosition({at.x, at.y, 0});
}

void PieceView::ShowRotateRing() {
    if (disposed_)
        return;
    ui::Component* parent = component_->parent();
    if (!ring_) {
        ring_ = centredImage(rotateRingAddress(), kRingSize, kRingSize);
        ring_->setTouchable(false);
    }
    ring_->setPosition(component_->x(), component_->y());
    // Taken out before the piece's index is read. With the ring at 4 and the piece at 5, removal
    // moves the piece to 4, and inserting there puts the ring directly beneath it.
    ring_->removeFromParent();
    if (parent)
        parent->addChildAt(ring_, parent->childIndex(component_.get()));
    // Stops a hide still running, whose fade would otherwise go on against this turn.
    ring_->killTweens();
    ring_->setRotation(0);
    ring_->setAlpha(1);
    ring_->tweenRotate(360, 1).setEase(ui::Ease::BackOut);
}

void PieceView::HideRotateRing() {
    if (!ring_ || disposed_)
        return;
    ring_->killTweens();
    // Starts at a full turn, which looks the same as 0, so the ring visibly unwinds.
    ring_->setRotation(360);
    std::weak_ptr<PieceView> weak = weak_from_this();
    ring_->tweenRotate(0, 1).setEase(ui::Ease::BackOut).onComplete([weak] {
        auto self = weak.lock();
        ShapePiece* p = self ? self->piece() : nullptr;
        // Rotate mode is looked at again on completion, as it may have come back within that
        // second.
        if (self && self->ring_ && !(p && p->rotateMode()))
            self->ring_->removeFromParent();
    });
    ring_->tweenFade(0, 1);
}

void PieceView::FlyCellsTo(ui::Component& parent, engine::Vec2 target,
                           std::function<void()> onDone) {
    const int n = static_cast<int>(cells_.size());
    // With nothing to fly, the caller is still told at once.
    if (n == 0 || disposed_) {
        if (onDone)
            onDone();
        return;
    }
    ShapePiece* p = piece();
    const int slot = p ? p->slotIndex() : 0;
    // All flights share the counter, and the last landing runs onDone. It does not run if the view
    // or the parent goes away first.
    auto remaining = std::make_shared<int>(n);
    auto finish = std::make_shared<std::function<void()>>(std::move(onDone));
    // All starts are measured before the first launch, so later cells leave from where they stood
    // at the call.
    std::vector<engine::Vec2> starts;
    for (ui::Loader* cell : cells_)
        starts.push_back(cell->localToOther({cell->width() * 0.5f, cell->height() * 0.5f}, parent));
    std::weak_ptr<ui::Object> parentRef = parent.weak_from_this();
    for (int k = 0; k < n; ++k) {
        // Slot 2 sends its cells first to last, other slots last to first: 4 cells in slot 0 go 3,
        // 2, 1, 0. Launches at 0, 0.2, 0.4 and 0.6 s with 0.5 s of flight end about 1.1 s after
        // the call.
        const int index = slot == 2 ? k : n - 1 - k;
        const engine::Vec2 start = starts[static_cast<std::size_t>(index)];
        auto done = [remaining, finish] {
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlayTileSuck();
            if (--*remaining == 0 && *finish)
                (*finish)();
        };
        std::weak_ptr<PieceView> weak = weak_from_this();
        auto launch = [weak, parentRef, index, start, target, done] {
            auto self = weak.lock();
            // Up to several staggers may have passed, so both view and parent are looked up again.
            auto parentObj = std::dynamic_pointer_cast<ui::Component>(parentRef.lock());
            if (self && parentObj && !self->disposed_)
                self->flyCell(index, *parentObj, start, target, done);
        };
        if (k == 0)
            launch();
        else
            ui::timers().once(*component_, "fly" + std::to_string(k),
                              kFlyStaggerSec * static_cast<float>(k), launch);
    }
}

void PieceView::flyCell(int index, ui::Component& parent, engine::Vec2 s, engine::Vec2 t,
                        std::function<void()> done) {
    ui::Loader* cell = cells_[static_cast<std::size_t>(index)];
    ShapePiece* p = piece();
    // Hidden rather than removed, which keeps the indices of cells_ valid for the flights to come.
    cell->setAlpha(0);
    const engine::Vec2 scale = component_->scale();
    auto copy = centredImage(cell->url(), cell->width(), cell->height());
    // The copy hangs under `parent` and no longer inherits the piece's scale, so it is given here.
    copy->setScale(scale);
    copy->setPosition(s);
    copy->setTouchable(false);
    parent.addChild(copy);
    // Keeps the copy owned by the view, so onDisposed() can remove it in mid-flight.
    flyers_.push_back(copy);
    std::shared_ptr<ui::Image> gemCopy;
    const int gem = p ? p->cells()[static_cast<std::size_t>(index)].gemId : 0;
    if (gem > 0) {
        if (gemIcon_)
            gemIcon_->setAlpha(0);
        if (gemBase_)
            gemBase_->setAlpha(0);
        gemCopy = centredImage(ui::art::gemIconAddress(gem), kGemIconSize, kGemIconSize);
        gemCopy->setScale(scale);
        gemCopy->setPosition(s);
        gemCopy->setTouchable(false);
        parent.addChild(gemCopy);
        flyers_.push_back(gemCopy);
    }
    if (index < static_cast<int>(shadows_.size()))
        shadows_[static_cast<std::size_t>(index)]->setAlpha(0);

    engine::Vec2 c1, c2;
    const int slot = p ? p->slotIndex() : 0;
    // The slot picks the curve's bend. In slot 0, from (100, 900) to (470, 470), c1 is (170, 770);
    // from there the target lies at 45 degrees, tan is 1 and c2 is (410, 410).
    if (slot == 0) {
        c1 = {s.x + 70, s.y - 130};
        const float a = angleOf({t.x - c1.x, t.y - c1.y});
        c2 = {t.x - 60, t.y - 60 * tanDegrees(a)};
    } else if (slot == 1) {
        c1 = {s.x + 120, s.y - 120};
        // Both last points coincide, so the middle slot's curve runs straight into the target.
        c2 = t;
    } else {
        // Measured from the start, not from c1. From (600, 900) to (300, 600) the angle is 135
        // degrees and tan is -1, so c2 is (340, 560).
        const float a = angleOf({t.x - s.x, t.y - s.y});
        c1 = {s.x - 80, s.y - 120};
        c2 = {t.x + 40, t.y + 40 * tanDegrees(a)};
    }
    const ui::BezierPath path{{s.x, s.y, 0}, {c1.x, c1.y, 0}, {c2.x, c2.y, 0}, {t.x, t.y, 0}};
    ui::Image* copyRaw = copy.get();
    ui::Image* gemRaw = gemCopy.get();
    std::weak_ptr<PieceView> weak = weak_from_this();
    ui::tweens()
        .to(s, t, kFlySec)
        .setPath(path)
        .setEase(ui::Ease::CircIn)
        .setTarget(*copy)
        .onUpdate([copyRaw, gemRaw, t](const ui::TweenValue& v) {
            copyRaw->setPosition(v.x, v.y);
            // Turns the copy by the angle of the way still to go, in whole degrees. At the target
            // nothing is left, angleOf() gives 0 and the copy lands upright.
            const float degrees = std::trunc(angleOf({t.x - v.x, t.y - v.y}));
            copyRaw->setRotation(degrees);
            if (gemRaw) {
                gemRaw->setPosition(v.x, v.y);
                gemRaw->setRotation(degrees);
            }
        })
        .onComplete([weak, copyRaw, gemRaw, done] {
            auto self = weak.lock();
            if (!self)
                return;
            if (gemRaw) {
                self->dropFlyer(gemRaw);
            }
            self->dropFlyer(copyRaw);
            done();
        });
}

void PieceView::dropFlyer(const ui::Object* o) {
    auto it = std::find_if(flyers_.begin(), flyers_.end(),
                           [o](const std::shared_ptr<ui::Object>& f) { return f.get() == o; });
    // Already gone, for instance when onDisposed() has cleared the list.
    if (it == flyers_.end())
        return;
    // Moved out first: the local keeps the object alive through dispose(), and the list no longer
    // holds it by then.
    auto flyer = std::move(*it);
    flyers_.erase(it);
    flyer->dispose();
}

std::optional<engine::Vec2> PieceView::probeIn(const ui::Object& space) const {
    if (cells_.empty() || disposed_)
        return std::nullopt;
    // The first cell stands for the whole piece. The conversion includes the component's current
    // position, scale and rotation.
    const ui::Loader* first = cells_.front();
    return first->localToOther({first->width() * 0.5f, first->height() * 0.5f}, space);
}

void PieceView::onMoved() {
    if (ShapePiece* p = piece(); p && !disposed_)
        component_->setPosition(p->position().x, p->position().y);
}

void PieceView::onScaled() {
    if (ShapePiece* p = piece(); p && !disposed_)
        component_->setScale(p->scale().x, p->scale().y);
}

void PieceView::onRotated() {
    if (ShapePiece* p = piece(); p && !disposed_)
        component_->setRotation(static_cast<float>(p->rotation()));
}

void PieceView::onGreyed() {
    ShapePiece* p = piece();
    if (!p || disposed_)
        return;
    // Greyed is desaturated, not darkened: a darker red would still look
    // like a piece to drag. Earlier fades run on; the one started last ends
    // last and stays.
    const float to = p->greyed() ? 1.0f : 0.0f;
    for (ui::Loader* cell : cells_)
        grayTo(*cell, to);
    if (gemIcon_)
        grayTo(*gemIcon_, to);
}

void PieceView::onShown() {
    ShapePiece* p = piece();
    if (!p || disposed_)
        return;
    component_->tweenFade(p->shown() ? 1.0f : 0.0f, 0.2f);
    // Touch follows at once, not after the fade. A piece waiting for its swap stays untouchable
    // even when shown again.
    component_->setTouchable(p->shown() && follow_ && !p->swapRequested());
}

void PieceView::onRotateMode() {
    ShapePiece* p = piece();
    if (!p || disposed_)
        return;
    if (longPress_)
        longPress_->setEnabled(p->rotateMode());
    if (p->rotateMode()) {
        ShowRotateRing();
    } else {
        // Drops a press already being timed, which would otherwise outlast the mode.
        if (longPress_)
            longPress_->cancel();
        HideRotateRing();
    }
}

void PieceView::onHighlight(int index) {
    ShapePiece* p = piece();
    if (!p || disposed_ || index < 0 || index >= static_cast<int>(highlights_.size()))
        return;
    const auto i = static_cast<std::size_t>(index);
    // The old fade must stop first, or two tweens would write the same alpha.
    highlightTweens_[i].kill();
    highlightTweens_[i] = {};
    const bool on = p->isHighlighted(index);
    std::weak_ptr<PieceView> weak = weak_from_this();
    highlightTweens_[i] = highlights_[i]->tweenFade(on ? 1.0f : 0.0f, 0.5f).onComplete([weak, i] {
        auto self = weak.lock();
        ShapePiece* piece = self ? self->piece() : nullptr;
        if (!piece)
            return;
        self->highlightTweens_[i] = {};
        // The state is read again at the end, so the alpha settles on exactly 0 or 1 as the piece
        // has it now.
        self->highlights_[i]->setAlpha(piece->isHighlighted(static_cast<int>(i)) ? 1.0f : 0.0f);
    });
}

void PieceView::onSwapRequested() {
    // Blocks further taps, so one piece does not ask twice.
    if (!disposed_)
        component_->setTouchable(false);
}

int PieceView::childIndex() const {
    const ui::Component* parent = component_->parent();
    // -1 stands for a view that is in no parent or is disposed.
    return parent && !disposed_ ? parent->childIndex(component_.get()) : -1;
}

void PieceView::setChildIndex(int index) {
    if (ui::Component* parent = component_->parent(); parent && !disposed_)
        parent->setChildIndex(component_.get(), index);
}

void PieceView::detach() {
    if (disposed_)
        return;
    component_->removeFromParent();
    // The ring is a sibling of the component, not its child, so it has to be removed on its own.
    // Neither is disposed, and AttachTo() can put the component back.
    if (ring_)
        ring_->removeFromParent();
}

void PieceView::onDisposed() {
    if (disposed_)
        return;
    // Set before anything is torn down, so calls arriving meanwhile return early.
    disposed_ = true;
    dragging_ = false;
    popIn_.kill();
    for (auto& t : highlightTweens_)
        t.kill();
    highlightTweens_.clear();
    // Flying copies and the ring live under other parents, so disposing the component would leave
    // them on screen.
    for (auto& f : flyers_)
        f->dispose();
    flyers_.clear();
    if (ring_) {
        ring_->dispose();
        ring_.reset();
    }
    longPress_.reset();
    // Disconnects the touch handlers while the component they belong to still exists.
    life_.reset();
    // Disposing the component ends its follow step, its stagger timers and
    // every tween aimed at it or its children.
    component_->dispose();
    // These lists borrow the component's children, so they are emptied along with it. component_
    // itself stays set, since childIndex() and setChildIndex() read its parent before testing
    // disposed_.
    cells_.clear();
    shadows_.clear();
    highlights_.clear();
    gemBase_ = gemIcon_ = nullptr;
}

}  // namespace board
