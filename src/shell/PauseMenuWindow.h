#pragma once
// PauseMenuWindow: the menu a play screen opens from its pause button:
// continue, back home, restart, and the sound, music and vibration switches.
//
// One per play screen, created on the first press and shown again on later
// presses. Close and continue only hide it. Home and restart hide it and run
// the screen's action in the same frame, while the hide animation plays on;
// a further tap while it hides runs nothing.
// The switches show AudioManager's state as it was at the first showing and
// act on it at once. Package: ui://Main/PauseMenu.

#include "shell/PopupWindow.h"
#include "shell/WindowCallback.h"

namespace shell {

class PauseMenuWindow final : public PopupWindow {
public:
    static constexpr const char* kUrl = "ui://Main/PauseMenu";

    // The screen's actions; either may stay unset (the button then only hides).
    WindowCallback<> onHome;
    WindowCallback<> onRestart;

protected:
    void onInit() override;

private:
    void hideAndRun(WindowCallback<>& action);
};

}  // namespace shell
