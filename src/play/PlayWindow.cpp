/*
 * Gives play's windows a shared set-up and a guarded opening, and marks a window as closing from
 * the start of a hide until the next successful open.
 */
#include "play/PlayWindow.h"

#include "shell/WindowContent.h"

namespace play {

ui::Component& PlayWindow::initContent(std::string_view url, bool fullScreen) {
    ui::Component& content = shell::requireContentFrom(*this, url);
    FadeWindow::onInit();
    if (fullScreen)
        makeFullScreen();
    else
        center();
    setModal(true);
    playSounds = true;
    return content;
}

bool PlayWindow::open() {
    if (isShowing())
        return false;
    show();
    // show() can leave the window hidden; closing_ then keeps its old value.
    if (!isShowing())
        return false;
    closing_ = false;
    return true;
}

void PlayWindow::doHideAnimation() {
    closing_ = true;
    FadeWindow::doHideAnimation();
}

}  // namespace play
