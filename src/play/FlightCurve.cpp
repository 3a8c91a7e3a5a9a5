/*
 * Builds a four-point path from two positions and runs a tween that writes each point to the
 * object.
 */
#include "play/FlightCurve.h"

#include "ui/Object.h"

namespace play {

ui::BezierPath FlightCurve(engine::Vec2 start, engine::Vec2 end) {
    // From (100, 200) to (300, 50), the control points are (268, 450) and (325, 200).
    return {{start.x, start.y, 0},
            {start.x + 168, start.y + 250, 0},
            {end.x + 25, end.y + end.y + 100, 0},
            {end.x, end.y, 0}};
}

ui::TweenRef FlyAlongCurve(ui::Object& object, engine::Vec2 start, engine::Vec2 end,
                           float seconds) {
    // The update callback outlives this call and holds a raw pointer, so the tween must stay bound
    // to the object through setTarget.
    ui::Object* o = &object;
    return ui::tweens()
        .to(start, end, seconds)
        .setPath(FlightCurve(start, end))
        .setEase(ui::Ease::QuadIn)
        .setTarget(object)
        .onUpdate([o](const ui::TweenValue& v) { o->setPosition(v.x, v.y); });
}

}  // namespace play
