#include "play/FlightCurve.h"

namespace play {

ui::BezierPath FlightCurve(engine::Vec2 start, engine::Vec2 end) {
    return {{start.x, start.y, 0},
            {start.x + 168, start.y + 250, 0},
            {end.x + 25, end.y + end.y + 100, 0},
            {end.x, end.y, 0}};
}

}  // namespace play
