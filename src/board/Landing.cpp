#include "board/Landing.h"

#include <cmath>

namespace board {

namespace {
constexpr double kFarOff = 1 << 20;
}

int roundHalfEven(float value) {
    const double v = static_cast<double>(value);
    if (!(std::fabs(v) < kFarOff))
        return -(1 << 20);
    // nearbyint rounds in the current mode, which the game never changes from
    // the default round-to-nearest-even.
    return static_cast<int>(std::nearbyint(v));
}

CellPos landingCell(float ax, float ay, Vec2f offset, Vec2f ref) {
    const float sx = ax + offset.x - ref.x;
    const float sy = ay + offset.y - ref.y;
    return {roundHalfEven(sx), roundHalfEven(sy)};
}

}  // namespace board
