/*
 * Slides a page's content while the shared modal helpers run the show or hide itself, so the
 * content tween only accompanies them.
 */
#include "shell/SlidePageWindow.h"

#include "shell/internal/BannerSlot.h"
#include "shell/internal/WindowSteps.h"

namespace shell {

void SlidePageWindow::RequestBannerSlot(const std::string& placement) {
    bannerSlot = internal::requestBannerSlot(placement);
}

void SlidePageWindow::ReleaseBannerSlot() {
    internal::releaseBannerSlot(bannerSlot);
}

void SlidePageWindow::onInit() {
    ui::Window::onInit();
    internal::sizeWindowStrip(*this);
}

void SlidePageWindow::doShowAnimation() {
    internal::showModal(*this, playSounds, [this] { onShown(); });
    if (ui::Component* content = contentPane()) {
        // Content 720 wide standing at x 0 jumps to 720 before the tween brings it back to 0.
        content->setX(content->x() + content->width());
        content->tweenMoveX(0, internal::kShowSec);
    }
}

void SlidePageWindow::doHideAnimation() {
    // hideImmediately hangs on this callback, not on the content tween's end.
    internal::hideModal(*this, playSounds, [this] { hideImmediately(); });
    if (ui::Component* content = contentPane())
        content->tweenMoveX(content->width(), internal::kContentHideSec);
}

}  // namespace shell
