#pragma once
// SlidePageWindow: a page that slides in from the right while the shared
// modal layer fades in, and out to the right while it fades out.
//
// As FadeWindow, and besides: showing moves the content right by its own
// width from wherever it stands and tweens its x to 0 in 0.3 s; hiding tweens
// its x to its width in 0.2 s (default easing). A page hidden and shown again
// therefore starts from twice its width. The page may hold a banner slot: it
// requests and releases it itself (the base calls neither).
//
// Hooks a subclass may override: onInit (calling this one), onShown, onHide.

#include <string>

#include "ui/Window.h"

namespace shell {

class SlidePageWindow : public ui::Window {
public:
    // Off unless the subclass sets it in its own initialisation.
    bool playSounds = false;
    int bannerSlot = 0;  // 0 = none

    // Shows the banner of `placement` and keeps its slot.
    void RequestBannerSlot(const std::string& placement);
    // Gives a held slot back; without one it does nothing.
    void ReleaseBannerSlot();

protected:
    void onInit() override;
    void doShowAnimation() override;
    void doHideAnimation() override;
};

}  // namespace shell
