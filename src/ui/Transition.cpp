/*
 * Plays timed property changes from a frame timer owned by the component. On each frame tick()
 * advances the clock and applyAt() sets the items that have started, easing from a start value
 * captured when the item first comes due in a cycle. play() resets the clock, the cycle count and
 * the start values. The end of the last cycle, or stop(), removes the timer before a completion
 * callback runs.
 */
#include "ui/Transition.h"

#include <algorithm>

#include "ui/Component.h"
#include "ui/TimerService.h"

namespace ui {
namespace {

// Uses the layout that apply() unpacks: x and y for pairs, x alone for single values, 1 or 0 for
// visibility.
TweenValue current(const Object& o, TransitionProp p) {
    switch (p) {
        case TransitionProp::Position:
            return {o.x(), o.y()};
        case TransitionProp::Scale:
            return {o.scale().x, o.scale().y};
        case TransitionProp::Size:
            return {o.width(), o.height()};
        case TransitionProp::Alpha:
            return {o.alpha()};
        case TransitionProp::Rotation:
            return {o.rotation()};
        case TransitionProp::Visible:
            return {o.isVisible() ? 1.0f : 0.0f};
    }
    return {};
}

}  // namespace

float Transition::lengthSec() const {
    float len = 0;
    for (auto& i : items_)
        len = std::max(len, i.timeSec + i.durationSec);
    return len;
}

void Transition::apply(TransitionItem& item, const TweenValue& v) {
    auto target = item.target.lock();
    if (!target || target->isDisposed())
        return;
    switch (item.prop) {
        case TransitionProp::Position:
            target->setPosition(v.x, v.y);
            break;
        case TransitionProp::Scale:
            target->setScale(v.x, v.y);
            break;
        case TransitionProp::Size:
            target->setSize(v.x, v.y);
            break;
        case TransitionProp::Alpha:
            target->setAlpha(v.x);
            break;
        case TransitionProp::Rotation:
            target->setRotation(v.x);
            break;
        case TransitionProp::Visible:
            target->setVisible(v.x != 0);
            break;
    }
}

void Transition::play(std::function<void()> onComplete, int times, float delaySec) {
    onComplete_ = std::move(onComplete);
    // 0 plays once, like 1; a negative count plays forever.
    cyclesLeft_ = times < 0 ? -1 : std::max(1, times);
    // The delay is negative time: a delay of 0.5 starts the clock at -0.5, and tick() applies
    // nothing until it reaches 0.
    time_ = -std::max(0.0f, delaySec);
    startValues_.assign(items_.size(), std::nullopt);
    playing_ = true;
    // Same owner and key on a replay, so the new timer replaces the running one.
    timers().frameLoop(owner_, "transition:" + name_, [this] { tick(timers().deltaSeconds()); });
}

void Transition::applyAt(float t, bool final) {
    // List order matters: when two started items set the same property of one target, the later
    // item wins.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto& item = items_[i];
        if (!final && t < item.timeSec)
            continue;
        if (!startValues_[i]) {
            auto target = item.target.lock();
            if (!target)
                continue;
            // Captured once per cycle, since on later frames the property has already been moved
            // by this item.
            startValues_[i] = item.from ? *item.from : current(*target, item.prop);
        }
        if (item.prop == TransitionProp::Visible || item.durationSec <= 0 || final) {
            apply(item, item.to);
            continue;
        }
        // An item at 0.5 lasting 2 has p = 0.25 at t = 1. Past its end p stays 1, so it holds its
        // end value.
        float p = std::min(1.0f, (t - item.timeSec) / item.durationSec);
        float e = applyEase(item.ease, p);
        const TweenValue& a = *startValues_[i];
        const TweenValue& b = item.to;
        apply(item, {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e, a.z + (b.z - a.z) * e});
    }
}

void Transition::tick(float dt) {
    time_ += dt;
    if (time_ < 0)
        return;
    const float len = lengthSec();
    if (time_ < len) {
        applyAt(time_, false);
        return;
    }
    // The final pass ignores start times, so items that a long frame jumped over still get their
    // end values.
    applyAt(len, true);
    // Two cycles count down to 1, which restarts, then to 0, which ends. Forever stays at -1 and
    // restarts each time.
    if (cyclesLeft_ > 0)
        --cyclesLeft_;
    if (cyclesLeft_ != 0) {
        time_ = 0;
        startValues_.assign(items_.size(), std::nullopt);
        return;
    }
    playing_ = false;
    // The cast yields the Object address under which the timer was registered.
    timers().remove(static_cast<const Object*>(&owner_), "transition:" + name_);
    // Moved out and run last, with no member used afterwards, so the callback may call play()
    // again and its new state stays intact.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done)
        done();
}

bool Transition::stop(bool setToEnd, bool complete) {
    if (!playing_)
        return false;
    playing_ = false;
    timers().remove(static_cast<const Object*>(&owner_), "transition:" + name_);
    if (setToEnd) {
        if (startValues_.size() != items_.size())
            startValues_.assign(items_.size(), std::nullopt);
        applyAt(lengthSec(), true);
    }
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (complete && done)
        done();
    return true;
}

}  // namespace ui
