#pragma once
// LongPressGesture: reports a press held still on an object.
//
// After `triggerSec` of holding within `holdRadius` of where the touch
// began, the action fires, and then every `intervalSec` while still held.
// Once it fired, the release is not a click. Moving farther than the radius,
// releasing, cancel() or disabling ends it.
//
// The gesture belongs to whoever made it (a member of the game object); its
// timer dies with the gesture or with the host, whichever goes first.

#include <functional>
#include <memory>
#include <string>

#include "arch/Connection.h"
#include "arch/Signal.h"
#include "engine/Renderer.h"

namespace ui {

class Object;

class LongPressGesture {
public:
    static constexpr float kTriggerSec = 0.2f;
    static constexpr float kIntervalSec = 1.0f;
    static constexpr float kHoldRadius = 50.0f;

    explicit LongPressGesture(Object& host);
    ~LongPressGesture();
    LongPressGesture(const LongPressGesture&) = delete;
    LongPressGesture& operator=(const LongPressGesture&) = delete;

    float triggerSec = kTriggerSec;
    float intervalSec = kIntervalSec;
    float holdRadius = kHoldRadius;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e);
    // Ends the press now (no further action until the next touch).
    void cancel();
    bool isHolding() const { return holding_; }

    [[nodiscard]] arch::Connection onAction(std::function<void()> fn) {
        return action_.connect(std::move(fn));
    }

private:
    void fire();

    std::weak_ptr<Object> host_;
    const Object* hostKey_;
    std::string key_;
    bool enabled_ = true;
    bool holding_ = false;
    int pointerId_ = 0;
    engine::Vec2 start_;
    arch::Signal<> action_;
    arch::Lifetime life_;  // last: released first
};

}  // namespace ui
