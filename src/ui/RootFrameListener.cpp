#include "ui/RootFrameListener.h"

#include "engine/Renderer.h"
#include "ui/Root.h"

namespace ui {

void RootFrameListener::onPointer(const engine::PointerEvent& e) {
    root_.dispatchPointer(e);
}
void RootFrameListener::onKey(const engine::KeyEvent& e) {
    root_.dispatchKey(e);
}
void RootFrameListener::onUpdate(float dtSeconds, float) {
    root_.advance(dtSeconds);
}

void RootFrameListener::onRender(engine::Renderer& r) {
    // The root follows the design surface (its height changes with the window).
    const engine::Vec2 size = r.designSize();
    if (size.x != root_.width() || size.y != root_.height())
        root_.fitTo(size);
    root_.renderFrame(r);
}

void RootFrameListener::onEndOfFrame() {
    root_.endFrame();
}

}  // namespace ui
