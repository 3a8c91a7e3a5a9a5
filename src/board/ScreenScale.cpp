#include "board/ScreenScale.h"

#include "engine/Device.h"
#include "engine/Engine.h"

namespace board {

namespace {
constexpr float kDesignAspect = 0.5625f;  // 9 : 16
}

float GetScreenScale() {
    if (!engine::hasDevice())
        return 1.0f;
    const auto& device = engine::device();
    return GetScreenScale(device.screenWidthPx(), device.screenHeightPx());
}

float GetScreenScale(int widthPx, int heightPx) {
    // A window that has not been sized yet reports 0 x 0; scaling content to
    // nothing (or by a NaN) would hide the whole screen.
    if (widthPx <= 0 || heightPx <= 0)
        return 1.0f;
    const float r = static_cast<float>(widthPx) / static_cast<float>(heightPx);
    return r < kDesignAspect ? r / kDesignAspect : 1.0f;
}

}  // namespace board
