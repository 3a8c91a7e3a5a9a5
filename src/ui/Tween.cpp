/*
 * Moves values from start to end over time and hands them to callbacks. Tweener owns the tween
 * states and steps them in update(); a TweenRef refers to a state weakly, so its setters do
 * nothing once the state is gone. A tween ends when its active flag is cleared, and update()
 * erases it after its loop. For a running tween, evaluate() turns elapsed time into a cycle and a
 * progress, and valueAt() applies the ease and then the path or the straight line.
 */
#include "ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "ui/Object.h"

namespace ui {

namespace detail {
// key is just compared, to find tweens by target; keepAlive is what holds the target during
// callbacks. setTargetKey() sets the key alone, so it does not make the tween hold anything.
struct TweenState : arch::detail::Slot {
    TweenValue from, to, value;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    // Cycles after the first: 0 plays once, 2 plays three times, -1 runs without end.
    int repeat = 0;
    bool yoyo = false;
    Ease ease = kDefaultEase;
    bool hasPath = false;
    BezierPath path;
    const void* key = nullptr;
    std::weak_ptr<const void> keepAlive;
    std::function<void(const TweenValue&)> update;
    std::function<void()> complete;
};
}  // namespace detail

using detail::TweenState;

namespace {

constexpr double kSlackSec = 1e-5;

TweenValue lerp(const TweenValue& a, const TweenValue& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// With a path, the eased progress is the curve parameter and from and to are not used.
TweenValue valueAt(const TweenState& s, float progress) {
    float e = applyEase(s.ease, progress);
    return s.hasPath ? s.path.at(e) : lerp(s.from, s.to, e);
}

// Value at `elapsed` (delay excluded); sets `finished` when the last cycle ended.
TweenValue evaluate(const TweenState& s, float t, bool& finished) {
    finished = false;
    // Zero duration ends at once on the end value, whatever repeat and yoyo say; this also keeps
    // the divisions below from dividing by zero.
    if (s.duration <= 0) {
        finished = true;
        return valueAt(s, 1);
    }
    // A little slack, so that frame times summed in floats still end a
    // cycle on the frame where it is due.
    const double tt = static_cast<double>(t) + kSlackSec;
    // Duration 2 at t = 5 gives cycle 2 and local 0.5. The slack helps to choose the cycle and is
    // then subtracted again, which can leave local just below 0 at the start of a cycle, hence the
    // clamp.
    double cycles = std::floor(tt / s.duration);
    double local =
        std::clamp((tt - cycles * s.duration) / s.duration - kSlackSec / s.duration, 0.0, 1.0);
    // With repeat 1 the cycles are 0 and 1. Once the count reaches 2 it is put back to 1 with
    // local 1, so the tween lands exactly on its end. Under yoyo cycle 1 runs backwards, and that
    // end is the start value.
    if (s.repeat >= 0 && cycles >= s.repeat + 1) {
        finished = true;
        cycles = s.repeat;
        local = 1;
    }
    bool backwards = s.yoyo && (static_cast<long long>(cycles) % 2 == 1);
    float p = static_cast<float>(backwards ? 1 - local : local);
    return valueAt(s, p);
}

// End value for a kill with completion: the end of the cycle now running.
TweenValue endValue(const TweenState& s) {
    if (s.duration <= 0 || !s.yoyo)
        return valueAt(s, 1);
    // With yoyo, duration 1, no delay and 1.5 elapsed, cycle 1 is running backwards, so the result
    // is the value at progress 0. A tween still in its delay counts as cycle 0.
    double t = std::max(0.0f, s.elapsed - s.delay);
    auto cycles = static_cast<long long>(std::floor(t / s.duration));
    if (s.repeat >= 0)
        cycles = std::min<long long>(cycles, s.repeat);
    return valueAt(s, cycles % 2 == 1 ? 0 : 1);
}

// Runs the callbacks of a tween that has ended, keeping its target alive.
void finish(TweenState& s, const TweenValue& v) {
    // The caller must hold a shared_ptr to the state, because a callback may cause it to be
    // dropped from the list.
    auto hold = s.keepAlive.lock();
    // Cleared before the callbacks, so a kill() from inside one returns false and cannot finish
    // the tween twice.
    s.active = false;
    s.value = v;
    if (s.update)
        s.update(v);
    if (s.complete)
        s.complete();
}

}  // namespace

TweenValue BezierPath::at(float t) const {
    // The four weights sum to 1. At t = 0 only p0 counts, at t = 1 only p3, and at 0.5 they are
    // 0.125, 0.375, 0.375 and 0.125.
    float u = 1 - t;
    float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * c1.x + c * c2.x + d * p3.x, a * p0.y + b * c1.y + c * c2.y + d * p3.y,
            a * p0.z + b * c1.z + c * c2.z + d * p3.z};
}

TweenRef& TweenRef::setEase(Ease ease) {
    if (auto s = state_.lock())
        s->ease = ease;
    return *this;
}
TweenRef& TweenRef::setDelay(float seconds) {
    if (auto s = state_.lock())
        s->delay = std::max(0.0f, seconds);
    return *this;
}
TweenRef& TweenRef::setRepeat(int times, bool yoyo) {
    if (auto s = state_.lock()) {
        s->repeat = times < 0 ? -1 : times;
        s->yoyo = yoyo;
    }
    return *this;
}
TweenRef& TweenRef::setPath(const BezierPath& path) {
    if (auto s = state_.lock()) {
        s->hasPath = true;
        s->path = path;
        // Lets value() report the start of the path before the first update.
        s->value = path.p0;
    }
    return *this;
}
TweenRef& TweenRef::setTarget(const Object& target) {
    if (auto s = state_.lock()) {
        s->key = &target;
        s->keepAlive = target.weak_from_this();
    }
    return *this;
}
TweenRef& TweenRef::setTargetKey(const void* key) {
    if (auto s = state_.lock())
        s->key = key;
    return *this;
}
TweenRef& TweenRef::onUpdate(std::function<void(const TweenValue&)> fn) {
    if (auto s = state_.lock())
        s->update = std::move(fn);
    return *this;
}
TweenRef& TweenRef::onComplete(std::function<void()> fn) {
    if (auto s = state_.lock())
        s->complete = std::move(fn);
    return *this;
}

bool TweenRef::kill(bool complete) {
    auto s = state_.lock();
    if (!s || !s->active)
        return false;
    if (complete) {
        finish(*s, endValue(*s));
    } else {
        s->active = false;
    }
    return true;
}

bool TweenRef::isRunning() const {
    auto s = state_.lock();
    return s && s->active;
}

TweenValue TweenRef::value() const {
    auto s = state_.lock();
    return s ? s->value : TweenValue{};
}

arch::Connection TweenRef::scoped() const {
    return arch::Connection(std::weak_ptr<arch::detail::Slot>(state_.lock()));
}

TweenRef Tweener::add(TweenValue from, TweenValue to, float durationSec) {
    auto s = std::make_shared<TweenState>();
    s->from = from;
    s->to = to;
    s->value = from;
    s->duration = std::max(0.0f, durationSec);
    tweens_.push_back(s);
    return TweenRef(s);
}

TweenRef Tweener::to(float from, float to, float d) {
    return add({from}, {to}, d);
}
TweenRef Tweener::to(engine::Vec2 from, engine::Vec2 to, float d) {
    return add({from.x, from.y}, {to.x, to.y}, d);
}
TweenRef Tweener::to(TweenValue from, TweenValue to, float d) {
    return add(from, to, d);
}
TweenRef Tweener::delayedCall(float delaySec) {
    // The values do not matter here: with zero duration the tween finishes on the first update
    // whose elapsed time reaches the delay, and onComplete() carries the call.
    return add({0}, {1}, 0).setDelay(delaySec);
}

int Tweener::killTweens(const void* target, bool complete) {
    // Tweens without a target have a null key, so a null target would match all of them.
    if (!target)
        return 0;
    // Completion callbacks may add or kill tweens: work on a snapshot.
    std::vector<std::shared_ptr<TweenState>> hit;
    for (auto& s : tweens_) {
        if (s->active && s->key == target)
            hit.push_back(s);
    }
    int n = 0;
    for (auto& s : hit) {
        // False for a tween that an earlier callback in this loop has already ended, so it is not
        // counted.
        if (TweenRef(s).kill(complete))
            ++n;
    }
    return n;
}

bool Tweener::isTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& s) { return s->active && s->key == target; });
}

