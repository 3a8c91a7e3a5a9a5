#pragma once
// FlightCurve: the path every goal and gem flies along into the Adventure
// HUD: one cubic Bezier segment that swings out below and to the right of
// its start and comes into its end from below.
//
// Control points: start + (168, 250) and (end.x + 25, 2 * end.y + 100). The
// second one grows with the end's height on screen, so a target low on the
// screen is met from far below; kept, as every flight of the game looks so.

#include "engine/Renderer.h"
#include "ui/Tween.h"

namespace ui {
class Object;
}

namespace play {

ui::BezierPath FlightCurve(engine::Vec2 start, engine::Vec2 end);

// Moves `object` from `start` to `end` along FlightCurve in `seconds`,
// speeding up. The tween targets the object, so it ends with it.
ui::TweenRef FlyAlongCurve(ui::Object& object, engine::Vec2 start, engine::Vec2 end,
                           float seconds);

}  // namespace play
