/*
 * Hands the window and a closing step to the shared modal helpers, so onShown and hideImmediately
 * are run from there.
 */
#include "shell/FadeWindow.h"

#include "shell/internal/WindowSteps.h"

namespace shell {

void FadeWindow::onInit() {
    ui::Window::onInit();
    internal::sizeWindowStrip(*this);
}

void FadeWindow::doShowAnimation() {
    internal::showModal(*this, playSounds, [this] { onShown(); });
}

void FadeWindow::doHideAnimation() {
    internal::hideModal(*this, playSounds, [this] { hideImmediately(); });
}

}  // namespace shell
