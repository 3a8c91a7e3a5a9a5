#pragma once
// Object: the base of everything in the UI tree.
//
// Ownership: objects are made with ui::make<T>() (shared), a parent owns its
// children, and whoever keeps an object off the tree (a window field, a
// reused toast) holds its shared_ptr. Game code keeps raw pointers to the
// children it found by name; they stay valid while the child is in the tree.
//
// Lifetime: dispose() ends an object for good. It disposes its children,
// kills its tweens (no completion), removes its timers, disconnects its
// listeners and its lifetime(), and takes it off its parent. The memory is
// freed at the end of the frame (Root::endFrame), so disposing from inside
// one of the object's own callbacks is safe. Dropping the last reference
// without dispose() cancels the same registrations.
//
// Geometry: x/y place the unscaled top-left corner in the parent; with the
// pivot used as anchor they place the pivot point instead. Scale and
// rotation (degrees, clockwise) turn about the pivot.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "arch/Connection.h"
#include "arch/Signal.h"
#include "engine/Renderer.h"
#include "ui/InputEvent.h"
#include "ui/Tween.h"

namespace ui {

class Component;

template <typename T, typename... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Component* parent() const { return parent_; }
    // Takes the object off its parent (it lives on while someone holds it).
    void removeFromParent();

    float x() const { return x_; }
    float y() const { return y_; }
    engine::Vec2 position() const { return {x_, y_}; }
    void setX(float x) { setPosition(x, y_); }
    void setY(float y) { setPosition(x_, y); }
    void setPosition(float x, float y);
    void setPosition(engine::Vec2 p) { setPosition(p.x, p.y); }

    float width() const { return width_; }
    float height() const { return height_; }
    engine::Vec2 size() const { return {width_, height_}; }
    void setSize(float w, float h);
    void setSize(engine::Vec2 s) { setSize(s.x, s.y); }

    engine::Vec2 scale() const { return {scaleX_, scaleY_}; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScale(engine::Vec2 s) { setScale(s.x, s.y); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    engine::Vec2 pivot() const { return pivot_; }
    bool isPivotAsAnchor() const { return pivotAsAnchor_; }
    // Pivot as a fraction of the size (0.5, 0.5 = centre).
    void setPivot(float px, float py, bool asAnchor = false);

    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Untouchable objects (and everything inside them) let touches through.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool t) { touchable_ = t; }
    // Grayed is a look only: the object still takes touches. Grayed objects
    // and everything inside them are drawn desaturated and slightly dimmed.
    bool isGrayed() const { return grayed_; }
    virtual void setGrayed(bool g) { grayed_ = g; }
    // How far the object is drawn grayed, 0 (in colour) to 1 (as grayed), for
    // a look that fades; a grayed object or parent draws it fully grayed.
    float grayLevel() const { return grayLevel_; }
    void setGrayLevel(float level);

    // Free text from the package (shapes carry their cell offsets in it).
    const std::string& data() const { return data_; }
    void setData(std::string d) { data_ = std::move(d); }
    std::any& userData() { return userData_; }

    // Keeps this object's size equal to `target`'s from now on (until either
    // is disposed). relateSizeToRoot() does it for the installed root.
    void relateSizeTo(Object& target);
    void relateSizeToRoot();
    // Centres the object on the installed root.
    void centerOnRoot();

    // This object's local coordinates to its parent's, and to the root's
    // (the top of its tree), and back.
    engine::Affine localTransform() const;
    engine::Affine localToRootTransform() const;
    engine::Vec2 localToRoot(engine::Vec2 p) const;
    engine::Vec2 rootToLocal(engine::Vec2 p) const;
    // The point of this object's coordinates in `other`'s coordinates.
    engine::Vec2 localToOther(engine::Vec2 p, const Object& other) const;

    // Listeners. The returned handle disconnects when destroyed; the
    // Lifetime forms add it to the given lifetime.
    [[nodiscard]] arch::Connection onClick(std::function<void(InputEvent&)> fn);
    void onClick(arch::Lifetime& life, std::function<void()> fn);
    [[nodiscard]] arch::Connection onTouchBegin(std::function<void(InputEvent&)> fn);
    [[nodiscard]] arch::Connection onTouchMove(std::function<void(InputEvent&)> fn);
    [[nodiscard]] arch::Connection onTouchEnd(std::function<void(InputEvent&)> fn);
    [[nodiscard]] arch::Connection onSizeChanged(std::function<void()> fn);

    // Property tweens from the current value, targeted at this object (so
    // they die with it), with the default easing unless set.
    TweenRef tweenMove(engine::Vec2 to, float durationSec);
    TweenRef tweenMoveX(float to, float durationSec);
    TweenRef tweenMoveY(float to, float durationSec);
    TweenRef tweenScale(engine::Vec2 to, float durationSec);
    TweenRef tweenResize(engine::Vec2 to, float durationSec);
    TweenRef tweenFade(float to, float durationSec);
    TweenRef tweenRotate(float toDegrees, float durationSec);
    int killTweens(bool complete = false);

    void dispose();
    bool isDisposed() const { return disposed_; }
    // Subscriptions of this object; reset by dispose().
    arch::Lifetime& lifetime() { return life_; }

    // Draws the object with its parent's transform, alpha and gray level.
    void render(engine::Renderer& r, const engine::Affine& parentXform, float parentAlpha,
                float parentGray = 0);

    // Deepest touchable, visible object at `local` (this object's
    // coordinates), or nullptr. Root uses it.
    virtual Object* hitTest(engine::Vec2 local);

    // Dispatch from Root (not for game code).
    void dispatchTouchBegin(InputEvent& e) { touchBegin_.emit(e); }
    void dispatchTouchMove(InputEvent& e) { touchMove_.emit(e); }
    void dispatchTouchEnd(InputEvent& e) { touchEnd_.emit(e); }
    // A click bubbling through this object; `fromChild` is the child of
    // this object it came through (nullptr at the target).
    virtual void dispatchClick(InputEvent& e, Object* fromChild);

protected:
    // Hooks a subclass may override.
    // Draws this object's own look (children are drawn by Component); `gray`
    // runs from 0 (in colour) to 1 (grayed).
    virtual void draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray);
    virtual void onSizeChanged() {}
    // Runs once, first thing in dispose(): release what the subclass holds.
    virtual void onDispose() {}
    // Whether `local` lies on this object itself (children aside).
    virtual bool hitSelf(engine::Vec2 local) const;

private:
    friend class Component;
    void cancelRegistrations();

    std::string name_;
    Component* parent_ = nullptr;
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    engine::Vec2 pivot_;
    bool pivotAsAnchor_ = false;
    float alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool grayed_ = false;
    float grayLevel_ = 0;
    bool disposed_ = false;
    std::string data_;
    std::any userData_;

    arch::Signal<InputEvent&> touchBegin_, touchMove_, touchEnd_, click_;
    arch::Signal<> sizeChanged_;
    arch::Lifetime life_;  // last: released first
};

// Frees the objects disposed, or taken off the tree and held by no one else,
// since the last call (Root::endFrame calls it).
void collectDisposed();
// Keeps `o` alive until the next collectDisposed().
void releaseAtEndOfFrame(std::shared_ptr<Object> o);
std::size_t disposedPending();

}  // namespace ui
