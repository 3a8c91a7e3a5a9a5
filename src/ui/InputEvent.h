#pragma once
// InputEvent: one pointer event as the UI's listeners see it.

#include "engine/Renderer.h"

namespace ui {

class Object;

// Touch-begin and click events bubble from the object hit up to the root;
// any listener may stop them from going further up (a button inside a list
// item stops the list's item click this way). Moves and the release of a
// touch go to every object the touch began on, wherever the pointer is.
struct InputEvent {
    int pointerId = 0;
    engine::Vec2 position;     // root coordinates (design units)
    Object* target = nullptr;  // the deepest object under the touch where it began

    void stopPropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

}  // namespace ui
