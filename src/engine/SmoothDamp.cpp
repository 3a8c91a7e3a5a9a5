/*
 * Moves a value towards its target by one closed-form spring step; the scalar overload runs the
 * Vec2 one with y at zero, so both share the same arithmetic. The caller's velocity is the only
 * state carried between steps.
 */
#include "engine/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this a smoothing time would divide by almost nothing.
constexpr float kMinSmoothTime = 0.0001f;
}  // namespace

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt,
                float maxSpeed) {
    // Written as a negation so that a NaN dt also returns here, with the velocity untouched.
    if (!(dt > 0.0f))
        return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) by a polynomial: at x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vec2 change{current.x - target.x, current.y - target.y};
    const Vec2 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = std::sqrt(change.x * change.x + change.y * change.y);
    // The default infinite maxSpeed fails the isfinite test and leaves the change unlimited.
    if (std::isfinite(maxChange) && length > maxChange && length > 0.0f) {
        change.x *= maxChange / length;
        change.y *= maxChange / length;
    }
    target = Vec2{current.x - change.x, current.y - change.y};

    const Vec2 temp{(velocity.x + omega * change.x) * dt, (velocity.y + omega * change.y) * dt};
    velocity = Vec2{(velocity.x - omega * temp.x) * decay, (velocity.y - omega * temp.y) * decay};
    Vec2 out{target.x + (change.x + temp.x) * decay, target.y + (change.y + temp.y) * decay};

    // Passed the target: stop on it.
    const Vec2 toTarget{originalTarget.x - current.x, originalTarget.y - current.y};
    const Vec2 past{out.x - originalTarget.x, out.y - originalTarget.y};
    // A positive dot product means that out lies beyond the target as seen from current.
    if (toTarget.x * past.x + toTarget.y * past.y > 0.0f) {
        out = originalTarget;
        velocity = Vec2{};
    }
    return out;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
    Vec2 v{velocity, 0.0f};
    const Vec2 out =
        smoothDamp(Vec2{current, 0.0f}, Vec2{target, 0.0f}, v, smoothTime, dt, maxSpeed);
    velocity = v.x;
    return out.x;
}

}  // namespace engine
