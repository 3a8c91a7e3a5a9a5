#pragma once
// RootFrameListener: plugs a Root into the app's frame (input, update,
// render, end of frame). The app adds it with App::addFrameListener and
// removes it before either dies.

#include "engine/FrameListener.h"

namespace ui {

class Root;

class RootFrameListener final : public engine::FrameListener {
public:
    explicit RootFrameListener(Root& root) : root_(root) {}

    void onPointer(const engine::PointerEvent& e) override;
    void onKey(const engine::KeyEvent& e) override;
    // UI time follows game time (the scaled delta).
    void onUpdate(float dtSeconds, float unscaledDtSeconds) override;
    void onRender(engine::Renderer& r) override;
    void onEndOfFrame() override;

private:
    Root& root_;
};

}  // namespace ui
