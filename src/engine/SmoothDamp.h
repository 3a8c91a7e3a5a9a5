#pragma once
// Critically damped smooth-damp: eases a value towards a target like a
// spring that never overshoots. The caller keeps the velocity between frames.

#include <limits>

#include "engine/Renderer.h"

namespace engine {

// One step of `dtSeconds` from `current` towards `target`, with smoothing
// time `smoothTimeSeconds` (roughly the time to get there) and speed limited
// to `maxSpeed` units a second. Updates `velocity`. A step that would pass
// the target ends on it with zero velocity. dt <= 0 returns `current`.
float smoothDamp(float current, float target, float& velocity, float smoothTimeSeconds,
                 float dtSeconds, float maxSpeed = std::numeric_limits<float>::infinity());
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTimeSeconds, float dtSeconds,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
