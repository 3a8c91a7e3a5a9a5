/*
 * Follows one pointer from touch to release with a timer on the host: a single trigger delay
 * first, then a repeating interval under the same key.
 */
#include "ui/LongPressGesture.h"

#include <cmath>

#include "ui/Object.h"
#include "ui/Root.h"
#include "ui/TimerService.h"

namespace ui {

// The raw host pointer serves only as the timer key, so cancel() can still name the timer once the
// weak pointer has expired. The gesture's own address in the key keeps several gestures on one
// host apart.
LongPressGesture::LongPressGesture(Object& host)
    : host_(host.weak_from_this()),
      hostKey_(&host),
      key_("longpress:" + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {
    life_.add(host.onTouchBegin([this](InputEvent& e) {
        // While one pointer holds, a second touch is ignored and cannot restart the delay.
        if (!enabled_ || holding_)
            return;
        auto h = host_.lock();
        if (!h)
            return;
        holding_ = true;
        pointerId_ = e.pointerId;
        start_ = e.position;
        timers().add(*h, key_, triggerSec, 1, [this] { fire(); });
    }));
    life_.add(host.onTouchMove([this](InputEvent& e) {
        if (holding_ && e.pointerId == pointerId_ &&
            std::hypot(e.position.x - start_.x, e.position.y - start_.y) > holdRadius)
            cancel();
    }));
    life_.add(host.onTouchEnd([this](InputEvent& e) {
        if (e.pointerId == pointerId_)
            cancel();
    }));
}

LongPressGesture::~LongPressGesture() {
    cancel();
}

void LongPressGesture::setEnabled(bool e) {
    enabled_ = e;
    if (!e)
        cancel();
}

void LongPressGesture::cancel() {
    holding_ = false;
    timers().remove(hostKey_, key_);
}

void LongPressGesture::fire() {
    // Cancelled before the action runs, so the release that follows is not taken as a click.
    if (Root* r = installedRoot())
        r->cancelClick(pointerId_);
    // Repeats while held; set before the action, which may cancel.
    if (auto h = host_.lock()) {
        timers().add(*h, key_, intervalSec, TimerService::kForever, [this] { action_.emit(); });
    }
    action_.emit();
}

}  // namespace ui
