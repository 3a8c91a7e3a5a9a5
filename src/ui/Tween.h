#pragma once
// Tweens: values that move from one end to another over game time.
//
// tweens() is the UI's one tween service; Root::advance drives it once a
// frame. A tween created now starts moving at the next update. Builder calls
// on the returned TweenRef configure it before that:
//
//     tweens().to(0.f, 1.f, 0.3f).setTarget(*layer).setEase(Ease::QuadIn)
//         .onUpdate([layer](const TweenValue& v) { layer->setAlpha(v.x); });
//
// Lifetime: a tween with a target is killed, without completion, when the
// target is disposed (Object::dispose calls killTweens), and the target is
// kept alive while one of its callbacks runs. A tween without a target runs
// until it ends or is killed; bind it to a handle with scoped() when its
// callbacks touch something that may die first. Killing twice, or after the
// end, does nothing and reports false.

#include <functional>
#include <memory>
#include <vector>

#include "arch/Connection.h"
#include "engine/Renderer.h"
#include "ui/Ease.h"

namespace ui {

// One, two or three components; unused ones stay 0.
struct TweenValue {
    float x = 0, y = 0, z = 0;
    engine::Vec2 vec2() const { return {x, y}; }
    friend bool operator==(const TweenValue&, const TweenValue&) = default;
};

// A cubic Bezier segment from p0 to p3 with control points c1 and c2.
struct BezierPath {
    TweenValue p0, c1, c2, p3;
    TweenValue at(float t) const;
};

namespace detail {
struct TweenState;
}

// A weak handle to one tween: configures it and can kill it. Copyable; a
// handle to a finished tween is harmless and reports isRunning() false.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<detail::TweenState> s) : state_(std::move(s)) {}

    TweenRef& setEase(Ease ease);
    TweenRef& setDelay(float seconds);
    // Plays `times` more cycles after the first; -1 repeats forever. With
    // yoyo every second cycle runs backwards.
    TweenRef& setRepeat(int times, bool yoyo = false);
    // Follows a cubic Bezier path; the eased progress is the curve parameter.
    TweenRef& setPath(const BezierPath& path);
    // The object whose dispose kills this tween (kill-by-target key too).
    TweenRef& setTarget(const class Object& target);
    // Any other kill-by-target key, with no keep-alive.
    TweenRef& setTargetKey(const void* key);
    TweenRef& onUpdate(std::function<void(const TweenValue&)> fn);
    TweenRef& onComplete(std::function<void()> fn);

    // Stops the tween. With `complete`, first jumps to the end value and runs
    // the update and completion callbacks. False when it had already ended.
    bool kill(bool complete = false);
    bool isRunning() const;
    // The latest value while running; {} once the tween has ended.
    TweenValue value() const;
    // A handle that kills (without completion) when destroyed.
    [[nodiscard]] arch::Connection scoped() const;

private:
    std::weak_ptr<detail::TweenState> state_;
};

class Tweener {
public:
    Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    TweenRef to(float from, float to, float durationSec);
    TweenRef to(engine::Vec2 from, engine::Vec2 to, float durationSec);
    TweenRef to(TweenValue from, TweenValue to, float durationSec);
    // A tween that only waits, then completes (its value runs 0 to 1).
    TweenRef delayedCall(float delaySec);

    // Kills every tween of `target` (see TweenRef::kill). Returns how many.
    int killTweens(const void* target, bool complete = false);
    bool isTweening(const void* target) const;

    void update(float dtSec);
    std::size_t runningCount() const;
    // Drops everything without callbacks (tests, shutdown).
    void clear();

private:
    TweenRef add(TweenValue from, TweenValue to, float durationSec);

    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    bool updating_ = false;
};

// The UI's tween service (process-wide).
Tweener& tweens();

}  // namespace ui
