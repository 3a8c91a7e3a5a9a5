#pragma once
// Root: the top of the UI tree, one per app. Holds the screens, the shown
// windows with the shared modal layer under the topmost modal one, root
// popups and the input-blocking state, and turns pointer events into the
// objects' touch and click events.
//
// The app (through RootFrameListener) or a test drives it each frame:
// dispatchPointer for input, advance(dt) for timers, tweens and routines,
// render, then endFrame, which frees what was disposed during the frame.
//
// Touches: a touch begins on the deepest touchable object under it and
// bubbles up; its moves and release go to the objects it began on wherever
// the pointer goes. The release is a click on the deepest object that lies
// both under the release point and on the touch's path, unless the touch
// moved farther than Settings::clickDragThreshold, or a gesture claimed it
// (cancelClick), e.g. a long press or a drag.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "arch/Signal.h"
#include "engine/Input.h"
#include "ui/Component.h"

namespace ui {

class Graph;
class Window;
class TextInput;

class Root : public Component {
public:
    Root();
    ~Root() override;

    // Matches the root to the renderer's design size (720 x H).
    void fitTo(engine::Vec2 designSize);

    void dispatchPointer(const engine::PointerEvent& e);
    void dispatchKey(const engine::KeyEvent& e);
    void advance(float dtSec);
    void renderFrame(engine::Renderer& r);
    void endFrame();

    // Any finger movement anywhere on the screen while it is down.
    [[nodiscard]] arch::Connection onStageTouchMove(std::function<void(InputEvent&)> fn) {
        return stageMove_.connect(std::move(fn));
    }
    // The current touch of `pointerId` will not end in a click.
    void cancelClick(int pointerId);
    bool isTouchDown(int pointerId = 0) const { return touches_.count(pointerId) > 0; }

    // While any returned handle is connected, every touch is swallowed.
    [[nodiscard]] arch::Connection blockInput();
    bool isInputBlocked() const;

    // Shows `popup` on top; a touch that begins outside it closes it
    // (takes it off the root). Showing it again moves it to the top.
    void showPopup(Object& popup);
    bool hidePopup(Object* popup = nullptr);  // nullptr: every popup
    bool isPopupShowing(const Object* popup) const;

    // Window support (Window::show and hideImmediately call these).
    void addWindow(Window& w);
    void removeWindow(Window& w);
    // The shared dimming layer; its alpha is the windows' to animate.
    Graph& modalLayer() { return *modalLayer_; }
    bool hasModalWindow() const;
    Window* topWindow() const;

    TextInput* focus() const { return focus_; }
    void setFocus(TextInput* input) { focus_ = input; }

private:
    struct Touch {
        std::vector<std::weak_ptr<Object>> path;  // from the target up to us
        engine::Vec2 start;
        bool clickCancelled = false;
    };
    void placeModalLayer();
    std::vector<Object*> pathOf(Object* target);

    std::shared_ptr<Graph> modalLayer_;
    std::vector<std::weak_ptr<Object>> popups_;
    std::map<int, Touch> touches_;
    std::vector<std::shared_ptr<arch::detail::Slot>> blockers_;
    arch::Signal<InputEvent&> stageMove_;
    TextInput* focus_ = nullptr;
};

// The root the UI uses for root-relative sizes, windows and popups. The
// creator installs it and uninstalls it (nullptr) before it dies.
Root* installedRoot();
void installRoot(Root* root);

}  // namespace ui
