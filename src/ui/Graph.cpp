/*
 * Draws the rectangle's fill, then its line, then the hosted object on top. A frame timer under
 * the key "hosted" updates that object while there is one.
 */
#include "ui/Graph.h"

#include "ui/TimerService.h"
#include "ui/internal/Draw.h"

namespace ui {

void Graph::host(std::unique_ptr<Hosted> hosted, float displayScale) {
    hosted_ = std::move(hosted);
    hostedScale_ = displayScale;
    if (hosted_) {
        timers().frameLoop(*this, "hosted", [this] {
            if (hosted_)
                hosted_->update(timers().deltaSeconds());
        });
    } else {
        timers().remove(this, "hosted");
    }
}

void Graph::onDispose() {
    // The timer goes before the object it updates.
    timers().remove(this, "hosted");
    hosted_.reset();
}

void Graph::draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) {
    const engine::RectF rect{0, 0, width(), height()};
    if (fill_.a > 0 && width() > 0 && height() > 0) {
        r.fillRect(rect, xform, internal::shade(fill_, alpha, gray), corner_);
    }
    if (lineWidth_ > 0 && line_.a > 0) {
        r.strokeRect(rect, xform, internal::shade(line_, alpha, gray), lineWidth_, corner_);
    }
    if (hosted_) {
        // The rightmost factor applies first: the object is scaled about its own origin, then
        // moved to the centre, so the display scale does not stretch the offset.
        auto m = xform * engine::Affine::translate(width() * 0.5f, height() * 0.5f) *
                 engine::Affine::scale(hostedScale_, hostedScale_);
        hosted_->draw(r, m, alpha);
    }
}

}  // namespace ui
