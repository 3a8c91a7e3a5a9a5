/*
 * Wires the pause menu's buttons to two outcomes: close and continue just hide the window, while
 * home and restart go through one helper that hides it and then runs the screen's callback.
 */
#include "shell/PauseMenuWindow.h"

#include "shell/WindowContent.h"
#include "shell/WindowNames.h"
#include "shell/internal/SoundSwitches.h"
#include "ui/Button.h"

namespace shell {

void PauseMenuWindow::onInit() {
    if (!initFullScreenModal(*this, kUrl, [this] { PopupWindow::onInit(); }))
        return;
    // Off by default in PopupWindow, which passes it on with every show and hide animation.
    playSounds = true;
    ui::Component& content = *contentPane();
    findChildren([&] {
        setMessageTexts(content, {
                                               {"body/title", "pause_title"},
                                               {"body/continue", "button_resume"},
                                               {"body/home", "button_home"},
                                               {"body/restart", "button_restart"},
                                           });
        content.child<ui::Button>(names::kClose)->onClick(lifetime(), [this] { hide(); });
        content.child<ui::Button>("body/continue")->onClick(lifetime(), [this] { hide(); });
        content.child<ui::Button>("body/home")->onClick(lifetime(), [this] { hideAndRun(onHome); });
        content.child<ui::Button>("body/restart")->onClick(lifetime(), [this] {
            hideAndRun(onRestart);
        });
        internal::bindSoundSwitches(content, lifetime());
    });
}

// Takes the callback by reference, so the one set at the time of the tap runs, even if the screen
// assigned it after onInit.
void PauseMenuWindow::hideAndRun(WindowCallback<>& action) {
    if (isHiding())
        return;  // a second tap while the menu goes
    hide();
    action();
}

}  // namespace shell
