#pragma once
// FrameListener: a hook into the app's frame for layers above the scene (the UI).

namespace engine {

struct PointerEvent;
struct KeyEvent;
class Renderer;

// Receives the frame's input, update, render and end-of-frame steps, in the
// order given when added to the App (lower first). Not owned by the App: the
// listener removes itself before it dies (App::removeFrameListener), and a
// listener removed during a frame gets no further calls in that frame.
class FrameListener {
public:
    virtual ~FrameListener();
    virtual void onPointer(const PointerEvent&) {}
    virtual void onKey(const KeyEvent&) {}
    // After the components' updates. `dtSeconds` is scaled game time.
    virtual void onUpdate(float /*dtSeconds*/, float /*unscaledDtSeconds*/) {}
    // After the scene is drawn, in listener order, so a higher order draws on top.
    virtual void onRender(Renderer&) {}
    // Last step of the frame, after deferred scene loads and destroys.
    virtual void onEndOfFrame() {}
};

}  // namespace engine
