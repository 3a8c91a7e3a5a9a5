#pragma once
// PopupWindow: a window whose content grows from its centre while the shared
// modal layer fades in, and shrinks back while it fades out.
//
// As FadeWindow, and besides: onInit sets the content pane's pivot to its
// centre (not as anchor); showing sets the content's scale to 0 and tweens it
// to 1 in 0.3 s, hiding sets it to 1 and tweens it to 0 in 0.2 s, both with
// the default easing. The window hides when the 0.3-s fade ends.
//
// Hooks a subclass may override: onInit (calling this one), onShown, onHide.

#include "ui/Window.h"

namespace shell {

class PopupWindow : public ui::Window {
public:
    // Off unless the subclass sets it in its own initialisation.
    bool playSounds = false;

protected:
    void onInit() override;
    void doShowAnimation() override;
    void doHideAnimation() override;
};

}  // namespace shell