void Tweener::update(float dtSec) {
    if (updating_)
        return;
    updating_ = true;
    // Tweens added by callbacks land past `count` and start next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that adds a tween may reallocate the list.
        std::shared_ptr<TweenState> s = tweens_[i];
        if (!s->active)
            continue;
        s->elapsed += dtSec;
        // The delay is waited once, before the first cycle: delay 0.5 with 0.75 elapsed evaluates
        // at 0.25.
        if (s->elapsed < s->delay)
            continue;
        bool finished = false;
        TweenValue v = evaluate(*s, s->elapsed - s->delay, finished);
        if (finished) {
            finish(*s, v);
            continue;
        }
        // Held for this step alone, so a tween does not keep its target alive between frames.
        auto hold = s->keepAlive.lock();
        s->value = v;
        if (s->update)
            s->update(v);
    }
    std::erase_if(tweens_, [](const auto& s) { return !s->active; });
    updating_ = false;
}

std::size_t Tweener::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->active; }));
}

void Tweener::clear() {
    for (auto& s : tweens_)
        s->active = false;
    // During an update the states stay in the list, which the loop is indexing, and are erased at
    // its end.
    if (!updating_)
        tweens_.clear();
}

Tweener& tweens() {
    // Never destroyed: objects freed during exit may still cancel their tweens.
    static auto* instance = new Tweener;
    return *instance;
}

}  // namespace ui
