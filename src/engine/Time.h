#pragma once
// FrameTime: the timing of the frame now running.

#include <cstdint>

namespace engine {

// Scaled values follow App::setTimeScale (0 freezes game time); unscaled ones
// do not. A headless app advances both by exactly 1 / target frame rate.
struct FrameTime {
    float deltaSeconds = 0;
    float unscaledDeltaSeconds = 0;
    double sinceStartSeconds = 0;
    double unscaledSinceStartSeconds = 0;
    std::int64_t frameCount = 0;  // frames completed before this one
    float timeScale = 1;
};

}  // namespace engine
