/*
 * Runs two animations side by side, the modal layer's fade and the content's scaling; only the
 * fade reports back, through onShown or hideImmediately.
 */
#include "shell/PopupWindow.h"

#include "shell/internal/WindowSteps.h"

namespace shell {

void PopupWindow::onInit() {
    ui::Window::onInit();
    internal::sizeWindowStrip(*this);
    if (ui::Component* content = contentPane())
        content->setPivot(0.5f, 0.5f, false);
}

void PopupWindow::doShowAnimation() {
    internal::showModal(*this, playSounds, [this] { onShown(); });
    if (ui::Component* content = contentPane()) {
        content->setScale(0, 0);
        content->tweenScale({1, 1}, internal::kShowSec);
    }
}

void PopupWindow::doHideAnimation() {
    internal::hideModal(*this, playSounds, [this] { hideImmediately(); });
    // The shrink has no say in when the window closes, so a window without a content pane still
    // hides.
    if (ui::Component* content = contentPane()) {
        content->setScale(1, 1);
        content->tweenScale({0, 0}, internal::kContentHideSec);
    }
}

}  // namespace shell
