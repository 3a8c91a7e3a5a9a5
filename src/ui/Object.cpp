/*
 * Implements what all nodes of the UI tree share: deferred freeing, geometry, listeners, tweens,
 * drawing and hit tests. dispose() parks a reference in one process-wide list and
 * collectDisposed() drops it later, so a node can outlive the callback that ended it. Tweens and
 * signal handlers capture raw object pointers, so cancelRegistrations() runs from both dispose()
 * and the destructor. Position, size, pivot, scale and rotation stay separate fields and become a
 * matrix only when localTransform() is called.
 */
#include "ui/Object.h"

#include <cmath>
#include <vector>

#include "ui/Component.h"
#include "ui/Root.h"
#include "ui/TimerService.h"
#include "ui/internal/Draw.h"

namespace ui {
namespace {

// Allocated once and never deleted, so the list still exists if an object is disposed while static
// objects are being destroyed.
std::vector<std::shared_ptr<Object>>& graveyard() {
    static auto* list = new std::vector<std::shared_ptr<Object>>;
    return *list;
}

}  // namespace

void collectDisposed() {
    // Freeing may dispose more (a child held only by its parent is freed
    // with it, and its destructor runs): loop until nothing is left.
    while (!graveyard().empty()) {
        // Move the list out first: destructors run by batch.clear() may append to the graveyard,
        // which must not be the vector being emptied.
        auto batch = std::move(graveyard());
        graveyard().clear();
        batch.clear();
    }
}

std::size_t disposedPending() {
    return graveyard().size();
}

void releaseAtEndOfFrame(std::shared_ptr<Object> o) {
    if (o)
        graveyard().push_back(std::move(o));
}

Object::Object() = default;

Object::~Object() {
    cancelRegistrations();
}

// Runs a second time, from the destructor, for an object that was disposed, so each step must cope
// with nothing left to cancel.
void Object::cancelRegistrations() {
    tweens().killTweens(this, false);
    timers().removeAll(this);
    life_.reset();
    touchBegin_.disconnectAll();
    touchMove_.disconnectAll();
    touchEnd_.disconnectAll();
    click_.disconnectAll();
    sizeChanged_.disconnectAll();
}

void Object::dispose() {
    if (disposed_)
        return;
    // Set before the hook runs, so a nested dispose() returns at once.
    disposed_ = true;
    // Keep the memory until the end of the frame: the caller may be one of
    // this object's own callbacks.
    if (auto self = weak_from_this().lock())
        graveyard().push_back(std::move(self));
    // The hook still sees listeners, tweens and parent in place. Leaving the parent comes last.
    onDispose();
    cancelRegistrations();
    removeFromParent();
}

void Object::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

void Object::setPosition(float x, float y) {
    x_ = x;
    y_ = y;
}

// An unchanged size is silent, which also ends the echo when two objects follow each other's size.
// The subclass hook runs before the listeners.
void Object::setSize(float w, float h) {
    if (w == width_ && h == height_)
        return;
    width_ = w;
    height_ = h;
    onSizeChanged();
    sizeChanged_.emit();
}

void Object::setPivot(float px, float py, bool asAnchor) {
    pivot_ = {px, py};
    pivotAsAnchor_ = asAnchor;
}

void Object::setAlpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
}

// The connection sits in this object's life_ and ends with it; the raw `t` is read only while the
// target emits its own signal.
void Object::relateSizeTo(Object& target) {
    setSize(target.size());
    Object* t = &target;
    life_.add(target.onSizeChanged([this, t] { setSize(t->size()); }));
}

void Object::relateSizeToRoot() {
    if (Root* r = installedRoot())
        relateSizeTo(*r);
}

void Object::centerOnRoot() {
    Root* r = installedRoot();
    if (!r)
        return;
    float left = (r->width() - width_) * 0.5f;
    float top = (r->height() - height_) * 0.5f;
    // An anchored position names the pivot, not the corner: with a root 800 wide, width 200 and
    // pivot 0.5, left goes from 300 to 400.
    if (pivotAsAnchor_) {
        left += pivot_.x * width_;
        top += pivot_.y * height_;
    }
    setPosition(std::round(left), std::round(top));
}

engine::Affine Object::localTransform() const {
    const float px = pivot_.x * width_, py = pivot_.y * height_;
    const float ax = pivotAsAnchor_ ? x_ : x_ + px;
    const float ay = pivotAsAnchor_ ? y_ : y_ + py;
    float cs = 1, sn = 0;
    if (rotation_ != 0) {
        const float rad = rotation_ * 3.14159265358979f / 180.0f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    engine::Affine m;
    m.a = cs * scaleX_;
    m.b = -sn * scaleY_;
    m.c = sn * scaleX_;
    m.d = cs * scaleY_;
    // Chosen so that the pivot lands on (ax, ay). Size 100x50 at (10, 20), pivot 0.5 without
    // anchor, scale 2: the pivot stays at (60, 45) and the corner moves to (-40, -5).
    m.tx = ax - (m.a * px + m.b * py);
    m.ty = ay - (m.c * px + m.d * py);
    return m;
}

engine::Affine Object::localToRootTransform() const {
    engine::Affine m = localTransform();
    // Ancestors multiply from the left, so the child's transform applies first; the topmost
    // object's own transform is included.
    for (const Component* p = parent_; p; p = p->parent())
        m = p->localTransform() * m;
    return m;
}

engine::Vec2 Object::localToRoot(engine::Vec2 p) const {
    return localToRootTransform().apply(p);
}

// Needs a non-zero scale here and on each ancestor, since a flattened axis has no inverse.
engine::Vec2 Object::rootToLocal(engine::Vec2 p) const {
    return localToRootTransform().inverse().apply(p);
}

// Goes through root coordinates, so both objects must be in the same tree.
engine::Vec2 Object::localToOther(engine::Vec2 p, const Object& other) const {
    return other.rootToLocal(localToRoot(p));
}

arch::Connection Object::onClick(std::function<void(InputEvent&)> fn) {
    return click_.connect(std::move(fn));
}
void Object::onClick(arch::Lifetime& life, std::function<void()> fn) {
    life.add(click_.connect([fn = std::move(fn)](InputEvent&) { fn(); }));
}
arch::Connection Object::onTouchBegin(std::function<void(InputEvent&)> fn) {
    return touchBegin_.connect(std::move(fn));
}
arch::Connection Object::onTouchMove(std::function<void(InputEvent&)> fn) {
    return touchMove_.connect(std::move(fn));
}
arch::Connection Object::onTouchEnd(std::function<void(InputEvent&)> fn) {
    return touchEnd_.connect(std::move(fn));
}
arch::Connection Object::onSizeChanged(std::function<void()> fn) {
    return sizeChanged_.connect(std::move(fn));
}

void Object::dispatchClick(InputEvent& e, Object*) {
    click_.emit(e);
}

TweenRef Object::tweenMove(engine::Vec2 to, float d) {
    // setTarget() is what lets killTweens(this) find the tween; without it the captured `this`
    // could outlive the object.
    return tweens().to(position(), to, d).setTarget(*this).onUpdate([this](const TweenValue& v) {
        setPosition(v.x, v.y);
    });
}
// Writes x only and keeps the current y, so it can run beside tweenMoveY(); tweenMove() writes
// both.
TweenRef Object::tweenMoveX(float to, float d) {
    return tweens().to(x_, to, d).setTarget(*this).onUpdate(
        [this](const TweenValue& v) { setX(v.x); });
}
TweenRef Object::tweenMoveY(float to, float d) {
    return tweens().to(y_, to, d).setTarget(*this).onUpdate(
        [this](const TweenValue& v) { setY(v.x); });
}
TweenRef Object::tweenScale(engine::Vec2 to, float d) {
    return tweens().to(scale(), to, d).setTarget(*this).onUpdate([this](const TweenValue& v) {
        setScale(v.x, v.y);
    });
}
TweenRef Object::tweenResize(engine::Vec2 to, float d) {
    return tweens().to(size(), to, d).setTarget(*this).onUpdate([this](const TweenValue& v) {
        setSize(v.x, v.y);
    });
}
TweenRef Object::tweenFade(float to, float d) {
    return tweens().to(alpha_, to, d).setTarget(*this).onUpdate([this](const TweenValue& v) {
        setAlpha(v.x);
    });
}
TweenRef Object::tweenRotate(float to, float d) {
    return tweens().to(rotation_, to, d).setTarget(*this).onUpdate([this](const TweenValue& v) {
        setRotation(v.x);
    });
}
int Object::killTweens(bool complete) {
    return tweens().killTweens(this, complete);
}

void Object::render(engine::Renderer& r, const engine::Affine& parentXform, float parentAlpha,
                    float parentGray) {
    if (!visible_)
        return;
    const float a = parentAlpha * alpha_;
    if (a <= 0.0f || scaleX_ == 0.0f || scaleY_ == 0.0f)
        return;
    // Alpha multiplies down the tree, while gray takes the larger value: parent 0.3 and own level
    // 0.5 draw at 0.5.
    draw(r, parentXform * localTransform(), a, std::max(parentGray, grayed_ ? 1.0f : grayLevel_));
}

void Object::setGrayLevel(float level) {
    grayLevel_ = std::clamp(level, 0.0f, 1.0f);
}

void Object::draw(engine::Renderer&, const engine::Affine&, float, float) {}

bool Object::hitSelf(engine::Vec2 local) const {
    return internal::inside(local, width_, height_);
}

Object* Object::hitTest(engine::Vec2 local) {
    if (!visible_ || !touchable_)
        return nullptr;
    return hitSelf(local) ? this : nullptr;
}

}  // namespace ui
